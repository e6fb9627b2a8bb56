/*
 * Carries one step of the composer's flow, with the recording's address when a recording ends.
 */
#pragma once
#include <optional>

#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct ChatAudioMessageComposerAction {
    enum class Kind { doneRecording, deleteFile, send };
    Kind kind = Kind::send;
    std::optional<fnd::URL> fileUrl; // doneRecording
};

} // namespace drovo
