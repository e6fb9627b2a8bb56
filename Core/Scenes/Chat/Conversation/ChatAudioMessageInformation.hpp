/*
 * Pairs a clip's bytes with its length for sending.
 */
#pragma once
#include <cstdint>

#include "Platform/Foundation/Data.hpp"

namespace drovo {

struct ChatAudioMessageInformation {
    fnd::Data data;
    // Whole milliseconds.
    std::int64_t mediaDuration = 0;
};

} // namespace drovo
