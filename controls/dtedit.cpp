/*
 * Registers TDTEdit on the library's palette page.
 */
#include "controls/dtedit.h"

#include "controls/palette_page.h"
#include "vcl/designer.h"

namespace Dtedit {

void Register()
{
    vcl::RegisterComponents(kPalettePage, {"TDTEdit"});
}

}  // namespace Dtedit
