/*
 * Replaces the global Application for a scope, restoring the saved one afterwards.
 */
#include "vcl/testing/fresh_application.h"

FreshApplication::FreshApplication() : saved_(Application)
{
    Application = new TApplication;
}

FreshApplication::~FreshApplication()
{
    delete Application;
    Application = saved_;
}
