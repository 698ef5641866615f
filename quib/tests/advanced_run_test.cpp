// The switches of the Advanced page on a real run: JAR32 receives each item as one
// word, with the quotes of its value taken off, and knows every one of them: the
// archiver stand-in makes no volumes, so it refuses the volume items by name.
#include <filesystem>
#include <fstream>

#include "platform/process.h"
#include "quib/tests/quib_fixture.h"
#include "quib/tests/switch_steps.h"
#include "vcl/filectrl.h"

namespace {

class AdvancedRun : public QuibForm {
protected:
    AdvancedRun()
    {
        std::filesystem::create_directory(WorkFolder());
        std::ofstream(WorkFolder() / "notes.txt") << "notes";
        std::filesystem::current_path(WorkFolder());
        EXPECT_EQ(platform::StartWait({"JAR32.EXE", "a", "data.J", "notes.txt"}).code, 0);
        std::filesystem::remove(Jar32LogFile());
        Form().Directory->SetDirectory(WorkFolder().string());
        Form().edArchive->SetText("data.J");
        // Listing leaves the archive as it is, so no listing follows the run.
        Form().raCommandListContent->SetChecked(true);
    }

    std::filesystem::path WorkFolder() const { return ProgramDirectory() / "work"; }
};

TEST_F(AdvancedRun, Jar32TakesEveryItemOfTheAdvancedPage)
{
    ApplySwitchSteps(Form(), {"chAssume", "chAssumeCreate", "chPassword", "edPassword=se cret", "chExclude",
                              "raExcludeList", "edExcludeList=skip.lst", "chChapter", "!chChapterFirst",
                              "loChapterFrom=2", "chBefore", "raBeforeDays", "loBeforeDays=30", "chAfter",
                              "raAfterSpecify", "daAfter=20260101", "chVolume", "raVolumeSpecify", "raVolumeOther",
                              "loVolumeSize=2000", "chVolumePrompt", "edVolumeCommand=format a:", "chVolumeEcho"});
    Script->AnswerBox(IDOK, "User error - bad parameters.");
    Form().buGoClick(Form().raCommandListContent);
    const std::vector<std::string> starts = Jar32Starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0], "-\tJAR32.EXE\tl\tdata.J\t-jyc\t-gse cret\t-x!skip.lst\t-jb2-\t-tbd30\t-ta20260101\t"
                         "-vs2000\t-vcformat a:\t-ve");
}

}  // namespace
