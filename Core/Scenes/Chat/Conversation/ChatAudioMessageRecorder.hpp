/*
 * Groups the shared audio session, one audio recorder and the file it writes, with the fixed
 * encoding settings. It serves a single recording.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Services/Chat/ChatAudioDevices.hpp"

namespace drovo {

class CORE_EXPORT ChatAudioMessageRecorder {
public:
    static constexpr std::int64_t formatID = 1633772320; // 'aac '
    static constexpr std::int64_t sampleRate = 12000;
    static constexpr std::int64_t numberOfChannels = 1;
    static constexpr std::int64_t encoderAudioQuality = 64;

    ChatAudioMessageRecorder();
    // Seconds recorded; 0 once the audio recorder is gone.
    double currentTime() const;

    services::ChatAudioSession& recordingSession;
    // Released by updateRecording after the stop; fileUrl stays valid for the sender.
    std::shared_ptr<services::ChatAudioRecorder> recorder;
    const fnd::URL fileUrl;
};

} // namespace drovo
