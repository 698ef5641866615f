#pragma once
// Text helpers of the run time. Positions are 1-based where counted.
#include <string>

using AnsiString = std::string;

// Removes blanks and control characters (every byte <= ' ') from the ends.
AnsiString Trim(const AnsiString& s);
AnsiString TrimLeft(const AnsiString& s);
AnsiString TrimRight(const AnsiString& s);

// ASCII letters only; other bytes are left as they are.
AnsiString UpperCase(const AnsiString& s);
AnsiString LowerCase(const AnsiString& s);

// The text is UTF-8: every letter with a case, accented ones included, is mapped.
// Bytes that are not valid UTF-8 pass through unchanged.
AnsiString AnsiUpperCase(const AnsiString& s);
AnsiString AnsiLowerCase(const AnsiString& s);

// 1-based position of the first occurrence of sub in s; 0 when absent or sub is empty.
int Pos(const AnsiString& sub, const AnsiString& s);

// count bytes from the 1-based index1, clamped to the text: an index below 1 counts
// as 1, a count past the end stops at the end, a non-positive count gives "".
AnsiString Copy(const AnsiString& s, int index1, int count);

// printf-style formatting into a new text.
AnsiString Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// ASCII case-insensitive comparisons; CompareText is <0, 0 or >0.
bool SameText(const AnsiString& a, const AnsiString& b);
int CompareText(const AnsiString& a, const AnsiString& b);

// Case-insensitive order of UTF-8 texts (letters compared after AnsiUpperCase).
int AnsiCompareText(const AnsiString& a, const AnsiString& b);

// File name parts, cut at the platform's path delimiter '/'.
// ExtractFilePath keeps the trailing '/'; ExtractFileExt includes the '.'.
AnsiString ExtractFileName(const AnsiString& path);
AnsiString ExtractFilePath(const AnsiString& path);
AnsiString ExtractFileExt(const AnsiString& path);
AnsiString ChangeFileExt(const AnsiString& path, const AnsiString& ext);
