/*
 * Runs the voice composer: it records a clip while a press is held, then offers it for playback,
 * deletion or sending. One action relay links the parts: the recorder's model publishes
 * doneRecording with the file, the sender's model publishes send or deleteFile, and the composer's
 * model turns these into a state that the composer view answers by swapping faces. Views hold
 * subscriptions in a dispose bag that is replaced when a new model arrives, and their callbacks
 * capture weak pointers. Those weak pointers need an object already owned by a shared_ptr, which
 * is why the composer's model and view subscribe in make and not in their constructors.
 */
#include "Core/Scenes/Chat/Conversation/ChatAudioMessageComposer.hpp"

#include <cmath>
#include <cstdio>
#include <random>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioMessageComposerAction.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioMessageComposerViewModel.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioMessageInformation.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioMessagePlayer.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioMessageRecorder.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioMessageRecorderViewModel.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioMessageSenderViewModel.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Foundation/UUID.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/Slider.hpp"

namespace drovo {

namespace {

// The fresh UUID in the name gives each recording its own file, so removing one clip leaves the
// others alone.
fnd::URL chatRecordingFile() {
    const auto folder = fnd::FileManager::defaultManager().documentsDirectory();
    return fnd::URL::fileURL((folder / (fnd::UUID().uuidString() + ".m4a")).string());
}

std::string chatRecordingPath(const fnd::URL& url) {
    auto text = url.absoluteString();
    return text.rfind("file://", 0) == 0 ? text.substr(7) : text;
}

} // namespace

// -- Recorder --

ChatAudioMessageRecorder::ChatAudioMessageRecorder()
    : recordingSession(services::ChatAudioSession::shared()), fileUrl(chatRecordingFile()) {
    // The audio recorder is tied to this one path for its whole life; recording itself starts when
    // updateRecording calls record.
    recorder = services::ChatAudioRecorder::make(chatRecordingPath(fileUrl),
                                                 {formatID, sampleRate, numberOfChannels, encoderAudioQuality});
}

double ChatAudioMessageRecorder::currentTime() const { return recorder ? recorder->currentTime() : 0; }

// The relay comes by value, so the code relies on copies of a relay reaching the same subscribers:
// what this model publishes has to arrive at the composer's handle.
ChatAudioMessageRecorderViewModel::ChatAudioMessageRecorderViewModel(rx::PublishRelay<ChatAudioMessageComposerAction> relay)
    : actionRelay(std::move(relay)), recorder(std::make_shared<ChatAudioMessageRecorder>()) {}

std::string ChatAudioMessageRecorderViewModel::recordingTimeText(double seconds) {
    // NaN, infinities and negative times stop here, because llround gives no meaningful result for
    // a value that isn't finite.
    if (!std::isfinite(seconds) || seconds < 0) return "-";
    // Rounded to the nearest second, as the sent message writes the same clip's length.
    const auto whole = static_cast<long long>(std::llround(seconds));
    // Minutes are not wrapped into hours: 65.4 rounds to 65 and reads "01:05", 59.5 rounds to 60
    // and reads "01:00", and 3600 reads "60:00".
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld", whole / 60, whole % 60);
    return text;
}

// Ticks at once and then every half second, but distinctUntilChanged lets a text through only when
// it differs from the one before, so the label isn't set again for the same second. The weak
// pointer keeps a running timer from holding the recorder alive.
rx::Observable<std::string> ChatAudioMessageRecorderViewModel::recordingTime() const {
    if (!recorder) return rx::Observable<std::string>::just(recordingTimeText(0));
    std::weak_ptr<ChatAudioMessageRecorder> weak = recorder;
    // The last value read stays once the recording has stopped.
    auto last = std::make_shared<double>(0);
    return rx::Observable<long>::timer(rx::Duration(0), rx::Duration(0.5), rx::MainScheduler::instance())
        .map([weak, last](const long&) {
            // Once updateRecording has stopped and released the inner recorder, currentTime
            // returns 0; reading the clock only while recording keeps the final length on show.
            if (auto r = weak.lock(); r && r->recorder && r->recorder->isRecording()) *last = r->currentTime();
            return recordingTimeText(*last);
        })
        .distinctUntilChanged();
}

// Called with false when the press begins and with true when it ends. The audio work is done in
// the call itself, while the state and the finished action are posted to the main queue, with a
// weak pointer in case the model is gone by then.
void ChatAudioMessageRecorderViewModel::updateRecording(bool isFinished) {
    std::weak_ptr<ChatAudioMessageRecorderViewModel> weak = weak_from_this();
    if (!isFinished) {
        // A repeated start during a recording is ignored.
        if (state.value() == State::recording) return;
        bool accepted = false;
        if (recorder) {
            auto& session = recorder->recordingSession;
            // The category is set before the session is activated, and both come before record.
            // The first failure is logged and ends the attempt with the state unchanged, so the
            // view doesn't show a recording that never began.
            auto failure =
                session.setCategory(services::ChatAudioSession::categoryPlayAndRecord, services::ChatAudioSession::modeDefault);
            if (!failure) failure = session.setActive(true);
            if (failure) {
                Logger::log(failure->localizedDescription(), logFile);
                return;
            }
            // False when the inner recorder is already released or refuses to start; the state
            // then stays as it was.
            accepted = recorder->recorder && recorder->recorder->record();
        }
        dispatch::Queue::main()->async([weak, accepted] {
            if (auto self = weak.lock(); self && accepted) self->state.accept(State::recording);
        });
        return;
    }
    // A release after a failed start finds the state still idle and ends here, so no doneRecording
    // is published for a clip that doesn't exist.
    if (state.value() != State::recording) return;
    if (recorder && recorder->recorder) {
        // The recorder is stopped before the session is deactivated, while the session is still
        // active for it.
        recorder->recorder->stop();
        (void)recorder->recordingSession.setActive(false);
        // One recording per recorder.
        recorder->recorder.reset();
    }
    // The address is copied out so that the posted block carries its own value.
    std::optional<fnd::URL> file;
    if (recorder) file = recorder->fileUrl;
    dispatch::Queue::main()->async([weak, file] {
        auto self = weak.lock();
        if (!self) return;
        // The action goes out before the state changes: the composer learns of the file first,
        // then the recorder view stops its animation.
        self->actionRelay.accept({ChatAudioMessageComposerAction::Kind::doneRecording, file});
        self->state.accept(State::finishedRecording);
    });
}

ChatAudioMessageRecorderAnimationBar::ChatAudioMessageRecorderAnimationBar(double width)
    : ui::View(ui::Rect{0, 0, width, minHeight}) {
    setBackgroundColor(assetColor("outline"));
}

// Picks a random height from minHeight up to maxHeight, which must not be smaller than minHeight.
// The generator is static and shared by all bars without a lock, so calls belong on one thread;
// animateBars posts them to the main queue.
void ChatAudioMessageRecorderAnimationBar::animate(double maxHeight) {
    static std::mt19937 random(std::random_device{}());
    std::uniform_real_distribution<double> heights(minHeight, maxHeight);
    // Stored before the animation starts, so barHeight already gives the target while the bar is
    // still moving.
    height_ = heights(random);
    ui::View::animate(0.07, [this] { setFrame({frame().origin.x, frame().origin.y, frame().width(), height_}); });
}

void ChatAudioMessageRecorderAnimationBar::reset() {
    height_ = minHeight;
    setFrame({frame().origin.x, frame().origin.y, frame().width(), height_});
}

ChatAudioMessageRecorderAnimationView::ChatAudioMessageRecorderAnimationView(ui::Rect frame) : ui::View(frame) { setupBars(); }

// Fills the width the view has at construction; a later resize doesn't change the number of bars.
// Each call appends to bars, and the constructor makes the one call needed.
void ChatAudioMessageRecorderAnimationView::setupBars() {
    setBackgroundColor(ui::Color());
    // Each bar takes 4 plus a gap of 6, so a width of 200 gives 20 bars at x = 0, 10 and so on up
    // to 190. A remainder narrower than 10 stays empty.
    const auto count = static_cast<int>(std::floor(frame().width() / (barWidth + spacing)));
    for (int i = 0; i < count; ++i) {
        auto bar = std::make_shared<ChatAudioMessageRecorderAnimationBar>(barWidth);
        bar->setFrame(
            {i * (barWidth + spacing), frame().height() / 2, barWidth, ChatAudioMessageRecorderAnimationBar::minHeight});
        bars.push_back(bar);
        addSubview(bar);
    }
}

void ChatAudioMessageRecorderAnimationView::animateBars() {
    for (const auto& bar : bars)
        dispatch::Queue::main()->async([weak = std::weak_ptr<ChatAudioMessageRecorderAnimationBar>(bar)] {
            if (auto b = weak.lock()) b->animate(40);
        });
}

// Also called before a timer was ever made, when the recorder view is built. The timer is
// invalidated first, and the resets are queued behind any animate blocks already waiting on the
// main queue, so the bars end at minHeight.
void ChatAudioMessageRecorderAnimationView::stopAnimation() {
    if (timer) timer->invalidate();
    for (const auto& bar : bars)
        dispatch::Queue::main()->async([weak = std::weak_ptr<ChatAudioMessageRecorderAnimationBar>(bar)] {
            if (auto b = weak.lock()) b->reset();
        });
}

ChatAudioMessageRecorderView::ChatAudioMessageRecorderView()
    : animationContainer(std::make_shared<ui::View>()),
      timerContainer(std::make_shared<ui::View>()),
      animationView(std::make_shared<ChatAudioMessageRecorderAnimationView>(ui::Rect{0, 0, 200, 40})),
      timerLabel(std::make_shared<ui::Label>()),
      promptLabel(std::make_shared<ui::Label>()) {
    timerContainer->layer().borderColor = assetColor("surfaceVariant");
    timerContainer->layer().borderWidth = 1;
    timerLabel->font = ui::Font::system(16);
    timerLabel->textAlignment = ui::TextAlignment::center;
    timerLabel->accessibilityIdentifier = "ChatAudioRecorder.time";
    promptLabel->setText(localizedString("chat_channel_chat.audio_recorder.prompt.title"));
    promptLabel->textAlignment = ui::TextAlignment::center;
    accessibilityIdentifier = "ChatAudioRecorder.panel";
    animationContainer->addSubview(animationView);
    timerContainer->addSubview(timerLabel);
    addSubview(animationContainer);
    addSubview(timerContainer);
    addSubview(promptLabel);
    // The handler uses this directly and so relies on the view owning the recogniser. Until bind
    // has supplied a model, a press does nothing.
    longPressRecognizer = std::make_shared<ui::LongPressGestureRecognizer>([this](ui::GestureRecognizer& press) {
        if (!viewModel) return;
        if (press.state() == ui::GestureRecognizer::State::began) viewModel->updateRecording(false);
        else if (press.state() == ui::GestureRecognizer::State::ended) viewModel->updateRecording(true);
    });
    longPressRecognizer->minimumPressDuration = 0.5;
    // Starts with the prompt showing and the bars hidden, before any model is bound.
    updateAnimation(ChatAudioMessageRecorderViewModel::State::idle);
}

void ChatAudioMessageRecorderView::layoutSubviews() {
    ui::View::layoutSubviews();
    const auto b = bounds();
    // The timer and the bars are centred by subtracting half their fixed widths: in a view 320
    // wide the timer starts at 110 and the bars at 60. The prompt keeps 16 on both sides, and its
    // width stops at 0 in a view narrower than 32.
    timerContainer->setFrame({b.width() / 2 - 50, 16, 100, 32});
    timerLabel->setFrame({0, 0, 100, 32});
    animationContainer->setFrame({b.width() / 2 - 100, 64, 200, 40});
    promptLabel->setFrame({16, 120, std::max(0.0, b.width() - 32), 24});
}

// Needs a model that isn't null and a view already owned by a shared_ptr, since shared_from_this
// throws without an owner. It can be called again for each new recording.
void ChatAudioMessageRecorderView::bind(std::shared_ptr<ChatAudioMessageRecorderViewModel> model) {
    // Attached once the view is owned (a recogniser holds its view weakly).
    if (!longPressRecognizer->view()) addGestureRecognizer(longPressRecognizer);
    // Replacing the bag ends the subscriptions to the previous model, so its late states and times
    // no longer reach this view.
    disposeBag_ = rx::DisposeBag();
    viewModel = std::move(model);
    std::weak_ptr<ChatAudioMessageRecorderView> weak = std::static_pointer_cast<ChatAudioMessageRecorderView>(shared_from_this());
    // A behaviour relay hands over its current value on subscription, so binding a new idle model
    // resets the face at once.
    viewModel->state.asObservable()
        .subscribe([weak](const ChatAudioMessageRecorderViewModel::State& state) {
            if (auto self = weak.lock()) self->updateAnimation(state);
        })
        .disposed(disposeBag_);
    viewModel->recordingTime()
        .subscribe([weak](const std::string& text) {
            if (auto self = weak.lock()) self->timerLabel->setText(text);
        })
        .disposed(disposeBag_);
}

void ChatAudioMessageRecorderView::updateAnimation(ChatAudioMessageRecorderViewModel::State state) {
    if (state == ChatAudioMessageRecorderViewModel::State::recording) {
        std::weak_ptr<ChatAudioMessageRecorderAnimationView> weak = animationView;
        // Repeats every 0.08 seconds, just longer than a bar's 0.07 second animation, so one
        // movement ends before the next begins. The animation view owns the timer, so a strong
        // capture here would keep both alive.
        animationView->timer = dispatch::Timer::scheduled(dispatch::Queue::main(), 0.08, true, [weak](dispatch::Timer&) {
            if (auto view = weak.lock()) view->animateBars();
        });
        animationContainer->setHidden(false);
        promptLabel->setHidden(true);
        return;
    }
    // Idle and finishedRecording look the same: bars at rest and hidden, prompt back.
    animationView->stopAnimation();
    animationContainer->setHidden(true);
    promptLabel->setHidden(false);
}

// -- Sender --

std::shared_ptr<ChatAudioMessageSenderViewModel> ChatAudioMessageSenderViewModel::make(
    fnd::URL url, std::shared_ptr<ChatAudioMessagePlayer> player, rx::PublishRelay<ChatAudioMessageComposerAction> relay) {
    // The probe item is used just to read the clip's length in seconds. The model takes
    // milliseconds, so 2.5 becomes 2500, and a length that isn't finite becomes 0.
    services::ChatPlayerItem probe(url.absoluteString());
    const double length = probe.duration();
    auto model = std::make_shared<ChatAudioMessageSenderViewModel>(std::move(url), std::move(player),
                                                                   std::isfinite(length) ? length * 1000 : 0, std::move(relay));
    model->prepareItem();
    return model;
}

ChatAudioMessageSenderViewModel::ChatAudioMessageSenderViewModel(fnd::URL address, std::shared_ptr<ChatAudioMessagePlayer> shared,
                                                                 double duration,
                                                                 rx::PublishRelay<ChatAudioMessageComposerAction> relay)
    : ChatAudioMessageCellPlayerViewModel(std::move(address), std::move(shared), duration), actionRelay(std::move(relay)) {}

// Playback is paused first because the composer removes the file while handling the action. No
// address is sent along: the composer uses the one it stored at doneRecording.
void ChatAudioMessageSenderViewModel::send() {
    if (player) player->pause();
    actionRelay.accept({ChatAudioMessageComposerAction::Kind::send, std::nullopt});
}

void ChatAudioMessageSenderViewModel::deleteFile() {
    if (player) player->pause();
    actionRelay.accept({ChatAudioMessageComposerAction::Kind::deleteFile, std::nullopt});
}

ChatAudioMessageSenderView::ChatAudioMessageSenderView()
    : playerButton(std::make_shared<ui::Button>()),
      deleteButton(std::make_shared<ui::Button>()),
      sendButton(std::make_shared<ui::Button>()),
      slider(std::make_shared<ui::Slider>()),
      timeLabel(std::make_shared<ui::Label>()) {
    playerButton->accessibilityIdentifier = "ChatAudioSender.play";
    deleteButton->accessibilityIdentifier = "ChatAudioSender.delete";
    deleteButton->setImage(ui::Image::systemNamed("trash.fill"));
    sendButton->accessibilityIdentifier = "ChatAudioSender.send";
    sendButton->setImage(ui::Image::named("ic-send"));
    timeLabel->accessibilityIdentifier = "ChatAudioSender.time";
    // The slider shows the playback position and can't be dragged to seek.
    slider->setUserInteractionEnabled(false);
    // The panel lies over the recorder's face: the composer's grey hides it.
    setBackgroundColor(ui::Color(240 / 255.0, 240 / 255.0, 240 / 255.0));
    for (const auto& v : std::vector<std::shared_ptr<ui::View>>{playerButton, slider, timeLabel, deleteButton, sendButton})
        addSubview(v);
}

void ChatAudioMessageSenderView::layoutSubviews() {
    ui::View::layoutSubviews();
    const auto b = bounds();
    playerButton->setFrame({16, 40, 44, 44});
    // In a view 320 wide the slider runs from 68 to 238 and the time from 244 to 304. The lower
    // limits keep the width from going negative and the time from sliding over the play button,
    // which ends at 60.
    slider->setFrame({68, 50, std::max(0.0, b.width() - 150), 24});
    timeLabel->setFrame({std::max(68.0, b.width() - 76), 50, 60, 24});
    deleteButton->setFrame({16, 120, 44, 44});
    sendButton->setFrame({b.width() - 60, 120, 44, 44});
}

// Null detaches the panel: the old subscriptions end and the model is released, while the last
// texts stay as they are. With a model, the view must already be owned by a shared_ptr.
void ChatAudioMessageSenderView::configure(std::shared_ptr<ChatAudioMessageSenderViewModel> model) {
    disposeBag_ = rx::DisposeBag();
    viewModel = std::move(model);
    if (!viewModel) return;
    std::weak_ptr<ChatAudioMessageSenderView> weak = std::static_pointer_cast<ChatAudioMessageSenderView>(shared_from_this());
    viewModel->state.asObservable()
        .subscribe([weak](const ChatAudioMessageState& state) {
            auto self = weak.lock();
            if (!self) return;
            // There is nothing to play while loading, so the button is hidden; its play image is
            // set all the same and is ready when it reappears.
            self->playerButton->setHidden(state == ChatAudioMessageState::loading);
            self->playerButton->setImage(
                ui::Image::systemNamed(state == ChatAudioMessageState::playing ? "pause.fill" : "play.fill"));
        })
        .disposed(disposeBag_);
    viewModel->currentTimeText.asObservable()
        .subscribe([weak](const std::string& text) {
            if (auto self = weak.lock()) self->timeLabel->setText(text);
        })
        .disposed(disposeBag_);
    viewModel->currentTime.asObservable()
        .subscribe([weak](const double& time) {
            if (auto self = weak.lock()) self->slider->setValue(time);
        })
        .disposed(disposeBag_);
    viewModel->timeDuration.asObservable()
        .subscribe([weak](const double& duration) {
            if (auto self = weak.lock()) self->slider->maximumValue = duration;
        })
        .disposed(disposeBag_);
    // The buttons hold the model weakly, so a tap subscription doesn't extend its life.
    std::weak_ptr<ChatAudioMessageSenderViewModel> weakModel = viewModel;
    ui::reactive::tap(playerButton)
        .subscribe([weakModel](const rx::Void&) {
            if (auto m = weakModel.lock()) m->togglePlayback();
        })
        .disposed(disposeBag_);
    ui::reactive::tap(deleteButton)
        .subscribe([weakModel](const rx::Void&) {
            if (auto m = weakModel.lock()) m->deleteFile();
        })
        .disposed(disposeBag_);
    // One send per recording: the button ignores taps until the next recording.
    auto sent = std::make_shared<bool>(false);
    ui::reactive::tap(sendButton)
        .subscribe([weakModel, sent](const rx::Void&) {
            if (*sent) return;
            if (auto m = weakModel.lock()) {
                *sent = true;
                // The flag is raised before the call, so a further tap during send is dropped. The
                // locked pointer keeps the model alive even if handling the action makes this view
                // let go of it.
                m->send();
            }
        })
        .disposed(disposeBag_);
}

// -- Composer --

std::shared_ptr<ChatAudioMessageComposerViewModel> ChatAudioMessageComposerViewModel::make(OnSend send) {
    auto model = std::make_shared<ChatAudioMessageComposerViewModel>(std::move(send));
    std::weak_ptr<ChatAudioMessageComposerViewModel> weak = model;
    // The model owns both the relay and the bag, so a strong capture would form a cycle and it
    // would never be freed.
    model->actionRelay.asObservable()
        .subscribe([weak](const Action& action) {
            if (auto self = weak.lock()) self->handle(action);
        })
        .disposed(model->disposeBag_);
    return model;
}

ChatAudioMessageComposerViewModel::ChatAudioMessageComposerViewModel(OnSend send)
    : onSend(std::move(send)), player(std::make_shared<ChatAudioMessagePlayer>()) {}

void ChatAudioMessageComposerViewModel::handle(const Action& action) {
    switch (action.kind) {
    case Action::Kind::doneRecording:
        // Stored before the state changes, because the composer view reads fileUrl as soon as it
        // sees sending.
        fileUrl = action.fileUrl;
        state.accept(State::sending);
        return;
    case Action::Kind::deleteFile: removeRecordedFile(); return;
    case Action::Kind::send: sendFile(); return;
    }
}

// If the file can't be read, onSend isn't called, but the file is still removed and the recording
// face still returns.
void ChatAudioMessageComposerViewModel::sendFile() {
    if (fileUrl) {
        auto bytes = fnd::FileManager::defaultManager().contents(chatRecordingPath(*fileUrl));
        if (bytes.isSuccess()) {
            // An unknown length counts as 0. The small addition below makes up for binary
            // rounding: 1.001 * 1000 comes out just under 1001, and floor alone would give 1000. A
            // real fraction is still cut, so 2.3456 seconds gives 2345.
            const auto length = services::ChatAudioRecorder::recordedLength(bytes.value());
            // The length in whole milliseconds, not rounded up.
            const auto ms = static_cast<std::int64_t>(std::floor(length.value_or(0) * 1000 + 1e-6));
            if (onSend) onSend(ChatAudioMessageInformation{bytes.value(), ms});
        }
    }
    removeRecordedFile();
}

// Ends both the send and the delete path. The result of the removal is ignored, so a failure there
// doesn't keep the user from recording again.
void ChatAudioMessageComposerViewModel::removeRecordedFile() {
    if (fileUrl) (void)fnd::FileManager::defaultManager().removeItem(chatRecordingPath(*fileUrl));
    state.accept(State::recording);
}

std::shared_ptr<ChatAudioMessageComposerView> ChatAudioMessageComposerView::make(
    std::shared_ptr<ChatAudioMessageComposerViewModel> model) {
    auto view = std::make_shared<ChatAudioMessageComposerView>(std::move(model));
    std::weak_ptr<ChatAudioMessageComposerView> weak = view;
    // The current state is delivered on subscription, so apply runs at once and binds the first
    // recorder; no separate setup call is needed.
    view->viewModel->state.asObservable()
        .subscribe([weak](const ChatAudioMessageComposerViewModel::State& state) {
            if (auto self = weak.lock()) self->apply(state);
        })
        .disposed(view->disposeBag_);
    return view;
}

ChatAudioMessageComposerView::ChatAudioMessageComposerView(std::shared_ptr<ChatAudioMessageComposerViewModel> model)
    : senderView(std::make_shared<ChatAudioMessageSenderView>()),
      recorderView(std::make_shared<ChatAudioMessageRecorderView>()),
      viewModel(std::move(model)) {
    // The sender is added after the recorder and therefore lies over it; it stays hidden until
    // there is a clip.
    addSubview(recorderView);
    addSubview(senderView);
    senderView->setHidden(true);
}

void ChatAudioMessageComposerView::layoutSubviews() {
    ui::View::layoutSubviews();
    recorderView->setFrame(bounds());
    senderView->setFrame(bounds());
}

void ChatAudioMessageComposerView::apply(ChatAudioMessageComposerViewModel::State state) {
    if (state == ChatAudioMessageComposerViewModel::State::recording) {
        // A new recorder, and with it a new file, for every recording.
        recorderView->bind(std::make_shared<ChatAudioMessageRecorderViewModel>(viewModel->actionRelay));
        // Detached before the fade, so taps on the vanishing buttons reach no model.
        senderView->configure(nullptr);
        showSender(false);
        return;
    }
    if (viewModel->fileUrl)
        senderView->configure(
            ChatAudioMessageSenderViewModel::make(*viewModel->fileUrl, viewModel->player, viewModel->actionRelay));
    showSender(true);
}

void ChatAudioMessageComposerView::showSender(bool show) {
    std::weak_ptr<ChatAudioMessageSenderView> weak = senderView;
    // Shown before either fade, since a hidden view would not be seen fading; when fading out, it
    // is hidden again only on completion.
    senderView->setHidden(false);
    ui::View::animate(
        0.25,
        [weak, show] {
            if (auto s = weak.lock()) s->setAlpha(show ? 1 : 0);
        },
        [weak, show](bool) {
            if (auto s = weak.lock()) s->setHidden(!show);
        });
}

} // namespace drovo
