/*
 * Tests TStringList. This covers index checks and their messages, editing, sorted insertion and
 * lookup with case and duplicate settings, splitting text into lines and joining lines back,
 * name=value access, copying, and OnChange notification, including nested BeginUpdate/EndUpdate
 * blocks. File tests check LF saving, CRLF loading, refusal of special files, and that a save
 * which fails part way keeps the old file. Lines and ListOf convert between a list and plain
 * values so cases can be written inline.
 */
#include "vcl/string_list.h"

#include "platform/tests/file_size_limit.h"
#include "platform/tests/special_files.h"
#include "platform/file_size_signal.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <vector>

namespace {

// Copies the lines in order for whole-list comparisons.
std::vector<AnsiString> Lines(const TStringList& list) { return {list.begin(), list.end()}; }

TStringList ListOf(std::initializer_list<const char*> lines) {
    TStringList list;
    for (const char* line : lines) list.Add(line);
    return list;
}

// Only EListError is caught; any other exception type escapes and fails the calling test.
void ExpectListError(const std::function<void()>& action, const AnsiString& message) {
    try {
        action();
        ADD_FAILURE() << "no error, expected " << message;
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), message);
    }
}

TEST(StringList, AddAppendsAndReturnsTheIndex) {
    TStringList list;
    EXPECT_EQ(list.Add("b"), 0);
    EXPECT_EQ(list.Add("a"), 1);
    EXPECT_EQ(list.Add("a"), 2);
    EXPECT_EQ(Lines(list), (std::vector<AnsiString>{"b", "a", "a"}));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list[1], "a");
    EXPECT_EQ(list.Get(0), "b");
}

// Insert accepts an index up to Count, so 3 fails here, while Insert(4) on four lines succeeds
// elsewhere. Exchange names whichever index is bad, here the second. No failed call may change the
// list.
TEST(StringList, BadIndexNamesTheIndex) {
    TStringList list = ListOf({"a", "b"});
    const struct {
        const char* what;
        std::function<void()> action;
        const char* message;
    } cases[] = {
        {"[2]", [&] { (void)list[2]; }, "List index out of bounds (2)"},
        {"[-1]", [&] { (void)list[-1]; }, "List index out of bounds (-1)"},
        {"Get", [&] { list.Get(5); }, "List index out of bounds (5)"},
        {"Put", [&] { list.Put(2, "x"); }, "List index out of bounds (2)"},
        {"Delete", [&] { list.Delete(2); }, "List index out of bounds (2)"},
        {"Insert", [&] { list.Insert(3, "x"); }, "List index out of bounds (3)"},
        {"Insert -1", [&] { list.Insert(-1, "x"); }, "List index out of bounds (-1)"},
        {"Exchange", [&] { list.Exchange(0, 2); }, "List index out of bounds (2)"},
        {"Move", [&] { list.Move(-1, 0); }, "List index out of bounds (-1)"},
        {"Names", [&] { list.Names(2); }, "List index out of bounds (2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectListError(c.action, c.message);
    }
    EXPECT_EQ(Lines(list), (std::vector<AnsiString>{"a", "b"}));
}

// Move removes and then reinserts. Move(0, 3) takes e out of "e b c d A" and puts it at index 3,
// giving "b c d e A". Move(4, 1) then brings A to index 1.
TEST(StringList, EditingOperations) {
    TStringList list = ListOf({"a", "b", "c", "d"});
    list.Insert(4, "e");
    list.Insert(0, "z");
    EXPECT_EQ(Lines(list), (std::vector<AnsiString>{"z", "a", "b", "c", "d", "e"}));
    list.Delete(0);
    list.Put(0, "A");
    list.Exchange(0, 4);
    EXPECT_EQ(Lines(list), (std::vector<AnsiString>{"e", "b", "c", "d", "A"}));
    list.Move(0, 3);
    EXPECT_EQ(Lines(list), (std::vector<AnsiString>{"b", "c", "d", "e", "A"}));
    list.Move(4, 1);
    EXPECT_EQ(Lines(list), (std::vector<AnsiString>{"b", "A", "c", "d", "e"}));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

// Sorting ignores case. When Find misses, it still sets index to the insertion point: "cherry"
// gets 3, between banana and pear, and "zz" gets 5, before the last entry. IndexOf returns -1
// instead.
TEST(StringList, SortedAddPlacesCaseInsensitively) {
    TStringList list;
    list.SetSorted(true);
    for (const char* s : {"pear", "Apple", "banana", "apple2", "\xC3\xA9t\xC3\xA9", "Zoo"}) list.Add(s);
    EXPECT_EQ(Lines(list), (std::vector<AnsiString>{"Apple", "apple2", "banana", "pear", "Zoo", "\xC3\xA9t\xC3\xA9"}));
    int index = -1;
    EXPECT_TRUE(list.Find("BANANA", index));
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(list.Find("\xC3\x89T\xC3\x89", index));
    EXPECT_EQ(index, 5);
    EXPECT_FALSE(list.Find("cherry", index));
    EXPECT_EQ(index, 3);
    EXPECT_FALSE(list.Find("zz", index));
    EXPECT_EQ(index, 5);
    EXPECT_EQ(list.IndexOf("PEAR"), 3);
    EXPECT_EQ(list.IndexOf("cherry"), -1);
}

// Under the starting duplicates setting, adding "A" returns the index 0 of the existing "a" and
// adds nothing. With dupAccept, "B" goes in at 1, ahead of the equal "b". With dupError, a match
// throws, but a new string still adds at its place.
TEST(StringList, DuplicatesInSortedList) {
    TStringList list = ListOf({"b", "a"});
    list.SetSorted(true);
    EXPECT_EQ(list.Add("A"), 0);
    EXPECT_EQ(Lines(list), (std::vector<AnsiString>{"a", "b"}));
    list.SetDuplicates(dupAccept);
    EXPECT_EQ(list.Add("B"), 1);
    EXPECT_EQ(Lines(list), (std::vector<AnsiString>{"a", "B", "b"}));
    list.SetDuplicates(dupError);
    ExpectListError([&] { list.Add("a"); }, "String list does not allow duplicates");
    EXPECT_EQ(list.Add("c"), 3);
}

// Every write that picks a position throws on a sorted list and leaves it unchanged; Delete is
// still allowed.
TEST(StringList, SortedListRefusesPlacedWrites) {
    TStringList list = ListOf({"a", "b"});
    list.SetSorted(true);
    const std::function<void()> writes[] = {
        [&] { list.Insert(0, "c"); },
        [&] { list.Put(0, "c"); },
        [&] { list.Exchange(0, 1); },
        [&] { list.Move(0, 1); },
    };
    for (const auto& write : writes) ExpectListError(write, "Operation not allowed on sorted string list");
    EXPECT_EQ(Lines(list), (std::vector<AnsiString>{"a", "b"}));
    list.Delete(0);
    EXPECT_EQ(Lines(list), (std::vector<AnsiString>{"b"}));
}

// With case sensitivity on, upper case sorts before lower case. Turning it off re-sorts stably, so
// "A a B b" keeps A before a.
TEST(StringList, CaseSensitiveOrderAndSearch) {
    TStringList list = ListOf({"b", "B", "a", "A"});
    list.SetCaseSensitive(true);
    EXPECT_EQ(list.IndexOf("a"), 2);
    EXPECT_EQ(list.IndexOf("C"), -1);
    list.SetSorted(true);
    EXPECT_EQ(Lines(list), (std::vector<AnsiString>{"A", "B", "a", "b"}));
    list.SetCaseSensitive(false);
    EXPECT_EQ(Lines(list), (std::vector<AnsiString>{"A", "a", "B", "b"}));
}

TEST(StringList, UnsortedIndexOfIgnoresCaseByDefault) {
    const TStringList list = ListOf({"one", "Two", "two"});
    EXPECT_EQ(list.IndexOf("TWO"), 1);
    EXPECT_EQ(list.IndexOf("three"), -1);
}

// Sort is stable and ignores case, keeping X before x, and it does not make the list Sorted.
TEST(StringList, SortKeepsEqualLinesInOrder) {
    TStringList list = ListOf({"b", "X", "a", "x"});
    list.Sort();
    EXPECT_EQ(Lines(list), (std::vector<AnsiString>{"a", "b", "X", "x"}));
    EXPECT_FALSE(list.Sorted());
}

struct TextCase {
    const char* text;
    std::vector<AnsiString> lines;
};

// Lines end at LF or CRLF; a lone CR stays inside the line. A final terminator adds no empty line,
// but "\n" on its own gives one empty line, and empty text gives no lines.
const TextCase TextCases[] = {
    {"a\nb\n", {"a", "b"}},
    {"a\r\nb\r\n", {"a", "b"}},
    {"a\r\nb", {"a", "b"}},
    {"a\n\nb", {"a", "", "b"}},
    {"\n", {""}},
    {"\r\n\r\n", {"", ""}},
    {"", {}},
    {"a\rb\n", {"a\rb"}},
    {"x\r", {"x\r"}},
};

// SetText replaces the previous contents rather than appending.
TEST(StringList, SetTextSplitsAtLfAndCrLf) {
    for (const TextCase& c : TextCases) {
        SCOPED_TRACE(c.text);
        TStringList list = ListOf({"old"});
        list.SetText(c.text);
        EXPECT_EQ(Lines(list), c.lines);
    }
}

// Text ends every line with LF, the last one included; an empty list gives empty text.
TEST(StringList, TextEndsEveryLine) {
    EXPECT_EQ(ListOf({"a", "", "b"}).Text(), "a\n\nb\n");
    EXPECT_EQ(TStringList().Text(), "");
}

// A name ends at the first '='. Values finds names regardless of case and returns everything after
// that '=' untrimmed. A line with no '=' has an empty name and an empty value, and an empty name
// matches "=empty".
TEST(StringList, NamesAndValues) {
    const TStringList list = ListOf({"ARCHIVE=x.j", "comment", "Size= 12 =3", "=empty"});
    EXPECT_EQ(list.Names(0), "ARCHIVE");
    EXPECT_EQ(list.Names(1), "");
    EXPECT_EQ(list.Values("archive"), "x.j");
    EXPECT_EQ(list.Values("SIZE"), " 12 =3");
    EXPECT_EQ(list.Values("comment"), "");
    EXPECT_EQ(list.Values(""), "empty");
    EXPECT_EQ(list.IndexOfName("size"), 2);
}

// Assign replaces the lines, copies Sorted and Duplicates, and fires OnChange exactly once. The
// copy constructor copies the lines but leaves OnChange empty.
TEST(StringList, AssignCopiesLinesAndOrderSettings) {
    TStringList source = ListOf({"b", "a"});
    source.SetSorted(true);
    source.SetDuplicates(dupError);
    TStringList target = ListOf({"old"});
    int changes = 0;
    target.OnChange = [&] { ++changes; };
    target.Assign(source);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Lines(target), (std::vector<AnsiString>{"a", "b"}));
    EXPECT_TRUE(target.Sorted());
    EXPECT_EQ(target.Duplicates(), dupError);
    TStringList copy(source);
    EXPECT_EQ(Lines(copy), Lines(source));
    EXPECT_FALSE(copy.OnChange);
}

TEST(StringList, AddStringsAppendsEvenItself) {
    TStringList list = ListOf({"a", "b"});
    list.AddStrings(ListOf({"c"}));
    // Appending a list to itself adds its three lines once and then stops.
    list.AddStrings(list);
    EXPECT_EQ(Lines(list), (std::vector<AnsiString>{"a", "b", "c", "a", "b", "c"}));
}

class StringListChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        list_.OnChange = [this] { ++changes_; };
    }
    TStringList list_;
    int changes_ = 0;
};

// The operations run in sequence on one list, so each acts on what the earlier ones left. Each one
// must notify exactly once, including SetText and AddStrings, which change several lines.
TEST_F(StringListChangeTest, EveryChangeNotifiesOnce) {
    const std::function<void()> changes[] = {
        [&] { list_.Add("b"); },
        [&] { list_.Insert(0, "a"); },
        [&] { list_.Put(0, "c"); },
        [&] { list_.Exchange(0, 1); },
        [&] { list_.Move(0, 1); },
        [&] { list_.Sort(); },
        [&] { list_.Delete(0); },
        [&] { list_.SetText("x\ny\nz"); },
        [&] {
            list_.AddStrings(ListOf({"1", "2"}));
        },
        [&] { list_.SetSorted(true); },
        [&] { list_.Clear(); },
    };
    for (const auto& change : changes) {
        changes_ = 0;
        change();
        EXPECT_EQ(changes_, 1);
    }
}

// Clear on an empty list, SetSorted on an empty list and an ignored duplicate all leave changes_
// alone, so the single notification comes from adding "a". A failed Delete adds none.
TEST_F(StringListChangeTest, NothingChangedNothingNotified) {
    list_.Clear();
    list_.SetSorted(true);
    list_.Add("a");
    list_.Add("A");
    EXPECT_EQ(changes_, 1);
    ExpectListError([&] { list_.Delete(5); }, "List index out of bounds (5)");
    EXPECT_EQ(changes_, 1);
}

// Only the outermost EndUpdate notifies. A block with no change inside it notifies nothing.
TEST_F(StringListChangeTest, UpdateBlockNotifiesOnceAtTheOuterEnd) {
    list_.BeginUpdate();
    list_.Add("a");
    list_.BeginUpdate();
    list_.Add("b");
    list_.EndUpdate();
    EXPECT_EQ(changes_, 0);
    list_.EndUpdate();
    EXPECT_EQ(changes_, 1);
    list_.BeginUpdate();
    list_.EndUpdate();
    EXPECT_EQ(changes_, 1);
}

// The duplicate "a" makes SetText throw part way, yet one notification is still expected. The
// later Add notifying on its own shows that the update block was closed.
TEST_F(StringListChangeTest, UpdateBlockEndsWhenAChangeFails) {
    list_.SetSorted(true);
    list_.SetDuplicates(dupError);
    EXPECT_THROW(list_.SetText("a\nb\na"), EListError);
    EXPECT_EQ(changes_, 1);
    list_.Add("c");
    EXPECT_EQ(changes_, 2);
}

class StringListFileTest : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove(path_); }
    // One file per test process: ctest runs the tests of this fixture side by side.
    const std::string path_ = ::testing::TempDir() + "string_list_test_" + std::to_string(getpid()) + ".txt";
};

// Saving writes LF after every line. Loading accepts CRLF and replaces the earlier contents.
TEST_F(StringListFileTest, SavesWithLfAndLoadsCrLf) {
    ListOf({"first", "second"}).SaveToFile(path_);
    std::ifstream saved(path_, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), "first\nsecond\n");
    std::ofstream(path_, std::ios::binary) << "one\r\ntwo\r\n";
    TStringList list = ListOf({"old"});
    list.LoadFromFile(path_);
    EXPECT_EQ(Lines(list), (std::vector<AnsiString>{"one", "two"}));
}

TEST_F(StringListFileTest, MissingFileIsAnInOutError) {
    TStringList list;
    EXPECT_THROW(list.LoadFromFile(path_ + ".missing"), EInOutError);
    EXPECT_THROW(list.SaveToFile("/nonexistent-folder/x.txt"), EInOutError);
}

// A save that runs out of room leaves the old file whole and says why.
TEST_F(StringListFileTest, ASaveThatFailsPartWayLeavesTheOldFileAndSaysWhy) {
    std::ofstream(path_, std::ios::binary) << "old\n";
    const int code = RunUnderFileSizeLimit(1000, [&] {
        platform::IgnoreFileSizeSignal();
        try {
            TStringList list;
            list.Add(std::string(20000, 'n'));
            list.SaveToFile(path_);
        } catch (const EInOutError& error) {
            return std::string(error.what()) == "Cannot write file " + path_ + ": File too large" ? 0 : 2;
        }
        return 1;
    });
    EXPECT_EQ(code, 0);
    std::ifstream kept(path_, std::ios::binary);
    // The failed save must leave the earlier contents whole.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old\n");
}

TEST_F(StringListFileTest, AnythingButARegularFileIsAnInOutErrorAndIsNeverWaitedFor) {
    for (const special_files::SpecialKind& kind : special_files::kSpecialKinds) {
        const std::string path = path_ + "." + kind.name;
        // Each kind gets its own path. It is removed at the end of the loop because TearDown only
        // removes path_.
        kind.make(path);
        const special_files::FifoWriterStandIn writer(path, "served\n");
        TStringList list = ListOf({"old"});
        EXPECT_THROW(list.LoadFromFile(path), EInOutError) << kind.name;
        EXPECT_EQ(Lines(list), (std::vector<AnsiString>{"old"})) << kind.name;
        std::filesystem::remove(path);
    }
}

}  // namespace
