#pragma once
// A control of the main window by its name, as the tables of the tests give it.
#include <stdexcept>
#include <string>

#include "quib/window/main.h"

// A name that is misspelt, or names a control of another class, fails the test
// with that name instead of handing it a null pointer.
template <class T>
T& Find(TFormMain& form, const std::string& name)
{
    auto* control = dynamic_cast<T*>(form.FindComponent(name));
    if (!control) throw std::invalid_argument("the main window has no control " + name + " of the class asked for");
    return *control;
}
