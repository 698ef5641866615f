// A form text read the way every window of both programs is read from its
// resource, into a form of the text's class that knows every control of the
// project.
#include <string>

#include "controls/register_controls.h"
#include "vcl/forms.h"
#include "vcl/streaming.h"
#include "vcl/sysutils_exceptions.h"

namespace {

class TFuzzForm : public TForm {
public:
    explicit TFuzzForm(std::string className) : TForm(nullptr), className_(std::move(className)) {}
    std::string ClassName() const override { return className_; }

private:
    std::string className_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RegisterControlClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        TFuzzForm form(ParseFormText(text).className);
        vcl::ReadForm(form, text);
    } catch (const Exception&) {
        // A read error: the form is not made.
    }
    return 0;
}
