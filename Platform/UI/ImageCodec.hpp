#pragma once
// Image files to pixels and back: PNG, JPEG and GIF decoding (the format is
// recognised from the bytes), PNG encoding. Failures are errors of the
// "UI.ImageCodec" domain: 1 unknown format, 2 corrupt or truncated data
// (an image over the decoding budget among them), 3 encoding failed.
#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Image.hpp"

namespace ui {

enum class ImageFormat { png, jpeg, gif };

// Pixel size of an image file as its header announces it.
struct ImageDimensions {
    long width = 0, height = 0;
    bool operator==(const ImageDimensions&) const = default;
};

// What decoding one image may cost, checked against its header (and each
// GIF frame's descriptor) before any pixel memory is claimed, so a small
// hostile file cannot make the process allocate gigabytes. The defaults fit
// the largest pictures the application shows.
struct ImageDecodeLimits {
    long maxPixelsPerSide = 16384;
    std::int64_t maxPixelsPerFrame = 4096 * 4096;
    // All frames of an animation together: each frame is a full picture of
    // the logical screen (or its own rectangle, when that is larger).
    std::int64_t maxPixelsPerAnimation = 64 * 1024 * 1024;
    bool operator==(const ImageDecodeLimits&) const = default;
};

// The frames of an animated image with each frame's delay in seconds.
struct AnimatedFrames {
    std::vector<Bitmap> frames;
    std::vector<double> delays;
    double duration() const {
        double d = 0;
        for (double x : delays) d += x;
        return d;
    }
};

class UI_EXPORT ImageCodec {
public:
    static constexpr const char* errorDomain = "UI.ImageCodec";
    static constexpr long unknownFormat = 1, corruptData = 2, encodingFailed = 3;

    // The budget every decoding in the process follows; safe from any thread.
    static ImageDecodeLimits limits();
    static void setLimits(const ImageDecodeLimits& limits);

    static std::optional<ImageFormat> sniff(const fnd::Data& bytes);
    // Reads only the header (a GIF's logical screen), never the pixels, so a
    // caller can refuse an image too large to decode before allocating it.
    static fnd::Result<ImageDimensions> dimensions(const fnd::Data& bytes);
    // The first frame of a GIF.
    static fnd::Result<Bitmap> decode(const fnd::Data& bytes);
    // An image of the pixels at the given scale (points = pixels / scale).
    static fnd::Result<ImagePtr> image(const fnd::Data& bytes, double scale = 1);
    // Every frame of a GIF, composed as a viewer shows them.
    static fnd::Result<AnimatedFrames> decodeFrames(const fnd::Data& bytes);
    static fnd::Result<fnd::Data> encodePNG(const Bitmap& bitmap);
    static fnd::Result<fnd::Data> encodeJPEG(const Bitmap& bitmap, int quality = 90);
};

} // namespace ui
