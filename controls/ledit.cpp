/*
 * Registers TLEdit on the library's palette page.
 */
#include "controls/ledit.h"

#include "controls/palette_page.h"
#include "vcl/designer.h"

namespace Ledit {

void Register()
{
    vcl::RegisterComponents(kPalettePage, {"TLEdit"});
}

}  // namespace Ledit
