// The check list's designer editor: the dialog's buttons, OK writing the list back
// and Cancel leaving it alone, opened the way the designer opens it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "controls/tcheckeditor.h"
#include "controls/tchecklist.h"
#include "vcl/testing/scripted_interaction.h"

namespace {

// Counts Modified calls, so the tests can check that OK tells the designer once and Cancel never
// does.
class TRecordingDesigner : public TDesigner {
public:
    void Modified() override { ++modified; }
    int modified = 0;
};

// Copies the strings so whole lists can be compared with EXPECT_EQ.
std::vector<std::string> Lines(const TStringList& list) { return {list.begin(), list.end()}; }

std::vector<bool> Marks(const TCheckListBox& list)
{
    std::vector<bool> marks;
    for (int i = 0; i < list.Count(); ++i) marks.push_back(list.Checked(i));
    return marks;
}

// A list of three items, the first stored as ticked, and its editor as the
// designer creates it on a double click.
class CheckEditorTest : public ::testing::Test {
protected:
    CheckEditorTest()
    {
        // Registration ties the editor to the class, so GetComponentEditor returns a
        // TCheckComponent.
        Tchecklist::Register();
        for (const char* item : {"a", "b", "c"}) list.Items().Add(item);
        for (const char* state : {"true", "false", "false"}) list.CheckState().Add(state);
        // Ticks item 2 live, against the stored "false". The dialog shows the stored marks, Cancel
        // leaves this tick as it is, and OK overwrites it from CheckState.
        list.SetChecked(2, true);
        editor = vcl::GetComponentEditor(&list, &designer);
    }

    // Runs the editor with work done on its dialog.
    void EditWith(const std::function<void(TCheckEditor&)>& work)
    {
        // The scripted interaction runs the work when Edit shows the dialog modally. The reference
        // capture is valid because Edit returns only after the work.
        interaction->WorkModal([&](TForm& form) { work(dynamic_cast<TCheckEditor&>(form)); });
        editor->Edit();
    }

    ScriptedInteractionScope interaction;
    TRecordingDesigner designer;
    // With no owner the list has no parent.
    TCheckList list{nullptr};
    std::unique_ptr<TComponentEditor> editor;
};

std::vector<bool> ListButtons(const TCheckEditor& d)
{
    return {d.biAdd->Enabled(), d.biReplace->Enabled(), d.biRemove->Enabled()};
}

TEST_F(CheckEditorTest, RegisteredOnDerivedWithItsEditor)
{
    const std::vector<std::string> classes = vcl::PaletteClasses("Derived");
    EXPECT_NE(std::find(classes.begin(), classes.end(), "TCheckList"), classes.end());
    EXPECT_NE(dynamic_cast<TCheckComponent*>(editor.get()), nullptr);
}

TEST_F(CheckEditorTest, DialogShowsTheItemsWithTheStoredMarks)
{
    EditWith([](TCheckEditor& d) {
        EXPECT_EQ(d.Caption(), "Check List Editor");
        EXPECT_EQ(Lines(d.clSample->Items()), (std::vector<std::string>{"a", "b", "c"}));
        EXPECT_EQ(Marks(*d.clSample), (std::vector<bool>{true, false, false}));
        // The dialog opens with all three list buttons disabled.
        EXPECT_EQ(ListButtons(d), (std::vector<bool>{false, false, false}));
        EXPECT_TRUE(d.edItem->Focused());
        d.biCancel->UserClick();
    });
}

TEST_F(CheckEditorTest, AddFollowsTheLastKeyReleaseAndAClickEnablesReplaceAndRemove)
{
    EditWith([](TCheckEditor& d) {
        d.edItem->UserType("x");
        EXPECT_TRUE(d.biAdd->Enabled());
        // The backspace empties the text, and its key release disables Add.
        d.edItem->UserType("\b");
        EXPECT_FALSE(d.biAdd->Enabled());
        // Selecting item 1 fills the edit with "b" and enables Replace and Remove. Add stays as
        // the last key release left it.
        d.clSample->UserClickItem(1);
        EXPECT_EQ(d.edItem->Text(), "b");
        EXPECT_EQ(ListButtons(d), (std::vector<bool>{false, true, true}));
        d.biCancel->UserClick();
    });
}

TEST_F(CheckEditorTest, EachListButtonDoesItsWorkAndResetsTheDialog)
{
    // Each case opens a fresh dialog on the fixture's list, which each case's Cancel leaves
    // unchanged.
    const struct {
        const char* what;
        std::function<void(TCheckEditor&)> work;
        std::vector<std::string> items;
        std::vector<bool> marks;
    } cases[] = {
        {"Add appends an unticked item",
         [](TCheckEditor& d) {
             d.edItem->UserType("d");
             d.biAdd->UserClick();
         },
         {"a", "b", "c", "d"},
         {true, false, false, false}},
        {"Replace renames the selected item",
         [](TCheckEditor& d) {
             d.clSample->UserClickItem(1);
             // Selecting all the text makes the typed "z" replace "b" instead of being added to
             // it.
             d.edItem->SelectAll();
             d.edItem->UserType("z");
             d.biReplace->UserClick();
         },
         {"a", "z", "c"},
         {true, false, false}},
        {"Remove deletes the selected item",
         [](TCheckEditor& d) {
             // Removing item 0 also removes its tick, leaving two unticked items.
             d.clSample->UserClickItem(0);
             d.biRemove->UserClick();
         },
         {"b", "c"},
         {false, false}},
    };
    for (const auto& c : cases) {
        // Labels any failure with the case's name.
        SCOPED_TRACE(c.what);
        EditWith([&](TCheckEditor& d) {
            c.work(d);
            EXPECT_EQ(Lines(d.clSample->Items()), c.items);
            EXPECT_EQ(Marks(*d.clSample), c.marks);
            EXPECT_EQ(d.edItem->Text(), "");
            EXPECT_TRUE(d.edItem->Focused());
            EXPECT_EQ(ListButtons(d), (std::vector<bool>{false, false, false}));
            d.biCancel->UserClick();
        });
    }
}

TEST_F(CheckEditorTest, OkWritesItemsMarksAndCheckStateAndTellsTheDesigner)
{
    EditWith([](TCheckEditor& d) {
        d.clSample->SetChecked(0, false);
        d.clSample->SetChecked(1, true);
        d.edItem->UserType("d");
        d.biAdd->UserClick();
        d.biOK->UserClick();
    });
    EXPECT_EQ(Lines(list.Items()), (std::vector<std::string>{"a", "b", "c", "d"}));
    // CheckState follows the dialog's marks, not the list's earlier entries: {false, true, false}
    // plus the added item's false.
    EXPECT_EQ(Lines(list.CheckState()), (std::vector<std::string>{"false", "true", "false", "false"}));
    EXPECT_EQ(Marks(list), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(designer.modified, 1);
}

TEST_F(CheckEditorTest, CancelChangesNothing)
{
    EditWith([](TCheckEditor& d) {
        d.clSample->SetChecked(1, true);
        d.edItem->UserType("d");
        d.biAdd->UserClick();
        d.biCancel->UserClick();
    });
    EXPECT_EQ(Lines(list.Items()), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Lines(list.CheckState()), (std::vector<std::string>{"true", "false", "false"}));
    // The live tick set by the fixture survives, because Cancel writes nothing back.
    EXPECT_EQ(Marks(list), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(designer.modified, 0);
}

TEST_F(CheckEditorTest, TooFewStoredEntriesIsTheListIndexErrorBeforeTheDialog)
{
    // Leaves two entries for three items, so reading entry 2 raises the error that names index 2.
    list.CheckState().Delete(2);
    try {
        editor->Edit();
        ADD_FAILURE() << "the editor opened";
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (2)");
    }
    // The error comes before ShowModal, so no dialog is shown.
    EXPECT_EQ(interaction->ModalCount(), 0);
    EXPECT_EQ(Lines(list.Items()), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(CheckEditorTest, AnEmptyListOpensAnEmptyDialog)
{
    list.Items().Clear();
    list.CheckState().Clear();
    EditWith([](TCheckEditor& d) {
        EXPECT_EQ(d.clSample->Count(), 0);
        // OK on an empty dialog writes back an empty list and an empty CheckState.
        d.biOK->UserClick();
    });
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.CheckState().Count(), 0);
}

}  // namespace
