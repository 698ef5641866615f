#pragma once
// Colours, fonts, brushes and pens, as the forms and the controls' code name them.
#include <cstdint>
#include <functional>
#include <set>
#include <string>

// 0x00BBGGRR, or a system colour (high byte 0x80) resolved by the window layer.
using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor clSystemColor = static_cast<TColor>(0x80000000u);
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;

inline bool IsSystemColor(TColor c) { return (c & clSystemColor) != 0; }
// The red, green and blue parts of a plain colour.
inline int GetRValue(TColor c) { return c & 0xFF; }
inline int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
inline int GetBValue(TColor c) { return (c >> 16) & 0xFF; }
inline TColor RGB(int r, int g, int b) { return (b << 16) | (g << 8) | r; }

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = std::set<TFontStyle>;

// A font description; the owner is told of every change so that it can repaint.
class TFont {
public:
    const std::string& Name() const { return name_; }
    void SetName(const std::string& v);
    // Negative heights are character heights, positive ones cell heights, in pixels.
    int Height() const { return height_; }
    void SetHeight(int v);
    // Points at the screen's resolution; derived from Height.
    int Size() const;
    void SetSize(int points);
    const TFontStyles& Style() const { return style_; }
    void SetStyle(const TFontStyles& v);
    TColor Color() const { return color_; }
    void SetColor(TColor v);
    int Charset() const { return charset_; }
    void SetCharset(int v) { charset_ = v; }
    void Assign(const TFont& other);

    std::function<void()> OnChange;

private:
    void Changed();
    std::string name_ = "MS Sans Serif";
    int height_ = -11;
    TFontStyles style_;
    TColor color_ = clWindowText;
    int charset_ = 1;
};

enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

class TBrush {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor v);
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle v);
    std::function<void()> OnChange;

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};

class TPen {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor v);
    int Width() const { return width_; }
    void SetWidth(int v);
    std::function<void()> OnChange;

private:
    TColor color_ = clBlack;
    int width_ = 1;
};

struct TSize {
    int cx = 0;
    int cy = 0;
};

// The size of a text in a font. The window layer installs real font metrics; the
// default estimates from the character height so headless layout stays stable.
TSize TextExtent(const TFont& font, const std::string& text);
void SetTextMeasurer(std::function<TSize(const TFont&, const std::string&)> measurer);
