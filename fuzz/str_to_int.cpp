// The run time's text-to-integer conversion, which every number read from a file
// or an edit goes through.
#include <cstdlib>
#include <string>

#include "vcl/sysutils_convert.h"
#include "vcl/sysutils_exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    int value = 0;
    try {
        value = StrToInt(text);
    } catch (const EConvertError&) {
        if (StrToIntDef(text, 7) != 7 || StrToIntDef(text, -7) != -7) std::abort();
        return 0;
    }
    // A number read back from its own decimal text is the same number.
    if (StrToIntDef(text, ~value) != value || StrToInt(IntToStr(value)) != value) std::abort();
    return 0;
}
