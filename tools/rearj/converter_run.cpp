#include "tools/rearj/converter_run.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/file_size_signal.h"
#include "platform/files.h"
#include "platform/regular_file.h"
#include "tools/rearj/format_spellings.h"
#include "tools/rearj/switch_translation.h"

extern char** environ;

namespace rearj {
namespace {

constexpr int kCannotStart = 1;

// A folder of its own under the temporary folder, removed when the run ends.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& purpose) {
        std::string pattern = platform::TempDirectory() + "/rearj-" + purpose + "-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~TemporaryFolder() {
        std::error_code error;
        if (!path_.empty()) {
            std::filesystem::remove_all(path_, error);
        }
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A ReArj.CFG that cannot be read, or is no regular file, counts as none.
std::string WithoutCarriageReturns(const std::string& folder) {
    std::string text = platform::ReadRegularFile(folder + "/ReArj.CFG").value_or("");
    std::erase(text, '\r');
    return text;
}

// The environment with HOME replaced.
std::vector<std::string> EnvironmentWithHome(const std::string& home) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!std::string_view(*entry).starts_with("HOME=")) {
            variables.emplace_back(*entry);
        }
    }
    variables.push_back("HOME=" + home);
    return variables;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

int Spawn(std::vector<std::string> argv, std::vector<std::string> environment) {
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> environmentPointers = Pointers(environment);
    // This adapter ignores the file size signal for its own writes; the converter
    // and the archivers it runs get the default action back.
    const platform::FileSizeSignalByDefault attributes;
    pid_t child = 0;
    if (posix_spawn(&child, kConverter, nullptr, attributes.Attributes(), argvPointers.data(),
                    environmentPointers.data()) != 0) {
        return kCannotStart;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return kCannotStart;
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int RunConverter(const std::vector<std::string>& arguments, const std::string& configFolder) {
    const TemporaryFolder home("home");
    const TemporaryFolder work("work");
    if (home.path().empty() || work.path().empty()) {
        return kCannotStart;
    }
    const Translation translation = TranslateArguments(arguments);
    // A configuration cut short (a full disk, a file size limit) would run the
    // converter with the wrong formats.
    const std::string configuration = WithOtherSpellings(WithoutCarriageReturns(configFolder), translation.archives);
    if (platform::SaveWholeFile(home.path() + "/.rearj.cfg", configuration) != platform::SaveResult::Saved) {
        return kCannotStart;
    }

    std::vector<std::string> argv{kConverter};
    argv.insert(argv.end(), translation.words.begin(), translation.words.end());
    if (!translation.hasWorkFolder) {
        argv.push_back("-w" + work.path());
    }
    return Spawn(std::move(argv), EnvironmentWithHome(home.path()));
}

}  // namespace rearj
