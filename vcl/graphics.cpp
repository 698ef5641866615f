/*
 * Font, brush and pen setters store a new value and run the object's OnChange only when the value
 * differs, so the owner can repaint. Font sizes convert between points and pixel heights at the
 * screen's pixels per inch. TextExtent measures text with the installed measurer, or estimates it
 * from the font height when none is set.
 */
#include "vcl/graphics.h"

#include "vcl/forms.h"

void TFont::Changed()
{
    if (OnChange) OnChange();
}

void TFont::SetName(const std::string& v)
{
    if (v == name_) return;
    name_ = v;
    Changed();
}

void TFont::SetHeight(int v)
{
    if (v == height_) return;
    height_ = v;
    Changed();
}

// Rounds the absolute height to the nearest point: at 96 pixels per inch, a height of -11 gives
// (792 + 48) / 96 = 8.
int TFont::Size() const
{
    const int ppi = Screen->PixelsPerInch();
    const int h = height_ < 0 ? -height_ : height_;
    return (h * 72 + ppi / 2) / ppi;
}

void TFont::SetSize(int points)
{
    // Stores a negative character height, rounded: 8 points at 96 pixels per inch gives -(804 /
    // 72) = -11.
    SetHeight(-((points * Screen->PixelsPerInch() + 36) / 72));
}

void TFont::SetStyle(const TFontStyles& v)
{
    if (v == style_) return;
    style_ = v;
    Changed();
}

void TFont::SetColor(TColor v)
{
    if (v == color_) return;
    color_ = v;
    Changed();
}

void TFont::Assign(const TFont& other)
{
    name_ = other.name_;
    height_ = other.height_;
    style_ = other.style_;
    color_ = other.color_;
    charset_ = other.charset_;
    Changed();
}

void TBrush::SetColor(TColor v)
{
    if (v == color_) return;
    color_ = v;
    if (OnChange) OnChange();
}

void TBrush::SetStyle(TBrushStyle v)
{
    if (v == style_) return;
    style_ = v;
    if (OnChange) OnChange();
}

void TPen::SetColor(TColor v)
{
    if (v == color_) return;
    color_ = v;
    if (OnChange) OnChange();
}

void TPen::SetWidth(int v)
{
    if (v == width_) return;
    width_ = v;
    if (OnChange) OnChange();
}

namespace {

std::function<TSize(const TFont&, const std::string&)>& Measurer()
{
    static std::function<TSize(const TFont&, const std::string&)> measurer;
    return measurer;
}

}  // namespace

TSize TextExtent(const TFont& font, const std::string& text)
{
    if (Measurer()) return Measurer()(font, text);
    // When no measurer is set, a height of 11 gives a line of 11 + 14 / 4 = 14 pixels, and three
    // characters are 3 * 12 / 2 = 18 wide.
    const int h = font.Height() < 0 ? -font.Height() : font.Height();
    const int lineHeight = h + (h + 3) / 4;
    return {static_cast<int>(text.size()) * (h + 1) / 2, lineHeight};
}

void SetTextMeasurer(std::function<TSize(const TFont&, const std::string&)> measurer)
{
    Measurer() = std::move(measurer);
}
