#pragma once
// A locale of the C library that the system does not carry ready-made: localedef
// makes it from the system's locale sources into a temporary folder, once per
// process. For the scope's lifetime the process runs in it (LOCPATH, LC_ALL and
// LANG set for later children too) with the run time's separators read from it;
// the locale, the variables and the separators before it come back afterwards.
#include <optional>
#include <string>
#include <vector>

class GeneratedLocale {
public:
    // "de_DE" and "UTF-8" give the locale de_DE.UTF-8.
    GeneratedLocale(const std::string& source, const std::string& charmap);
    ~GeneratedLocale();
    GeneratedLocale(const GeneratedLocale&) = delete;
    GeneratedLocale& operator=(const GeneratedLocale&) = delete;

    // False where localedef or the locale's source is missing: nothing was changed,
    // and the test skips itself.
    bool Made() const { return made_; }

private:
    struct SavedVariable {
        std::string name;
        std::optional<std::string> value;
    };

    bool made_ = false;
    std::vector<SavedVariable> saved_;
    std::string savedLocale_;
    char savedDecimal_;
    char savedThousand_;
};
