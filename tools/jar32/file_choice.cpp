/*
 * Decides whether a stored or disk file is chosen. ChoiceOf bundles the masks, the exclusions read
 * from the options and a pointer to the options, which therefore must outlive the choice. The
 * predicates combine mask, exclusion, date and attribute tests.
 */
#include "tools/jar32/file_choice.h"

#include <algorithm>

namespace jar {
namespace {

bool WithinDates(const Options& options, std::int64_t modified) {
    // The before date excludes its own second and the after date includes it: with both set to
    // 100, a time of 100 passes the after test but fails the before test.
    return (!options.before || modified < *options.before) && (!options.after || modified >= *options.after);
}

bool HasAttributes(const Options& options, std::uint32_t attributes) {
    // Every demand must match, and an empty list accepts any file; a demand with set false
    // requires the bit to be clear.
    return std::all_of(options.attributes.begin(), options.attributes.end(),
                       [attributes](const AttributeDemand& demand) {
                           return ((attributes & demand.bit) != 0) == demand.set;
                       });
}

}  // namespace

FileChoice ChoiceOf(const Options& options, Selection names) {
    FileChoice choice{std::move(names), Selection{}, &options};
    if (!options.exclusions.empty()) {
        choice.excluded = ReadSelection(options.exclusions);
    }
    return choice;
}

bool LeavesIn(const FileChoice& choice, const std::string& storedName) {
    return !SelectsStoredName(choice.excluded, storedName);
}

bool ChoosesName(const FileChoice& choice, const std::string& name) {
    return SelectsStoredName(choice.names, name) && LeavesIn(choice, name);
}

bool ChoosesVersion(const FileChoice& choice, const FileHeader& file) {
    return ChoosesName(choice, file.name) && WithinDates(*choice.options, file.modified);
}

bool ChoosesDiskFile(const FileChoice& choice, const FileHeader& file) {
    return WithinDates(*choice.options, file.modified) && HasAttributes(*choice.options, file.attributes);
}

}  // namespace jar
