#pragma once
// Pictures and their drawing surface, the image control that shows one, and the
// shape control.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vcl/controls.h"
#include "vcl/graphics.h"

// A picture file that its reader cannot take.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

// A picture of one file format, as pixels of plain colours.
class TGraphic {
public:
    virtual ~TGraphic() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // EInOutError when the file cannot be read, EInvalidGraphic when its content
    // is not of the format.
    virtual void LoadFromFile(const std::string& path) = 0;
    // The colour at a point inside the picture.
    virtual TColor Pixel(int x, int y) const = 0;
    bool Empty() const { return Width() == 0 || Height() == 0; }

    std::function<void()> OnChange;
};

class TCanvas;

// Pixels row after row from the top; a new bitmap is white.
class TBitmap : public TGraphic {
public:
    TBitmap();
    TBitmap(int width, int height);
    ~TBitmap() override;
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void SetSize(int width, int height);
    // A Windows bitmap file, uncompressed, 1, 4, 8, 16, 24 or 32 bits per pixel,
    // stored from the bottom or from the top; EInvalidGraphic "Bitmap image is not
    // valid" for anything else, including a file shorter than its pixels.
    void LoadFromFile(const std::string& path) override;
    TColor Pixel(int x, int y) const override;
    void SetPixel(int x, int y, TColor color);
    const std::vector<TColor>& Pixels() const { return pixels_; }
    // The surface for drawing on the bitmap.
    TCanvas* Canvas();

private:
    friend class TCanvas;
    void PixelsChanged() const;
    int width_ = 0;
    int height_ = 0;
    std::vector<TColor> pixels_;
    std::unique_ptr<TCanvas> canvas_;
};

class TCanvas {
public:
    explicit TCanvas(TBitmap& target) : target_(target) {}
    // Draws the graphic scaled into the rectangle; what falls outside the bitmap
    // is cut off.
    void StretchDraw(const TRect& rect, const TGraphic& graphic);
    TColor Pixels(int x, int y) const { return target_.Pixel(x, y); }

private:
    TBitmap& target_;
};

class TPicture {
public:
    TPicture() = default;
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;
    TGraphic* Graphic() const { return graphic_.get(); }
    void SetGraphic(std::unique_ptr<TGraphic> graphic);
    int Width() const { return graphic_ ? graphic_->Width() : 0; }
    int Height() const { return graphic_ ? graphic_->Height() : 0; }
    // The picture as a bitmap: an empty one takes the place of any other content.
    TBitmap* Bitmap();
    // The reader is chosen by the file's extension, without regard to case:
    // ".bmp". EInvalidGraphic "Unknown picture file extension (.xyz)" otherwise.
    // A failed load leaves the picture as it was.
    void LoadFromFile(const std::string& path);

    std::function<void()> OnChange;

private:
    std::unique_ptr<TGraphic> graphic_;
};

class TImage : public TControl {
public:
    explicit TImage(TComponent* owner);
    std::string ClassName() const override { return "TImage"; }
    TPicture& Picture() { return picture_; }
    // The drawing surface: when the picture holds nothing, a bitmap of the
    // control's size is made for it on first use.
    TCanvas* Canvas();

private:
    TPicture picture_;
};

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public TControl {
public:
    explicit TShape(TComponent* owner);
    std::string ClassName() const override { return "TShape"; }
    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType v);
    // The fill and the outline.
    TBrush& Brush() { return brush_; }
    TPen& Pen() { return pen_; }

private:
    TShapeType shape_ = stRectangle;
    TBrush brush_;
    TPen pen_;
};

namespace vcl {
void RegisterPictures();
}
