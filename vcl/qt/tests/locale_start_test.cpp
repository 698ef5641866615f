// A program takes its locale's number separators as it starts: once its
// application has set the locale from the environment, not while it is loading.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/environment.h"
#include "platform/process.h"
#include "vcl/sysutils_convert.h"
#include "vcl/testing/generated_locale.h"

namespace {

const char* const kReportVariable = "VCL_QT_TEST_SEPARATORS_REPORT";

// Run by the test below in a program of its own, started in the locale: writes
// the decimal and the thousands separator the start took.
TEST(LocaleStart, WritesTheSeparatorsTheStartTook)
{
    const std::optional<std::string> report = platform::GetEnv(kReportVariable);
    if (!report) GTEST_SKIP() << "started by AProgramStartedInAGermanLocaleTakesItsSeparators";
    std::ofstream(*report) << DecimalSeparator << ThousandSeparator;
}

TEST(LocaleStart, AProgramStartedInAGermanLocaleTakesItsSeparators)
{
    const GeneratedLocale german("de_DE", "UTF-8");
    if (!german.Made()) GTEST_SKIP() << "localedef or the de_DE locale source is missing";
    const std::filesystem::path report =
        std::filesystem::temp_directory_path() / ("separators-" + std::to_string(getpid()));
    platform::SetEnv(kReportVariable, report.string());
    const platform::StartResult run = platform::StartWait(
        {std::filesystem::read_symlink("/proc/self/exe").string(), "--gtest_filter=LocaleStart.WritesTheSeparatorsTheStartTook"});
    platform::SetEnv(kReportVariable, "");
    std::string separators;
    std::getline(std::ifstream(report), separators);
    std::filesystem::remove(report);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(separators, ",.");
}

}  // namespace
