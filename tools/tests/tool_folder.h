#pragma once
// A temporary folder in which a test runs the built stand-ins for real.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ToolRun {
    int code;            // exit code, or 128 + signal
    std::string output;  // standard output and standard error together
};

using Environment = std::vector<std::pair<std::string, std::string>>;

class ToolFolder : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the stand-in of that name from the tool folder, in the temporary folder,
    // with argv[0] the tool's path. The hook and configuration variables are removed
    // from the environment unless `environment` sets them.
    ToolRun Run(const std::string& tool, const std::vector<std::string>& args,
                const Environment& environment = {}) const;
    // The same for any program, searched on the PATH.
    ToolRun RunProgram(const std::vector<std::string>& argv, const Environment& environment = {}) const;

    static std::string ToolPath(const std::string& tool);

    // Later runs may not grow a file beyond bytes; SIGXFSZ starts at its default in
    // them, which ends a program that does not ignore it.
    void LimitFileSize(rlim_t bytes) { fileSizeLimit_ = bytes; }

    std::filesystem::path Path(const std::string& name) const { return folder_ / name; }
    void WriteFile(const std::string& name, const std::string& content) const;
    // A shell script test double, executable.
    void WriteScript(const std::string& name, const std::string& body) const;
    std::string ReadFile(const std::string& name) const;
    bool Exists(const std::string& name) const;
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::optional<rlim_t> fileSizeLimit_;
};
