/*
 * Builds the file selection from command-line words and list files and tests stored names against
 * it. ReadSelection gathers masks, SelectExactNamesAlone moves masks that are a stored name byte
 * for byte into exactNames, and SelectsStoredName accepts a name when everything is set, the name
 * is in exactNames, or a mask matches it case-blind with wildcards.
 */
#include "tools/jar32/selection.h"

#include <sstream>

#include "tools/jar32/archive_format.h"
#include "vcl/sysutils_strings.h"

namespace jar {
namespace {

// Mask and name come here upper-cased alike.
bool MatchFrom(std::string_view mask, std::string_view name) {
    if (mask.empty()) {
        return name.empty();
    }
    if (mask[0] == '*') {
        // A star tries every split of the name, from the empty run to the whole rest: mask "*.TXT"
        // on "A.TXT" succeeds at skip 1.
        for (std::size_t skip = 0; skip <= name.size(); ++skip) {
            if (MatchFrom(mask.substr(1), name.substr(skip))) {
                return true;
            }
        }
        return false;
    }
    return !name.empty() && (mask[0] == '?' || mask[0] == name[0]) &&
           MatchFrom(mask.substr(1), name.substr(1));
}

void AppendListFile(const std::string& path, std::vector<std::string>& masks) {
    std::istringstream in(ReadWholeFile(path, "list file"));
    for (std::string line; std::getline(in, line);) {
        // A trailing carriage return is dropped so CRLF list files give the same masks; blank
        // lines add no mask.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty()) {
            masks.push_back(line);
        }
    }
}

std::string_view LastPart(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

}  // namespace

Selection EveryFile() {
    return Selection{{}, true, {}};
}

Selection ReadSelection(const std::vector<std::string>& words) {
    if (words.empty()) {
        return EveryFile();
    }
    Selection selection;
    for (const std::string& word : words) {
        if (word.starts_with('!')) {
            AppendListFile(word.substr(1), selection.masks);
        } else {
            selection.masks.push_back(word);
        }
    }
    return selection;
}

bool WildcardMatch(std::string_view mask, std::string_view name) {
    // The front-end's listing shows every name upper-cased as the locale does, and
    // hands that name back as the mask: letters beyond ASCII fold the same way.
    return mask == "*.*" || MatchFrom(AnsiUpperCase(AnsiString(mask)), AnsiUpperCase(AnsiString(name)));
}

bool SelectsStoredName(const Selection& selection, const std::string& storedName) {
    if (selection.everything || selection.exactNames.contains(storedName)) {
        return true;
    }
    for (const std::string& mask : selection.masks) {
        const bool wholeName = mask.find('/') != std::string::npos;
        if (WildcardMatch(mask, wholeName ? std::string_view(storedName) : LastPart(storedName))) {
            return true;
        }
    }
    return false;
}

void SelectExactNamesAlone(Selection& selection, const std::unordered_set<std::string_view>& storedNames) {
    std::vector<std::string> patterns;
    for (std::string& mask : selection.masks) {
        // Each mask is moved into one of the two sets, and masks is then replaced by the patterns
        // that are left.
        if (storedNames.contains(mask)) {
            selection.exactNames.insert(std::move(mask));
        } else {
            patterns.push_back(std::move(mask));
        }
    }
    selection.masks = std::move(patterns);
}

}  // namespace jar
