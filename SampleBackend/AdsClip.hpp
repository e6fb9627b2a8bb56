#pragma once
// The demo's overlay clip in the overlay player's container: a Base64 JSON
// header, then frame chunks (small PNGs) and one audio chunk (a WAVE tone),
// each behind its marker and its length. The clip is a portrait picture the
// width of a phone's screen once scaled: transparent but for a card at the
// bottom whose colour changes every second and a bar that grows with every
// frame, so a picture of the screen tells which second is playing.
#include <cstdint>
#include <optional>
#include <string>

namespace drovo::sample {

struct AdsClip {
    static constexpr int frameWidth = 30;
    static constexpr int frameHeight = 65;
    static constexpr int fps = 5;
    static constexpr int seconds = 4;
    static constexpr int frames = fps * seconds;
    static constexpr const char* frameMarker = "--drovo-frame--";
    static constexpr const char* audioMarker = "--drovo-audio--";
    // The card, in frame pixels (right and bottom excluded).
    static constexpr int cardLeft = 2, cardTop = 36, cardRight = 28, cardBottom = 52;

    // The card's colour (0xRRGGBB) during the second (0-based) of the clip.
    static std::uint32_t cardColour(int second);

    // One frame (1-based) as a PNG file.
    static std::string framePng(int frame);
    // The clip file, made once.
    static const std::string& bytes();
    // Its MD5 digest, 32 lower-case hexadecimal digits.
    static const std::string& md5();
};

// Digest and encoding helpers the ad and quiz services share.
std::string md5Hex(const std::string& bytes);
std::string base64(const std::string& bytes);
// None when the text is no standard Base64.
std::optional<std::string> fromBase64(const std::string& text);

} // namespace drovo::sample
