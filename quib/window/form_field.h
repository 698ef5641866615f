#pragma once
// A control of the main window named by its field, so that a constant table can
// list controls before any window exists to read them from.
#include "quib/window/main.h"

template <class T>
using FormField = T* TFormMain::*;
