#include "vcl/extctrls.h"

#include "vcl/streaming.h"

TPanel::TPanel(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 185, 41);
}

void TPanel::SetBevelInner(TBevelCut v)
{
    bevelInner_ = v;
    Changed(Prop::Style);
    Realign();
}

void TPanel::SetBevelOuter(TBevelCut v)
{
    bevelOuter_ = v;
    Changed(Prop::Style);
    Realign();
}

void TPanel::SetBevelWidth(int v)
{
    bevelWidth_ = v;
    Changed(Prop::Style);
    Realign();
}

void TPanel::SetBorderWidth(int v)
{
    borderWidth_ = v;
    Changed(Prop::Style);
    Realign();
}

void TPanel::SetAlignment(TAlignment v)
{
    alignment_ = v;
    Changed(Prop::Style);
}

TRect TPanel::ClientRect() const
{
    int inset = borderWidth_;
    if (bevelOuter_ != bvNone) inset += bevelWidth_;
    if (bevelInner_ != bvNone) inset += bevelWidth_;
    return {inset, inset, Width() - inset, Height() - inset};
}

namespace vcl {

void RegisterExtCtrls()
{
    const TEnumNames<TBevelCut> bevels = {
        {"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}, {"bvSpace", bvSpace}};
    RegisterClass({"TPanel", "TWinControl", [](TComponent* o) { return new TPanel(o); },
                   {{"BevelInner", EnumProp(&TPanel::SetBevelInner, bevels)},
                    {"BevelOuter", EnumProp(&TPanel::SetBevelOuter, bevels)},
                    {"BevelWidth", IntProp(&TPanel::SetBevelWidth)},
                    {"BorderWidth", IntProp(&TPanel::SetBorderWidth)},
                    {"Alignment", EnumProp(&TPanel::SetAlignment,
                                           TEnumNames<TAlignment>{{"taLeftJustify", taLeftJustify},
                                                                  {"taRightJustify", taRightJustify},
                                                                  {"taCenter", taCenter}})}}});
}

}  // namespace vcl
