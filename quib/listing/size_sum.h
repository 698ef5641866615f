#pragma once
// A sum of file sizes kept exactly, far past what any listing can add up to, and
// read stopped at the limits of a 64-bit size: sizes come from archive headers, so
// any archive can carry ones whose sum passes them, and such a total shows the
// limit it passed.
#include <cstdint>

class SizeSum {
public:
    void Add(std::int64_t size) { sum_ += size; }
    SizeSum& operator+=(const SizeSum& other) {
        sum_ += other.sum_;
        return *this;
    }

    std::int64_t Total() const;

private:
    // A sum of 64-bit sizes, one a line or a file, cannot pass the limit of 128 bits.
    __extension__ using WideSum = __int128;

    WideSum sum_ = 0;
};
