/*
 * Turns switch words into Options through one table of every switch the front-end writes.
 * ApplySwitches looks each word up in table order, refuses unknown switches and those this
 * archiver does not carry out, checks that the switch acts on the current command, and then calls
 * the entry's apply function with the text after its prefix. Value helpers parse whole numbers,
 * dates and chapter ranges and throw BadParameters naming the word on bad input. After all words,
 * encryption is checked for a password source.
 */
#include "tools/jar32/switches.h"

#include <array>
#include <charconv>
#include <ctime>
#include <string_view>

#include "tools/jar32/archive_format.h"
#include "tools/jar32/jar_error.h"

namespace jar {
namespace {

enum class Form {
    Exact,           // the whole word
    Value,           // the text followed by a value (possibly empty or NUL)
    AttributeBlock,  // the text followed by letter-digit pairs
    AnswerLetters,   // the text followed by the letters of the questions answered yes
};

// ApplySwitches refuses NotCarriedOut for every command; the other kinds must list the command,
// and only entries with an apply function change Options.
enum class Kind {
    Acts,           // carried out by the commands listed
    TunesOnly,      // speed or packing: nothing stored, selected, extracted or shown changes
    NotCarriedOut,  // refused: this archiver does not do what the control asks
};

using Apply = void (*)(std::string_view value, Options& options);

// One row of kSwitches; apply is null for rows that are accepted but change nothing in Options.
struct SwitchEntry {
    std::string_view text;
    Form form;
    Kind kind;
    std::string_view commands;  // blank-separated command words the switch acts on
    std::string_view caption;   // the control's caption, named when the switch is refused
    Apply apply;
};

// The command groups the switches act on.
constexpr std::string_view kEvery = "a ac c d da dc e f l lc ls lt m rh sl t u v x y";
constexpr std::string_view kAdding = "a ac f m u";
// -r and the exclusions act on these commands; lc, lt, c and y are absent, so -x with lc is
// refused.
constexpr std::string_view kSelecting = "a ac f m u sl d da e x t l ls v";
// -hg1 (encrypt) lists these commands, so it is refused for e, x, t and the listings.
constexpr std::string_view kWriting = "a ac c d da dc f m u y";
// kReading has no sl, so -g and -g? are refused for sl.
constexpr std::string_view kReading = "a ac c d da dc e f l lc ls lt m rh t u v x y";
// The commands that choose files by their modification date.
constexpr std::string_view kDated = "a ac f m u e x t l ls v";

// Every parse failure ends here, naming the switch word or value and the reason.
[[noreturn]] void BadValue(std::string_view word, std::string_view why) {
    throw JarError(ExitCode::BadParameters, "Bad switch " + std::string(word) + ": " + std::string(why));
}

// Accepts only a non-empty run of decimal digits that fits in 32 bits: "12" gives 12, while "",
// "1x", "-1" and "99999999999" all fail.
std::uint32_t Whole(std::string_view text, std::string_view word) {
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        BadValue(word, "not a whole number");
    }
    return number;
}

// The local time of that day and time of day; the calendar carries a day before
// the first of a month into the month before.
std::int64_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm parts{};
    // std::tm counts years from 1900 and months from 0, hence the offsets; tm_isdst -1 lets mktime
    // decide whether daylight saving applies.
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = -1;
    // mktime normalises out-of-range fields, which carries day 0 or a negative day into the month
    // before: 1 March less 3 days is day -2, that is 26 February in a common year.
    return static_cast<std::int64_t>(std::mktime(&parts));
}

std::tm Today() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    // localtime_r fills the caller's tm, so no static buffer is shared with other time calls.
    localtime_r(&now, &parts);
    return parts;
}

// Midnight local time `days` days before today; 0 gives the start of today.
std::int64_t DaysBeforeToday(std::uint32_t days) {
    const std::tm today = Today();
    return LocalTime(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday - static_cast<int>(days), 0, 0, 0);
}

// Parses a fixed-width slice of digits; errors name the whole value.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    return static_cast<int>(Whole(text.substr(at, count), text));
}

// "" today, yyyymmdd that day, hhnnss that time of today, all local time.
std::int64_t DateValue(std::string_view value) {
    if (value.empty()) {
        return DaysBeforeToday(0);
    }
    // Only all-digit values of 8 or 6 characters get past here, so every Digits slice below is in
    // range and non-empty.
    if (value.find_first_not_of("0123456789") != std::string_view::npos ||
        (value.size() != 8 && value.size() != 6)) {
        BadValue(value, "a date is yyyymmdd, a time hhnnss");
    }
    if (value.size() == 8) {
        const int month = Digits(value, 4, 2);
        const int day = Digits(value, 6, 2);
        // Only month 1 to 12 and day 1 to 31 are checked; a day past the month's end is carried
        // forward by mktime, so 20230431 gives 1 May 2023.
        if (month < 1 || month > 12 || day < 1 || day > 31) BadValue(value, "no such date");
        return LocalTime(Digits(value, 0, 4), month, day, 0, 0, 0);
    }
    // A six-digit value is a time on today's date; its fields are not range-checked here and go
    // through mktime as they stand.
    const std::tm today = Today();
    return LocalTime(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday, Digits(value, 0, 2),
                     Digits(value, 2, 2), Digits(value, 4, 2));
}

// "n" is chapter n alone; "from-to" a range whose ends may be left open.
ChapterRange RangeValue(std::string_view value) {
    // A 0 end means open: "3" gives 3 to 3, "2-" gives 2 to 0, "-5" gives 0 to 5, and "-" alone
    // gives 0 to 0, both ends open.
    const std::size_t dash = value.find('-');
    if (dash == std::string_view::npos) {
        const std::uint32_t chapter = Whole(value, value);
        if (chapter == 0) BadValue(value, "chapters are numbered from 1");
        return {chapter, chapter};
    }
    const std::string_view from = value.substr(0, dash);
    const std::string_view to = value.substr(dash + 1);
    ChapterRange range{from.empty() ? 0 : Whole(from, value), to.empty() ? 0 : Whole(to, value)};
    // An explicit 0 at either end is refused, keeping 0 for an open end; "5-3" is refused as
    // reversed, while "5-" has nothing to compare.
    if ((!from.empty() && range.first == 0) || (!to.empty() && range.last == 0) ||
        (range.first != 0 && range.last != 0 && range.first > range.last)) {
        BadValue(value, "no chapter range");
    }
    return range;
}

// Reached only with letters that ValidAttributePairs let through (a, d, h, r, s), so the default
// stands for 's'.
std::uint32_t AttributeBit(char letter) {
    switch (letter) {
        case 'a': return kAttributeArchive;
        case 'd': return kAttributeDirectory;
        case 'h': return kAttributeHidden;
        case 'r': return kAttributeReadOnly;
        default: return kAttributeSystem;
    }
}

// Splits the value on blanks into separate exclusion masks; runs of blanks add no empty mask, so
// "*.bak  *.tmp" adds two.
void AddMasks(std::string_view value, Options& options) {
    for (std::size_t at = 0; at < value.size();) {
        const std::size_t end = std::min(value.find(' ', at), value.size());
        if (end > at) {
            options.exclusions.emplace_back(value.substr(at, end - at));
        }
        at = end + 1;
    }
}

// An empty value is refused, so "-g" alone is an error rather than a blank password.
std::string Password(std::string_view value, std::string_view word) {
    if (value.empty()) BadValue(word, "no password given");
    return std::string(value);
}

// Every switch that the front-end writes, in its own order.
constexpr std::array<SwitchEntry, 78> kSwitches{{
    {"-hy", Form::Exact, Kind::NotCarriedOut, "", "Set Security Envelope", nullptr},
    {"-he", Form::Exact, Kind::NotCarriedOut, "", "Skip Envelope Test", nullptr},
    {"-y", Form::Exact, Kind::Acts, kEvery, "Assume Yes",
     [](std::string_view, Options& o) { o.assumeYes = true; }},
    {"-r", Form::Exact, Kind::Acts, kSelecting, "Recurse Subdirectories",
     [](std::string_view, Options& o) { o.recurse = true; }},
    {"-q", Form::Exact, Kind::NotCarriedOut, "", "Query Each File", nullptr},
    {"-d", Form::Exact, Kind::NotCarriedOut, "", "Query File Deletion", nullptr},
    {"-n", Form::Exact, Kind::Acts, "a m u e x", "New Files Only",
     [](std::string_view, Options& o) {
         // Sets both the flag and the change rule, so a later -u1, -u2, -f1 or -f2 replaces the
         // rule but leaves newOnly set.
         o.newOnly = true;
         o.changeRule = ChangeRule::NewOnly;
     }},
    {"-ha", Form::Exact, Kind::NotCarriedOut, "", "Ignore Read Only", nullptr},
    {"-hl", Form::Exact, Kind::NotCarriedOut, "", "Warn Unused Wildcards", nullptr},
    {"-jf", Form::Exact, Kind::Acts, kAdding, "Store Full Path",
     [](std::string_view, Options& o) { o.fullPath = true; }},
    {"-jr", Form::Exact, Kind::NotCarriedOut, "", "Recover Broken Archive", nullptr},
    {"-hk", Form::Exact, Kind::NotCarriedOut, "", "Add Recovery Records", nullptr},
    {"-hx", Form::Exact, Kind::NotCarriedOut, "", "Use Recovery Records", nullptr},
    {"-jx", Form::Exact, Kind::NotCarriedOut, "", "Hide Archive Contents", nullptr},
    {"-ho", Form::Exact, Kind::NotCarriedOut, "", "Output Path Translation", nullptr},
    {"-jt", Form::Exact, Kind::Acts, kWriting, "Test Temporary Archive",
     [](std::string_view, Options& o) { o.testArchive = true; }},
    {"-hb", Form::AttributeBlock, Kind::Acts, kAdding, "Attributes",
     [](std::string_view pairs, Options& o) {
         // Matches already required even-length letter-digit pairs, so pairs[i + 1] exists: "a1h0"
         // adds archive set and hidden cleared.
         for (std::size_t i = 0; i < pairs.size(); i += 2) {
             o.attributes.push_back({AttributeBit(pairs[i]), pairs[i + 1] == '1'});
         }
     }},
    {"-f1", Form::Exact, Kind::Acts, "a f m", "Freshen: Older",
     [](std::string_view, Options& o) { o.changeRule = ChangeRule::ExistingNewer; }},
    {"-f2", Form::Exact, Kind::Acts, "a f m", "Freshen: Different",
     [](std::string_view, Options& o) { o.changeRule = ChangeRule::ExistingDifferent; }},
    {"-b1", Form::Exact, Kind::NotCarriedOut, "", "Change Archive Bit: Set", nullptr},
    {"-b0", Form::Exact, Kind::NotCarriedOut, "", "Change Archive Bit: Reset", nullptr},
    {"-u1", Form::Exact, Kind::Acts, "a m u", "Update Files: New and Older",
     [](std::string_view, Options& o) { o.changeRule = ChangeRule::NewOrNewer; }},
    {"-u2", Form::Exact, Kind::Acts, "a m u", "Update Files: New and Different",
     [](std::string_view, Options& o) { o.changeRule = ChangeRule::NewOrDifferent; }},
    {"-hg0", Form::Exact, Kind::NotCarriedOut, "", "Access: Authenticate", nullptr},
    {"-hg1", Form::Exact, Kind::Acts, kWriting, "Access: Encrypt",
     [](std::string_view, Options& o) { o.encrypt = true; }},
    {"-ht0", Form::Exact, Kind::Acts, kAdding, "Test New and Updated: CRC-32",
     [](std::string_view, Options& o) { o.afterTest = AfterTest::Crc; }},
    {"-ht1", Form::Exact, Kind::Acts, kAdding, "Test New and Updated: Compare",
     [](std::string_view, Options& o) { o.afterTest = AfterTest::Compare; }},
    {"-s", Form::Exact, Kind::Acts, kWriting, "Time Stamp: Newest",
     [](std::string_view, Options& o) { o.stamp = TimeStamp::Newest; }},
    {"-s1", Form::Exact, Kind::Acts, kWriting, "Time Stamp: Original",
     [](std::string_view, Options& o) { o.stamp = TimeStamp::Original; }},
    {"-ju-", Form::Exact, Kind::Acts, kAdding, "Sort Files: None",
     [](std::string_view, Options& o) { o.sort = SortOrder::AsFound; }},
    {"-ju0", Form::Exact, Kind::Acts, kAdding, "Sort Files: Name",
     [](std::string_view, Options& o) { o.sort = SortOrder::Name; }},
    {"-ju1", Form::Exact, Kind::Acts, kAdding, "Sort Files: Extension",
     [](std::string_view, Options& o) { o.sort = SortOrder::Extension; }},
    {"-js-", Form::Exact, Kind::TunesOnly, kEvery, "Chapter Compression: All", nullptr},
    {"-js0", Form::Exact, Kind::TunesOnly, kEvery, "Chapter Compression: Created or Modified", nullptr},
    {"-js1", Form::Exact, Kind::TunesOnly, kEvery, "Chapter Compression: Modified Only", nullptr},
    {"-jl", Form::Exact, Kind::NotCarriedOut, "", "Lock Archive: All", nullptr},
    {"-jl1", Form::Exact, Kind::NotCarriedOut, "", "Lock Archive: Existing Chapters", nullptr},
    {"-jl2", Form::Exact, Kind::NotCarriedOut, "", "Lock Archive: Auto-Lock", nullptr},
    {"-m1", Form::Exact, Kind::TunesOnly, kEvery, "Compression: Fast", nullptr},
    {"-m2", Form::Exact, Kind::TunesOnly, kEvery, "Compression: Normal", nullptr},
    {"-m3", Form::Exact, Kind::TunesOnly, kEvery, "Compression: Better", nullptr},
    {"-m4", Form::Exact, Kind::TunesOnly, kEvery, "Compression: Best", nullptr},
    {"-hf-", Form::Exact, Kind::Acts, kEvery, "Filenames: Long", [](std::string_view, Options&) {}},
    {"-hf", Form::Exact, Kind::NotCarriedOut, "", "Filenames: Both", nullptr},
    {"-hf1", Form::Exact, Kind::NotCarriedOut, "", "Filenames: Short", nullptr},
    {"-hf2", Form::Exact, Kind::NotCarriedOut, "", "Filenames: Convert Short", nullptr},
    {"-hf3", Form::Exact, Kind::NotCarriedOut, "", "Filenames: Convert Standard", nullptr},
    {"-o", Form::Value, Kind::Acts, "e x y", "Output",
     [](std::string_view value, Options& o) { o.outputFolder = value; }},
    {"-w", Form::Value, Kind::TunesOnly, kEvery, "Work Directory", nullptr},
    {"-l", Form::Value, Kind::NotCarriedOut, "", "Create File List", nullptr},
    {"-z", Form::Value, Kind::Acts, "a ac c f m u", "Comment Archive",
     [](std::string_view value, Options& o) { o.commentFile = value; }},
    {"-hz", Form::Value, Kind::Acts, "a ac c f m u", "Comment Chapters",
     [](std::string_view value, Options& o) { o.chapterCommentFile = value; }},
    {"-jz", Form::Value, Kind::Acts, "a ac c f m u", "Comment Files",
     [](std::string_view value, Options& o) { o.fileCommentFile = value; }},
    {"-jy", Form::AnswerLetters, Kind::Acts, kEvery, "Assume Yes for Query",
     [](std::string_view letters, Options& o) { o.assumeYes = o.assumeYes || letters.find('o') != letters.npos; }},
    {"-g?", Form::Exact, Kind::Acts, kReading, "Password: Prompt",
     [](std::string_view, Options& o) {
         // Prompting and a given password exclude each other: whichever of -g? and -g comes last
         // decides.
         o.promptPassword = true;
         o.password.reset();
     }},
    {"-g", Form::Value, Kind::Acts, kReading, "Password",
     [](std::string_view value, Options& o) {
         o.promptPassword = false;
         o.password = Password(value, "-g");
     }},
    {"-jg-", Form::Exact, Kind::Acts, "y", "New Password: Remove",
     [](std::string_view, Options& o) { o.newPasswordRule = NewPassword::Remove; }},
    {"-jg?", Form::Exact, Kind::Acts, "y", "New Password: Prompt",
     [](std::string_view, Options& o) { o.newPasswordRule = NewPassword::Prompt; }},
    {"-jg", Form::Value, Kind::Acts, "y", "New Password",
     [](std::string_view value, Options& o) {
         // The new password for y must be non-empty, as for -g.
         o.newPasswordRule = NewPassword::Given;
         o.newPassword = Password(value, "-jg");
     }},
    {"-x!", Form::Value, Kind::Acts, kSelecting, "Exclude: List File",
     [](std::string_view value, Options& o) { o.exclusions.push_back("!" + std::string(value)); }},
    {"-x", Form::Value, Kind::Acts, kSelecting, "Exclude: File Masks", AddMasks},
    {"-jb", Form::Value, Kind::Acts, "e x t l ls v", "Select Chapters",
     [](std::string_view value, Options& o) { o.chapters = RangeValue(value); }},
    {"-tbd", Form::Value, Kind::Acts, kDated, "Before Date: Days Old",
     [](std::string_view value, Options& o) { o.before = DaysBeforeToday(Whole(value, value)); }},
    {"-tb", Form::Value, Kind::Acts, kDated, "Before Date",
     [](std::string_view value, Options& o) { o.before = DateValue(value); }},
    {"-ta", Form::Value, Kind::Acts, kDated, "After Date",
     [](std::string_view value, Options& o) { o.after = DateValue(value); }},
    {"-va", Form::Exact, Kind::NotCarriedOut, "", "Multiple Volumes", nullptr},
    {"-v360", Form::Exact, Kind::NotCarriedOut, "", "Multiple Volumes", nullptr},
    {"-v720", Form::Exact, Kind::NotCarriedOut, "", "Multiple Volumes", nullptr},
    {"-v1200", Form::Exact, Kind::NotCarriedOut, "", "Multiple Volumes", nullptr},
    {"-v1440", Form::Exact, Kind::NotCarriedOut, "", "Multiple Volumes", nullptr},
    {"-vs", Form::Value, Kind::NotCarriedOut, "", "Multiple Volumes", nullptr},
    {"-vt", Form::Exact, Kind::NotCarriedOut, "", "Multiple Volumes", nullptr},
    {"-vb", Form::Exact, Kind::NotCarriedOut, "", "Multiple Volumes", nullptr},
    {"-vc", Form::Value, Kind::NotCarriedOut, "", "Multiple Volumes", nullptr},
    {"-ve", Form::Exact, Kind::NotCarriedOut, "", "Multiple Volumes", nullptr},
}};

bool ValidAttributePairs(std::string_view pairs) {
    // Empty pairs are valid, so "-hb" alone matches and adds no attributes.
    if (pairs.size() % 2 != 0) {
        return false;
    }
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        if (std::string_view("adhrs").find(pairs[i]) == std::string_view::npos ||
            (pairs[i + 1] != '0' && pairs[i + 1] != '1')) {
            return false;
        }
    }
    return true;
}

bool Matches(const SwitchEntry& entry, std::string_view word) {
    switch (entry.form) {
        case Form::Exact:
            return word == entry.text;
        case Form::Value:
            return word.starts_with(entry.text);
        case Form::AttributeBlock:
            return word.starts_with(entry.text) && ValidAttributePairs(word.substr(entry.text.size()));
        case Form::AnswerLetters:
            // "-jy" followed by none or any of the letters c, d, k, n, o, r, v matches; only 'o'
            // changes Options.
            return word.starts_with(entry.text) &&
                   word.find_first_not_of("cdknorv", entry.text.size()) == std::string_view::npos;
    }
    return false;
}

// The first matching row wins, so table order matters: "-g?" reaches the prompt row before the
// "-g" value row, and "-tbd30" reaches "-tbd" before "-tb".
const SwitchEntry* FindSwitch(std::string_view word) {
    for (const SwitchEntry& entry : kSwitches) {
        if (Matches(entry, word)) {
            return &entry;
        }
    }
    return nullptr;
}

// Compares whole blank-separated words, so "a" is not found in "ac"; an empty list finds no
// command.
bool ListsCommand(std::string_view commands, std::string_view command) {
    for (std::size_t at = 0; at < commands.size();) {
        const std::size_t end = std::min(commands.find(' ', at), commands.size());
        if (commands.substr(at, end - at) == command) {
            return true;
        }
        at = end + 1;
    }
    return false;
}

void Refuse(const std::string& word, const std::string& why) {
    throw JarError(ExitCode::BadParameters, "The switch " + word + " " + why);
}

}  // namespace

bool IsSwitchWord(const std::string& word) {
    // A lone "-" is no switch, so it counts among the archive and selection words.
    return word.size() > 1 && word[0] == '-';
}

void ApplySwitches(const std::string& command, const std::vector<std::string>& words, Options& options) {
    for (const std::string& word : words) {
        const SwitchEntry* entry = FindSwitch(word);
        if (entry == nullptr) {
            throw JarError(ExitCode::BadParameters, "Unknown switch: " + word);
        }
        // Refused before the command check, so these switches fail even for a command outside
        // kEvery.
        if (entry->kind == Kind::NotCarriedOut) {
            Refuse(word, "(" + std::string(entry->caption) + ") is not carried out by this archiver.");
        }
        // For a command not in kEvery, a known switch that is carried out is neither checked
        // against the command nor applied.
        if (!ListsCommand(kEvery, command)) {
            continue;
        }
        // Example: -o with command a is refused, since -o lists only e, x and y.
        if (!ListsCommand(entry->commands, command)) {
            Refuse(word, "(" + std::string(entry->caption) + ") does nothing for the command " + command + ".");
        }
        if (entry->apply != nullptr) {
            // The value is the word after the entry's prefix: "-jb2-4" passes "2-4", and an Exact
            // switch passes an empty value.
            entry->apply(std::string_view(word).substr(entry->text.size()), options);
        }
    }
    // Checked once after all words, so the order of -hg1 and -g does not matter; -hg1 with -g?
    // also passes.
    if (options.encrypt && !options.password && !options.promptPassword) {
        throw JarError(ExitCode::BadParameters, "The switch -hg1 (Access: Encrypt) needs a password (-g).");
    }
}

}  // namespace jar
