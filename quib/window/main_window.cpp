// Building the main window from its form resource: the fields and handlers are
// made known by name first, so that the reader binds them.
#include "controls/ledit.h"
#include "controls/register_controls.h"
#include "quib/window/main.h"
#include "vcl/comctrls.h"
#include "vcl/dialogs.h"
#include "vcl/filectrl.h"
#include "vcl/grids.h"
#include "vcl/pictures.h"

TFormMain::TFormMain(TComponent* Owner) : TForm(Owner)
{
    RegisterControlClasses();
    RegisterFields();
    RegisterLifecycleHandlers();
    RegisterCommandHandlers();
    RegisterSwitchPanelHandlers();
    RegisterAdvancedPanelHandlers();
    RegisterNameGuardHandlers();
    RegisterSelectionHandlers();
    RegisterContentsHandlers();
    RegisterPopupHandlers();
    RegisterFileMenuHandlers();
    RegisterOptionHandlers();
    RegisterChooserHandlers();
    RegisterLayoutHandlers();
    LoadFromResource("TFORMMAIN");
}

void TFormMain::RegisterFields()
{
#define QUIB_REGISTER_FIELD(Class, Name) Fields(VCL_FIELD(Name));
    QUIB_MAIN_CONTROLS(QUIB_REGISTER_FIELD)
#undef QUIB_REGISTER_FIELD
}
