#pragma once
// List boxes: a list of texts with a current item and a selection, and the
// check-list box that adds a check mark to each item.
#include <string>
#include <vector>

#include "vcl/controls.h"
#include "vcl/string_list.h"

class TCustomListBox : public TWinControl {
public:
    explicit TCustomListBox(TComponent* owner);
    std::string ClassName() const override { return "TCustomListBox"; }

    // Code may change the items through any call of the string list; each item's
    // selection and check mark stay with the item (see ItemsChanged). Items of the
    // same text are told apart by their order alone.
    TStringList& Items() { return items_; }
    const TStringList& Items() const { return items_; }
    int Count() const { return items_.Count(); }
    void Clear() { items_.Clear(); }

    // The current item, -1 for none. Without MultiSelect it is the one selected item.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    // Several items may be selected, with the platform's extended behaviour: a click
    // selects one item, Ctrl+click toggles one, Shift+click selects a range.
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool v);
    // "List index out of bounds (%d)" for an index outside the items.
    bool Selected(int index) const;
    void SetSelected(int index, bool v);
    int SelCount() const;

    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int v);
    // The first item shown; 0 scrolls back to the top.
    int TopIndex() const { return topIndex_; }
    void SetTopIndex(int v);

    // The person clicks an item (see MultiSelect for the shift keys), then OnClick.
    void UserClickItem(int index, TShiftState shift = {});

protected:
    struct ItemFlags {
        bool selected = false;
        bool checked = false;
        bool current = false;
    };
    ItemFlags& Flags(int index);
    const ItemFlags& Flags(int index) const;
    // Replaces every item at once; no item stays selected or checked.
    void ResetItems(const std::vector<std::string>& texts);

private:
    void CheckIndex(int index) const;
    // Carries each item's flags over a change of the texts: items before and after
    // the changed stretch keep theirs by position; inside it an item takes the flags
    // of an old item with the same text, or none.
    void ItemsChanged();
    void SetCurrent(int index);
    void SelectOnly(int index);
    void SelectRange(int from, int to);

    TStringList items_;
    std::vector<std::string> shadow_;  // the texts that flags_ belong to
    std::vector<ItemFlags> flags_;
    int itemIndex_ = -1;
    int anchor_ = -1;
    bool multiSelect_ = false;
    int itemHeight_ = 13;
    int topIndex_ = 0;
};

class TListBox : public TCustomListBox {
public:
    explicit TListBox(TComponent* owner) : TCustomListBox(owner) {}
    std::string ClassName() const override { return "TListBox"; }
};

class TCheckListBox : public TCustomListBox {
public:
    explicit TCheckListBox(TComponent* owner) : TCustomListBox(owner) {}
    std::string ClassName() const override { return "TCheckListBox"; }
    // "List index out of bounds (%d)" for an index outside the items.
    bool Checked(int index) const { return Flags(index).checked; }
    void SetChecked(int index, bool v);
};

namespace vcl {
void RegisterListBoxes();
}
