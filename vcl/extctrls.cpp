/*
 * Implements the panel and splitter controls and registers both, with their streamed properties,
 * for reading forms. Each panel setter stores its value and reports a style change; the setters
 * that alter the inset also realign the children, because ClientRect derives the area for aligned
 * children from the border width, the bevels and the border. A splitter finds the control it sizes
 * by matching alignment and touching edges. UserMove then resizes that control inside a user
 * action, bounded below by MinSize and above by the parent's room left over after the other
 * edge-aligned controls.
 */
#include "vcl/extctrls.h"

#include <algorithm>

#include "vcl/streaming.h"

namespace {

// Pixels per side of a bsSingle border, as BorderSize returns it.
constexpr int kSingleBorder = 2;

}  // namespace

TPanel::TPanel(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 185, 41);
}

void TPanel::SetBevelInner(TBevelCut v)
{
    bevelInner_ = v;
    Changed(Prop::Style);
    // The bevel changes ClientRect, so the children are aligned again into the new area.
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
    // Caption alignment leaves ClientRect unchanged, so no Realign follows.
    Changed(Prop::Style);
}

void TPanel::SetBorderStyle(TFormBorderStyle v)
{
    borderStyle_ = v;
    Changed(Prop::Style);
    Realign();
}

int TPanel::BorderSize() const
{
    return borderStyle_ == bsSingle ? kSingleBorder : 0;
}

TRect TPanel::ClientRect() const
{
    // Each bevel other than bvNone adds BevelWidth inside BorderWidth; the defaults (border 0,
    // outer raised, inner none, width 1) give an inset of 1.
    int inset = borderWidth_;
    if (bevelOuter_ != bvNone) inset += bevelWidth_;
    if (bevelInner_ != bvNone) inset += bevelWidth_;
    const int border = 2 * BorderSize();
    // The right and bottom lose both sides of the frame because the children's coordinates start
    // at the client corner; a 185 by 41 panel with bsSingle and the default bevels gives {1, 1,
    // 180, 36}.
    return {inset, inset, Width() - border - inset, Height() - border - inset};
}

// ---- TSplitter ----

TSplitter::TSplitter(TComponent* owner) : TControl(owner)
{
    SetBounds(0, 0, 3, 100);
    SetAlign(alLeft);
    SetCursor(crHSplit);
}

void TSplitter::SetResizeStyle(TResizeStyle v)
{
    resizeStyle_ = v;
    Changed(Prop::Style);
}

TControl* TSplitter::SizedControl() const
{
    const TWinControl* parent = Parent();
    if (!parent) return nullptr;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        // Skips itself, hidden controls and other alignments; the first touching control in
        // Controls order wins.
        if (c == this || !c->Visible() || c->Align() != Align()) continue;
        // Edges must meet exactly: with alTop the neighbour's bottom must equal the splitter's
        // top, and a one-pixel gap finds nothing, so a drag does nothing.
        const bool touches = (Align() == alTop && c->Top() + c->Height() == Top()) ||
                             (Align() == alBottom && c->Top() == Top() + Height()) ||
                             (Align() == alLeft && c->Left() + c->Width() == Left()) ||
                             (Align() == alRight && c->Left() == Left() + Width());
        if (touches) return c;
    }
    return nullptr;
}

int TSplitter::MaxSize(const TControl& sized) const
{
    const bool vertical = Align() == alTop || Align() == alBottom;
    // Parent() is not checked here; UserMove only calls this after SizedControl found a control,
    // which needs a parent.
    const TRect client = Parent()->ClientRect();
    int room = vertical ? client.Height() : client.Width();
    // Subtracts every other visible control aligned on the drag axis, the splitter itself
    // included; with a client width of 400, this 3-pixel splitter and another alLeft control of
    // 100, room is 297.
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
        const TControl* c = Parent()->Controls(i);
        if (c == &sized || !c->Visible()) continue;
        if (vertical && (c->Align() == alTop || c->Align() == alBottom)) room -= c->Height();
        if (!vertical && (c->Align() == alLeft || c->Align() == alRight)) room -= c->Width();
    }
    // Holding back MinSize keeps that much room beyond the splitter; 297 becomes 267 with the
    // default 30.
    return room - minSize_;
}

void TSplitter::UserMove(int delta)
{
    UserAction([this, delta] {
        TControl* sized = SizedControl();
        if (!sized) return;
        const bool vertical = Align() == alTop || Align() == alBottom;
        // For alTop and alLeft the sized control lies before the splitter, so a positive delta
        // grows it; for alBottom and alRight it shrinks it.
        const bool grows = Align() == alTop || Align() == alLeft;
        const int old = vertical ? sized->Height() : sized->Width();
        // The upper bound is at least minSize_, so clamp never gets a maximum below its minimum
        // when the parent is too small; old 100 with delta 500 and MaxSize 267 gives 267.
        const int size = std::clamp(old + (grows ? delta : -delta), minSize_, std::max(minSize_, MaxSize(*sized)));
        // A drag clamped back to the old size neither resizes nor runs OnMoved.
        if (size == old) return;
        if (vertical) sized->SetHeight(size);
        else sized->SetWidth(size);
        if (OnMoved) OnMoved(this);
    });
}

namespace vcl {

void RegisterExtCtrls()
{
    // Shared by BevelInner and BevelOuter.
    const TEnumNames<TBevelCut> bevels = {
        {"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}, {"bvSpace", bvSpace}};
    RegisterClass({"TPanel", "TWinControl", [](TComponent* o) { return new TPanel(o); },
                   {{"BevelInner", EnumProp(&TPanel::SetBevelInner, bevels)},
                    {"BevelOuter", EnumProp(&TPanel::SetBevelOuter, bevels)},
                    {"BevelWidth", IntProp(&TPanel::SetBevelWidth)},
                    {"BorderWidth", IntProp(&TPanel::SetBorderWidth)},
                    {"BorderStyle", EnumProp(&TPanel::SetBorderStyle,
                                             TEnumNames<TFormBorderStyle>{{"bsNone", bsNone}, {"bsSingle", bsSingle}})},
                    {"Alignment", EnumProp(&TPanel::SetAlignment,
                                           TEnumNames<TAlignment>{{"taLeftJustify", taLeftJustify},
                                                                  {"taRightJustify", taRightJustify},
                                                                  {"taCenter", taCenter}})}}});
    RegisterClass({"TSplitter", "TControl", [](TComponent* o) { return new TSplitter(o); },
                   {{"MinSize", IntProp(&TSplitter::SetMinSize)},
                    {"ResizeStyle", EnumProp(&TSplitter::SetResizeStyle,
                                             TEnumNames<TResizeStyle>{{"rsNone", rsNone}, {"rsLine", rsLine},
                                                                      {"rsUpdate", rsUpdate}, {"rsPattern", rsPattern}})},
                    {"OnMoved", EventProp(&TSplitter::OnMoved)}}});
}

}  // namespace vcl
