// The Selection page on a real folder: the masks shown as the file list's
// selection, Dynamic Update, the switches between masks and list file, Follow
// Archive, and the command radios that need an archive name.
#include <any>
#include <fstream>
#include <functional>

#include "quib/commands/command_table.h"
#include "quib/tests/quib_fixture.h"
#include "vcl/filectrl.h"

namespace {

// Listed() is compared with this vector, so the list must show these four names in this order; the
// mixed case is there to check that masks match whatever the case.
const std::vector<std::string> kFolderFiles{"a.txt", "B.TXT", "c.doc", "d.bin"};

class SelectionPage : public QuibForm {
protected:
    SelectionPage()
    {
        // Each file holds its own name; the Directory control is pointed at the work folder, and
        // the file list then shows that folder.
        std::filesystem::create_directory(Work());
        for (const std::string& name : kFolderFiles) std::ofstream(Work() / name) << name;
        Form().Directory->SetDirectory(Work().string());
    }

    std::filesystem::path Work() const { return ProgramDirectory() / "work"; }

    std::vector<std::string> Listed() const
    {
        const TStringList& items = Form().FileList->Items();
        return {items.begin(), items.end()};
    }

    // Walks the list in index order, so the names come in list order whatever order the clicks
    // took.
    std::vector<std::string> Selected() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < Form().FileList->Count(); ++i)
            if (Form().FileList->Selected(i)) names.push_back(Form().FileList->Items()[i]);
        return names;
    }

    // The caption counts the selected files, not the folder's files: with "*.none" it reads "(0
    // files in this directory)" while four are listed.
    std::string Count() const { return Form().grFileList->Caption(); }
    static std::string CountOf(int files) { return "File Selection (" + std::to_string(files) + " files in this directory)"; }

    void ClickFile(const std::string& name, TShiftState shift = {})
    {
        // The item is found by its text, so each name passed must be one of the listed files.
        Form().FileList->UserClickItem(Form().FileList->Items().IndexOf(name), shift);
    }

    // Every switch of mode starts the chosen one afresh and empties the other.
    void ExpectMode(bool list) const
    {
        // In list mode the edit shows "QUIB.LST" on white and the mask edit is emptied on silver;
        // in mask mode it is the other way round, with "*.*" as the mask.
        const TFormMain& form = Form();
        EXPECT_EQ(form.raContentList->Checked(), list);
        EXPECT_EQ(form.edContentList->Text(), list ? "QUIB.LST" : "");
        EXPECT_EQ(form.edContentList->Enabled(), list);
        EXPECT_EQ(form.edContentList->Color(), list ? clWhite : clSilver);
        EXPECT_EQ(form.chContentUpdate->Checked(), list);
        EXPECT_EQ(form.chContentUpdate->Enabled(), list);
        EXPECT_EQ(form.chContentDynamic->Checked(), !list);
        EXPECT_EQ(form.chContentDynamic->Enabled(), !list);
        EXPECT_EQ(form.edContentMask->Text(), list ? "" : "*.*");
        EXPECT_EQ(form.edContentMask->Enabled(), !list);
        EXPECT_EQ(form.edContentMask->Color(), list ? clSilver : clWhite);
    }
};

TEST_F(SelectionPage, MasksSelectTheirFilesWhileTheListShowsTheWholeFolder)
{
    // Masks are split at blanks and match whatever the case: "*.TXT A*" selects a.txt and B.TXT,
    // the "A*" adding nothing new; a double or leading blank adds no mask; an empty text selects
    // nothing.
    const struct {
        const char* masks;
        std::vector<std::string> selected;
    } cases[] = {
        {"*.TXT *.DOC", {"a.txt", "B.TXT", "c.doc"}},
        {"*.TXT A*", {"a.txt", "B.TXT"}},
        {"*.TXT  *.DOC", {"a.txt", "B.TXT", "c.doc"}},
        {" d.bin", {"d.bin"}},
        {"*.none", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        Form().edContentMask->SetText(c.masks);
        EXPECT_EQ(Listed(), kFolderFiles) << c.masks;
        EXPECT_EQ(Selected(), c.selected) << c.masks;
        EXPECT_EQ(Count(), CountOf(static_cast<int>(c.selected.size()))) << c.masks;
        // Applying masks leaves the list scrolled to its first item.
        EXPECT_EQ(Form().FileList->TopIndex(), 0);
    }
}

TEST_F(SelectionPage, WithoutDynamicUpdateMasksOnlyRecountUntilItIsTickedAgain)
{
    Form().edContentMask->SetText("*.TXT");
    // Dynamic Update starts ticked, so this click unticks it; "*.DOC" then leaves the *.TXT
    // selection and its count of 2 until the box is ticked again and gives c.doc alone with a
    // count of 1.
    Form().chContentDynamic->UserClick();
    Form().edContentMask->SetText("*.DOC");
    EXPECT_EQ(Selected(), (std::vector<std::string>{"a.txt", "B.TXT"}));
    EXPECT_EQ(Count(), CountOf(2));
    Form().chContentDynamic->UserClick();
    EXPECT_EQ(Selected(), (std::vector<std::string>{"c.doc"}));
    EXPECT_EQ(Count(), CountOf(1));
}

TEST_F(SelectionPage, ClickingAFileInMaskModeSwitchesToTheListFile)
{
    Form().edContentMask->SetText("*.TXT");
    // A click in mask mode turns to the list file and the clicked file replaces the mask's
    // selection.
    ClickFile("d.bin");
    ExpectMode(true);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"d.bin"}));
    EXPECT_EQ(Count(), CountOf(1));
    // Ctrl adds a.txt, which comes first because Selected() reads the list in its order.
    ClickFile("a.txt", {ssCtrl});
    ExpectMode(true);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"a.txt", "d.bin"}));
    EXPECT_EQ(Count(), CountOf(2));
}

TEST_F(SelectionPage, FileMasksAgainSelectsEveryFile)
{
    Form().edContentMask->SetText("*.TXT");
    ClickFile("d.bin");
    // Going back to masks restores "*.*", so all four files are selected.
    Form().raContentMask->UserClick();
    ExpectMode(false);
    EXPECT_EQ(Selected(), kFolderFiles);
    EXPECT_EQ(Count(), CountOf(4));
}

TEST_F(SelectionPage, FollowArchiveMovesToTheArchivesFolderAndAppliesTheMasks)
{
    const std::filesystem::path other = ProgramDirectory() / "other";
    std::filesystem::create_directory(other);
    std::ofstream(other / "e.txt") << "e";
    Form().edContentMask->SetText("*.TXT");
    // An archive path with a folder moves both the folder and the list there and applies "*.TXT",
    // giving e.txt with a count of 1.
    Form().edArchive->SetText((other / "X.J").string());
    Form().biFollow->UserClick();
    EXPECT_EQ(Form().Directory->Directory(), other.string());
    EXPECT_EQ(Listed(), (std::vector<std::string>{"e.txt"}));
    EXPECT_EQ(Selected(), (std::vector<std::string>{"e.txt"}));
    EXPECT_EQ(Count(), CountOf(1));
    // A bare archive name has no folder to follow, so the folder set just before stays.
    Form().edArchive->SetText("X.J");
    Form().Directory->SetDirectory(Work().string());
    Form().biFollow->UserClick();
    EXPECT_EQ(Form().Directory->Directory(), Work().string());
    EXPECT_EQ(Form().FileList->Directory(), Work().string());
}

// Changing the drive reads the folder afresh and keeps the masks' selection, as a
// change of folder does.
TEST_F(SelectionPage, DriveChangeKeepsTheMasksSelection)
{
    Form().edContentMask->SetText("*.DOC");
    // The file is made after the mask is set, so only a fresh read can select e.doc.
    std::ofstream(Work() / "e.doc") << "e";
    Form().DriveChange(Form().Drive);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"c.doc", "e.doc"}));
    EXPECT_EQ(Count(), CountOf(2));
}

TEST_F(SelectionPage, CommandRadiosFollowTheArchiveName)
{
    const struct {
        const char* archive;
        bool enabled;
    } cases[] = {{"x", true}, {"", false}, {" ", true}};
    for (const auto& c : cases) {
        Form().edArchive->SetText(c.archive);
        // Each row of CommandTable holds its radio as a member pointer of the form.
        for (const TCommandRow& row : CommandTable)
            EXPECT_EQ((Form().*row.radio)->Enabled(), c.enabled) << row.caption << " with '" << c.archive << "'";
    }
}

TEST_F(SelectionPage, KeyPressAppliesTheMasksWithTheKeyWithoutRecounting)
{
    // With Dynamic Update off, "*.TX" only recounts: no file matches, so the count is 0.
    Form().chContentDynamic->UserClick();
    Form().edContentMask->SetText("*.TX");
    char key = 'T';
    // The handler applies the edit's text with the key added, "*.TXT", selecting both text files
    // while the count stays at 0, and it leaves the key as it was.
    Form().edContentKeyPress(Form().edContentMask, key);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"a.txt", "B.TXT"}));
    EXPECT_EQ(Count(), CountOf(0));
    EXPECT_EQ(key, 'T');
}

// Published for the form reader but bound to nothing: called by its name, it
// reads the masks and changes neither the file list nor the masks.
TEST_F(SelectionPage, ViewFileIsPublishedAndLeavesTheFileListAsItIs)
{
    Form().edContentMask->SetText("*.txt *.doc");
    const std::vector<std::string> selected = Selected();
    // The handler is found by name and called through std::any_cast, which throws
    // std::bad_any_cast if its stored type is not this function type.
    const std::any* handler = Form().FindHandler("raViewFileClick");
    ASSERT_NE(handler, nullptr);
    std::any_cast<const std::function<void(TObject*)>&>(*handler)(Form().raContentMask);
    EXPECT_EQ(Listed(), kFolderFiles);
    EXPECT_EQ(Selected(), selected);
    // The list's own mask stays "*.*": the masks select files, they do not hide them.
    EXPECT_EQ(Form().FileList->Mask(), "*.*");
    EXPECT_EQ(Form().edContentMask->Text(), "*.txt *.doc");
}

}  // namespace
