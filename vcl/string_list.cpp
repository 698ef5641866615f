/*
 * Implements a list of strings held in the vector items_. Each changing method first checks the
 * index or rejects a sorted list, then edits the vector, then calls Changed. Changed either runs
 * OnChange at once or, while updateCount_ is above zero, records a change for the last EndUpdate.
 * A sorted list places each Add with Find, a binary search using Compare, so the order and the
 * lookups follow the same case rule. Text, name=value lookup and file loading and saving are built
 * on Add, Clear and Text.
 */
#include "vcl/string_list.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "platform/files.h"
#include "platform/regular_file.h"

namespace {

// Holds off change notification for the duration of a compound change, also when
// the change ends with an exception.
class UpdateScope {
public:
    explicit UpdateScope(TStringList& list) : list_(list) { list_.BeginUpdate(); }
    ~UpdateScope() { list_.EndUpdate(); }
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;

private:
    TStringList& list_;
};

}  // namespace

// OnChange and the update state are not copied: the copy starts with no handler and no pending
// update.
TStringList::TStringList(const TStringList& other)
    : items_(other.items_),
      sorted_(other.sorted_),
      caseSensitive_(other.caseSensitive_),
      duplicates_(other.duplicates_) {}

// Going through Assign makes self-assignment do nothing and keeps this list's own OnChange
// handler.
TStringList& TStringList::operator=(const TStringList& other) {
    Assign(other);
    return *this;
}

int TStringList::Compare(const AnsiString& a, const AnsiString& b) const {
    // Sorting, Find, IndexOf and IndexOfName all compare through here, so changing caseSensitive_
    // changes every one of them together.
    return caseSensitive_ ? a.compare(b) : AnsiCompareText(a, b);
}

void TStringList::CheckIndex(int index) const {
    if (index < 0 || index >= Count()) throw EListError(Format("List index out of bounds (%d)", index));
}

void TStringList::CheckUnsorted() const {
    if (sorted_) throw EListError("Operation not allowed on sorted string list");
}

void TStringList::Changed() {
    if (updateCount_ > 0) {
        changedDuringUpdate_ = true;
    } else if (OnChange) {
        OnChange();
    }
}

void TStringList::BeginUpdate() { ++updateCount_; }

void TStringList::EndUpdate() {
    // An EndUpdate without a matching BeginUpdate is ignored, and inner ones only count down. The
    // flag is cleared before Changed runs, so with the count now zero Changed reaches OnChange
    // once.
    if (updateCount_ == 0 || --updateCount_ > 0 || !changedDuringUpdate_) return;
    changedDuringUpdate_ = false;
    Changed();
}

int TStringList::Add(const AnsiString& s) {
    int index = Count();
    // An unsorted list appends at Count(). A sorted list takes the lower bound from Find: with
    // {"a","c"}, Add("b") gets index 1. For dupAccept the new line goes in before the equal line
    // already there.
    if (sorted_ && Find(s, index)) {
        if (duplicates_ == dupIgnore) return index;
        if (duplicates_ == dupError) throw EListError("String list does not allow duplicates");
    }
    items_.insert(items_.begin() + index, s);
    Changed();
    return index;
}

void TStringList::Insert(int index, const AnsiString& s) {
    CheckUnsorted();
    // index == Count() is allowed and appends.
    if (index != Count()) CheckIndex(index);
    items_.insert(items_.begin() + index, s);
    Changed();
}

void TStringList::Delete(int index) {
    CheckIndex(index);
    items_.erase(items_.begin() + index);
    Changed();
}

void TStringList::Clear() {
    if (items_.empty()) return;
    items_.clear();
    Changed();
}

void TStringList::Exchange(int index1, int index2) {
    CheckUnsorted();
    CheckIndex(index1);
    CheckIndex(index2);
    std::swap(items_[static_cast<std::size_t>(index1)], items_[static_cast<std::size_t>(index2)]);
    Changed();
}

void TStringList::Move(int curIndex, int newIndex) {
    CheckUnsorted();
    CheckIndex(curIndex);
    CheckIndex(newIndex);
    if (curIndex == newIndex) return;
    const auto cur = items_.begin() + curIndex;
    const auto target = items_.begin() + newIndex;
    if (curIndex < newIndex) {
        // Moving forward rotates left over [cur, target]: {a,b,c} with 0 to 2 gives {b,c,a}.
        // Moving back rotates right: 2 to 0 gives {c,a,b}.
        std::rotate(cur, cur + 1, target + 1);
    } else {
        std::rotate(target, cur, cur + 1);
    }
    Changed();
}

const AnsiString& TStringList::operator[](int index) const {
    CheckIndex(index);
    return items_[static_cast<std::size_t>(index)];
}

AnsiString TStringList::Get(int index) const { return (*this)[index]; }

void TStringList::Put(int index, const AnsiString& s) {
    CheckUnsorted();
    CheckIndex(index);
    items_[static_cast<std::size_t>(index)] = s;
    Changed();
}

void TStringList::Sort() {
    // A list of fewer than two lines is left alone and sends no notification.
    if (Count() < 2) return;
    // A stable sort keeps lines that compare equal, such as "A" and "a" without case sensitivity,
    // in their previous order.
    std::stable_sort(items_.begin(), items_.end(),
                     [this](const AnsiString& a, const AnsiString& b) { return Compare(a, b) < 0; });
    Changed();
}

void TStringList::SetSorted(bool value) {
    if (value == sorted_) return;
    if (value) Sort();
    // Turning sorting off leaves the lines in place and sends no notification.
    sorted_ = value;
}

void TStringList::SetCaseSensitive(bool value) {
    if (value == caseSensitive_) return;
    // The flag is set before sorting so that Sort orders by the new comparison, which Find depends
    // on.
    caseSensitive_ = value;
    if (sorted_) Sort();
}

bool TStringList::Find(const AnsiString& s, int& index) const {
    const auto first = std::lower_bound(items_.begin(), items_.end(), s,
                                        [this](const AnsiString& a, const AnsiString& b) { return Compare(a, b) < 0; });
    index = static_cast<int>(first - items_.begin());
    // The result is only meaningful when items_ is already ordered by Compare.
    return first != items_.end() && Compare(*first, s) == 0;
}

int TStringList::IndexOf(const AnsiString& s) const {
    if (sorted_) {
        int index = 0;
        // On a sorted list the lower bound gives the first of several equal lines.
        return Find(s, index) ? index : -1;
    }
    const auto found =
        std::find_if(items_.begin(), items_.end(), [&](const AnsiString& item) { return Compare(item, s) == 0; });
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

AnsiString TStringList::Text() const {
    AnsiString text;
    // {"a","b"} gives "a\nb\n", and an empty list gives an empty string.
    for (const AnsiString& line : items_) text += line + '\n';
    return text;
}

void TStringList::SetText(const AnsiString& text) {
    // Clear and every Add together send one notification, when scope ends.
    UpdateScope scope(*this);
    Clear();
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        // "a\r\nb" gives "a" and "b". A final line without '\n' keeps its '\r', a final '\n' adds
        // no empty line, and "\n\n" gives two empty lines.
        const bool crlf = end > start && end < text.size() && text[end - 1] == '\r';
        // Goes through Add, so a sorted list reorders the lines and applies its duplicates rule.
        Add(text.substr(start, end - start - (crlf ? 1 : 0)));
        start = end + 1;
    }
}

AnsiString TStringList::Names(int index) const {
    const AnsiString& line = (*this)[index];
    const auto equals = line.find('=');
    // Only the first '=' splits: "a=b=c" has the name "a".
    return equals == AnsiString::npos ? AnsiString() : line.substr(0, equals);
}

int TStringList::IndexOfName(const AnsiString& name) const {
    for (int i = 0; i < Count(); ++i) {
        const AnsiString& line = items_[static_cast<std::size_t>(i)];
        const auto equals = line.find('=');
        if (equals != AnsiString::npos && Compare(line.substr(0, equals), name) == 0) return i;
    }
    return -1;
}

AnsiString TStringList::Values(const AnsiString& name) const {
    const int index = IndexOfName(name);
    if (index < 0) return {};
    const AnsiString& line = items_[static_cast<std::size_t>(index)];
    // IndexOfName only matches lines holding '=', so find cannot return npos here. "a=b=c" gives
    // the value "b=c".
    return line.substr(line.find('=') + 1);
}

void TStringList::Assign(const TStringList& other) {
    if (&other == this) return;
    // The flags are copied without sorting again, so the lines keep the order they had in other.
    sorted_ = other.sorted_;
    caseSensitive_ = other.caseSensitive_;
    duplicates_ = other.duplicates_;
    items_ = other.items_;
    Changed();
}

void TStringList::AddStrings(const TStringList& other) {
    UpdateScope scope(*this);
    // A copy, so that a list can add its own lines.
    const std::vector<AnsiString> lines(other.items_);
    // Each line follows this list's own sorted and duplicates rules, not those of other.
    for (const AnsiString& line : lines) Add(line);
}

// Through the one writer of whole files, so that a failed save leaves the old
// file as it was.
void TStringList::SaveToFile(const AnsiString& fileName) const {
    const platform::SaveResult result = platform::SaveWholeFile(fileName, Text());
    if (result == platform::SaveResult::Saved) return;
    const std::string reason = platform::SaveFailureReason(result);
    const AnsiString what = platform::Created(result) ? "Cannot write file " : "Cannot create file ";
    throw EInOutError(what + fileName + (reason.empty() ? "" : ": " + reason));
}

void TStringList::LoadFromFile(const AnsiString& fileName) {
    const std::optional<std::string> content = platform::ReadRegularFile(fileName);
    // A file that cannot be read leaves the list unchanged. Otherwise its content replaces all
    // lines.
    if (!content) throw EInOutError("Cannot open file " + fileName);
    SetText(*content);
}
