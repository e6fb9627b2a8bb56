/*
 * Holds the composer's state and decides what happens to a finished clip. Actions from both faces
 * arrive through actionRelay, handle stores, sends or removes the file, and the new state tells
 * the view which face to show. Build it with make, which connects the relay to handle; the
 * constructor alone leaves actions unanswered.
 */
#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "Core/Scenes/Chat/Conversation/ChatAudioMessageCellPlayerViewModel.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioMessageComposerAction.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioMessageInformation.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class CORE_EXPORT ChatAudioMessageComposerViewModel : public std::enable_shared_from_this<ChatAudioMessageComposerViewModel> {
public:
    enum class State { recording, sending };
    using Action = ChatAudioMessageComposerAction;
    using OnSend = std::function<void(const ChatAudioMessageInformation& information)>;

    static std::shared_ptr<ChatAudioMessageComposerViewModel> make(OnSend onSend);
    explicit ChatAudioMessageComposerViewModel(OnSend onSend);
    void handle(const Action& action);
    void sendFile();
    void removeRecordedFile();

    rx::BehaviorRelay<State> state{State::recording};
    rx::PublishRelay<Action> actionRelay;
    // Set by doneRecording and replaced by the next one.
    std::optional<fnd::URL> fileUrl;
    // May be empty; the clip is then removed without being handed on.
    OnSend onSend;
    // The preview's own player (not the conversation's).
    const std::shared_ptr<ChatAudioMessagePlayer> player;

private:
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
