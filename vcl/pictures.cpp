/*
 * Reads uncompressed Windows bitmap files into a top-down array of colours held by TBitmap, scales
 * one graphic onto a bitmap through TCanvas, and lets TPicture choose a graphic class by file
 * extension. ReadLayout checks the headers, the palette and the length of the pixel rows before
 * PixelAt reads any pixel. Change notices run in a chain: a graphic's OnChange calls the picture's
 * OnChange, which an image turns into Changed(Prop::Picture). The loaders fill a new object and
 * install it only after the read succeeds, so a failed load keeps the previous content.
 */
#include "vcl/pictures.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/regular_file.h"
#include "vcl/streaming.h"

// ---- the Windows bitmap file ----

namespace {

[[noreturn]] void NotABitmap()
{
    // Every malformed or unsupported file ends in this one error.
    throw EInvalidGraphic("Bitmap image is not valid");
}

// A little-endian number of 1 to 4 bytes at a place inside the file.
std::uint32_t Number(const std::string& data, std::size_t at, int bytes)
{
    // A read past the end becomes the bitmap error instead of an out-of-range access. Bytes 0x34
    // 0x12 read with bytes=2 give 0x1234.
    if (at + static_cast<std::size_t>(bytes) > data.size()) NotABitmap();
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + static_cast<std::size_t>(i)]))
                 << (8 * i);
    return value;
}

TColor ColorAt(const std::string& data, std::size_t at)
{
    // Each colour is stored as blue, green, red, so the red value is the third byte.
    return RGB(static_cast<unsigned char>(data[at + 2]), static_cast<unsigned char>(data[at + 1]),
               static_cast<unsigned char>(data[at]));
}

// pixelsAt is the byte offset of the first stored row; stride is the length of one row, padding
// included.
struct BitmapLayout {
    int width = 0;
    int height = 0;
    bool bottomUp = true;
    int bits = 0;
    std::size_t pixelsAt = 0;
    std::size_t stride = 0;
    std::vector<TColor> palette;
};

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;

BitmapLayout ReadLayout(const std::string& data)
{
    if (data.size() < kFileHeaderSize || data[0] != 'B' || data[1] != 'M') NotABitmap();
    BitmapLayout layout;
    // The pixel-data offset sits at 10 in the file header, and the size of the following header
    // sits at 14.
    layout.pixelsAt = Number(data, 10, 4);
    const std::uint32_t headerSize = Number(data, 14, 4);
    std::int64_t height = 0;
    std::size_t paletteEntry = 4;
    std::uint32_t colorsUsed = 0;
    // The 12-byte header has 16-bit width and height and 3-byte palette entries; a header of 40 or
    // more bytes has signed 32-bit sizes and 4-byte entries.
    if (headerSize == kCoreHeaderSize) {
        layout.width = static_cast<int>(Number(data, 18, 2));
        height = Number(data, 20, 2);
        layout.bits = static_cast<int>(Number(data, 24, 2));
        paletteEntry = 3;
    } else if (headerSize >= kInfoHeaderSize) {
        layout.width = static_cast<int>(static_cast<std::int32_t>(Number(data, 18, 4)));
        height = static_cast<std::int32_t>(Number(data, 22, 4));
        layout.bits = static_cast<int>(Number(data, 28, 2));
        // The compression field must be zero.
        if (Number(data, 30, 4) != 0) NotABitmap();  // compressed or with colour masks
        colorsUsed = Number(data, 46, 4);
    } else {
        NotABitmap();
    }
    const int allowed[] = {1, 4, 8, 16, 24, 32};
    // A negative height means rows stored from the top; INT_MIN is rejected because negating it
    // would overflow int.
    if (layout.width <= 0 || height == 0 || height == INT_MIN || std::find(std::begin(allowed), std::end(allowed), layout.bits) == std::end(allowed))
        NotABitmap();
    layout.bottomUp = height > 0;
    layout.height = static_cast<int>(height > 0 ? height : -height);
    if (layout.bits <= 8) {
        // Zero colours used means a full palette of 2^bits entries, for example 16 for 4 bits;
        // more than 256 entries are rejected.
        const std::uint32_t count = colorsUsed != 0 ? colorsUsed : 1u << layout.bits;
        if (count > 256) NotABitmap();
        // The palette follows directly after the header.
        const std::size_t at = kFileHeaderSize + headerSize;
        if (at + count * paletteEntry > data.size()) NotABitmap();
        for (std::uint32_t i = 0; i < count; ++i) layout.palette.push_back(ColorAt(data, at + i * paletteEntry));
    }
    // Rows are padded to a multiple of 4 bytes: a width of 3 at 24 bits gives (72 + 31) / 32 * 4 =
    // 12 bytes, that is 9 bytes of pixels and 3 bytes of padding.
    layout.stride = (static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(layout.bits) + 31) / 32 * 4;
    // Every stored row must end within the data.
    if (layout.pixelsAt + layout.stride * static_cast<std::size_t>(layout.height) > data.size()) NotABitmap();
    return layout;
}

TColor PixelAt(const std::string& data, const BitmapLayout& layout, std::size_t row, int x)
{
    const std::size_t ux = static_cast<std::size_t>(x);
    switch (layout.bits) {
    // The fourth byte of a 32-bit pixel is not used.
    case 32: return ColorAt(data, row + ux * 4);
    case 24: return ColorAt(data, row + ux * 3);
    case 16: {
        // Three 5-bit channels, red highest, each scaled to 0..255: 31 gives 255, 16 gives 16 *
        // 255 / 31 = 131; the top bit is ignored.
        const std::uint32_t v = Number(data, row + ux * 2, 2);
        const auto five = [v](int shift) { return static_cast<int>((v >> shift) & 31) * 255 / 31; };
        return RGB(five(10), five(5), five(0));
    }
    default: {
        // The leftmost pixel sits in the high bits of a byte: at 4 bits, x = 3 starts at bit 12,
        // so it is in byte 1 with a shift of 8 - 4 - 4 = 0, the low nibble.
        const std::size_t bit = ux * static_cast<std::size_t>(layout.bits);
        const unsigned byte = static_cast<unsigned char>(data[row + bit / 8]);
        const unsigned index = (byte >> (8 - layout.bits - bit % 8)) & ((1u << layout.bits) - 1);
        // An index beyond a shorter palette than the bit depth allows is rejected.
        if (index >= layout.palette.size()) NotABitmap();
        return layout.palette[index];
    }
    }
}

std::string ReadWholeFile(const std::string& path)
{
    std::optional<std::string> content = platform::ReadRegularFile(path);
    if (!content) throw EInOutError("Cannot open file \"" + path + "\"");
    return std::move(*content);
}

}  // namespace

// ---- TBitmap ----

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height)
{
    SetSize(width, height);
}

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height)
{
    // A negative size becomes 0; the old pixels are discarded and every new pixel is white.
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), clWhite);
    PixelsChanged();
}

void TBitmap::LoadFromFile(const std::string& path)
{
    const std::string data = ReadWholeFile(path);
    const BitmapLayout layout = ReadLayout(data);
    std::vector<TColor> pixels;
    pixels.reserve(static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(layout.height));
    for (int y = 0; y < layout.height; ++y) {
        // A bottom-up file stores the last row first: with a height of 3, output row 0 reads
        // stored row 2.
        const int stored = layout.bottomUp ? layout.height - 1 - y : y;
        const std::size_t row = layout.pixelsAt + static_cast<std::size_t>(stored) * layout.stride;
        for (int x = 0; x < layout.width; ++x) pixels.push_back(PixelAt(data, layout, row, x));
    }
    // The members change only after the whole file has been read.
    width_ = layout.width;
    height_ = layout.height;
    pixels_ = std::move(pixels);
    PixelsChanged();
}

TColor TBitmap::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw ERangeError();
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void TBitmap::SetPixel(int x, int y, TColor color)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw ERangeError();
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = color;
    // Every single SetPixel sends one OnChange.
    PixelsChanged();
}

void TBitmap::PixelsChanged() const
{
    if (OnChange) OnChange();
}

TCanvas* TBitmap::Canvas()
{
    // Created on first use and kept for the life of the bitmap, which it draws into.
    if (!canvas_) canvas_ = std::make_unique<TCanvas>(*this);
    return canvas_.get();
}

// ---- TCanvas ----

void TCanvas::StretchDraw(const TRect& rect, const TGraphic& graphic)
{
    if (graphic.Empty() || rect.Width() <= 0 || rect.Height() <= 0) return;
    // Clips the rectangle to the bitmap; the source position is still measured from the unclipped
    // rectangle.
    const int left = std::max(rect.Left, 0);
    const int right = std::min(rect.Right, target_.width_);
    const int top = std::max(rect.Top, 0);
    const int bottom = std::min(rect.Bottom, target_.height_);
    for (int y = top; y < bottom; ++y) {
        // Nearest-neighbour scaling computed in long long: with a rectangle height of 10, a
        // graphic height of 5 and y - Top = 7, the source row is 35 / 10 = 3.
        const int sy = static_cast<int>(static_cast<long long>(y - rect.Top) * graphic.Height() / rect.Height());
        for (int x = left; x < right; ++x) {
            const int sx = static_cast<int>(static_cast<long long>(x - rect.Left) * graphic.Width() / rect.Width());
            target_.pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(target_.width_) +
                            static_cast<std::size_t>(x)] = graphic.Pixel(sx, sy);
        }
    }
    // One notice for the whole drawing.
    target_.PixelsChanged();
}

// ---- TPicture ----

namespace {

struct PictureReader {
    const char* extension;
    std::unique_ptr<TGraphic> (*create)();
};

// Readers are matched by extension; a new format needs an entry here.
const PictureReader kReaders[] = {
    {".bmp", [] { return std::unique_ptr<TGraphic>(std::make_unique<TBitmap>()); }},
};

}  // namespace

void TPicture::SetGraphic(std::unique_ptr<TGraphic> graphic)
{
    graphic_ = std::move(graphic);
    // The new graphic's changes are forwarded to the picture; the replaced graphic is destroyed
    // together with its handler.
    if (graphic_) graphic_->OnChange = [this] {
        if (OnChange) OnChange();
    };
    // Also notifies when the graphic is cleared to null.
    if (OnChange) OnChange();
}

TBitmap* TPicture::Bitmap()
{
    // Any other graphic is replaced by an empty bitmap, and its content is lost.
    if (auto* bitmap = dynamic_cast<TBitmap*>(graphic_.get())) return bitmap;
    SetGraphic(std::make_unique<TBitmap>());
    return static_cast<TBitmap*>(graphic_.get());
}

void TPicture::LoadFromFile(const std::string& path)
{
    const std::string extension = ExtractFileExt(path);
    const auto* reader = std::find_if(std::begin(kReaders), std::end(kReaders),
                                      [&extension](const PictureReader& r) { return SameText(r.extension, extension); });
    if (reader == std::end(kReaders)) throw EInvalidGraphic("Unknown picture file extension (" + extension + ")");
    // The file loads into a new graphic before SetGraphic, so an exception keeps the current
    // graphic.
    std::unique_ptr<TGraphic> graphic = reader->create();
    graphic->LoadFromFile(path);
    SetGraphic(std::move(graphic));
}

// ---- TImage ----

TImage::TImage(TComponent* owner) : TControl(owner)
{
    SetBounds(0, 0, 105, 105);
    // Any change of the picture or of its graphic becomes a Picture change of the control.
    picture_.OnChange = [this] { Changed(Prop::Picture); };
}

TCanvas* TImage::Canvas()
{
    // The bitmap takes the control's size only when it is created; later resizing does not change
    // it.
    if (!picture_.Graphic()) picture_.SetGraphic(std::make_unique<TBitmap>(Width(), Height()));
    return picture_.Bitmap()->Canvas();
}

// ---- TShape ----

TShape::TShape(TComponent* owner) : TControl(owner)
{
    SetBounds(0, 0, 65, 65);
    // A change of fill or outline is reported like a change of shape.
    brush_.OnChange = [this] { Changed(Prop::Shape); };
    pen_.OnChange = [this] { Changed(Prop::Shape); };
}

void TShape::SetShape(TShapeType v)
{
    shape_ = v;
    Changed(Prop::Shape);
}

// ---- registration ----

namespace vcl {

void RegisterPictures()
{
    // TImage registers no streamed properties.
    RegisterClass({"TImage", "TControl", [](TComponent* o) { return new TImage(o); }, {}});
    RegisterClass(
        {"TShape", "TControl", [](TComponent* o) { return new TShape(o); },
         {{"Shape", EnumProp(&TShape::SetShape,
                             TEnumNames<TShapeType>{{"stRectangle", stRectangle}, {"stSquare", stSquare},
                                                    {"stRoundRect", stRoundRect}, {"stRoundSquare", stRoundSquare},
                                                    {"stEllipse", stEllipse}, {"stCircle", stCircle}})},
          {"Brush.Color", Setter<TShape>([](TShape& s, const TValue& v, TReader&) { s.Brush().SetColor(ValueToColor(v)); })},
          {"Brush.Style", Setter<TShape>([](TShape& s, const TValue& v, TReader& r) {
               s.Brush().SetStyle(ValueToEnum(v,
                                              TEnumNames<TBrushStyle>{{"bsSolid", bsSolid}, {"bsClear", bsClear},
                                                                      {"bsHorizontal", bsHorizontal},
                                                                      {"bsVertical", bsVertical},
                                                                      {"bsFDiagonal", bsFDiagonal},
                                                                      {"bsBDiagonal", bsBDiagonal},
                                                                      {"bsCross", bsCross},
                                                                      {"bsDiagCross", bsDiagCross}},
                                              r));
           })},
          {"Pen.Color", Setter<TShape>([](TShape& s, const TValue& v, TReader&) { s.Pen().SetColor(ValueToColor(v)); })},
          {"Pen.Width", Setter<TShape>([](TShape& s, const TValue& v, TReader&) { s.Pen().SetWidth(ValueToInt(v)); })}}});
}

}  // namespace vcl
