/*
 * Drives one recording and reports it in two ways: state moves the recorder view, and actionRelay
 * tells the composer that a file is ready. updateRecording starts and stops the recorder, while
 * recordingTime polls it for the label.
 */
#pragma once
#include <memory>
#include <string>

#include "Core/Scenes/Chat/Conversation/ChatAudioMessageComposerAction.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioMessageRecorder.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class CORE_EXPORT ChatAudioMessageRecorderViewModel : public std::enable_shared_from_this<ChatAudioMessageRecorderViewModel> {
public:
    // Moves forward only, from idle through recording to finishedRecording; another recording
    // needs a new model.
    enum class State { idle, recording, finishedRecording };
    static constexpr const char* logFile = "ChatAudioMessageRecorderViewModel";

    explicit ChatAudioMessageRecorderViewModel(rx::PublishRelay<ChatAudioMessageComposerAction> actionRelay);
    void updateRecording(bool isFinished);
    // "mm:ss" of the elapsed seconds.
    static std::string recordingTimeText(double seconds);
    // The elapsed time's text, polled every half second on the main queue.
    rx::Observable<std::string> recordingTime() const;

    // Changed on the main queue, shortly after updateRecording returns.
    rx::BehaviorRelay<State> state{State::idle};
    rx::PublishRelay<ChatAudioMessageComposerAction> actionRelay;
    std::shared_ptr<ChatAudioMessageRecorder> recorder;
};

} // namespace drovo
