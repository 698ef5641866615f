#pragma once
// The switches the archiver takes, the commands each one acts on and what it does
// to a run. A switch the archiver does not carry out, or one given to a command it
// does nothing for, ends the run before anything is done.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace jar {

// How a command that adds chooses between the file on disk and its stored version.
enum class ChangeRule {
    Always,            // a, m: every selected file is stored
    NewOrNewer,        // u, -u1: files not stored yet and files newer on disk
    NewOrDifferent,    // -u2: files not stored yet and files that differ from their version
    ExistingNewer,     // f, -f1: stored files newer on disk
    ExistingDifferent, // -f2: stored files that differ from their version
    NewOnly,           // -n: files not stored yet
};

enum class SortOrder { AsFound, Name, Extension };

enum class AfterTest { None, Crc, Compare };

enum class NewPassword { Keep, Remove, Prompt, Given };

enum class TimeStamp { OfTheWrite, Newest, Original };

// A chapter range of -jb; an end left open reaches the first or the last chapter.
struct ChapterRange {
    std::uint32_t first = 0;  // 0: from the first chapter
    std::uint32_t last = 0;   // 0: to the current chapter
};

// One attribute of -hb: the bit and whether it must be set or clear.
struct AttributeDemand {
    std::uint32_t bit = 0;
    bool set = false;
};

struct Options {
    bool recurse = false;      // -r: masks also match in subfolders
    bool assumeYes = false;    // -y, -jyo: overwrite existing files without asking
    bool fullPath = false;     // -jf: store the full path of each file
    bool newOnly = false;      // -n: extraction writes only files not on disk
    std::string outputFolder;  // -o: where extraction writes; empty is the current folder
    std::optional<std::string> commentFile;         // -z: archive comment; "NUL" strips it
    std::optional<std::string> chapterCommentFile;  // -hz: comment of the chapter written to
    std::optional<std::string> fileCommentFile;     // -jz: comment of each file stored
    std::vector<std::string> exclusions;            // -x masks and -x! list files ("!" and the name)
    std::optional<ChangeRule> changeRule;           // -u1 -u2 -f1 -f2 -n on the commands that add
    std::vector<AttributeDemand> attributes;        // -hb
    std::optional<std::int64_t> before;             // -tb -tbd: files modified before this time
    std::optional<std::int64_t> after;              // -ta: files modified at or after this time
    std::optional<ChapterRange> chapters;           // -jb
    SortOrder sort = SortOrder::AsFound;            // -ju
    AfterTest afterTest = AfterTest::None;          // -ht0 -ht1: the files just stored
    bool testArchive = false;                       // -jt: the whole archive once written
    TimeStamp stamp = TimeStamp::OfTheWrite;        // -s -s1: the archive file's time
    bool encrypt = false;                           // -hg1: stored data encrypted (needs -g)
    bool promptPassword = false;                    // -g?
    std::optional<std::string> password;            // -g
    NewPassword newPasswordRule = NewPassword::Keep;  // -jg- -jg? -jg
    std::string newPassword;
};

// Applies each switch word to the options, in order. Throws JarError
// BadParameters naming the first word that is no switch of ours, a switch this
// archiver does not carry out, or one that does nothing for the command.
void ApplySwitches(const std::string& command, const std::vector<std::string>& words, Options& options);

bool IsSwitchWord(const std::string& word);

}  // namespace jar
