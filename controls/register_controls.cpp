/*
 * Tells the form reader how to create each control class and which setter each stored property
 * name calls. The number and date edits get the shared option properties added to their own Value
 * setter before registration. AllowNil is added only for the classes that derive from
 * TNilValueOptions.
 */
#include "controls/register_controls.h"

#include "controls/cedit.h"
#include "controls/dtedit.h"
#include "controls/ledit.h"
#include "controls/sedit.h"
#include "controls/tchecklist.h"
#include "controls/validate.h"
#include "vcl/streaming.h"

namespace {

// The factory the form reader calls to build a control of class T with the owner it reads.
template <class T>
TComponent* Create(TComponent* owner)
{
    return new T(owner);
}

// The stored settings shared by the number and date edits.
void AddValueOptions(std::map<std::string, TPropertySetter>& properties)
{
    // Map insert leaves a key that is already present as it was. A setter given in a class's own
    // info therefore wins over a shared option with the same name.
    properties.insert({{"UnSigned", vcl::BoolProp(&TValueOptions::SetUnSigned)},
                       {"NegativeColor", vcl::ColorProp(&TValueOptions::SetNegativeColor)},
                       {"IsNil", vcl::BoolProp(&TValueOptions::SetIsNil)},
                       {"ThousandSep", vcl::BoolProp(&TValueOptions::SetThousandSep)},
                       {"Decimals", vcl::IntProp(&TValueOptions::SetDecimals)}});
}

void AddNilValueOptions(std::map<std::string, TPropertySetter>& properties)
{
    AddValueOptions(properties);
    // Only TLEdit and TDTEdit get this, since they derive from TNilValueOptions.
    properties.insert({"AllowNil", vcl::BoolProp(&TNilValueOptions::SetAllowNil)});
}

using AddOptions = void (*)(std::map<std::string, TPropertySetter>&);

void RegisterWithOptions(TClassInfo info, AddOptions addOptions)
{
    // The options are added before the info is moved into the registry.
    addOptions(info.properties);
    vcl::RegisterClass(std::move(info));
}

}  // namespace

void RegisterControlClasses()
{
    // TValidate is registered without stored properties of its own; the edits below name it as
    // their parent class.
    vcl::RegisterClass({"TValidate", "TEdit", Create<TValidate>, {}});
    // Value is read through SetText, so reading a form also rewrites the text from the number and
    // colours the font.
    RegisterWithOptions({"TLEdit", "TValidate", Create<TLEdit>,
                         {{"Value", vcl::IntProp<TLEdit, std::int32_t>(&TLEdit::SetText)}}},
                        AddNilValueOptions);
    RegisterWithOptions({"TCEdit", "TValidate", Create<TCEdit>, {{"Value", vcl::FloatProp<TCEdit>(&TCEdit::SetText)}}},
                        AddValueOptions);
    // TSEdit takes no value options; its Value is stored as plain text.
    vcl::RegisterClass({"TSEdit", "TValidate", Create<TSEdit>, {{"Value", vcl::StrProp(&TSEdit::SetValue)}}});
    RegisterWithOptions({"TDTEdit", "TDateTimePicker", Create<TDTEdit>, {{"Value", vcl::FloatProp(&TDTEdit::SetValue)}}},
                        AddNilValueOptions);
    // The nested name CheckState.Strings fills the list's CheckState strings.
    vcl::RegisterClass({"TCheckList", "TCheckListBox", Create<TCheckList>,
                        {{"CheckState.Strings", vcl::StringsProp<TCheckList>(&TCheckList::CheckState)}}});
}
