/*
 * Tests the list box classes through their public calls. Edits made directly to Items() must carry
 * tick marks, the current item and the selection along with the items. Any index outside the items
 * must raise EListError naming that index. User clicks must select according to the multi-select
 * setting and the shift state, and an exception thrown by a click handler must go to the error box
 * instead of reaching the caller. The helpers Texts, Marks and Selection each copy one aspect of a
 * box into a vector, so a table case can compare the whole state in one expectation.
 */
#include "vcl/listbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "vcl/forms.h"
#include "vcl/testing/scripted_interaction.h"

namespace {

// Copies the item strings in list order by iterating Items().
std::vector<std::string> Texts(const TCustomListBox& box)
{
    return {box.Items().begin(), box.Items().end()};
}

// Walks indexes 0 to Count()-1, so the vector is as long as the list; after a Clear it is empty.
std::vector<bool> Marks(const TCheckListBox& box)
{
    std::vector<bool> marks;
    for (int i = 0; i < box.Count(); ++i) marks.push_back(box.Checked(i));
    return marks;
}

// Reads Selected for every index, including items that are neither current nor ticked, so the
// vector has one entry per item.
std::vector<bool> Selection(const TCustomListBox& box)
{
    std::vector<bool> selected;
    for (int i = 0; i < box.Count(); ++i) selected.push_back(box.Selected(i));
    return selected;
}

// a b c d, with b and d ticked.
void FillTicked(TCheckListBox& box)
{
    for (const char* t : {"a", "b", "c", "d"}) box.Items().Add(t);
    box.SetChecked(1, true);
    box.SetChecked(3, true);
}

// Each case runs on a fresh box filled by FillTicked, so no case sees another case's edits. For
// "move", Move(3, 0) brings the ticked d to the front, and b's tick moves from index 1 to 2,
// giving true false true false. For "replace", Put(1, "z") is expected to drop the tick that b
// had.
TEST(CheckListBox, MarksStayWithTheirItemsWhateverCodeDoesToTheItems)
{
    const struct {
        const char* what;
        std::function<void(TStringList&)> change;
        std::vector<std::string> texts;
        std::vector<bool> marks;
    } cases[] = {
        {"delete first", [](TStringList& l) { l.Delete(0); }, {"b", "c", "d"}, {true, false, true}},
        {"delete ticked", [](TStringList& l) { l.Delete(1); }, {"a", "c", "d"}, {false, false, true}},
        {"insert", [](TStringList& l) { l.Insert(1, "x"); }, {"a", "x", "b", "c", "d"}, {false, false, true, false, true}},
        {"add", [](TStringList& l) { l.Add("e"); }, {"a", "b", "c", "d", "e"}, {false, true, false, true, false}},
        {"exchange", [](TStringList& l) { l.Exchange(0, 3); }, {"d", "b", "c", "a"}, {true, true, false, false}},
        {"move", [](TStringList& l) { l.Move(3, 0); }, {"d", "a", "b", "c"}, {true, false, true, false}},
        {"replace", [](TStringList& l) { l.Put(1, "z"); }, {"a", "z", "c", "d"}, {false, false, false, true}},
        {"clear", [](TStringList& l) { l.Clear(); }, {}, {}},
    };
    for (const auto& c : cases) {
        TCheckListBox box(nullptr);
        FillTicked(box);
        // The change goes through the TStringList returned by Items(), not through box methods, so
        // the box has to follow edits made to its list.
        c.change(box.Items());
        EXPECT_EQ(Texts(box), c.texts) << c.what;
        EXPECT_EQ(Marks(box), c.marks) << c.what;
    }
}

// The message carries the index exactly as passed, negative values included.
TEST(CheckListBox, AnIndexOutsideTheItemsIsAListError)
{
    TCheckListBox box(nullptr);
    box.Items().Add("a");
    const struct {
        const char* what;
        std::function<void()> action;
        const char* message;
    } cases[] = {
        {"Checked", [&] { (void)box.Checked(1); }, "List index out of bounds (1)"},
        {"SetChecked", [&] { box.SetChecked(-1, true); }, "List index out of bounds (-1)"},
        {"Selected", [&] { (void)box.Selected(3); }, "List index out of bounds (3)"},
        {"ItemIndex", [&] { box.SetItemIndex(1); }, "List index out of bounds (1)"},
    };
    for (const auto& c : cases) {
        try {
            c.action();
            // Reached only when the action did not throw; an exception of any other type escapes
            // the loop and fails the test.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message(), c.message) << c.what;
        }
    }
}

// c starts at index 2. After a is deleted, c is at index 1 and stays current and selected.
// Deleting c itself clears ItemIndex to -1 and leaves nothing selected.
TEST(ListBox, TheCurrentItemFollowsItsItemAndGoesWithIt)
{
    TListBox box(nullptr);
    for (const char* t : {"a", "b", "c"}) box.Items().Add(t);
    box.SetItemIndex(2);
    box.Items().Delete(0);
    EXPECT_EQ(box.ItemIndex(), 1);
    EXPECT_TRUE(box.Selected(1));
    box.Items().Delete(1);
    EXPECT_EQ(box.ItemIndex(), -1);
    EXPECT_EQ(box.SelCount(), 0);
}

// With single selection, selecting index 2 drops index 0 and makes 2 the current item. Deselecting
// the current item leaves no current item.
TEST(ListBox, SingleSelectionIsTheCurrentItemAlone)
{
    TListBox box(nullptr);
    for (const char* t : {"a", "b", "c"}) box.Items().Add(t);
    box.SetSelected(0, true);
    box.SetSelected(2, true);
    EXPECT_EQ(Selection(box), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(box.ItemIndex(), 2);
    box.SetSelected(2, false);
    EXPECT_EQ(box.ItemIndex(), -1);
}

// Each case clicks a fresh five-item box. In "shift from ctrl", the ctrl-click on 2 becomes the
// anchor, so a shift-click on 4 selects 2 to 4 and drops 0. In "shift range backwards", an anchor
// of 3 and a shift-click on 0 select 0 to 3 and make 0 current. In "beside the items", a click on
// 7 changes nothing and fires no OnClick, so only one event is counted. With multi-select off,
// ctrl is ignored.
TEST(ListBox, ClicksSelectWithTheExtendedBehaviour)
{
    struct Click {
        int index;
        TShiftState shift;
    };
    const struct {
        const char* what;
        bool multiSelect;
        std::vector<Click> clicks;
        std::vector<bool> selected;
        int itemIndex;
        int clickEvents;
    } cases[] = {
        {"plain click", true, {{1, {}}, {3, {}}}, {false, false, false, true, false}, 3, 2},
        {"ctrl adds", true, {{1, {}}, {3, {ssCtrl}}}, {false, true, false, true, false}, 3, 2},
        {"ctrl removes", true, {{1, {}}, {3, {ssCtrl}}, {1, {ssCtrl}}}, {false, false, false, true, false}, 1, 3},
        {"shift range", true, {{1, {}}, {3, {ssShift}}}, {false, true, true, true, false}, 3, 2},
        {"shift range backwards", true, {{3, {}}, {0, {ssShift}}}, {true, true, true, true, false}, 0, 2},
        {"shift from ctrl", true, {{0, {}}, {2, {ssCtrl}}, {4, {ssShift}}}, {false, false, true, true, true}, 4, 3},
        {"single ignores ctrl", false, {{1, {}}, {3, {ssCtrl}}}, {false, false, false, true, false}, 3, 2},
        {"beside the items", true, {{1, {}}, {7, {}}}, {false, true, false, false, false}, 1, 1},
    };
    for (const auto& c : cases) {
        TListBox box(nullptr);
        for (const char* t : {"a", "b", "c", "d", "e"}) box.Items().Add(t);
        box.SetMultiSelect(c.multiSelect);
        // Counts OnClick calls; each click inside the items fires once, even a ctrl-click that
        // removes an item from the selection.
        int clicks = 0;
        box.OnClick = [&](TObject*) { ++clicks; };
        for (const Click& click : c.clicks) box.UserClickItem(click.index, click.shift);
        EXPECT_EQ(Selection(box), c.selected) << c.what;
        EXPECT_EQ(box.ItemIndex(), c.itemIndex) << c.what;
        // SelCount must equal the number of true entries in the expected selection.
        EXPECT_EQ(box.SelCount(), static_cast<int>(std::count(c.selected.begin(), c.selected.end(), true))) << c.what;
        EXPECT_EQ(clicks, c.clickEvents) << c.what;
    }
}

TEST(ListBox, AnExceptionInTheClickHandlerReachesTheErrorBox)
{
    // The script is given an IDOK answer for a box showing the message the handler throws, so the
    // error box does not wait for a user.
    ScriptedInteractionScope script;
    script->AnswerBox(IDOK, "no items today");
    TListBox box(nullptr);
    box.Items().Add("a");
    box.OnClick = [](TObject*) { throw Exception("no items today"); };
    // UserClickItem must not let the handler's exception escape. The selection made before the
    // handler ran stays, so ItemIndex is 0.
    box.UserClickItem(0);
    EXPECT_EQ(box.ItemIndex(), 0);
}

}  // namespace
