/*
 * Parses the input as one clip and holds the ranges the parser reports against the input's own
 * size; bytes the parser rejects end the run without a check.
 */
#pragma once
// Overlay clip files from the ad servers' media hosts: header, frame and audio
// chunks, and call-to-action areas.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "Sellovrin/SellovrinParser.hpp"
#include "fuzz/FuzzCheck.hpp"

namespace drovo::fuzz {

inline void fuzzClip(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    sellovrin::SellovrinClipData clip;
    std::vector<sellovrin::SellovrinByteRange> frames;
    if (!sellovrin::SellovrinParser::parseBytes(bytes, "clip", clip, frames)) return;
    check(clip.fps > 0 && clip.frameWidth > 0 && clip.frameHeight > 0, "a clip that parses can play");
    check(static_cast<std::int64_t>(frames.size()) == clip.numberOfFrames, "the header announces the frames");
    // A range may end exactly at the file's end: in 100 bytes, location 90 with length 10 passes
    // and length 11 fails.
    for (const auto& frame : frames)
        check(frame.length > 0 && frame.location + frame.length <= size, "a frame lies inside the file");
    // A range requires hasAudio, but hasAudio alone requires no range.
    if (clip.audioFileRange)
        check(clip.hasAudio && clip.audioFileRange->location + clip.audioFileRange->length <= size,
              "the audio lies inside the file");
}

} // namespace drovo::fuzz
