/*
 * Turns PNG, JPEG and GIF bytes into RGBA bitmaps, and bitmaps into PNG or JPEG bytes, through
 * libpng, libjpeg and giflib. The leading bytes choose the format; a decode then takes a copy of
 * the process-wide limits, and the format's decoder checks the size in the header against them
 * before it allocates the bitmap. Failures are returned as errors in the result, but libjpeg, and
 * libpng when writing, report theirs by a jump back into the calling function, which has to clean
 * up there. GIF frames are composed in file order on one canvas, so each depends on those before
 * it.
 */
#include "Platform/UI/ImageCodec.hpp"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>
#include <string>

#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>

namespace ui {

namespace {

fnd::Error codecError(long code, const std::string& message) {
    return fnd::Error(ImageCodec::errorDomain, code, {{fnd::Error::localizedDescriptionKey, fnd::Value(message)}});
}

std::mutex& codecLimitsMutex() {
    static std::mutex mutex;
    return mutex;
}

// Callers must hold codecLimitsMutex() while they use the reference.
ImageDecodeLimits& codecLimitsSlot() {
    static ImageDecodeLimits limits;
    return limits;
}

// Returns a copy, so a decode keeps the limits it began with even if setLimits() runs meanwhile.
ImageDecodeLimits currentCodecLimits() {
    std::lock_guard lock(codecLimitsMutex());
    return codecLimitsSlot();
}

// Whether a picture of this size may be decoded as one frame.
bool codecFrameFits(std::int64_t width, std::int64_t height, const ImageDecodeLimits& limits) {
    // The sides are tested first, so the product is formed only for sides within their limit. Both
    // tests are needed: a long, thin picture may pass by area and still be too long.
    return width > 0 && height > 0 && width <= limits.maxPixelsPerSide && height <= limits.maxPixelsPerSide &&
           width * height <= limits.maxPixelsPerFrame;
}

std::string codecSizeMessage(const char* format, std::int64_t width, std::int64_t height) {
    return std::string(format) + " size " + std::to_string(width) + " x " + std::to_string(height) + " is out of range";
}

fnd::Result<Bitmap> decodePNG(const fnd::Data& bytes, const ImageDecodeLimits& limits) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return codecError(ImageCodec::corruptData, std::string("PNG data could not be read: ") + image.message);
    // Whatever the file holds (palette, grey, no alpha), libpng converts it to four bytes per
    // pixel, the layout the bitmap's buffer is sized for.
    image.format = PNG_FORMAT_RGBA;
    if (!codecFrameFits(image.width, image.height, limits)) {
        // The reading state opened above is normally released by png_image_finish_read, which this
        // path does not reach.
        png_image_free(&image);
        return codecError(ImageCodec::corruptData, codecSizeMessage("PNG", image.width, image.height));
    }
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    // A row stride of 0 means rows packed without gaps, as the bitmap stores them.
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
        std::string message = image.message;
        png_image_free(&image);
        return codecError(ImageCodec::corruptData, "PNG data is corrupt: " + message);
    }
    return bitmap;
}

// The manager must stay the first member: libjpeg hands back a pointer to it, and jpegFail casts
// that to the whole struct to reach the jump buffer and the message.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that its error_exit does not return. The text is formatted before the jump,
// while the libjpeg object is still intact, and the setjmp branch then destroys that object.
void jpegFail(j_common_ptr info) {
    auto* error = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->jump, 1);
}

// Warnings and trace messages are dropped, so data that libjpeg merely warns about still decodes.
void jpegQuiet(j_common_ptr, int) {}

// What libjpeg may claim for a frame within the budget: a progressive or
// multi-scan file keeps every coefficient of the image (two bytes each, at
// most three components, each at most the image's size rounded up to whole
// blocks), plus its working buffers. Past that it fails instead of allocating.
long jpegMemoryLimit(const ImageDecodeLimits& limits) {
    // For a limit of 10,000,000 pixels this is 80,000,000 + 33,554,432 = 113,554,432 bytes. The
    // cap below matters where long has 32 bits.
    std::int64_t bytes = limits.maxPixelsPerFrame * 8 + 32 * 1024 * 1024;
    return static_cast<long>(std::min<std::int64_t>(bytes, std::numeric_limits<long>::max()));
}

// Kept free of objects with destructors: longjmp may leave it.
bool decodeJPEGInto(const fnd::Data& bytes, Bitmap& bitmap, JpegError& error, const ImageDecodeLimits& limits) {
    jpeg_decompress_struct info;
    // The error handlers and the jump target must be in place before jpeg_create_decompress, which
    // can already fail through them.
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegFail;
    error.manager.emit_message = jpegQuiet;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Before jpeg_start_decompress: a progressive file claims its whole
    // coefficient buffer there.
    if (!codecFrameFits(info.image_width, info.image_height, limits)) {
        // No libjpeg error has occurred here, so the message is written by hand into the place
        // where the caller looks for it.
        std::snprintf(error.message, sizeof error.message, "JPEG size %u x %u is out of range", info.image_width,
                      info.image_height);
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.mem->max_memory_to_use = jpegMemoryLimit(limits);
    // Must be set between reading the header, which picks defaults, and starting the
    // decompression. The file has no alpha, and libjpeg fills that byte with 255.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    // The output size is settled by jpeg_start_decompress, so the buffer is sized after it. The
    // bitmap belongs to the caller, so a later jump out of the loop does not skip its destructor.
    bitmap.width = static_cast<int>(info.output_width);
    bitmap.height = static_cast<int>(info.output_height);
    bitmap.pixels.assign(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height) * 4, 0);
    while (info.output_scanline < info.output_height) {
        // Rows are decoded straight into the bitmap; jpeg_read_scanlines advances output_scanline,
        // which ends the loop.
        JSAMPROW row = bitmap.at(0, static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// Kept free of objects with destructors: longjmp may leave it.
bool readJPEGHeader(const fnd::Data& bytes, ImageDimensions& size, JpegError& error) {
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegFail;
    error.manager.emit_message = jpegQuiet;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    // Stops after the header: no pixel is decoded, and no size limit is applied.
    jpeg_read_header(&info, TRUE);
    size.width = static_cast<long>(info.image_width);
    size.height = static_cast<long>(info.image_height);
    jpeg_destroy_decompress(&info);
    return true;
}

fnd::Result<Bitmap> decodeJPEG(const fnd::Data& bytes, const ImageDecodeLimits& limits) {
    Bitmap bitmap;
    // Zeroed, so the message is an empty string until a failure writes one.
    JpegError error{};
    if (!decodeJPEGInto(bytes, bitmap, error, limits))
        return codecError(ImageCodec::corruptData, std::string("JPEG data is corrupt: ") + error.message);
    return bitmap;
}

// The read position in bytes it does not own; both the bytes and this struct must outlive the GIF
// handle that reads through them.
struct GifSource {
    const fnd::Data* bytes;
    std::size_t offset = 0;
};

// giflib's read callback. Near the end it returns what is left, which giflib takes as a failed
// read: with 10 bytes, offset 8 and a request for 5, it copies 2 and returns 2.
int gifRead(GifFileType* gif, GifByteType* out, int length) {
    auto* source = static_cast<GifSource*>(gif->UserData);
    std::size_t left = source->bytes->size() - source->offset;
    std::size_t n = std::min(left, static_cast<std::size_t>(std::max(length, 0)));
    std::memcpy(out, source->bytes->data() + source->offset, n);
    source->offset += n;
    return static_cast<int>(n);
}

// giflib has no text for some of its failures (and none for "no error").
std::string gifErrorText(int code) {
    const char* text = GifErrorString(code);
    return text ? std::string(text) : "error " + std::to_string(code);
}

fnd::Error gifCorrupt(const std::string& message) {
    return codecError(ImageCodec::corruptData, "GIF data is corrupt: " + message);
}

using GifHandle = std::unique_ptr<GifFileType, void (*)(GifFileType*)>;

// Adapts DGifCloseFile to the one-argument deleter of GifHandle; a failure to close is ignored.
void closeGif(GifFileType* gif) {
    int status = 0;
    DGifCloseFile(gif, &status);
}

// The handle keeps the address of the source, so callers declare the source first, which makes it
// the last to be destroyed.
fnd::Result<GifHandle> openGif(GifSource& source) {
    int status = 0;
    GifFileType* gif = DGifOpen(&source, gifRead, &status);
    if (!gif) return codecError(ImageCodec::corruptData, "GIF data could not be opened: " + gifErrorText(status));
    return GifHandle(gif, closeGif);
}

// One frame's rectangle clipped to the canvas.
struct GifArea {
    int left = 0, top = 0, right = 0, bottom = 0;
};

GifArea gifClippedArea(const GifImageDesc& d, int width, int height) {
    GifArea a;
    // The near edge is the lower bound for the far one, so a size is never negative. On a canvas
    // 100 wide, a frame at 90 of width 20 gives 90 to 100; one at 120 gives 100 to 100, which is
    // empty.
    a.left = std::clamp(d.Left, 0, width);
    a.top = std::clamp(d.Top, 0, height);
    a.right = std::clamp(d.Left + d.Width, a.left, width);
    a.bottom = std::clamp(d.Top + d.Height, a.top, height);
    return a;
}

// Reads the frame's rows (in interlaced order when it is interlaced) and
// paints its opaque pixels onto the canvas.
bool gifPaintFrame(GifFileType* gif, Bitmap& canvas, const ColorMapObject& map, int transparent) {
    const GifImageDesc& d = gif->Image;
    std::vector<GifPixelType> line(static_cast<std::size_t>(d.Width));
    auto paintRow = [&](int y) {
        int cy = d.Top + y;
        // A row off the canvas has still been read by the caller, because the compressed rows can
        // only be decoded in sequence.
        if (cy < 0 || cy >= canvas.height) return;
        for (int x = 0; x < d.Width; ++x) {
            int cx = d.Left + x;
            if (cx < 0 || cx >= canvas.width) continue;
            int index = line[static_cast<std::size_t>(x)];
            // Pixels that are transparent, or whose index the colour table lacks, leave what
            // earlier frames painted. A frame without a transparent colour passes -1 here, which
            // no index equals.
            if (index == transparent || index >= map.ColorCount) continue;
            auto* p = canvas.at(cx, cy);
            p[0] = map.Colors[index].Red;
            p[1] = map.Colors[index].Green;
            p[2] = map.Colors[index].Blue;
            p[3] = 255;
        }
    };
    if (d.Interlace) {
        // With a height of 10 the rows arrive as 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9, each
        // once.
        static constexpr int passStart[] = {0, 4, 2, 1}, passStep[] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass) {
            for (int y = passStart[pass]; y < d.Height; y += passStep[pass]) {
                if (DGifGetLine(gif, line.data(), d.Width) == GIF_ERROR) return false;
                paintRow(y);
            }
        }
    } else {
        for (int y = 0; y < d.Height; ++y) {
            if (DGifGetLine(gif, line.data(), d.Width) == GIF_ERROR) return false;
            paintRow(y);
        }
    }
    return true;
}

// A frame not shown (after the first, when only the first is asked for):
// its compressed blocks are read past without decoding them.
bool gifSkipFrame(GifFileType* gif) {
    int codeSize = 0;
    GifByteType* block = nullptr;
    if (DGifGetCode(gif, &codeSize, &block) == GIF_ERROR) return false;
    // giflib sets the block to null at the end of the frame's data; stopping earlier would leave
    // the next record read from the middle of this one.
    while (block)
        if (DGifGetCodeNext(gif, &block) == GIF_ERROR) return false;
    return true;
}

// Frames are composed on one canvas, as a viewer shows them; only a frame
// disposed to "previous" keeps a copy of what its rectangle covered.
fnd::Result<AnimatedFrames> decodeGIF(const fnd::Data& bytes, bool firstOnly, const ImageDecodeLimits& limits) {
    GifSource source{&bytes};
    auto opened = openGif(source);
    if (opened.isFailure()) return opened.error();
    GifFileType* gif = opened.value().get();
    int width = gif->SWidth, height = gif->SHeight;
    if (!codecFrameFits(width, height, limits))
        return codecError(ImageCodec::corruptData, codecSizeMessage("GIF", width, height));
    const std::int64_t screenPixels = static_cast<std::int64_t>(width) * height;

    // Frames and delays grow together, one of each per painted frame. Delays are in seconds: a
    // DelayTime of 5 gives 0.05, while 0 and 1 both give 0.1.
    AnimatedFrames result;
    Bitmap canvas(width, height);
    std::int64_t spent = 0;
    // The state of a frame that has no graphics control block of its own. It is put back after
    // each frame, since such a block applies just to the next one.
    const GraphicsControlBlock noControl{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    GraphicsControlBlock control = noControl;
    std::vector<std::uint8_t> covered; // the rectangle under a frame disposed to "previous"
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &type) == GIF_ERROR) return gifCorrupt(gifErrorText(gif->Error));
        if (type == TERMINATE_RECORD_TYPE) break;
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return gifCorrupt(gifErrorText(gif->Error));
            // The first byte of a giflib block is its length and the data follows it, hence block
            // + 1.
            if (code == GRAPHICS_EXT_FUNC_CODE && block && DGifExtensionToGCB(block[0], block + 1, &control) == GIF_ERROR)
                return gifCorrupt("bad graphics control block");
            // Every remaining block of the extension must be read, whatever its kind, to reach the
            // next record.
            while (block)
                if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return gifCorrupt(gifErrorText(gif->Error));
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE) return gifCorrupt("unexpected record");
        if (DGifGetImageDesc(gif) == GIF_ERROR) return gifCorrupt(gifErrorText(gif->Error));
        if (firstOnly && !result.frames.empty()) {
            // Later frames are checked for their structure only.
            if (!gifSkipFrame(gif)) return gifCorrupt(gifErrorText(gif->Error));
            control = noControl;
            continue;
        }
        const GifImageDesc& d = gif->Image;
        // Checked apart from the canvas, since a frame may be larger than it; this also bounds the
        // row buffer in gifPaintFrame and rejects frames with a zero side.
        if (!codecFrameFits(d.Width, d.Height, limits))
            return gifCorrupt("frame size " + std::to_string(d.Width) + " x " + std::to_string(d.Height) + " is out of range");
        // Every kept frame is a whole canvas, so a small frame is charged as one: ten 10 x 10
        // frames on a 100 x 100 canvas cost 100,000 pixels, not 1,000.
        spent += std::max(screenPixels, static_cast<std::int64_t>(d.Width) * d.Height);
        if (!firstOnly && spent > limits.maxPixelsPerAnimation)
            return gifCorrupt("the animation's frames are more than " + std::to_string(limits.maxPixelsPerAnimation) + " pixels");
        // A frame's own colour table takes precedence over the one shared by the file.
        const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
        if (!map) return gifCorrupt("a frame has no colour table");

        // A frame may lie partly or wholly outside the screen.
        GifArea area = gifClippedArea(d, width, height);
        const std::size_t rowBytes = static_cast<std::size_t>(area.right - area.left) * 4;
        // An empty area may start at the canvas's right or bottom edge, where there is no pixel to
        // address, so the copying and clearing below are skipped for it.
        const bool onScreen = rowBytes > 0 && area.bottom > area.top;
        bool restore = control.DisposalMode == DISPOSE_PREVIOUS && !firstOnly && onScreen;
        // The pixels must be saved before the frame is painted over them.
        if (restore) {
            covered.resize(rowBytes * static_cast<std::size_t>(area.bottom - area.top));
            for (int y = area.top; y < area.bottom; ++y)
                std::memcpy(covered.data() + rowBytes * static_cast<std::size_t>(y - area.top), canvas.at(area.left, y),
                            rowBytes);
        }
        if (!gifPaintFrame(gif, canvas, *map, control.TransparentColor)) return gifCorrupt(gifErrorText(gif->Error));
        // Viewers show frames without a delay at a tenth of a second.
        result.delays.push_back(control.DelayTime > 1 ? control.DelayTime / 100.0 : 0.1);
        // The canvas can be moved away, as later frames are not painted. The loop still runs to
        // the terminator, so a broken record after the first frame fails the decode.
        if (firstOnly) {
            result.frames.push_back(std::move(canvas));
            control = noControl;
            continue;
        }
        // A copy is stored before disposal, because disposal prepares the canvas for the next
        // frame and must not alter this one.
        result.frames.push_back(canvas);
        // The rectangle is cleared to transparent, not to the background colour the file names.
        if (control.DisposalMode == DISPOSE_BACKGROUND && onScreen) {
            for (int y = area.top; y < area.bottom; ++y) std::memset(canvas.at(area.left, y), 0, rowBytes);
        } else if (restore) {
            for (int y = area.top; y < area.bottom; ++y)
                std::memcpy(canvas.at(area.left, y), covered.data() + rowBytes * static_cast<std::size_t>(y - area.top),
                            rowBytes);
        }
        control = noControl;
    }
    if (result.frames.empty()) return gifCorrupt("no image");
    return result;
}

// libpng's write callback: it appends to the data object given to png_set_write_fn, as libpng may
// reuse its own buffer after the call.
void pngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<fnd::Data*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

} // namespace

ImageDecodeLimits ImageCodec::limits() { return currentCodecLimits(); }

// Applies to decodes that start afterwards; one already running has its own copy.
void ImageCodec::setLimits(const ImageDecodeLimits& limits) {
    std::lock_guard lock(codecLimitsMutex());
    codecLimitsSlot() = limits;
}

// Each length is tested before the bytes are compared, so short or empty data gives no format. A
// match says nothing about whether the rest can be decoded.
std::optional<ImageFormat> ImageCodec::sniff(const fnd::Data& b) {
    if (b.size() >= 8 && std::memcmp(b.data(), "\x89PNG\r\n\x1a\n", 8) == 0) return ImageFormat::png;
    if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return ImageFormat::jpeg;
    if (b.size() >= 6 && (std::memcmp(b.data(), "GIF87a", 6) == 0 || std::memcmp(b.data(), "GIF89a", 6) == 0))
        return ImageFormat::gif;
    return std::nullopt;
}

// Reads headers without applying the decode limits, so it can report a size that decode() then
// refuses.
fnd::Result<ImageDimensions> ImageCodec::dimensions(const fnd::Data& bytes) {
    auto format = sniff(bytes);
    if (!format) return codecError(unknownFormat, "the data is not a PNG, JPEG or GIF image");
    switch (*format) {
    case ImageFormat::png: {
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
            return codecError(corruptData, std::string("PNG data could not be read: ") + image.message);
        ImageDimensions size{static_cast<long>(image.width), static_cast<long>(image.height)};
        // No pixels are read here, so the reading state has to be released by hand.
        png_image_free(&image);
        return size;
    }
    case ImageFormat::jpeg: {
        ImageDimensions size;
        JpegError error{};
        if (!readJPEGHeader(bytes, size, error))
            return codecError(corruptData, std::string("JPEG header is corrupt: ") + error.message);
        return size;
    }
    case ImageFormat::gif: {
        GifSource source{&bytes};
        auto gif = openGif(source);
        if (gif.isFailure()) return gif.error();
        // The size of the GIF's logical screen, which is also the canvas size decode() uses, not
        // that of its first frame.
        return ImageDimensions{gif.value()->SWidth, gif.value()->SHeight};
    }
    }
    return codecError(unknownFormat, "unknown image format");
}

fnd::Result<Bitmap> ImageCodec::decode(const fnd::Data& bytes) {
    auto format = sniff(bytes);
    if (!format) return codecError(unknownFormat, "the data is not a PNG, JPEG or GIF image");
    switch (*format) {
    case ImageFormat::png: return decodePNG(bytes, currentCodecLimits());
    case ImageFormat::jpeg: return decodeJPEG(bytes, currentCodecLimits());
    case ImageFormat::gif: {
        auto frames = decodeGIF(bytes, true, currentCodecLimits());
        if (frames.isFailure()) return frames.error();
        // front() is valid because decodeGIF returns an error rather than an empty list of frames.
        return std::move(frames.value().frames.front());
    }
    }
    return codecError(unknownFormat, "unknown image format");
}

// A scale of zero or less is taken as 1 by Image::withBitmap.
fnd::Result<ImagePtr> ImageCodec::image(const fnd::Data& bytes, double scale) {
    auto bitmap = decode(bytes);
    if (bitmap.isFailure()) return bitmap.error();
    return Image::withBitmap(std::make_shared<const Bitmap>(std::move(bitmap).value()), scale);
}

fnd::Result<AnimatedFrames> ImageCodec::decodeFrames(const fnd::Data& bytes) {
    auto format = sniff(bytes);
    // Data of unknown format does not match here either and gets its error from decode(). A PNG or
    // JPEG becomes a single frame with a delay of 0.
    if (format == ImageFormat::gif) return decodeGIF(bytes, false, currentCodecLimits());
    auto single = decode(bytes);
    if (single.isFailure()) return single.error();
    AnimatedFrames result;
    result.frames.push_back(std::move(single).value());
    result.delays.push_back(0);
    return result;
}

fnd::Result<fnd::Data> ImageCodec::encodePNG(const Bitmap& bitmap) {
    // The buffer must hold exactly four bytes per pixel, because libpng reads whole rows from it
    // without knowing where it ends.
    if (bitmap.empty() ||
        bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height) * 4)
        return codecError(encodingFailed, "cannot encode an empty or malformed bitmap");
    fnd::Data out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return codecError(encodingFailed, "PNG encoder unavailable");
    png_infop info = png_create_info_struct(png);
    // setjmp returns 0 at first; a libpng error in any call below comes back here with another
    // value and takes the cleanup branch. It has to be set before the first call that writes.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return codecError(encodingFailed, "PNG encoding failed");
    }
    png_set_write_fn(png, &out, pngWrite, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(bitmap.width), static_cast<png_uint_32>(bitmap.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < bitmap.height; ++y) png_write_row(png, const_cast<png_bytep>(bitmap.at(0, y)));
    // Writes the closing part of the file, so the output is complete only after this.
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

fnd::Result<fnd::Data> ImageCodec::encodeJPEG(const Bitmap& bitmap, int quality) {
    if (bitmap.empty()) return codecError(encodingFailed, "cannot encode an empty bitmap");
    jpeg_compress_struct info;
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegFail;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return codecError(encodingFailed, std::string("JPEG encoding failed: ") + error.message);
    }
    jpeg_create_compress(&info);
    // With a null buffer and size 0, libjpeg allocates the memory and enlarges it as needed;
    // releasing it is left to this function.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(bitmap.width);
    info.image_height = static_cast<JDIMENSION>(bitmap.height);
    info.input_components = 4;
    // Must be set before jpeg_set_defaults, which derives the file's colour space from it. JPEG
    // stores no alpha, so the fourth byte of each pixel is ignored and colours are not blended
    // with a background.
    info.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    // A quality of 0 becomes 1 and 150 becomes 100. TRUE keeps the quantisation tables within the
    // range baseline decoders accept.
    jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(bitmap.at(0, static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Flushes the last bytes and sets the final buffer and size, so the copy below must come after
    // it, and must be made before the buffer is freed.
    jpeg_finish_compress(&info);
    fnd::Data out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

} // namespace ui
