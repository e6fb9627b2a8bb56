#include "Platform/UI/ImageCodec.hpp"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>

namespace ui {

namespace {

fnd::Error codecError(long code, const std::string& message) {
    return fnd::Error(ImageCodec::errorDomain, code, {{fnd::Error::localizedDescriptionKey, fnd::Value(message)}});
}

fnd::Result<Bitmap> decodePNG(const fnd::Data& bytes) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return codecError(ImageCodec::corruptData, std::string("PNG data could not be read: ") + image.message);
    image.format = PNG_FORMAT_RGBA;
    if (image.width == 0 || image.height == 0 || image.width > 16384 || image.height > 16384) {
        png_image_free(&image);
        return codecError(ImageCodec::corruptData, "PNG size is out of range");
    }
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
        std::string message = image.message;
        png_image_free(&image);
        return codecError(ImageCodec::corruptData, "PNG data is corrupt: " + message);
    }
    return bitmap;
}

struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void jpegFail(j_common_ptr info) {
    auto* error = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->jump, 1);
}

void jpegQuiet(j_common_ptr, int) {}

// Kept free of objects with destructors: longjmp may leave it.
bool decodeJPEGInto(const fnd::Data& bytes, Bitmap& bitmap, JpegError& error) {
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
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    if (info.output_width > 16384 || info.output_height > 16384) {
        std::snprintf(error.message, sizeof error.message, "JPEG size is out of range");
        jpeg_destroy_decompress(&info);
        return false;
    }
    bitmap.width = static_cast<int>(info.output_width);
    bitmap.height = static_cast<int>(info.output_height);
    bitmap.pixels.assign(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height) * 4, 0);
    while (info.output_scanline < info.output_height) {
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
    jpeg_read_header(&info, TRUE);
    size.width = static_cast<long>(info.image_width);
    size.height = static_cast<long>(info.image_height);
    jpeg_destroy_decompress(&info);
    return true;
}

fnd::Result<Bitmap> decodeJPEG(const fnd::Data& bytes) {
    Bitmap bitmap;
    JpegError error{};
    if (!decodeJPEGInto(bytes, bitmap, error))
        return codecError(ImageCodec::corruptData, std::string("JPEG data is corrupt: ") + error.message);
    return bitmap;
}

struct GifSource {
    const fnd::Data* bytes;
    std::size_t offset = 0;
};

int gifRead(GifFileType* gif, GifByteType* out, int length) {
    auto* source = static_cast<GifSource*>(gif->UserData);
    std::size_t left = source->bytes->size() - source->offset;
    std::size_t n = std::min(left, static_cast<std::size_t>(std::max(length, 0)));
    std::memcpy(out, source->bytes->data() + source->offset, n);
    source->offset += n;
    return static_cast<int>(n);
}

fnd::Result<AnimatedFrames> decodeGIF(const fnd::Data& bytes, bool firstOnly) {
    GifSource source{&bytes};
    int status = 0;
    GifFileType* gif = DGifOpen(&source, gifRead, &status);
    if (!gif) return codecError(ImageCodec::corruptData, std::string("GIF data could not be opened: ") + GifErrorString(status));
    std::unique_ptr<GifFileType, void (*)(GifFileType*)> guard(gif, [](GifFileType* g) {
        int e = 0;
        DGifCloseFile(g, &e);
    });
    if (DGifSlurp(gif) != GIF_OK || gif->ImageCount < 1)
        return codecError(ImageCodec::corruptData, std::string("GIF data is corrupt: ") + GifErrorString(gif->Error));
    int width = gif->SWidth, height = gif->SHeight;
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        return codecError(ImageCodec::corruptData, "GIF size is out of range");
    AnimatedFrames result;
    Bitmap canvas(width, height);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& frame = gif->SavedImages[i];
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
        DGifSavedExtensionToGCB(gif, i, &control);
        const ColorMapObject* map = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
        if (!map) return codecError(ImageCodec::corruptData, "GIF frame has no colour table");
        Bitmap before = canvas;
        const auto& d = frame.ImageDesc;
        for (int y = 0; y < d.Height; ++y) {
            for (int x = 0; x < d.Width; ++x) {
                int cx = d.Left + x, cy = d.Top + y;
                if (cx < 0 || cy < 0 || cx >= width || cy >= height) continue;
                int index = frame.RasterBits[static_cast<std::size_t>(y) * static_cast<std::size_t>(d.Width) + static_cast<std::size_t>(x)];
                if (index == control.TransparentColor || index >= map->ColorCount) continue;
                auto* p = canvas.at(cx, cy);
                p[0] = map->Colors[index].Red;
                p[1] = map->Colors[index].Green;
                p[2] = map->Colors[index].Blue;
                p[3] = 255;
            }
        }
        result.frames.push_back(canvas);
        // Viewers show frames without a delay at a tenth of a second.
        result.delays.push_back(control.DelayTime > 1 ? control.DelayTime / 100.0 : 0.1);
        if (firstOnly) break;
        if (control.DisposalMode == DISPOSE_BACKGROUND) {
            for (int y = std::max(0, d.Top); y < std::min(height, d.Top + d.Height); ++y)
                for (int x = std::max(0, d.Left); x < std::min(width, d.Left + d.Width); ++x) std::memset(canvas.at(x, y), 0, 4);
        } else if (control.DisposalMode == DISPOSE_PREVIOUS) {
            canvas = before;
        }
    }
    return result;
}

void pngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<fnd::Data*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

} // namespace

std::optional<ImageFormat> ImageCodec::sniff(const fnd::Data& b) {
    if (b.size() >= 8 && std::memcmp(b.data(), "\x89PNG\r\n\x1a\n", 8) == 0) return ImageFormat::png;
    if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return ImageFormat::jpeg;
    if (b.size() >= 6 && (std::memcmp(b.data(), "GIF87a", 6) == 0 || std::memcmp(b.data(), "GIF89a", 6) == 0)) return ImageFormat::gif;
    return std::nullopt;
}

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
        int status = 0;
        GifFileType* gif = DGifOpen(&source, gifRead, &status);
        if (!gif) return codecError(corruptData, std::string("GIF data could not be opened: ") + GifErrorString(status));
        ImageDimensions size{gif->SWidth, gif->SHeight};
        int closeStatus = 0;
        DGifCloseFile(gif, &closeStatus);
        return size;
    }
    }
    return codecError(unknownFormat, "unknown image format");
}

fnd::Result<Bitmap> ImageCodec::decode(const fnd::Data& bytes) {
    auto format = sniff(bytes);
    if (!format) return codecError(unknownFormat, "the data is not a PNG, JPEG or GIF image");
    switch (*format) {
    case ImageFormat::png: return decodePNG(bytes);
    case ImageFormat::jpeg: return decodeJPEG(bytes);
    case ImageFormat::gif: {
        auto frames = decodeGIF(bytes, true);
        if (frames.isFailure()) return frames.error();
        return std::move(frames.value().frames.front());
    }
    }
    return codecError(unknownFormat, "unknown image format");
}

fnd::Result<ImagePtr> ImageCodec::image(const fnd::Data& bytes, double scale) {
    auto bitmap = decode(bytes);
    if (bitmap.isFailure()) return bitmap.error();
    return Image::withBitmap(std::make_shared<const Bitmap>(std::move(bitmap).value()), scale);
}

fnd::Result<AnimatedFrames> ImageCodec::decodeFrames(const fnd::Data& bytes) {
    auto format = sniff(bytes);
    if (format == ImageFormat::gif) return decodeGIF(bytes, false);
    auto single = decode(bytes);
    if (single.isFailure()) return single.error();
    AnimatedFrames result;
    result.frames.push_back(std::move(single).value());
    result.delays.push_back(0);
    return result;
}

fnd::Result<fnd::Data> ImageCodec::encodePNG(const Bitmap& bitmap) {
    if (bitmap.empty() || bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height) * 4)
        return codecError(encodingFailed, "cannot encode an empty or malformed bitmap");
    fnd::Data out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return codecError(encodingFailed, "PNG encoder unavailable");
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return codecError(encodingFailed, "PNG encoding failed");
    }
    png_set_write_fn(png, &out, pngWrite, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(bitmap.width), static_cast<png_uint_32>(bitmap.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < bitmap.height; ++y) png_write_row(png, const_cast<png_bytep>(bitmap.at(0, y)));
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
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(bitmap.width);
    info.image_height = static_cast<JDIMENSION>(bitmap.height);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(bitmap.at(0, static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    fnd::Data out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

} // namespace ui
