/*
 * Prepares, once per run, the folder a fuzzed main window runs in: a copy of the logo bitmap goes
 * into the scratch folder, the executable name is set inside it, message boxes get their default
 * answer, and sleeps return at once.
 */
#include "fuzz/support/program_folder.h"

#include <filesystem>
#include <memory>

#include "fuzz/support/input_file.h"
#include "platform/files.h"
#include "vcl/forms.h"
#include "vcl/interaction.h"

namespace fuzz {

namespace {

// Thousands of inputs each raise boxes; printing them would drown the fuzzer's
// own report.
class QuietInteraction : public THeadlessInteraction {
public:
    int MessageBox(const MessageBoxRequest& request) override { return request.DefaultAnswer(); }
};

std::string Prepare(const std::string& programName)
{
    const std::string folder = ScratchFolder() + "/";
    std::filesystem::copy_file(FUZZ_LOGO_BITMAP, folder + "Nuv.BMP", std::filesystem::copy_options::overwrite_existing);
    Application->SetExeName(folder + programName);
    Application->SetInteraction(std::make_unique<QuietInteraction>());
    platform::SetSleepHandler([](int) {});
    return folder;
}

}  // namespace

const std::string& ProgramFolder(const std::string& programName)
{
    // Made on the first call only, so later calls get the first programName's folder whatever name
    // they pass.
    static const std::string folder = Prepare(programName);
    return folder;
}

}  // namespace fuzz
