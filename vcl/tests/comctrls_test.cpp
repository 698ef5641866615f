/*
 * Drives the common controls through their User entry points and checks the events each raises and
 * the state left behind. Header tests build three sections of width 91 in SetUp and log clicks and
 * resizes as strings that carry section text and width. Up-down tests attach a TEdit as buddy and
 * log its OnChange together with the up-down's OnClick, saving and restoring the global
 * ThousandSeparator around each test. The rich edit and date-time picker tests stand alone: text
 * and lines must be one content, and only changes made through the picker's User call may raise
 * OnChange.
 */
#include "vcl/comctrls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vcl/stdctrls.h"

namespace {

// ---- header control ----

class HeaderControlTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* text : {"Filename", "Size", "Flags"}) {
            THeaderSection* s = header.Sections().Add();
            s->SetText(text);
            s->SetWidth(91);
        }
        header.OnSectionClick = [this](THeaderControl* h, THeaderSection* s) {
            // The suffix marks a handler call whose sender is some other header; none of the
            // expected logs contain it.
            events.push_back("click " + s->Text() + (h == &header ? "" : " from elsewhere"));
        };
        header.OnSectionResize = [this](THeaderControl*, THeaderSection* s) {
            // Logs the width as read inside the handler, so the expected text proves the width was
            // stored before the event ran.
            events.push_back("resize " + s->Text() + " " + std::to_string(s->Width()));
        };
    }
    THeaderControl header{nullptr};
    std::vector<std::string> events;
};

TEST_F(HeaderControlTest, AClickNamesTheSectionClicked)
{
    header.UserSectionClick(1);
    header.UserSectionClick(0);
    EXPECT_EQ(events, (std::vector<std::string>{"click Size", "click Filename"}));
    EXPECT_EQ(header.Sections()[1]->Index(), 1);
}

TEST_F(HeaderControlTest, AResizeSetsTheWidthBeforeTheEventAndMovesTheLaterSections)
{
    header.UserSectionResize(1, 120);
    EXPECT_EQ(events, (std::vector<std::string>{"resize Size 120"}));
    // Lefts are running sums of the widths before each section: 0, then 91, then 91 + 120 = 211
    // after Size grew.
    const int lefts[] = {0, 91, 211};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(header.Sections().Items(i)->Left(), lefts[i]) << i;
    // A negative width is clamped to zero.
    header.UserSectionResize(0, -5);
    EXPECT_EQ(header.Sections()[0]->Width(), 0);
}

TEST_F(HeaderControlTest, DeletingASectionRenumbersTheRest)
{
    THeaderSection* flags = header.Sections()[2];
    header.Sections().Delete(0);
    EXPECT_EQ(flags->Index(), 1);
    EXPECT_EQ(header.Sections().Count(), 2);
    // After the delete only indexes 0 and 1 exist, so Items(2) throws EListError.
    EXPECT_THROW(header.Sections().Items(2), EListError);
}

// ---- up-down ----

class UpDownTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The grouped cases expect ',' between thousands, so the global is forced here; TearDown
        // puts the previous value back for other tests.
        savedSeparator = ThousandSeparator;
        ThousandSeparator = ',';
        edit.OnChange = [this](TObject*) { events.push_back("change " + edit.Text()); };
        upDown.OnClick = [this](TObject*) { events.push_back("click"); };
    }
    void TearDown() override { ThousandSeparator = savedSeparator; }

    char savedSeparator = ',';
    TEdit edit{nullptr};
    TUpDown upDown{nullptr};
    std::vector<std::string> events;
};

TEST_F(UpDownTest, AnArrowWritesTheBuddyWithItsChangeThenClicks)
{
    // Each row gives the range and position, the text the buddy holds, the arrow pressed, the
    // expected log and the resulting Position. At a range end only the click is logged; typed text
    // past Max is clamped to Max (5000 becomes 100); text that is no number falls back to the
    // position (7 + 1 = 8).
    const struct {
        const char* what;
        bool thousands;
        int min, max, position;
        const char* typed;
        TUDBtnType button;
        std::vector<std::string> events;
        int newPosition;
    } cases[] = {
        {"up from a typed number", true, 1, 1000, 1, "9", btNext, {"change 10", "click"}, 10},
        {"down", true, 1, 1000, 5, "5", btPrev, {"change 4", "click"}, 4},
        {"grouped thousands", true, 0, 10240, 999, "999", btNext, {"change 1,000", "click"}, 1000},
        {"reads grouped text", true, 0, 10240, 1000, "1,000", btPrev, {"change 999", "click"}, 999},
        {"no grouping", false, 0, 10240, 4096, "4096", btNext, {"change 4097", "click"}, 4097},
        {"at the top", true, 1, 100, 100, "100", btNext, {"click"}, 100},
        {"at the bottom", true, 1, 100, 1, "1", btPrev, {"click"}, 1},
        {"typed beyond the range", true, 1, 100, 1, "5000", btNext, {"change 100", "click"}, 100},
        {"text that is no number", true, 0, 100, 7, "abc", btNext, {"change 8", "click"}, 8},
    };
    for (const auto& c : cases) {
        // Detaching the buddy first keeps the range and position writes from reaching the edit.
        // Attaching writes the position into it, and SetText then replaces that text, so the arrow
        // steps from the typed text, not from Position.
        upDown.SetAssociate(nullptr);
        upDown.SetThousands(c.thousands);
        upDown.SetMin(c.min);
        upDown.SetMax(c.max);
        upDown.SetPosition(c.position);
        upDown.SetAssociate(&edit);
        edit.SetText(c.typed);
        events.clear();
        upDown.UserClickButton(c.button);
        EXPECT_EQ(events, c.events) << c.what;
        EXPECT_EQ(upDown.Position(), c.newPosition) << c.what;
    }
}

TEST_F(UpDownTest, ThePositionFromCodeIsKeptInRangeAndShown)
{
    upDown.SetMax(1000);
    upDown.SetAssociate(&edit);
    EXPECT_EQ(edit.Text(), "0");
    // 2500 is clamped to Max 1000 and shown grouped as 1,000.
    upDown.SetPosition(2500);
    EXPECT_EQ(upDown.Position(), 1000);
    EXPECT_EQ(edit.Text(), "1,000");
    // Lowering Max below Position pulls Position down to 10 and rewrites the buddy.
    upDown.SetMax(10);
    EXPECT_EQ(edit.Text(), "10");
    EXPECT_EQ(events, (std::vector<std::string>{"change 0", "change 1,000", "change 10"}));
}

// ---- rich edit ----

TEST(RichEdit, TextAndLinesAreOneContent)
{
    TRichEdit view(nullptr);
    view.Lines().Add("first");
    view.Lines().Add("second");
    // Text ends each line with a newline, and SetText splits the text back into lines.
    EXPECT_EQ(view.Text(), "first\nsecond\n");
    view.SetText(view.Text() + "third\n");
    EXPECT_EQ(view.Lines().Count(), 3);
    EXPECT_EQ(view.Lines()[2], "third");
    view.Clear();
    EXPECT_EQ(view.Lines().Count(), 0);
}

// ---- date-time picker ----

TEST(DateTimePicker, OnlyThePersonsChangesRunOnChange)
{
    TDateTimePicker picker(nullptr);
    int changes = 0;
    picker.OnChange = [&](TObject*) { ++changes; };
    const TDateTime noon = EncodeDate(2024, 3, 1) + EncodeTime(12, 0, 0, 0);
    picker.SetDateTime(noon);
    EXPECT_EQ(changes, 0);
    // The same value through the User path is not a change, so the count stays zero.
    picker.UserSetDateTime(noon);
    EXPECT_EQ(changes, 0);
    picker.UserSetDateTime(noon + 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(picker.DateTime(), noon + 1);
}

TEST(DateTimePicker, DateAndTimeEachKeepTheOtherPart)
{
    TDateTimePicker picker(nullptr);
    picker.SetDateTime(EncodeDate(2024, 3, 1) + EncodeTime(8, 0, 0, 0));
    picker.SetTime(EncodeTime(23, 59, 59, 0));
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss", picker.DateTime()), "2024-03-01 23:59:59");
    // SetDate keeps only the date part of its argument; the 0.25 of a day (six hours) is dropped
    // and the earlier time stays.
    picker.SetDate(EncodeDate(2025, 1, 2) + 0.25);
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss", picker.DateTime()), "2025-01-02 23:59:59");
    EXPECT_EQ(FormatDateTime("hh:nn:ss", picker.Time()), "23:59:59");
}

}  // namespace
