#pragma once
// The sums a reader of the dump keeps: the files counted, the sizes added and the
// lines read. Each is kept exactly, far past what any dump can add up to, so
// pieces of a dump summed apart and then added give the sums of reading them in
// turn, in any order, and no sum overflows. The listing gets the file count and
// the total size stopped at the limits of its numbers: a total past them shows the
// limit it passed, while every file stays listed.
#include <cstdint>

#include "quib/listing/size_sum.h"

class DumpSums {
public:
    void CountFile() { ++files_; }
    void UncountFiles(std::int64_t files) { files_ -= files; }
    void AddSize(std::int64_t size) { sizes_.Add(size); }
    void CountLine() { ++lineBreaks_; }
    DumpSums& operator+=(const DumpSums& other);

    int FileCount() const;
    std::int64_t TotalSize() const { return sizes_.Total(); }
    // The line being read, from 1.
    std::int64_t Line() const { return lineBreaks_ + 1; }

private:
    // A 64-bit count grows by one a line and cannot pass its limit.
    std::int64_t files_ = 0;
    SizeSum sizes_;
    std::int64_t lineBreaks_ = 0;
};
