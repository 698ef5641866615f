// Building the main window from its form resource: the fields and handlers are
// made known by name first, so that the reader binds them.
#include "convert/main.h"

TFormMain::TFormMain(TComponent* Owner) : TForm(Owner)
{
    RegisterFields();
    RegisterLifecycleHandlers();
    RegisterFormatHandlers();
    RegisterRunHandlers();
    RegisterOptionHandlers();
    RegisterFileHandlers();
    RegisterChooserHandlers();
    RegisterInterlockHandlers();
    LoadFromResource("TFORMMAIN");
}

void TFormMain::RegisterFields()
{
#define CONVERT_REGISTER_FIELD(Class, Name) Fields(VCL_FIELD(Name));
    CONVERT_MAIN_CONTROLS(CONVERT_REGISTER_FIELD)
#undef CONVERT_REGISTER_FIELD
}
