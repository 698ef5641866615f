// The key=value files of both programs, through the reading every key table
// shares: the file in line-buffer pieces, the split of each setting line, a
// yes/no key, a number key with the conversion's rules, and a rule that sees
// every setting.
#include <array>
#include <cstdlib>

#include "common/keyvalue/key_table.h"
#include "fuzz/support/input_file.h"
#include "vcl/sysutils_exceptions.h"

namespace {

struct Settings {
    bool yes = false;
    int number = 0;
    int lines = 0;
};

using Rule = keyvalue::KeyRule<Settings>;

constexpr std::array<Rule, 3> kRules{{
    {"AutoLoad", nullptr, [](Settings& s, const keyvalue::Setting& setting) { s.yes = keyvalue::IsYes(setting.value); }},
    {"FormLeft", nullptr,
     [](Settings& s, const keyvalue::Setting& setting) { s.number = keyvalue::ToInteger(setting.value); }},
    {"", nullptr,
     [](Settings& s, const keyvalue::Setting& setting) {
         // The value comes trimmed, in the case the file gives it.
         if (setting.written != Trim(setting.written)) std::abort();
         ++s.lines;
     }},
}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = fuzz::ScratchFolder() + "/settings.CFG";
    fuzz::WriteInput(path, data, size);
    Settings settings;
    try {
        keyvalue::ReadSettings<Settings>(path, kRules, settings);
    } catch (const EConvertError&) {
        // A number that is no number: the reader reports it, as the programs do.
    }
    return 0;
}
