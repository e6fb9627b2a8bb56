/*
 * Runs the header reader, the still decoder and the frame decoder over the same bytes and compares
 * their answers. The still picture is the reference: the header must announce its size, and the
 * frames must match it in size and begin with it. Each entry may refuse the bytes, but only with a
 * described error of the codec's domain.
 */
#pragma once
// Image files from the network (sponsors, logos, shirts, animations): every
// decoding entry of the codec on the same bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Platform/UI/ImageCodec.hpp"
#include "fuzz/FuzzCheck.hpp"

namespace drovo::fuzz {

inline void checkImageCodecError(const fnd::Error& error) {
    check(error.domain() == std::string_view(ui::ImageCodec::errorDomain), "a codec error is of the codec's domain");
    check(!error.localizedDescription().empty(), "a codec error says what is wrong");
}

// Four bytes a pixel with no row padding: 3 by 2 needs exactly 24. Casting before multiplying
// keeps the product in size_t.
inline bool wellFormedBitmap(const ui::Bitmap& b) {
    return !b.empty() && b.pixels.size() == static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height) * 4;
}

inline void fuzzImage(const std::uint8_t* data, std::size_t size) {
    const fnd::Data bytes(data, data + size);
    auto dimensions = ui::ImageCodec::dimensions(bytes);
    if (dimensions.isFailure()) checkImageCodecError(dimensions.error());

    auto first = ui::ImageCodec::decode(bytes);
    if (first.isFailure()) {
        checkImageCodecError(first.error());
    } else {
        const ui::Bitmap& b = first.value();
        check(wellFormedBitmap(b), "a decoded picture has its pixels");
        // Callers refuse oversized pictures from the header alone.
        check(dimensions.isSuccess() && dimensions.value() == (ui::ImageDimensions{b.width, b.height}),
              "the header announces the decoded size");
    }

    // Frames may fail where the still picture decoded, but not the reverse: the loop below
    // requires first to have succeeded.
    auto frames = ui::ImageCodec::decodeFrames(bytes);
    if (frames.isFailure()) {
        checkImageCodecError(frames.error());
        return;
    }
    const auto& all = frames.value();
    check(!all.frames.empty() && all.frames.size() == all.delays.size(), "every frame has a delay");
    for (const auto& frame : all.frames)
        check(wellFormedBitmap(frame) && first.isSuccess() && frame.width == first.value().width &&
                  frame.height == first.value().height,
              "every frame has the picture's size");
    // With a failure handler set, check returns, so a failed first can reach this line and its
    // value must not be read.
    if (first.isSuccess()) check(all.frames.front() == first.value(), "the first frame is the still picture");
}

} // namespace drovo::fuzz
