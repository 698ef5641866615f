#pragma once
// Panels: containers with a bevelled edge and a centred caption; splitters that
// size the control beside them.
#include "vcl/controls.h"
#include "vcl/forms.h"
#include "vcl/stdctrls.h"

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* owner);
    std::string ClassName() const override { return "TPanel"; }
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut v);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut v);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int v);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int v);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment v);
    // bsNone or bsSingle: a single border is a sunken edge of two pixels around
    // the client area, outside it as a window's frame is: the places of the
    // children count from the client area's corner.
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle v);
    int BorderSize() const;
    // The area inside the bevels, where aligned children go, in the children's
    // coordinates.
    TRect ClientRect() const override;

private:
    TFormBorderStyle borderStyle_ = bsNone;
    TBevelCut bevelInner_ = bvNone;
    TBevelCut bevelOuter_ = bvRaised;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    TAlignment alignment_ = taCenter;
};

// How the window layer shows a drag: nothing, a line, the controls resized live,
// or a hatched bar.
enum TResizeStyle { rsNone, rsLine, rsUpdate, rsPattern };

// A bar aligned beside another control of the same alignment; dragging it sizes
// that control.
class TSplitter : public TControl {
public:
    explicit TSplitter(TComponent* owner);
    std::string ClassName() const override { return "TSplitter"; }
    // The least size of the sized control and of the room left beyond the splitter.
    int MinSize() const { return minSize_; }
    void SetMinSize(int v) { minSize_ = v; }
    TResizeStyle ResizeStyle() const { return resizeStyle_; }
    void SetResizeStyle(TResizeStyle v);
    // The visible control of the same alignment whose edge touches the splitter.
    TControl* SizedControl() const;

    TNotifyEvent OnMoved;

    // The person drags the splitter by delta pixels (right and down positive): the
    // sized control takes the new size within MinSize and the room of the parent,
    // and OnMoved runs when the size changed.
    void UserMove(int delta);

private:
    int MaxSize(const TControl& sized) const;
    int minSize_ = 30;
    TResizeStyle resizeStyle_ = rsPattern;
};

namespace vcl {
void RegisterExtCtrls();
}
