/*
 * Registers TCEdit on the library's palette page.
 */
#include "controls/cedit.h"

#include "controls/palette_page.h"
#include "vcl/designer.h"

namespace Cedit {

void Register()
{
    vcl::RegisterComponents(kPalettePage, {"TCEdit"});
}

}  // namespace Cedit
