#pragma once
// What every switch panel does with its edit, on whichever page the panel lies.
#include "vcl/stdctrls.h"

// An edit in use is enabled and white, and takes the focus when focusTest (or else
// secondTest) can take it, so a panel driven from code while its page is hidden
// never moves the focus.
void UseEdit(TEdit& edit, bool inUse, const TWinControl& focusTest, const TWinControl* secondTest = nullptr);

// An edit not in use is disabled, empty and silver.
void ReleaseEdit(TEdit& edit);
