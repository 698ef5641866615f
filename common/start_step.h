#pragma once
// A step of a window's start that reads a file: an error in the file (a number
// that does not convert) ends that read at its line with the standard error box,
// and the start goes on with its next step, so one bad value leaves the rest of
// the window set up.
#include <exception>

#include "vcl/forms.h"

// Whether the step ran to its end.
template <class Step>
bool RanToItsEnd(Step step)
{
    try {
        step();
        return true;
    } catch (const std::exception&) {
        Application->HandleException();
        return false;
    }
}
