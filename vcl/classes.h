#pragma once
// Components: names, ownership, the loading state and the peer that shows them.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "vcl/sysutils.h"

class TObject {
public:
    virtual ~TObject() = default;
};

class TComponent;
class TReader;

// What a component's peer (its real window, when one is shown) must redraw.
enum class Prop {
    Bounds, Caption, Visible, Enabled, Color, Font, Hint, Checked, ReadOnly,
    Selection, Items, ItemIndex, ItemChecked, ItemSelected, Cells, GridSize,
    ColWidths, TopLeft, GridSelection, Sections, Position, DateTime, Lines,
    ActivePage, StatusText, Picture, Shape, Directory, Menu, Cursor, Style, ActiveControl
};

// The window-layer side of a component; the model tells it of every change.
class TPeer {
public:
    virtual ~TPeer() = default;
    virtual void Changed(Prop what) = 0;
    // Paint the current state before the caller blocks the GUI thread.
    virtual void RepaintNow() {}
};

enum TComponentStateFlag { csLoading, csDesigning, csDestroying };

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    // The class name as forms name it ("TCheckBox").
    virtual std::string ClassName() const { return "TComponent"; }

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);
    TComponent* Owner() const { return owner_; }

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const { return components_.at(index); }
    // Owned component of that name (without regard to case), or nullptr.
    TComponent* FindComponent(const std::string& name) const;
    // Frees every owned component, last created first.
    void DestroyComponents();

    bool InState(TComponentStateFlag f) const { return state_.count(f) != 0; }
    void SetState(TComponentStateFlag f, bool on);

    // Runs once the whole form holding the component has been read.
    virtual void Loaded();
    // Reads the component's properties and children from the form text.
    virtual void ReadState(TReader& reader);
    // The enclosing object of the form text: a control's parent, a menu item's menu.
    virtual void SetParentComponent(TComponent* parent);
    // Passes each child that streams with this component, in child order.
    virtual void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root);

    TPeer* Peer() const { return peer_.get(); }
    void SetPeer(std::unique_ptr<TPeer> peer);

protected:
    void Changed(Prop what) const;

private:
    void InsertComponent(TComponent* c);
    void RemoveComponent(TComponent* c);

    std::string name_;
    TComponent* owner_;
    std::vector<TComponent*> components_;
    std::set<TComponentStateFlag> state_;
    std::unique_ptr<TPeer> peer_;
};

template <class T>
T* dynamic_component(TComponent* c) { return dynamic_cast<T*>(c); }
