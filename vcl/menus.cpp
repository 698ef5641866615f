/*
 * Keeps each menu as a tree of items: every item holds a list of its children and a pointer back
 * to its parent, and only the root item that a TMenu creates points to that menu, so an item finds
 * its menu by climbing its parents. Each property setter stores its value and then calls
 * ChangedInMenu, which reports the change on the item and on its menu, if it has one. The User
 * methods run the ordinary call inside UserAction. RegisterMenus ties the names read from a stream
 * to these setters and events.
 */
#include "vcl/menus.h"

#include <algorithm>

#include "vcl/streaming.h"

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem()
{
    // The children are not deleted, only detached, so none of them later calls Remove on this
    // destroyed item.
    for (TMenuItem* child : items_) child->parent_ = nullptr;
    // Takes the item out of its parent's list so that the list keeps no pointer to freed memory.
    if (parent_) parent_->Remove(this);
}

void TMenuItem::ChangedInMenu() const
{
    Changed(Prop::Menu);
    if (TMenu* m = Menu()) m->ItemChanged();
}

void TMenuItem::SetCaption(const std::string& v)
{
    caption_ = v;
    ChangedInMenu();
}

void TMenuItem::SetChecked(bool v)
{
    if (v == checked_) return;
    checked_ = v;
    // Only radio siblings under the same parent with the same GroupIndex are unchecked, by writing
    // checked_ directly, so the whole group sends one change. Unchecking an item touches no
    // sibling.
    if (v && radioItem_ && parent_)
        for (TMenuItem* sibling : parent_->items_)
            if (sibling != this && sibling->radioItem_ && sibling->groupIndex_ == groupIndex_)
                sibling->checked_ = false;
    ChangedInMenu();
}

void TMenuItem::SetEnabled(bool v)
{
    enabled_ = v;
    ChangedInMenu();
}

void TMenuItem::SetVisible(bool v)
{
    visible_ = v;
    ChangedInMenu();
}

void TMenuItem::SetDefault(bool v)
{
    default_ = v;
    ChangedInMenu();
}

TMenuItem* TMenuItem::Items(int index) const
{
    if (index < 0 || index >= Count()) throw EListError(Format("List index out of bounds (%d)", index));
    return items_[static_cast<std::size_t>(index)];
}

void TMenuItem::Add(TMenuItem* item)
{
    // An item has at most one parent, so adding it elsewhere first takes it out of the old list;
    // adding it again to its own parent moves it to the end.
    if (item->parent_) item->parent_->Remove(item);
    item->parent_ = this;
    items_.push_back(item);
    ChangedInMenu();
}

void TMenuItem::Remove(TMenuItem* item)
{
    items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
    item->parent_ = nullptr;
    ChangedInMenu();
}

int TMenuItem::IndexOf(const TMenuItem* item) const
{
    auto it = std::find(items_.begin(), items_.end(), item);
    // -1 when the item is not a child of this one.
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

TMenu* TMenuItem::Menu() const
{
    // A tree that is not attached to a menu ends at a root whose menu_ is null, so the result is
    // null.
    const TMenuItem* i = this;
    while (i->parent_) i = i->parent_;
    return i->menu_;
}

void TMenuItem::SetParentComponent(TComponent* parent)
{
    // Streaming gives the item its parent: a menu adds it to its root item, another item adds it
    // as a child, and any other parent leaves it unattached.
    if (auto* menu = dynamic_cast<TMenu*>(parent)) menu->Items()->Add(this);
    else if (auto* item = dynamic_cast<TMenuItem*>(parent)) item->Add(this);
}

void TMenuItem::Click()
{
    // A disabled item, or one without a handler, ignores the click.
    if (enabled_ && OnClick) OnClick(this);
}

void TMenuItem::UserClick()
{
    UserAction([this] { Click(); });
}

// The root item has no owner; the menu's destructor deletes it.
TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(new TMenuItem(nullptr))
{
    items_->menu_ = this;
}

TMenu::~TMenu()
{
    delete items_;
}

void TPopupMenu::Popup(int, int)
{
    if (OnPopup) OnPopup(this);
    // The position is not used here; the Visible change comes after OnPopup, so the handler can
    // still adjust the items.
    Changed(Prop::Visible);
}

void TPopupMenu::UserPopup(TComponent* forControl)
{
    UserAction([this, forControl] {
        // Set before Popup so that OnPopup can read PopupComponent.
        popupComponent_ = forControl;
        Popup(0, 0);
    });
}

namespace vcl {

void RegisterMenus()
{
    RegisterClass({"TMenuItem", "TComponent", [](TComponent* o) { return new TMenuItem(o); },
                   {{"Caption", StrProp(&TMenuItem::SetCaption)},
                    {"Checked", BoolProp(&TMenuItem::SetChecked)},
                    {"Enabled", BoolProp(&TMenuItem::SetEnabled)},
                    {"Visible", BoolProp(&TMenuItem::SetVisible)},
                    {"Default", BoolProp(&TMenuItem::SetDefault)},
                    {"RadioItem", BoolProp(&TMenuItem::SetRadioItem)},
                    {"GroupIndex", IntProp(&TMenuItem::SetGroupIndex)},
                    {"OnClick", EventProp(&TMenuItem::OnClick)}}});
    // TMenu has no factory, so a stream can create only its subclasses.
    RegisterClass({"TMenu", "TComponent", nullptr, {}});
    RegisterClass({"TMainMenu", "TMenu", [](TComponent* o) { return new TMainMenu(o); }, {}});
    RegisterClass({"TPopupMenu", "TMenu", [](TComponent* o) { return new TPopupMenu(o); },
                   {{"AutoPopup", BoolProp(&TPopupMenu::SetAutoPopup)},
                    {"OnPopup", EventProp(&TPopupMenu::OnPopup)}}});
}

}  // namespace vcl
