#pragma once
// What a clip's header says of it, with the clip's cache file name, its
// accepted call-to-action areas and where its audio payload lies.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Sellovrin/SellovrinCallToAction.hpp"

namespace sellovrin {

struct SellovrinByteRange {
    std::uint64_t location = 0;
    std::uint64_t length = 0;
    bool operator==(const SellovrinByteRange&) const = default;
};

struct SellovrinClipData {
    std::optional<std::string> version;
    std::string mediaFileName;
    std::int64_t frameWidth = 0;
    std::int64_t frameHeight = 0;
    std::int64_t numberOfFrames = 0;
    std::optional<std::string> orientation;
    std::int64_t fps = 0;
    bool hasAudio = false;
    double duration = 0;
    std::optional<std::string> boundaryFrame;
    std::optional<std::string> boundaryAudio;
    // Unset when no entry was accepted.
    std::optional<std::vector<std::shared_ptr<SellovrinCallToAction>>> callToAction;
    std::optional<SellovrinByteRange> audioFileRange;
};

} // namespace sellovrin
