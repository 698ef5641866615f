// The test hooks.
#include "tools/tests/archiver_fixture.h"

namespace {

TEST_F(ArchiverTest, LogHookRecordsTheWordsAndTheConfigurationVariable) {
    const std::string log = Path("starts.log").string();

    // This run sets no JAR_CFG_FILE, so its log line opens with "-"; the tab inside the last word
    // is logged as backslash-t, keeping the tab separators unambiguous.
    Jar({"l", "my data.J", "tab\there"}, {{"JAR32_STANDIN_LOG", log}});
    Jar({"lt", "data.J", "Quib.DMP"}, {{"JAR32_STANDIN_LOG", log}, {"JAR_CFG_FILE", "/p/Quib.QCF"}});

    const std::string jar = ToolPath("JAR32.EXE");
    // Each run appends one tab-separated line: the configuration mark, the tool path, then each
    // word.
    EXPECT_EQ(ReadFile("starts.log"), "-\t" + jar + "\tl\tmy data.J\ttab\\there\n" + "=/p/Quib.QCF\t" + jar +
                                          "\tlt\tdata.J\tQuib.DMP\n");
}

TEST_F(ArchiverTest, ExitHookEndsWithTheCodeAndDoesNothing) {
    WriteFile("a.txt", "alpha");

    // With JAR32_STANDIN_EXIT set, the run ends with that code and creates no archive, yet still
    // writes its log line.
    const ToolRun run = Jar({"a", "data.J", "a.txt"},
                            {{"JAR32_STANDIN_EXIT", "11"}, {"JAR32_STANDIN_LOG", Path("starts.log").string()}});

    EXPECT_EQ(run.code, 11);
    EXPECT_FALSE(Exists("data.J"));
    EXPECT_FALSE(ReadFile("starts.log").empty());
}

}  // namespace
