/*
 * Builds a C library locale with localedef in a per-process temporary folder and switches the
 * process into it for a scope. The folder is created on first use and removed at exit. MakeOnce
 * remembers each name's outcome, so localedef runs at most once per locale. The constructor saves
 * the current locale, the three environment variables and the run time's separators before
 * changing anything, and the destructor puts them back.
 */
#include "vcl/testing/generated_locale.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/process.h"
#include "vcl/sysutils_convert.h"

namespace {

// The folder every locale of this process is made in, removed when it ends.
class LocaleFolder {
public:
    LocaleFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "locales-XXXXXX").string();
        // mkdtemp fills in the Xs in place and returns null on failure; path_ then stays empty and
        // no locale is ever built.
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~LocaleFolder()
    {
        std::error_code ignored;
        // Runs when the function-local static is destroyed at exit; removal errors are ignored.
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

const LocaleFolder& Folder()
{
    static const LocaleFolder folder;
    return folder;
}

// localedef's warnings about the sources leave a locale that works: whether it
// was made is whether its folder stands.
bool MakeOnce(const std::string& source, const std::string& charmap, const std::string& name)
{
    // Failures are cached as well, so a missing localedef or source is tried only once per name.
    static std::map<std::string, bool> made;
    const auto known = made.find(name);
    if (known != made.end()) return known->second;
    const std::string target = Folder().Path() + "/" + name;
    if (!Folder().Path().empty())
        platform::StartWait({"localedef", "--quiet", "-i", source, "-f", charmap, target});
    // Success is judged by whether the target folder exists, not by localedef's outcome.
    return made[name] = std::filesystem::is_directory(target);
}

const char* const kLocaleVariables[] = {"LOCPATH", "LC_ALL", "LANG"};

std::optional<std::string> Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

GeneratedLocale::GeneratedLocale(const std::string& source, const std::string& charmap)
    : savedLocale_(std::setlocale(LC_ALL, nullptr)), savedDecimal_(DecimalSeparator), savedThousand_(ThousandSeparator)
{
    const std::string name = source + "." + charmap;
    if (!MakeOnce(source, charmap, name)) return;
    // saved_ is filled only on this path, so after an early return the destructor's loop has
    // nothing to restore.
    for (const char* variable : kLocaleVariables) saved_.push_back({variable, Variable(variable)});
    setenv("LOCPATH", Folder().Path().c_str(), 1);
    setenv("LC_ALL", name.c_str(), 1);
    setenv("LANG", name.c_str(), 1);
    // setlocale with "" reads LC_ALL and LOCPATH from the environment just set, which is why the
    // variables are set first.
    made_ = std::setlocale(LC_ALL, "") != nullptr;
    if (made_) ReadLocaleSeparators();
}

GeneratedLocale::~GeneratedLocale()
{
    // savedLocale_ was copied in the initializer because the string setlocale returns may be
    // overwritten by later calls.
    std::setlocale(LC_ALL, savedLocale_.c_str());
    for (const SavedVariable& v : saved_) {
        if (v.value) setenv(v.name.c_str(), v.value->c_str(), 1);
        else unsetenv(v.name.c_str());
    }
    DecimalSeparator = savedDecimal_;
    ThousandSeparator = savedThousand_;
}
