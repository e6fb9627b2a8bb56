#pragma once
// The voice composer under the input bar. Its recording face records while
// a press is held (recognised after half a second; nothing for a shorter
// press), in a new ".m4a" file each time, AAC at 12 kHz mono, with the
// session in play-and-record; the elapsed time reads "00:05". A finished
// recording brings the sender face in front: play it back, delete it, or
// send it (the bytes and the length in milliseconds go to the
// conversation, the file is removed) and the recording face returns.
#include <memory>
#include <vector>

#include "Core/Scenes/Chat/Conversation/ChatAudioMessageComposerViewModel.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioMessageRecorderViewModel.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioMessageSenderViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Services/Chat/ChatAudioDevices.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class Button;
class Label;
class LongPressGestureRecognizer;
class Slider;
} // namespace ui

namespace dispatch {
class Timer;
}

namespace drovo {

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
