// The class and property tables of the standard components, registered once on
// the first use of the registry.
#include "vcl/comctrls.h"
#include "vcl/dialogs.h"
#include "vcl/extctrls.h"
#include "vcl/filectrl.h"
#include "vcl/forms.h"
#include "vcl/grids.h"
#include "vcl/listbox.h"
#include "vcl/menus.h"
#include "vcl/pages.h"
#include "vcl/pictures.h"
#include "vcl/stdctrls.h"
#include "vcl/streaming.h"

namespace vcl {

namespace {

// Accepts a property and drops its value, so the reader takes the name without an error and
// nothing changes.
void Ignore(TComponent&, const TValue&, TReader&) {}

// Built anew on each call. The Font.Style setter calls it once per name in the set.
TEnumNames<TFontStyle> FontStyleNames()
{
    return {{"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut}};
}

void RegisterBaseClasses()
{
    // Non-visual components carry the designer's placement, which means nothing at
    // run time.
    RegisterClass({"TComponent", "", nullptr, {{"Left", Ignore}, {"Top", Ignore}, {"Tag", Ignore}}});
    // A null creator marks TControl abstract, as TClassInfo::create documents. These entries are
    // inherited by the descendants that can be created.
    RegisterClass({"TControl", "TComponent", nullptr,
                   {{"Left", IntProp(&TControl::SetLeft)},
                    {"Top", IntProp(&TControl::SetTop)},
                    {"Width", IntProp(&TControl::SetWidth)},
                    {"Height", IntProp(&TControl::SetHeight)},
                    {"Align", EnumProp(&TControl::SetAlign,
                                       TEnumNames<TAlign>{{"alNone", alNone}, {"alTop", alTop},
                                                          {"alBottom", alBottom}, {"alLeft", alLeft},
                                                          {"alRight", alRight}, {"alClient", alClient}})},
                    {"Visible", BoolProp(&TControl::SetVisible)},
                    {"Enabled", BoolProp(&TControl::SetEnabled)},
                    {"Color", ColorProp(&TControl::SetColor)},
                    {"ParentColor", BoolProp(&TControl::SetParentColor)},
                    {"Font.Charset", Setter<TControl>([](TControl& c, const TValue& v, TReader&) {
                         // Charset is applied only when the value is an integer. Any other kind of
                         // value is skipped without an error.
                         if (v.kind == TValue::Integer) c.Font().SetCharset(ValueToInt(v));
                     })},
                    {"Font.Color", Setter<TControl>([](TControl& c, const TValue& v, TReader&) {
                         c.Font().SetColor(ValueToColor(v));
                     })},
                    {"Font.Height", Setter<TControl>([](TControl& c, const TValue& v, TReader&) {
                         c.Font().SetHeight(ValueToInt(v));
                     })},
                    {"Font.Size", Setter<TControl>([](TControl& c, const TValue& v, TReader&) {
                         c.Font().SetSize(ValueToInt(v));
                     })},
                    {"Font.Name", Setter<TControl>([](TControl& c, const TValue& v, TReader&) {
                         c.Font().SetName(ValueToString(v));
                     })},
                    {"Font.Style", Setter<TControl>([](TControl& c, const TValue& v, TReader& r) {
                         // Each name of the set is wrapped as an Ident value so ValueToEnum can
                         // match it regardless of case. An unknown name ends in the reader's
                         // error. For example, [fsBold, fsItalic] gives {fsBold, fsItalic}. Unlike
                         // SetProp, this setter does not check that the value is a Set; it only
                         // reads names.
                         TFontStyles styles;
                         for (const std::string& n : v.names) {
                             TValue one;
                             one.kind = TValue::Ident;
                             one.text = n;
                             styles.insert(ValueToEnum(one, FontStyleNames(), r));
                         }
                         // The styles are applied once, as a whole, after every name has been
                         // matched. A bad name therefore leaves the font's style untouched.
                         c.Font().SetStyle(styles);
                     })},
                    {"ParentFont", BoolProp(&TControl::SetParentFont)},
                    {"Hint", StrProp(&TControl::SetHint)},
                    {"ShowHint", BoolProp(&TControl::SetShowHint)},
                    {"ParentShowHint", BoolProp(&TControl::SetParentShowHint)},
                    {"Caption", StrProp(&TControl::SetCaption)},
                    {"Text", StrProp(&TControl::SetText)},
                    {"PopupMenu", RefProp(&TControl::SetPopupMenu)},
                    {"Cursor", Setter<TControl>([](TControl& c, const TValue& v, TReader&) {
                         c.SetCursor(ValueToCursor(v));
                     })},
                    {"HelpContext", IntProp(&TControl::SetHelpContext)},
                    {"OnClick", EventProp(&TControl::OnClick)},
                    {"OnDblClick", EventProp(&TControl::OnDblClick)},
                    {"OnMouseDown", EventProp(&TControl::OnMouseDown)},
                    {"OnMouseUp", EventProp(&TControl::OnMouseUp)},
                    {"OnResize", EventProp(&TControl::OnResize)}}});
    // Tab order and the key events are registered here rather than on TControl. Only windowed
    // controls and forms take them from the form text.
    RegisterClass({"TWinControl", "TControl", nullptr,
                   {{"TabOrder", IntProp(&TWinControl::SetTabOrder)},
                    {"TabStop", BoolProp(&TWinControl::SetTabStop)},
                    {"OnEnter", EventProp(&TWinControl::OnEnter)},
                    {"OnExit", EventProp(&TWinControl::OnExit)},
                    {"OnKeyDown", EventProp(&TWinControl::OnKeyDown)},
                    {"OnKeyPress", EventProp(&TWinControl::OnKeyPress)},
                    {"OnKeyUp", EventProp(&TWinControl::OnKeyUp)}}});
}

void RegisterForm()
{
    // Position and BorderStyle must be single identifiers. BorderIcons goes through SetProp, so it
    // must be a set such as [biSystemMenu, biMinimize]. Menu and ActiveControl are RefProp
    // entries, so they are applied as fixups only after the whole form has been read. This lets
    // them name components that appear later in the text.
    RegisterClass(
        {"TForm", "TWinControl", nullptr,
         {{"ClientWidth", IntProp(&TForm::SetStoredClientWidth)},
          {"ClientHeight", IntProp(&TForm::SetStoredClientHeight)},
          {"Position", EnumProp(&TForm::SetPosition,
                                TEnumNames<TPosition>{{"poDesigned", poDesigned}, {"poDefault", poDefault},
                                                      {"poDefaultPosOnly", poDefaultPosOnly},
                                                      {"poDefaultSizeOnly", poDefaultSizeOnly},
                                                      {"poScreenCenter", poScreenCenter}})},
          {"BorderStyle", EnumProp(&TForm::SetBorderStyle,
                                   TEnumNames<TFormBorderStyle>{{"bsNone", bsNone}, {"bsSingle", bsSingle},
                                                                {"bsSizeable", bsSizeable}, {"bsDialog", bsDialog},
                                                                {"bsToolWindow", bsToolWindow},
                                                                {"bsSizeToolWin", bsSizeToolWin}})},
          {"BorderIcons", SetProp(&TForm::SetBorderIcons,
                                  TEnumNames<TBorderIcon>{{"biSystemMenu", biSystemMenu}, {"biMinimize", biMinimize},
                                                          {"biMaximize", biMaximize}, {"biHelp", biHelp}})},
          {"Menu", RefProp(&TForm::SetMenu)},
          {"PixelsPerInch", IntProp(&TForm::SetPixelsPerInch)},
          {"TextHeight", IntProp(&TForm::SetTextHeight)},
          {"OldCreateOrder", BoolProp(&TForm::SetOldCreateOrder)},
          {"ActiveControl", RefProp(&TForm::SetActiveControl)},
          {"OnCreate", EventProp(&TForm::OnCreate)},
          {"OnDestroy", EventProp(&TForm::OnDestroy)},
          {"OnShow", EventProp(&TForm::OnShow)},
          {"OnClose", EventProp(&TForm::OnClose)}}});
}

}  // namespace

// Runs every registration at most once per process. The static local's initializer runs on the
// first call only, and the language makes that first run thread-safe. If one of the registrations
// throws, done stays uninitialized and the next call runs the whole lambda again.
void RegisterStandardClasses()
{
    static const bool done = [] {
        // The base classes go first, then TForm, then each control library, so each parent named
        // in these tables is registered before the classes that name it.
        RegisterBaseClasses();
        RegisterForm();
        RegisterStdCtrls();
        RegisterExtCtrls();
        RegisterPages();
        RegisterMenus();
        RegisterListBoxes();
        RegisterComCtrls();
        RegisterGrids();
        RegisterFileCtrls();
        RegisterDialogs();
        // The lambda's result is only there to give the static something to hold.
        RegisterPictures();
        return true;
    }();
    (void)done;
}

}  // namespace vcl
