// The Options menu: each item is a stored boolean through its check mark, found
// by its component name.
#include "convert/main.h"

int TFormMain::OptionIndex(const AnsiString& Name)
{
    TMenuItem* menu = OptionMenu;
    for (int index = 0; index < menu->Count(); ++index)
        if (menu->Items(index)->Name().find(Name) != AnsiString::npos) return index;
    return -1;
}

TMenuItem& TFormMain::Option(const AnsiString& Name)
{
    return *OptionMenu->Items(OptionIndex(Name));
}

namespace {

void Toggle(TMenuItem& item)
{
    item.SetChecked(!item.Checked());
}

}  // namespace

void TFormMain::AutoSaveClick(TObject*)
{
    Toggle(Option("AutoSave"));
}

void TFormMain::AutoLoadClick(TObject*)
{
    Toggle(Option("AutoLoad"));
}

void TFormMain::AutoReArjClick(TObject*)
{
    Toggle(Option("AutoReArj"));
}

// The hints follow the item from the next start on.
void TFormMain::ShowHintsClick(TObject*)
{
    Toggle(Option("ShowHints"));
}

void TFormMain::ViewOutputClick(TObject*)
{
    Toggle(Option("ViewOutput"));
}

void TFormMain::RegisterOptionHandlers()
{
    Handlers(VCL_HANDLER(AutoSaveClick),
             VCL_HANDLER(AutoLoadClick),
             VCL_HANDLER(AutoReArjClick),
             VCL_HANDLER(ShowHintsClick),
             VCL_HANDLER(ViewOutputClick));
}
