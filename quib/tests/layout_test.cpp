// The main window's layout for a few window sizes: 640 x 482 gives pages of
// 495 x 385, 1024 x 768 pages of 879 x 671, 800 x 600 pages of 655 x 503.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "quib/tests/quib_fixture.h"
#include "vcl/extctrls.h"
#include "vcl/filectrl.h"

namespace {

// One window size, passed to SetBounds as width and height.
struct WindowSize {
    int width;
    int height;
};

// The sizes rise and then fall, so every value must follow a shrink as well as a growth.
constexpr WindowSize kSizes[] = {{640, 482}, {1024, 768}, {800, 600}};

enum class Dimension { Top, Width, Height };

// One expectation per row: a control name, the dimension measured, and its values.
struct Expected {
    const char* control;
    Dimension dimension;
    int values[std::size(kSizes)];  // one for each window size, in order
};

using enum Dimension;

// Several widths follow the page widths above: edArchive is page width minus 16 (495 - 16 = 479,
// 879 - 16 = 863, 655 - 16 = 639), and grColour is page width / 3 rounded down (165, 293, 218).
const Expected kLayout[] = {
    {"raCommandAddFile", Top, {16, 16, 16}},
    {"raCommandAddChapter", Top, {33, 47, 39}},
    {"raCommandCopy", Top, {339, 605, 453}},
    {"edArchive", Width, {479, 863, 639}},
    {"biFollow", Width, {153, 153, 153}},
    {"Drive", Width, {153, 153, 153}},
    {"edContentMask", Width, {307, 691, 467}},
    {"edContentList", Width, {307, 691, 467}},
    {"edPath", Width, {479, 863, 639}},
    {"edSwap", Width, {479, 863, 639}},
    {"grColour", Width, {165, 293, 218}},
    {"grToggle", Width, {165, 293, 218}},
    {"grAccess", Height, {87, 230, 146}},
    {"paVersion", Width, {165, 293, 218}},
    {"edArchiveCreateDate", Width, {93, 221, 146}},
    {"edArchiveFlag", Width, {93, 221, 146}},
    {"paSimple", Width, {165, 293, 218}},
    {"chYes", Top, {35, 52, 42}},
    {"chSelfExtract", Top, {320, 592, 432}},
    {"paAttribute", Width, {165, 293, 218}},
    {"paSystem", Height, {77, 134, 100}},
    {"paHidden", Height, {77, 135, 103}},
    {"paBit", Height, {77, 134, 100}},
    {"paFreshen", Height, {77, 135, 103}},
    {"paMedLeft", Width, {165, 293, 218}},
    {"paMedMid", Width, {165, 293, 218}},
    {"paStamp", Height, {77, 134, 100}},
    {"paSort", Height, {102, 178, 134}},
    {"paCompress", Height, {102, 178, 134}},
    {"paLock", Height, {104, 181, 135}},
    {"paCompression", Height, {113, 197, 147}},
    {"paLong", Height, {135, 236, 177}},
    {"paOutput", Height, {67, 118, 88}},
    {"paList", Height, {64, 111, 83}},
    {"paFile", Height, {106, 186, 139}},
    {"paComment", Height, {106, 186, 139}},
    {"edOutput", Width, {141, 269, 194}},
    {"edList", Width, {141, 269, 195}},
    {"edCommentFile", Width, {133, 261, 187}},
    {"paAdLeft", Width, {165, 293, 218}},
    {"paAssume", Height, {162, 282, 211}},
    {"paPassword", Height, {101, 176, 132}},
    {"paNewPassword", Height, {122, 213, 160}},
    {"paExclude", Height, {134, 234, 176}},
    {"paChapter", Height, {77, 134, 100}},
    {"paAfter", Height, {141, 247, 185}},
    {"paVolume", Height, {244, 424, 318}},
    {"edPassword", Width, {133, 261, 186}},
    {"edExcludeList", Width, {133, 261, 186}},
    {"edVolumeCommand", Width, {133, 261, 187}},
};

// The switch covers all three enumerators, so 0 is returned only for a value outside the enum.
int Measure(const TControl& control, Dimension dimension)
{
    switch (dimension) {
    case Top: return control.Top();
    case Width: return control.Width();
    case Height: return control.Height();
    }
    return 0;
}

// Walks up the parents to the first TTabSheet; it returns nullptr for a control that sits on no
// page, and the test then leaves the active page alone.
TTabSheet* PageOf(const TControl* control)
{
    for (TWinControl* parent = control->Parent(); parent; parent = parent->Parent())
        if (auto* page = dynamic_cast<TTabSheet*>(parent)) return page;
    return nullptr;
}

class Layout : public QuibForm {
protected:
    TControl& Control(const std::string& name) { return *dynamic_cast<TControl*>(Form().FindComponent(name)); }
    // Selects by index through the user path, unlike SetActivePage, so the page is laid out the
    // way a user's choice lays it out.
    void ShowPage(TTabSheet* page) { Form().book->UserSelectPage(page->PageIndex()); }
};

// Each control is measured with its page showing, as the window takes each size.
TEST_F(Layout, FollowsTheWindowSize)
{
    // Each control keeps its page active through all three sizes, and the next control starts from
    // the 800 x 600 the last one left.
    for (const Expected& e : kLayout) {
        TControl& control = Control(e.control);
        if (TTabSheet* page = PageOf(&control)) Form().book->SetActivePage(page);
        for (std::size_t i = 0; i < std::size(kSizes); ++i) {
            Form().SetBounds(0, 0, kSizes[i].width, kSizes[i].height);
            EXPECT_EQ(Measure(control, e.dimension), e.values[i])
                << e.control << " at " << kSizes[i].width << " x " << kSizes[i].height;
        }
    }
}

// With i from 0, chSkip is at 16 and chYes at 16 + 19 = 35; chSelfExtract, the 17th entry, is at
// 16 + 16 * 19 = 320, matching kLayout at 640 x 482.
TEST_F(Layout, SimpleSwitchesStandInTheFormsOrderFromTopToBottom)
{
    const char* const order[] = {"chSkip", "chYes",     "chRecurse", "chQuery",     "chNew",           "chIgnore",
                                 "chDelete", "chWarn",  "chFull",    "chBroken",    "chAdd",           "chHide",
                                 "chTranslate", "chUse", "chEnvelope", "chTestTemporary", "chSelfExtract"};
    Form().book->SetActivePage(Form().taBasic);
    Form().SetBounds(0, 0, 640, 482);
    for (int i = 0; i < static_cast<int>(std::size(order)); ++i)
        EXPECT_EQ(Control(order[i]).Top(), 16 + i * 19) << order[i];
}

// The panels aligned to the edges of every container of the switch pages, each
// stack in the order it shows: from top to bottom, and from left to right. The
// panel that takes the rest stands wherever the rest is, above the others in a
// window too small for them.
using Stacks = std::vector<std::vector<std::string>>;

// Collects the children whose Align is in aligns and sorts them by the given member (Top or Left);
// stable_sort keeps the child order for ties, and a single panel is skipped because it has no
// order.
void AddStack(const TWinControl& container, std::initializer_list<TAlign> aligns, int (TControl::*place)() const,
              Stacks& stacks)
{
    std::vector<const TControl*> stack;
    for (int i = 0; i < container.ControlCount(); ++i) {
        const TControl* child = container.Controls(i);
        if (std::find(aligns.begin(), aligns.end(), child->Align()) != aligns.end()) stack.push_back(child);
    }
    if (stack.size() < 2) return;
    std::stable_sort(stack.begin(), stack.end(),
                     [place](const TControl* a, const TControl* b) { return (a->*place)() < (b->*place)(); });
    std::vector<std::string> names;
    for (const TControl* panel : stack) names.push_back(panel->Name());
    stacks.push_back(names);
}

// Records vertical stacks before horizontal ones and then recurses depth first into every windowed
// child, so the list order depends only on the control tree, which resizing leaves unchanged.
void AddStacks(const TWinControl& container, Stacks& stacks)
{
    AddStack(container, {alTop, alBottom}, &TControl::Top, stacks);
    AddStack(container, {alLeft, alRight}, &TControl::Left, stacks);
    for (int i = 0; i < container.ControlCount(); ++i)
        if (const auto* child = dynamic_cast<const TWinControl*>(container.Controls(i))) AddStacks(*child, stacks);
}

TEST_F(Layout, SwitchPanelsKeepTheirOrderThroughAnyResize)
{
    const auto stacks = [this] {
        Stacks all;
        for (const TTabSheet* page : {Form().taBasic, Form().taMedium, Form().taAdvanced}) AddStacks(*page, all);
        return all;
    };
    Form().book->SetActivePage(Form().taBasic);
    Form().SetBounds(0, 0, 632, 451);
    const Stacks designed = stacks();
    const std::vector<std::string> attributes{"paDirectory", "paRead", "paArchive", "paSystem"};
    // Confirms the captured list holds the attribute stack, so the comparisons below are not made
    // on an empty capture.
    ASSERT_NE(std::find(designed.begin(), designed.end(), attributes), designed.end());
    // 160 x 90 is too small for the panels, and the larger sizes come back twice, so the order
    // must recover after an extreme size.
    const WindowSize sizes[] = {{420, 320}, {1250, 960}, {632, 451}, {160, 90}, {1250, 960}, {632, 451}};
    for (const WindowSize& size : sizes) {
        Form().SetBounds(0, 0, size.width, size.height);
        EXPECT_EQ(stacks(), designed) << size.width << " x " << size.height;
    }
}

// Moving the splitter 40 px widens the source column from 153 to 193; the content edits shrink to
// 495 - 193 - 3 - 32 = 267, the same formula that gives 307 at 153.
TEST_F(Layout, MovingTheSelectionSplitterFollowsTheColumn)
{
    ShowPage(Form().taSelect);
    Form().spFile->UserMove(40);
    EXPECT_EQ(Form().paSource->Width(), 193);
    EXPECT_EQ(Form().biFollow->Width(), 193);
    EXPECT_EQ(Form().Drive->Width(), 193);
    EXPECT_EQ(Form().edContentMask->Width(), 495 - 193 - 3 - 32);
    EXPECT_EQ(Form().edContentList->Width(), 495 - 193 - 3 - 32);
}

// A page that was hidden while the window changed size is laid out as it shows.
TEST_F(Layout, PagePickedByTheUserFollowsTheCurrentSize)
{
    // The window is resized before the medium page is picked, yet the values match the 1024 x 768
    // column of kLayout (134 and 269).
    Form().SetBounds(0, 0, 1024, 768);
    ShowPage(Form().taMedium);
    EXPECT_EQ(Form().paStamp->Height(), 134);
    EXPECT_EQ(Form().edOutput->Width(), 269);
}

}  // namespace
