#pragma once
// The run time's list of texts: kept in a vector, optionally sorted, with change
// notification for the controls that show it.
#include <functional>
#include <vector>

#include "vcl/sysutils.h"

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList {
public:
    using const_iterator = std::vector<AnsiString>::const_iterator;

    TStringList() = default;
    TStringList(const TStringList& other);
    TStringList& operator=(const TStringList& other);

    // Index of the new line; sorted lists insert at the sorted place and follow
    // Duplicates (dupIgnore returns the index of the line already there).
    int Add(const AnsiString& s);
    void Insert(int index, const AnsiString& s);
    void Delete(int index);
    void Clear();
    void Exchange(int index1, int index2);
    void Move(int curIndex, int newIndex);

    int Count() const { return static_cast<int>(items_.size()); }
    const AnsiString& operator[](int index) const;
    AnsiString Get(int index) const;
    void Put(int index, const AnsiString& s);

    bool Sorted() const { return sorted_; }
    void SetSorted(bool value);
    TDuplicates Duplicates() const { return duplicates_; }
    void SetDuplicates(TDuplicates value) { duplicates_ = value; }
    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool value);
    void Sort();

    // Binary search of a sorted list: true when found; index is the place of the
    // line or where it would be inserted.
    bool Find(const AnsiString& s, int& index) const;
    int IndexOf(const AnsiString& s) const;

    // Lines joined with "\n", each line ended by one; SetText splits at LF and CR LF.
    AnsiString Text() const;
    void SetText(const AnsiString& text);

    // "name=value" lines.
    AnsiString Names(int index) const;
    AnsiString Values(const AnsiString& name) const;
    int IndexOfName(const AnsiString& name) const;

    void Assign(const TStringList& other);
    void AddStrings(const TStringList& other);

    // EInOutError when the file cannot be opened, or, for a save, when it cannot be
    // written whole: the file there before then stays as it was.
    void SaveToFile(const AnsiString& fileName) const;
    void LoadFromFile(const AnsiString& fileName);

    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    // Runs after every change; inside BeginUpdate/EndUpdate once, at the last EndUpdate.
    std::function<void()> OnChange;
    void BeginUpdate();
    void EndUpdate();

private:
    int Compare(const AnsiString& a, const AnsiString& b) const;
    void CheckIndex(int index) const;
    void CheckUnsorted() const;
    void Changed();

    std::vector<AnsiString> items_;
    bool sorted_ = false;
    bool caseSensitive_ = false;
    TDuplicates duplicates_ = dupIgnore;
    int updateCount_ = 0;
    bool changedDuringUpdate_ = false;
};
