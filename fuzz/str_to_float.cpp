// The run time's text-to-floating-point conversion, with the decimal separator
// of the locale.
#include <cmath>
#include <cstdlib>
#include <string>

#include "vcl/sysutils_convert.h"
#include "vcl/sysutils_exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        // A value beyond the range of double is an error, never an infinity.
        if (!std::isfinite(StrToFloat(text))) std::abort();
    } catch (const EConvertError&) {
        // Not a number: the conversion's error.
    }
    return 0;
}
