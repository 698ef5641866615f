#pragma once
// The run-time helpers: exceptions, texts, conversions and dates.
#include "vcl/sysutils_convert.h"
#include "vcl/sysutils_dates.h"
#include "vcl/sysutils_exceptions.h"
#include "vcl/sysutils_strings.h"
