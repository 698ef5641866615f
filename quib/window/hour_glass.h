#pragma once
// The hourglass cursor for as long as a step keeps the window busy; the default
// cursor comes back however the step ends.
#include "vcl/forms.h"

class HourGlassCursor {
public:
    HourGlassCursor() { Screen->SetCursor(crHourGlass); }
    ~HourGlassCursor() { Screen->SetCursor(crDefault); }
    HourGlassCursor(const HourGlassCursor&) = delete;
    HourGlassCursor& operator=(const HourGlassCursor&) = delete;
};
