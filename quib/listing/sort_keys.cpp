#include "quib/listing/sort_keys.h"

namespace {

struct Piece {
    int start;
    int length;
};

constexpr Piece kYear{1, 4}, kMonth{6, 2}, kDay{9, 2}, kHour{14, 2}, kMinute{17, 2}, kSecond{20, 2};

int PieceValue(const AnsiString& cell, Piece piece) { return StrToInt(Copy(cell, piece.start, piece.length)); }

}  // namespace

// The pieces are read in their order in the cell, so the first bad one is the one
// the error names.
TDateTime DateTimeKey(const AnsiString& cell) {
    const int year = PieceValue(cell, kYear);
    const int month = PieceValue(cell, kMonth);
    const int day = PieceValue(cell, kDay);
    const TDateTime date = EncodeDate(year, month, day);
    const int hour = PieceValue(cell, kHour);
    const int minute = PieceValue(cell, kMinute);
    const int second = PieceValue(cell, kSecond);
    return date + EncodeTime(hour, minute, second, 0);
}
