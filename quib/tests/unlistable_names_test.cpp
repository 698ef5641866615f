// A selected name that the list file cannot hold on one line stops the run before
// anything is written, archived or moved, run for real against the JAR32 stand-in.
#include <fstream>
#include <iterator>

#include "quib/tests/quib_fixture.h"
#include "vcl/filectrl.h"

namespace {

struct UnlistableCase {
    const char* name;
    const char* picked;  // the selected file, whose name holds a line break
    const char* shown;   // as the box shows it
};

void PrintTo(const UnlistableCase& c, std::ostream* os)
{
    *os << c.name;
}

const UnlistableCase kUnlistableCases[] = {
    {"LineFeed", "x\nimportant.doc", "x<LF>important.doc"},
    {"CarriageReturn", "x\rimportant.doc", "x<CR>important.doc"},
    {"CarriageReturnLineFeed", "x\r\nimportant.doc", "x<CR><LF>important.doc"},
};

// The Selection folder holds the name with a break, important.doc and other.txt;
// a Move with Update List File will write the one name selected into the list.
class MoveOfAListedFile : public QuibForm {
protected:
    std::filesystem::path Work() const { return ProgramDirectory() / "work"; }
    std::string Read(const std::string& name) const
    {
        std::ifstream in(Work() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void PrepareMoveOf(const std::string& withBreak, const std::string& selected)
    {
        std::filesystem::create_directory(Work());
        for (const std::string& name : {withBreak, std::string("important.doc"), std::string("other.txt")})
            std::ofstream(Work() / name) << name;
        Form().Directory->SetDirectory(Work().string());
        Form().edArchive->SetText((Work() / "t.j").string());
        Form().raContentList->SetChecked(true);
        Form().FileList->Update();
        const int index = Form().FileList->Items().IndexOf(selected);
        ASSERT_GE(index, 0);
        Form().FileList->SetSelected(index, true);
        Form().raCommandMove->SetChecked(true);
    }
};

class UnlistableName : public MoveOfAListedFile, public ::testing::WithParamInterface<UnlistableCase> {};

// A list of "x" and "important.doc" would have JAR32 move the file that was not
// picked and leave the one that was.
TEST_P(UnlistableName, StopsAMoveWithABoxThatNamesTheFile)
{
    const UnlistableCase& c = GetParam();
    PrepareMoveOf(c.picked, c.picked);
    const std::string text = "The file\n" + Work().string() + "/" + c.shown +
                             "\nhas a line break in its name, which the list file cannot hold: JAR32 would read it "
                             "as other names.\n\nJAR32 was not started, so that it does not work on files you did "
                             "not select.";
    Script->AnswerBox(IDOK, text);

    Form().raCommandMove->UserDblClick();

    ASSERT_EQ(Script->Boxes().size(), 1u);
    EXPECT_EQ(Script->Boxes()[0].text, text);
    EXPECT_EQ(Script->Boxes()[0].caption, "Error executing Jar");
    EXPECT_EQ(Script->Boxes()[0].flags, MB_ICONSTOP | MB_OK);
    EXPECT_TRUE(Jar32Starts().empty());
    EXPECT_FALSE(std::filesystem::exists(Work() / "QUIB.LST"));
    EXPECT_FALSE(std::filesystem::exists(Work() / "t.j"));
    for (const char* name : {c.picked, "important.doc", "other.txt"}) EXPECT_EQ(Read(name), name);
}

INSTANTIATE_TEST_SUITE_P(Breaks, UnlistableName, ::testing::ValuesIn(kUnlistableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the names written into the list count: one left unselected stops nothing.
TEST_F(MoveOfAListedFile, AnUnselectedNameWithALineBreakStopsNothing)
{
    PrepareMoveOf("x\nimportant.doc", "other.txt");
    Script->AnswerBox(IDOK, "Success.");

    Form().raCommandMove->UserDblClick();

    ASSERT_FALSE(Script->Boxes().empty());
    EXPECT_EQ(Script->Boxes()[0].text, "Success.");
    EXPECT_FALSE(std::filesystem::exists(Work() / "other.txt"));
    EXPECT_EQ(Read("important.doc"), "important.doc");
    EXPECT_EQ(Read("x\nimportant.doc"), "x\nimportant.doc");
}

}  // namespace
