// The edits' double clicks open the window's open dialog or its colour dialog,
// as the scripted dialogs see them, and take back what the user chose.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/process.h"
#include "quib/tests/quib_fixture.h"
#include "vcl/dialogs.h"

namespace {

// Filters use the dialog's "description|pattern" pairs; several choosers share each one, so rows
// of the table below name these constants and tests compare the request against the same string.
constexpr const char* kLists = "Lists (*.LST)|*.LST|All Files (*.*)|*.*";
constexpr const char* kComments = "Comments (*.CMT)|*.CMT|All Files (*.*)|*.*";
constexpr const char* kAllFiles = "All Files (*.*)|*.*";

// One row per edit whose double click opens the open dialog: filter is what the request must
// carry, and chosen is the path the scripted dialog hands back on confirm.
struct Chooser {
    const char* edit;
    const char* filter;
    const char* chosen;
    const char* stored;  // what the edit holds after the confirm
};

// Rows up to edCommentFile store the chosen path whole, while edPath, edSwap and edOutput keep
// only its folder, so "/out/sub dir/x" gives "/out/sub dir" with the space intact; for edWork the
// chosen "/work.J" is expected to leave the edit empty.
const Chooser kChoosers[] = {
    {"edContentList", kLists, "/data/pick.LST", "/data/pick.LST"},
    {"edList", kLists, "/data/new list", "/data/new list"},
    {"edExcludeList", kLists, "/data/skip.LST", "/data/skip.LST"},
    {"edFile", kComments, "/notes/archive.CMT", "/notes/archive.CMT"},
    {"edComment", kComments, "/notes/chapter.CMT", "/notes/chapter.CMT"},
    {"edCommentFile", kComments, "/notes/files.CMT", "/notes/files.CMT"},
    {"edPath", "Jar Executable (JAR*.EXE)|JAR*.EXE|All Files (*.*)|*.*", "/opt/jar/JAR32.EXE", "/opt/jar"},
    {"edSwap", kAllFiles, "/var/swap/any.file", "/var/swap"},
    {"edOutput", kAllFiles, "/out/sub dir/x", "/out/sub dir"},
    {"edWork", kAllFiles, "/work.J", ""},
};

class Choosers : public QuibForm {
protected:
    // The dereference requires every name in kChoosers to be a TEdit on the form, since
    // dynamic_cast yields null for any other component.
    TEdit& Edit(const char* name) { return *dynamic_cast<TEdit*>(Form().FindComponent(name)); }
    // The form's binding, as the window layer calls it on a double click.
    static void DoubleClick(TEdit& edit) { edit.OnDblClick(&edit); }
};

// Each pass seeds the edit with "/before/name", so the request's fileName proves the dialog opens
// on the edit's current text rather than on the last choice.
TEST_F(Choosers, ConfirmedChoiceFillsTheEdit)
{
    for (const Chooser& c : kChoosers) {
        TEdit& edit = Edit(c.edit);
        edit.SetText("/before/name");
        // The answer is queued before the double click because the dialog opens and returns inside
        // DoubleClick.
        Script->AcceptFile(c.chosen);
        DoubleClick(edit);
        // ASSERT ends the whole test if a chooser opened no dialog, so back() below is never read
        // from an empty list; streaming c.edit names the failing row.
        ASSERT_FALSE(Script->FileDialogs().empty()) << c.edit;
        const FileDialogRequest& request = Script->FileDialogs().back();
        EXPECT_EQ(request.kind, FileDialogKind::Open) << c.edit;
        EXPECT_EQ(request.filter, c.filter) << c.edit;
        EXPECT_EQ(request.fileName, "/before/name") << c.edit;
        EXPECT_EQ(request.title, "Select a File") << c.edit;
        // The start folder is the fixture's ExeDirectory for every chooser, not the folder of the
        // edit's text.
        EXPECT_EQ(request.initialDir, ExeDirectory) << c.edit;
        EXPECT_EQ(request.defaultExt, "") << c.edit;
        EXPECT_FALSE(request.mustExist) << c.edit;
        EXPECT_EQ(edit.Text(), c.stored) << c.edit;
    }
}

// Cancel empties every one of these edits, unlike the archive edit further down, which keeps its
// name.
TEST_F(Choosers, CancelEmptiesTheEdit)
{
    for (const Chooser& c : kChoosers) {
        TEdit& edit = Edit(c.edit);
        edit.SetText("/before/name");
        Script->CancelFileDialog();
        DoubleClick(edit);
        EXPECT_EQ(edit.Text(), "") << c.edit;
    }
}

// One dialog serves every chooser, so the pair confirmed last stays chosen.
TEST_F(Choosers, ConfirmedFilterPositionCarriesToTheNextChooser)
{
    // Position 2 is confirmed on edList's dialog, and the cancelled edFile dialog that follows is
    // expected to open at 2 as well.
    Script->AnswerFileDialog({true, {"/data/any.txt"}, 2});
    DoubleClick(*Form().edList);
    Script->CancelFileDialog();
    DoubleClick(*Form().edFile);
    EXPECT_EQ(Script->FileDialogs().back().filterIndex, 2);
}

TEST_F(Choosers, PublishedButtonTwinsActAsTheirEdits)
{
    Script->AcceptFile("/data/twin.LST");
    // The button handlers get nullptr as sender and still fill their own edit, so they do not need
    // the sender to find it.
    Form().buContentClick(nullptr);
    EXPECT_EQ(Form().edContentList->Text(), "/data/twin.LST");
    Script->AcceptFile("/opt/jar/JAR32.EXE");
    Form().buPathClick(nullptr);
    // The button keeps the folder only, as the edPath double click does.
    EXPECT_EQ(Form().edPath->Text(), "/opt/jar");
    EXPECT_EQ(Script->FileDialogs().back().filter, "Jar Executable (JAR*.EXE)|JAR*.EXE|All Files (*.*)|*.*");
}

class ArchiveChooser : public Choosers {
protected:
    // A real archive of the stand-in, so that listing it goes through.
    std::string MakeArchive()
    {
        const std::string archive = (ProgramDirectory() / "small.J").string();
        const std::string file = (ProgramDirectory() / "Nuv.BMP").string();
        EXPECT_EQ(platform::StartWait({std::string(QUIB_TOOLS_DIR) + "/JAR32.EXE", "a", archive, file}).code, 0);
        // The setup run's log is removed, so the starts read back in the test come from the form
        // alone.
        std::filesystem::remove(Jar32LogFile());
        return archive;
    }
};

// Cancel on the archive edit uses the Archives filter, keeps the typed name and starts JAR32 not
// at all.
TEST_F(ArchiveChooser, CancelKeepsTheNameAndListsNothing)
{
    Form().edArchive->SetText("/arc/kept.J");
    Script->CancelFileDialog();
    Form().edArchive->UserDblClick();
    EXPECT_EQ(Script->FileDialogs().back().filter, "Archives (*.J)|*.J|All Files (*.*)|*.*");
    EXPECT_EQ(Form().edArchive->Text(), "/arc/kept.J");
    EXPECT_TRUE(Jar32Starts().empty());
}

// A confirmed archive is shown, enables Add Files and is listed once with the "lt" command; no box
// may appear, since a real archive lists without error.
TEST_F(ArchiveChooser, ConfirmedNameIsShownAndListed)
{
    const std::string archive = MakeArchive();
    Script->AcceptFile(archive);
    Form().edArchive->UserDblClick();
    EXPECT_EQ(Form().edArchive->Text(), archive);
    EXPECT_TRUE(Form().raCommandAddFile->Enabled());
    const std::vector<std::string> starts = Jar32Starts();
    ASSERT_EQ(starts.size(), 1u);
    // The search relies on the tab-separated form of each start, so "\tlt\t" matches the command
    // word only as a whole item.
    EXPECT_NE(starts[0].find("\tlt\t" + archive), std::string::npos) << starts[0];
    EXPECT_TRUE(Script->Boxes().empty());
}

// JAR32's console colours 0 to 15, in the order of the custom colours A to P.
const std::vector<TColor> kConsoleColours = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                             0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                             0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// The constructor ticks chColour because the colour edits open nothing while it is unticked, as
// the last test shows.
class ColourChooser : public Choosers {
protected:
    ColourChooser() { Form().chColour->SetChecked(true); }
    // Builds a confirmed answer; custom defaults to the console colours, and a test can pass an
    // altered list to see whether it survives.
    static ColorDialogAnswer Confirm(TColor colour, std::vector<TColor> custom = kConsoleColours)
    {
        return {true, colour, std::move(custom)};
    }
};

// before is each edit's own colour, which the dialog must start from; after confirming 0x00FF00
// the edit takes that value whatever it held.
TEST_F(ColourChooser, EachEditTakesTheConfirmedColourStartingFromItsOwn)
{
    const struct {
        const char* edit;
        TColor before;
    } cases[] = {
        {"edColourNormal", clSilver}, {"edColourError", clRed},         {"edColourSignal", clWindow},
        {"edColourComment", clAqua},  {"edColourHighlight", clGreen},
    };
    for (const auto& c : cases) {
        TEdit& edit = Edit(c.edit);
        Script->AnswerColorDialog(Confirm(0x00FF00));
        edit.UserDblClick();
        ASSERT_FALSE(Script->ColorDialogs().empty()) << c.edit;
        EXPECT_EQ(Script->ColorDialogs().back().color, c.before) << c.edit;
        EXPECT_TRUE(Script->ColorDialogs().back().fullOpen) << c.edit;
        EXPECT_EQ(edit.Color(), 0x00FF00) << c.edit;
    }
}

TEST_F(ColourChooser, CancelKeepsTheColour)
{
    // The first field false means not confirmed, so the answer's clBlue is ignored and the edit
    // keeps clRed.
    Script->AnswerColorDialog({false, clBlue, {}});
    Form().edColourError->UserDblClick();
    EXPECT_EQ(Form().edColourError->Color(), clRed);
}

// The first answer hands back a list with entry 3 altered, yet the second opening still starts
// from kConsoleColours, so custom colours are reset at each opening.
TEST_F(ColourChooser, CustomColoursAreTheConsoleColoursAtEveryOpening)
{
    std::vector<TColor> edited = kConsoleColours;
    edited[3] = 0x123456;
    Script->AnswerColorDialog(Confirm(clBlue, edited));
    Form().edColourNormal->UserDblClick();
    Script->AnswerColorDialog(Confirm(clBlue));
    Form().edColourNormal->UserDblClick();
    ASSERT_EQ(Script->ColorDialogs().size(), 2u);
    EXPECT_EQ(Script->ColorDialogs()[0].customColors, kConsoleColours);
    EXPECT_EQ(Script->ColorDialogs()[1].customColors, kConsoleColours);
}

TEST_F(ColourChooser, DisabledColourEditOpensNothing)
{
    Form().chColour->SetChecked(false);
    Form().edColourNormal->UserDblClick();
    EXPECT_TRUE(Script->ColorDialogs().empty());
}

}  // namespace
