#include "controls/sedit.h"

#include "controls/palette_page.h"
#include "vcl/designer.h"

namespace Sedit {

void Register()
{
    vcl::RegisterComponents(kPalettePage, {"TSEdit"});
}

}  // namespace Sedit
