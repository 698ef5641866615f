#pragma once
// An application object of its own for the scope's lifetime, the previous one back
// afterwards: a run that ended stays ended, and the title, the main form and the
// interaction of one test must not carry over into the next.
#include "vcl/forms.h"

class FreshApplication {
public:
    FreshApplication();
    ~FreshApplication();
    FreshApplication(const FreshApplication&) = delete;
    FreshApplication& operator=(const FreshApplication&) = delete;

private:
    TApplication* saved_;
};
