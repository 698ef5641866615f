/*
 * Out-of-line constructors of the exception base and ERangeError's fixed-message default.
 */
#include "vcl/sysutils_exceptions.h"

Exception::Exception(std::string message, int helpContext) : message_(std::move(message)), helpContext_(helpContext) {}

ERangeError::ERangeError() : Exception("Range check error") {}
