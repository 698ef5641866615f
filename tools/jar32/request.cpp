/*
 * Splits the words into command, switches, archive and selection; the configured switches for the
 * command are applied before those on the command line, and the first word that is no switch names
 * the archive.
 */
#include "tools/jar32/request.h"

#include "tools/jar32/config_file.h"
#include "tools/jar32/jar_error.h"

namespace jar {

Request ParseRequest(const std::vector<std::string>& words) {
    Request request;
    request.command = words.front();
    std::vector<std::string> switches = ConfiguredSwitches(request.command);
    std::vector<std::string> others;
    for (std::size_t i = 1; i < words.size(); ++i) {
        (IsSwitchWord(words[i]) ? switches : others).push_back(words[i]);
    }
    ApplySwitches(request.command, switches, request.options);
    if (others.empty()) {
        throw JarError(ExitCode::BadParameters, "No archive named.");
    }
    request.archive = others.front();
    request.arguments.assign(others.begin() + 1, others.end());
    return request;
}

}  // namespace jar
