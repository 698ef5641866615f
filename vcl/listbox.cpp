/*
 * A list of texts with per-item flags for selected, current and checked. The flags live in a
 * vector parallel to the items. Every change to the items runs ItemsChanged, which matches the new
 * texts to a shadow copy of the old ones so each item's flags follow it. Selection setters and
 * user clicks keep the current index, the Shift anchor and the flags in step, and each reports its
 * kind of change.
 */
#include "vcl/listbox.h"

#include <algorithm>
#include <deque>
#include <map>

#include "vcl/streaming.h"

TCustomListBox::TCustomListBox(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 121, 97);
    SetColor(clWindow);
    SetTabStop(true);
    items_.OnChange = [this] { ItemsChanged(); };
}

void TCustomListBox::CheckIndex(int index) const
{
    if (index < 0 || index >= static_cast<int>(flags_.size()))
        throw EListError(Format("List index out of bounds (%d)", index));
}

TCustomListBox::ItemFlags& TCustomListBox::Flags(int index)
{
    CheckIndex(index);
    return flags_[static_cast<std::size_t>(index)];
}

const TCustomListBox::ItemFlags& TCustomListBox::Flags(int index) const
{
    CheckIndex(index);
    return flags_[static_cast<std::size_t>(index)];
}

// The flags of unchanged leading and trailing items stay in place. Items in the changed middle
// take the flags of an old middle item with the same text, first come first served. For example,
// [a, b, c] becoming [a, c, b] keeps a's flags by prefix, then gives c's flags to the new c and
// b's to the new b.
void TCustomListBox::ItemsChanged()
{
    const int oldCount = static_cast<int>(shadow_.size());
    const int newCount = items_.Count();
    std::vector<ItemFlags> flags(static_cast<std::size_t>(newCount));
    int head = 0;
    while (head < oldCount && head < newCount && shadow_[head] == items_[head]) {
        flags[head] = flags_[head];
        ++head;
    }
    int tail = 0;
    while (tail < oldCount - head && tail < newCount - head &&
           shadow_[oldCount - 1 - tail] == items_[newCount - 1 - tail]) {
        flags[newCount - 1 - tail] = flags_[oldCount - 1 - tail];
        ++tail;
    }
    std::map<std::string, std::deque<ItemFlags>> moved;
    for (int i = head; i < oldCount - tail; ++i) moved[shadow_[i]].push_back(flags_[i]);
    for (int i = head; i < newCount - tail && !moved.empty(); ++i) {
        auto it = moved.find(items_[i]);
        if (it == moved.end() || it->second.empty()) continue;
        flags[i] = it->second.front();
        it->second.pop_front();
    }
    shadow_.assign(items_.begin(), items_.end());
    flags_ = std::move(flags);
    // The current index is found again from the moved flags, so it follows its item. If that item
    // is gone, the index becomes -1, and the anchor restarts there too.
    const auto current = std::find_if(flags_.begin(), flags_.end(), [](const ItemFlags& f) { return f.current; });
    itemIndex_ = current == flags_.end() ? -1 : static_cast<int>(current - flags_.begin());
    anchor_ = itemIndex_;
    topIndex_ = std::clamp(topIndex_, 0, std::max(0, newCount - 1));
    Changed(Prop::Items);
}

void TCustomListBox::ResetItems(const std::vector<std::string>& texts)
{
    // With nothing to carry over, the change leaves every item unmarked.
    shadow_.clear();
    flags_.clear();
    items_.BeginUpdate();
    items_.Clear();
    for (const std::string& t : texts) items_.Add(t);
    items_.EndUpdate();
}

// The index must be -1 or valid. The old current item loses its flag before the new one gains it,
// so at most one item is marked current.
void TCustomListBox::SetCurrent(int index)
{
    if (itemIndex_ >= 0) flags_[static_cast<std::size_t>(itemIndex_)].current = false;
    itemIndex_ = index;
    if (index >= 0) flags_[static_cast<std::size_t>(index)].current = true;
    Changed(Prop::ItemIndex);
}

void TCustomListBox::SelectOnly(int index)
{
    for (ItemFlags& f : flags_) f.selected = false;
    if (index >= 0) Flags(index).selected = true;
    SetCurrent(index);
    anchor_ = index;
    Changed(Prop::ItemSelected);
}

void TCustomListBox::SelectRange(int from, int to)
{
    // Both ends are inclusive, in either order. The item clicked last becomes current, and the
    // anchor stays where it was, so further Shift clicks extend from the same item.
    const auto [low, high] = std::minmax(from, to);
    for (int i = 0; i < Count(); ++i) flags_[static_cast<std::size_t>(i)].selected = i >= low && i <= high;
    SetCurrent(to);
    Changed(Prop::ItemSelected);
}

void TCustomListBox::SetItemIndex(int index)
{
    if (index != -1) CheckIndex(index);
    // With multiple selection, only the focus moves; otherwise the selection moves with it.
    if (multiSelect_) SetCurrent(index);
    else SelectOnly(index);
}

void TCustomListBox::SetMultiSelect(bool v)
{
    if (v == multiSelect_) return;
    multiSelect_ = v;
    // A single selection is the current item alone.
    if (!v) SelectOnly(itemIndex_);
    Changed(Prop::Style);
}

bool TCustomListBox::Selected(int index) const
{
    return Flags(index).selected;
}

void TCustomListBox::SetSelected(int index, bool v)
{
    // The flags are fetched first, so a bad index throws in both modes.
    ItemFlags& f = Flags(index);
    if (!multiSelect_) {
        if (v) SelectOnly(index);
        else if (index == itemIndex_) SelectOnly(-1);
        return;
    }
    f.selected = v;
    Changed(Prop::ItemSelected);
}

int TCustomListBox::SelCount() const
{
    return static_cast<int>(std::count_if(flags_.begin(), flags_.end(), [](const ItemFlags& f) { return f.selected; }));
}

void TCustomListBox::SetItemHeight(int v)
{
    itemHeight_ = v;
    Changed(Prop::Style);
}

void TCustomListBox::SetTopIndex(int v)
{
    // With no items, the top index is 0.
    topIndex_ = std::clamp(v, 0, std::max(0, Count() - 1));
    Changed(Prop::TopLeft);
}

void TCustomListBox::UserClickItem(int index, TShiftState shift)
{
    UserAction([&] {
        // Focus moves even when the click misses every item.
        if (TabStop() && CanFocus()) SetFocus();
        if (index < 0 || index >= Count()) return;
        // With Shift and Ctrl held together, the Shift branch wins.
        if (!multiSelect_ || (!shift.count(ssCtrl) && !shift.count(ssShift))) {
            SelectOnly(index);
        } else if (shift.count(ssShift)) {
            // With no anchor yet, the range is the clicked item alone.
            SelectRange(anchor_ < 0 ? index : anchor_, index);
        } else {
            Flags(index).selected = !Flags(index).selected;
            SetCurrent(index);
            anchor_ = index;
            Changed(Prop::ItemSelected);
        }
        Click();
    });
}

void TCheckListBox::SetChecked(int index, bool v)
{
    // The checked flag belongs to ItemFlags, so ItemsChanged carries it across text changes with
    // the rest.
    Flags(index).checked = v;
    Changed(Prop::ItemChecked);
}

namespace vcl {

void RegisterListBoxes()
{
    // The base class gets no factory; the two classes below name it as their parent and supply
    // their own.
    RegisterClass({"TCustomListBox", "TWinControl", nullptr,
                   {{"Items.Strings", StringsProp(&TCustomListBox::Items)},
                    {"MultiSelect", BoolProp(&TCustomListBox::SetMultiSelect)},
                    {"ItemHeight", IntProp(&TCustomListBox::SetItemHeight)}}});
    RegisterClass({"TListBox", "TCustomListBox", [](TComponent* o) { return new TListBox(o); }, {}});
    RegisterClass({"TCheckListBox", "TCustomListBox", [](TComponent* o) { return new TCheckListBox(o); }, {}});
}

}  // namespace vcl
