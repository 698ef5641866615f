/*
 * Registers TValidate with the designer on the page kPalettePage names.
 */
#include "controls/validate.h"

#include "controls/palette_page.h"
#include "vcl/designer.h"

namespace Validate {

void Register()
{
    vcl::RegisterComponents(kPalettePage, {"TValidate"});
}

}  // namespace Validate
