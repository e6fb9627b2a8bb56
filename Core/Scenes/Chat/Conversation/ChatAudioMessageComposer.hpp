#pragma once
// The voice composer under the input bar. Its recording face records while
// a press is held (recognised after half a second; nothing for a shorter
// press), in a new ".m4a" file each time, AAC at 12 kHz mono, with the
// session in play-and-record; the elapsed time reads "00:05". A finished
// recording brings the sender face in front: play it back, delete it, or
// send it (the bytes and the length in milliseconds go to the
// conversation, the file is removed) and the recording face returns.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Chat/Conversation/ChatAudioMessageCellPlayerViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Services/Chat/ChatAudioDevices.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class Button;
class Label;
class LongPressGestureRecognizer;
class Slider;
}

namespace dispatch {
class Timer;
}

namespace drovo {

struct ChatAudioMessageInformation {
    fnd::Data data;
    // Whole milliseconds.
    std::int64_t mediaDuration = 0;
};

struct ChatAudioMessageComposerAction {
    enum class Kind { doneRecording, deleteFile, send };
    Kind kind = Kind::send;
    std::optional<fnd::URL> fileUrl; // doneRecording
};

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
    std::shared_ptr<services::ChatAudioRecorder> recorder;
    const fnd::URL fileUrl;
};

class CORE_EXPORT ChatAudioMessageRecorderViewModel : public std::enable_shared_from_this<ChatAudioMessageRecorderViewModel> {
public:
    enum class State { idle, recording, finishedRecording };
    static constexpr const char* logFile = "ChatAudioMessageRecorderViewModel";

    explicit ChatAudioMessageRecorderViewModel(rx::PublishRelay<ChatAudioMessageComposerAction> actionRelay);
    void updateRecording(bool isFinished);
    // "mm:ss" of the elapsed seconds.
    static std::string recordingTimeText(double seconds);
    // The elapsed time's text, polled every half second on the main queue.
    rx::Observable<std::string> recordingTime() const;

    rx::BehaviorRelay<State> state{State::idle};
    rx::PublishRelay<ChatAudioMessageComposerAction> actionRelay;
    std::shared_ptr<ChatAudioMessageRecorder> recorder;
};

class CORE_EXPORT ChatAudioMessageRecorderAnimationBar : public ui::View {
public:
    static constexpr double minHeight = 2;
    explicit ChatAudioMessageRecorderAnimationBar(double width);
    void animate(double maxHeight);
    void reset();
    double barHeight() const { return height_; }

private:
    double height_ = minHeight;
};

class CORE_EXPORT ChatAudioMessageRecorderAnimationView : public ui::View {
public:
    static constexpr double spacing = 6, barWidth = 4;
    explicit ChatAudioMessageRecorderAnimationView(ui::Rect frame);
    void setupBars();
    void animateBars();
    void stopAnimation();
    std::vector<std::shared_ptr<ChatAudioMessageRecorderAnimationBar>> bars;
    std::shared_ptr<dispatch::Timer> timer;
};

class CORE_EXPORT ChatAudioMessageRecorderView : public ui::View {
public:
    ChatAudioMessageRecorderView();
    void bind(std::shared_ptr<ChatAudioMessageRecorderViewModel> viewModel);
    void updateAnimation(ChatAudioMessageRecorderViewModel::State state);
    void layoutSubviews() override;

    std::shared_ptr<ui::View> animationContainer, timerContainer;
    std::shared_ptr<ChatAudioMessageRecorderAnimationView> animationView;
    std::shared_ptr<ui::Label> timerLabel, promptLabel;
    std::shared_ptr<ui::LongPressGestureRecognizer> longPressRecognizer;
    std::shared_ptr<ChatAudioMessageRecorderViewModel> viewModel;

private:
    rx::DisposeBag disposeBag_;
};

class CORE_EXPORT ChatAudioMessageSenderViewModel : public ChatAudioMessageCellPlayerViewModel {
public:
    static std::shared_ptr<ChatAudioMessageSenderViewModel> make(fnd::URL url, std::shared_ptr<ChatAudioMessagePlayer> player,
                                                                 rx::PublishRelay<ChatAudioMessageComposerAction> actionRelay);
    ChatAudioMessageSenderViewModel(fnd::URL url, std::shared_ptr<ChatAudioMessagePlayer> player, double duration,
                                    rx::PublishRelay<ChatAudioMessageComposerAction> actionRelay);
    void send();
    void deleteFile();
    rx::PublishRelay<ChatAudioMessageComposerAction> actionRelay;
};

class CORE_EXPORT ChatAudioMessageSenderView : public ui::View {
public:
    ChatAudioMessageSenderView();
    void configure(std::shared_ptr<ChatAudioMessageSenderViewModel> viewModel);
    void layoutSubviews() override;

    std::shared_ptr<ui::Button> playerButton, deleteButton, sendButton;
    std::shared_ptr<ui::Slider> slider;
    std::shared_ptr<ui::Label> timeLabel;
    std::shared_ptr<ChatAudioMessageSenderViewModel> viewModel;

private:
    rx::DisposeBag disposeBag_;
};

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
    std::optional<fnd::URL> fileUrl;
    OnSend onSend;
    // The preview's own player (not the conversation's).
    const std::shared_ptr<ChatAudioMessagePlayer> player;

private:
    rx::DisposeBag disposeBag_;
};

class CORE_EXPORT ChatAudioMessageComposerView : public ui::View {
public:
    // Builds both faces and follows the model's state.
    static std::shared_ptr<ChatAudioMessageComposerView> make(std::shared_ptr<ChatAudioMessageComposerViewModel> viewModel);
    explicit ChatAudioMessageComposerView(std::shared_ptr<ChatAudioMessageComposerViewModel> viewModel);
    void apply(ChatAudioMessageComposerViewModel::State state);
    void showSender(bool show);
    void layoutSubviews() override;

    std::shared_ptr<ChatAudioMessageSenderView> senderView;
    std::shared_ptr<ChatAudioMessageRecorderView> recorderView;
    std::shared_ptr<ChatAudioMessageComposerViewModel> viewModel;

private:
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
