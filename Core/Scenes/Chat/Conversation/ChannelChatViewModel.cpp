/*
 * Turns a channel's message stream into one state relay and derives the sections, the empty label,
 * the loading flag, the errors and the first unread id from it. Two paths here write that state:
 * the action loop, which runs actions through reduce and feeds the follow-ups back, and the
 * debounced message subscription made in the constructor. Sends and deletions leave the state
 * alone; their errors go to a second relay that is merged into the error output. The constructor
 * fills the derived streams before a getter can read them and asks for the first load once its
 * subscriptions stand. Callbacks hold Impl weakly, so a late answer does not keep it alive.
 */
#include "Core/Scenes/Chat/Conversation/ChannelChatViewModel.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Helper/Text/TypedText.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioMessageCellPlayerViewModel.hpp"
#include "Core/Scenes/Chat/Model/ChatError.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

ChannelChatViewModelInput::~ChannelChatViewModelInput() = default;
ChannelChatViewModelOutput::~ChannelChatViewModelOutput() = default;
ChannelChatViewModelDependencies::~ChannelChatViewModelDependencies() = default;

namespace {

void channelChatViewModelLog(const std::string& line) { Logger::log(line, ChannelChatViewModel::logFile); }

std::string channelChatViewModelFailureLine(const fnd::Error& error) {
    return "Message did not send for this error " + error.localizedDescription() + ", now it is in queue";
}

} // namespace

// Must be owned by a shared_ptr, as the constructor's make_shared does: secondaryError and send
// take weak_from_this, which is empty for an object nobody owns.
struct ChannelChatViewModel::Impl : std::enable_shared_from_this<Impl> {
    rx::BehaviorRelay<State> stateRelay{State{}};
    // Holds nullopt until the first secondary error and again after a deletion that went well; the
    // error output filters the empty value out.
    rx::BehaviorRelay<std::optional<fnd::Error>> errorRelayForNotMainNetworkCall{std::optional<fnd::Error>()};
    rx::BehaviorRelay<bool> isLoadingForNotMainNetworkCall{false};
    rx::PublishRelay<ChatGroupProperties> updateSubject;
    rx::PublishRelay<Action> actionRelay;
    rx::PublishRelay<ChatItem> selectedItemImage;
    rx::PublishRelay<ChatRoute::OnCapture> goToCameraRelay;
    rx::PublishRelay<std::pair<ui::ImagePtr, ChatRoute::OnConfirm>> goToPreviewRelay;
    rx::PublishRelay<rx::Void> goToChannelInfoRelay;
    rx::PublishRelay<std::string> refusedTextRelay;
    ChatChannelType channelType = ChatChannelType::league;
    // The derived streams are optional because they can be built only from the finished relays
    // above. The getters dereference them unchecked, so the constructor has to fill each one.
    std::optional<rx::Driver<std::vector<ChannelChatSectionType>>> dataSource;
    std::optional<rx::Observable<fnd::Error>> error;
    std::optional<rx::Driver<bool>> isEmptyLabelHidden, isLoading;
    // Starts with the properties read at construction. Later changes are passed on through
    // updateSubject and are not written into this relay here.
    std::optional<rx::BehaviorRelay<ChatGroupProperties>> channelProperties;
    std::optional<rx::Driver<std::int64_t>> unreadMessageId;
    std::shared_ptr<ChatChannelsUseCases> useCases;
    std::shared_ptr<ChatAudioMessagePlayer> audioPlayer;
    // Sends in flight: their streams end with their answer.
    rx::DisposeBag sendBag;
    // Declared after the relays and the use cases, and so destroyed before them: members go in
    // reverse order, which ends the subscriptions while what they use still exists.
    rx::DisposeBag disposeBag;

    // Writes the state for one action and returns the follow-up, which the loop in the constructor
    // puts back on actionRelay. A nullopt ends the chain.
    rx::Observable<std::optional<Action>> reduce(const Action& action) {
        switch (action.kind) {
        case Action::Kind::load:
            stateRelay.accept(State{State::Kind::loading, {}, std::nullopt});
            // The answer is not written to the state here but comes back as an action. With a list
            // of three messages the steps are load, loading, response, loaded. Taking up that
            // response makes flatMapLatest drop this observation, so a load normally serves one
            // answer, and later lists arrive through the constructor's own subscription.
            return useCases->observeMessagesUseCase.execute().map([](const ChatMessagesResult& result) {
                if (result.isFailure()) return std::optional<Action>(Action{Action::Kind::error, {}, result.error()});
                return std::optional<Action>(Action{Action::Kind::response, result.value(), std::nullopt});
            });
        case Action::Kind::response:
            if (action.messages.empty()) stateRelay.accept(State{State::Kind::empty, {}, std::nullopt});
            else stateRelay.accept(State{State::Kind::loaded, action.messages, std::nullopt});
            return rx::Observable<std::optional<Action>>::just(std::nullopt);
        case Action::Kind::error:
            stateRelay.accept(State{State::Kind::error, {}, action.error});
            // An error is followed by a response without messages, so the state goes from error to
            // empty: the error output has reported the failure by then, and the screen is left
            // with the empty label.
            return rx::Observable<std::optional<Action>>::just(Action{Action::Kind::response, {}, std::nullopt});
        }
        // Reached only by a kind outside the enum; the cases above all return.
        return rx::Observable<std::optional<Action>>::just(std::nullopt);
    }

    // Answers of the chat service come on its queue; the outputs change on the main queue.
    void secondaryError(const fnd::Error& failure) {
        std::weak_ptr<Impl> weak = weak_from_this();
        // The lambda keeps its own copy of the error, since the caller's reference may be gone by
        // the time the main queue runs it.
        dispatch::Queue::main()->async([weak, failure] {
            if (auto self = weak.lock()) self->errorRelayForNotMainNetworkCall.accept(failure);
        });
    }

    // Shared by image and voice sends. An empty result means success, a filled one carries the
    // error. The outcome is logged even when the view model is gone; only the report to the error
    // output needs it alive.
    void send(const rx::Observable<ChatSendResult>& stream, std::string successLine, bool reportsFailure) {
        std::weak_ptr<Impl> weak = weak_from_this();
        stream
            .subscribe([weak, successLine, reportsFailure](const ChatSendResult& result) {
                if (!result) {
                    channelChatViewModelLog(successLine);
                    return;
                }
                channelChatViewModelLog(channelChatViewModelFailureLine(*result));
                if (!reportsFailure) return;
                if (auto self = weak.lock()) self->secondaryError(*result);
            })
            .disposed(sendBag);
    }
};

// Takes the first match in list order, so the result depends on how the list is sorted. With 7
// from the user, then 9 and 12 from others and both still `received`, it returns 9.
std::int64_t ChannelChatViewModel::unreadMessageId(const std::vector<ChatMessage>& messages, ChatChannelType channelType) {
    if (channelType == ChatChannelType::verified) return -1;
    for (const auto& message : messages)
        if (!message.isFromUser && message.messageStatus == ChatMessageStatus::received) return message.id;
    return -1;
}

ChannelChatViewModel::ChannelChatViewModel(std::shared_ptr<ChatChannelsUseCases> useCases,
                                           std::shared_ptr<ChatAudioMessagePlayer> player)
    : impl_(std::make_shared<Impl>()) {
    // The use cases are dereferenced right below, so they must not be null. They are read through
    // impl from here on, because the parameter is empty after the move.
    auto& impl = *impl_;
    impl.useCases = std::move(useCases);
    impl.audioPlayer = std::move(player);
    impl.channelType = impl.useCases->getChannelTypeUseCase.execute();
    impl.channelProperties.emplace(impl.useCases->retrieveChannelPropertiesUseCase.execute());

    const auto states = impl.stateRelay.asObservable();
    const auto channelType = impl.channelType;
    // The mapping holds the player weakly, so this stream alone does not keep it alive. If it is
    // gone, the cell models get a null player and stay at their total duration without observing
    // anything.
    std::weak_ptr<ChatAudioMessagePlayer> weakPlayer = impl.audioPlayer;
    impl.dataSource = states
                          .map([channelType, weakPlayer](const State& state) {
                              // Loading, error and empty states all give no sections, so a reload
                              // clears the list until its answer comes.
                              if (state.kind != State::Kind::loaded) return std::vector<ChannelChatSectionType>{};
                              auto player = weakPlayer.lock();
                              return ChannelChatSections::chatSections(
                                  state.messages,
                                  [player](const std::optional<fnd::URL>& url, double duration) {
                                      return ChatAudioMessageCellPlayerViewModel::make(url, player, duration);
                                  },
                                  channelType);
                          })
                          .share(1)
                          .asDriver(std::vector<ChannelChatSectionType>{});
    // Only the empty state shows the label; it stays hidden while loading, after an error and with
    // messages.
    impl.isEmptyLabelHidden = states.map([](const State& s) { return s.kind != State::Kind::empty; }).share(1).asDriver(false);
    impl.isLoading = rx::combineLatest(states, impl.isLoadingForNotMainNetworkCall.asObservable())
                         .map([](const std::tuple<State, bool>& latest) {
                             // Either source is enough. At the start the state is loading by
                             // default, which gives true before any request is answered; later, a
                             // loaded list with a deletion under way gives true until the deletion
                             // answers.
                             return std::get<0>(latest).kind == State::Kind::loading || std::get<1>(latest);
                         })
                         .share(1)
                         .asDriver(false);
    // The state's error when it becomes one, and each secondary error once
    // (a later list does not show an old deletion error again).
    impl.error =
        rx::merge(
            states.compactMap([](const State& s) -> std::optional<fnd::Error> {
                // States other than error give nothing, so the empty state that follows a failed
                // load neither repeats nor withdraws the error.
                return s.kind == State::Kind::error ? s.error : std::nullopt;
            }),
            impl.errorRelayForNotMainNetworkCall.asObservable().compactMap([](const std::optional<fnd::Error>& e) { return e; }))
            .share();
    // The streams and subscriptions below are stored in Impl itself. A strong pointer in their
    // lambdas would form a cycle and Impl would never be freed.
    std::weak_ptr<Impl> weakImpl = impl_;
    impl.unreadMessageId = states
                               .map([weakImpl](const State& state) -> std::int64_t {
                                   auto self = weakImpl.lock();
                                   if (!self || state.kind != State::Kind::loaded) return -1;
                                   // The channel type is asked for again with each loaded list,
                                   // while the sections use the one read at construction.
                                   return unreadMessageId(state.messages, self->useCases->getChannelTypeUseCase.execute());
                               })
                               .share(1)
                               .asDriver(std::int64_t{-1});

    // 1. The action loop: a new action cancels the follow-ups of the one before.
    impl.actionRelay.asObservable()
        .observeOn(rx::MainScheduler::asyncInstance())
        .flatMapLatest([weakImpl](const Action& action) {
            auto self = weakImpl.lock();
            // Without Impl there is nothing to reduce; an empty stream brings no follow-up.
            if (!self) return rx::Observable<std::optional<Action>>::empty();
            return self->reduce(action);
        })
        .subscribe([weakImpl](const std::optional<Action>& follow) {
            if (!follow) return;
            // Feeds the loop from inside its own subscriber. The async scheduler above takes the
            // action up in a later turn, so the relay is not entered again while it is still
            // delivering.
            if (auto self = weakImpl.lock()) self->actionRelay.accept(*follow);
        })
        .disposed(impl.disposeBag);
    // 2. The message lists, after they have stayed unchanged for 300 ms.
    impl.useCases->observeMessagesUseCase.execute()
        .observeOn(rx::MainScheduler::instance())
        .debounce(rx::Duration(0.3), rx::MainScheduler::instance())
        .subscribe([weakImpl](const ChatMessagesResult& result) {
            auto self = weakImpl.lock();
            if (!self) return;
            // Unlike an error in the action loop, this one has no follow-up: the state stays at
            // error until the next list or action.
            if (result.isFailure()) {
                self->stateRelay.accept(State{State::Kind::error, {}, result.error()});
            } else if (!result.value().empty()) {
                // The debounce limits this call too: lists at 0, 100 and 250 ms give one pass at
                // about 550 ms, with the last list, and so one mark as read. An empty list marks
                // nothing.
                self->useCases->markAsReadUseCase.execute();
                self->stateRelay.accept(State{State::Kind::loaded, result.value(), std::nullopt});
            } else {
                self->stateRelay.accept(State{State::Kind::empty, {}, std::nullopt});
            }
        })
        .disposed(impl.disposeBag);
    // 3. The channel's changes.
    impl.useCases->observeChannelChangesUseCase.execute()
        .observeOn(rx::MainScheduler::instance())
        .subscribe([weakImpl](const ChatGroupProperties& properties) {
            // Subscribers see the changes that come after they subscribe, as a publish relay
            // replays nothing.
            if (auto self = weakImpl.lock()) self->updateSubject.accept(properties);
        })
        .disposed(impl.disposeBag);
    // 4-7. Navigation.
    impl.selectedItemImage.asObservable()
        .subscribe([weakImpl](const ChatItem& item) {
            auto self = weakImpl.lock();
            // Other items, and an image item without its message or with an address that does not
            // parse, are ignored without an error.
            if (!self || item.kind != ChatItem::Kind::imageMessage || !item.imageMessage) return;
            auto url = fnd::URL::fromString(item.imageMessage->imageURL);
            if (!url) return;
            NavigationAction action;
            action.kind = NavigationAction::Kind::goToImagePreview;
            action.imageURL = *url;
            self->useCases->navigationUseCase->execute(action);
        })
        .disposed(impl.disposeBag);
    impl.goToCameraRelay.asObservable()
        .subscribe([weakImpl](const ChatRoute::OnCapture& onCapture) {
            auto self = weakImpl.lock();
            if (!self) return;
            NavigationAction action;
            action.kind = NavigationAction::Kind::goToCamera;
            // The callback travels with the action, so the captured photo goes straight to whoever
            // asked for the camera and does not pass through this class.
            action.onCapture = onCapture;
            self->useCases->navigationUseCase->execute(action);
        })
        .disposed(impl.disposeBag);
    impl.goToPreviewRelay.asObservable()
        .subscribe([weakImpl](const std::pair<ui::ImagePtr, ChatRoute::OnConfirm>& preview) {
            auto self = weakImpl.lock();
            if (!self) return;
            NavigationAction action;
            action.kind = NavigationAction::Kind::goToPhotoFromCameraPreview;
            action.image = preview.first;
            action.onConfirm = preview.second;
            self->useCases->navigationUseCase->execute(action);
        })
        .disposed(impl.disposeBag);
    impl.goToChannelInfoRelay.asObservable()
        .subscribe([weakImpl](const rx::Void&) {
            auto self = weakImpl.lock();
            if (!self) return;
            NavigationAction action;
            action.kind = NavigationAction::Kind::goToChannelInfo;
            // Read at the moment of the tap and not kept from construction, so the screen opens
            // with what the use case returns then.
            action.channel = self->useCases->getChannelInterfaceUseCase.execute();
            self->useCases->navigationUseCase->execute(action);
        })
        .disposed(impl.disposeBag);

    // Last on purpose: the message and channel subscriptions above are already in place when the
    // first answer comes.
    impl.useCases->loadMessagesUseCase.execute();
}

// Releases Impl and with it the subscriptions. Work still waiting on the main queue finds its weak
// pointer empty and does nothing.
ChannelChatViewModel::~ChannelChatViewModel() = default;

// Checks in order for an empty text, a typing fault and too many bytes, and stops at the first
// that applies, so a text gets one reason and is not sent. The error is queued on the main queue
// before the text, so the reason arrives before the field gets its text back.
void ChannelChatViewModel::sendMessage(const std::string& text) {
    if (text.empty()) {
        impl_->secondaryError(fnd::Error(localizedString("chat.message_empty"), -1));
        return;
    }
    // A refused text is not lost: it goes back to the field, with the service's reason.
    std::weak_ptr<Impl> weak = impl_;
    // Bytes that are no text would be kept as replacement marks, control
    // characters shown raw, direction overrides would turn what is shown
    // after them: refused before anything is sent.
    if (const auto fault = typedTextFault(text, TypedTextKind::message); fault != TypedTextFault::none) {
        impl_->secondaryError(fnd::Error(typedTextFaultText(fault, TypedTextKind::message), -1));
        // Only these two faults hand the text back; for the others the error is all that is
        // reported.
        if (fault == TypedTextFault::controlCharacters || fault == TypedTextFault::directionOverride)
            dispatch::Queue::main()->async([weak, text] {
                if (auto again = weak.lock()) again->refusedTextRelay.accept(text);
            });
        return;
    }
    // Counts bytes, not characters, and the limit itself still passes. In UTF-8 a text of 2500 "é"
    // is exactly 5000 bytes and is sent; one more makes 5002 and is refused.
    if (text.size() > maxMessageBytes) {
        // The chat service keeps no longer text: refused before it is shown as sent.
        impl_->secondaryError(fnd::Error(localizedString("chat.message_too_long"), -1));
        dispatch::Queue::main()->async([weak, text] {
            if (auto again = weak.lock()) again->refusedTextRelay.accept(text);
        });
        return;
    }
    // Does not go through Impl::send, because a failure here must also return the text, which that
    // helper does not know.
    impl_->useCases->sendMessageUseCase.execute(text)
        .subscribe([weak, text](const ChatSendResult& result) {
            if (!result) {
                channelChatViewModelLog("Message sent with success");
                return;
            }
            channelChatViewModelLog(channelChatViewModelFailureLine(*result));
            auto self = weak.lock();
            if (!self) return;
            self->secondaryError(*result);
            // Captures the weak pointer again and not `self`, so the queued work does not prolong
            // the life of Impl.
            dispatch::Queue::main()->async([weak, text] {
                if (auto again = weak.lock()) again->refusedTextRelay.accept(text);
            });
        })
        .disposed(impl_->sendBag);
}

void ChannelChatViewModel::sendImage(const ui::ImagePtr& image, const std::optional<std::string>& caption) {
    // Nothing is handed back on failure: the error output is the only sign the screen gets.
    impl_->send(impl_->useCases->sendImageMessageUseCase.execute(image, caption), "Image message sent with success", true);
}

void ChannelChatViewModel::sendAudio(const fnd::Data& data, std::int64_t duration) {
    impl_->send(impl_->useCases->sendAudioMessageUseCase.execute(data, duration), "Audio message sent with success", true);
}

// The paging calls return nothing that is used here; a changed list reaches the state through the
// observed message stream.
void ChannelChatViewModel::loadPreviousMessages() { impl_->useCases->loadPreviousPageUseCase.execute(); }
void ChannelChatViewModel::loadNextMessages() { impl_->useCases->loadNextPageUseCase.execute(); }
void ChannelChatViewModel::markAsRead() { impl_->useCases->markAsReadUseCase.execute(); }

void ChannelChatViewModel::deleteMessage(std::int64_t id) {
    // Raised before the request, so that the answer's false comes after it. The other way round, a
    // quick answer could leave the loading flag on.
    impl_->isLoadingForNotMainNetworkCall.accept(true);
    std::weak_ptr<Impl> weak = impl_;
    impl_->useCases->deleteMessageUseCase.execute(id, [weak](const std::optional<fnd::Error>& error) {
        dispatch::Queue::main()->async([weak, error] {
            auto self = weak.lock();
            if (!self) return;
            self->isLoadingForNotMainNetworkCall.accept(false);
            // Also runs on success, with nullopt, which replaces an older error so that a later
            // subscriber is not given it. The list is not edited here; the removal shows when the
            // message stream delivers a new one.
            self->errorRelayForNotMainNetworkCall.accept(error);
        });
    });
}

rx::PublishRelay<ChannelChatViewModel::Action> ChannelChatViewModel::actionRelay() const { return impl_->actionRelay; }
rx::PublishRelay<ChatItem> ChannelChatViewModel::selectedItemImage() const { return impl_->selectedItemImage; }
rx::PublishRelay<ChatRoute::OnCapture> ChannelChatViewModel::goToCameraRelay() const { return impl_->goToCameraRelay; }
rx::PublishRelay<std::pair<ui::ImagePtr, ChatRoute::OnConfirm>> ChannelChatViewModel::goToPreviewRelay() const {
    return impl_->goToPreviewRelay;
}
rx::PublishRelay<rx::Void> ChannelChatViewModel::goToChannelInfoRelay() const { return impl_->goToChannelInfoRelay; }
ChatChannelType ChannelChatViewModel::channelType() const { return impl_->channelType; }
rx::Driver<std::vector<ChannelChatSectionType>> ChannelChatViewModel::dataSource() const { return *impl_->dataSource; }
rx::Observable<ChatGroupProperties> ChannelChatViewModel::groupPropertiesUpdates() const {
    return impl_->updateSubject.asObservable();
}
rx::Observable<fnd::Error> ChannelChatViewModel::error() const { return *impl_->error; }
rx::Observable<std::string> ChannelChatViewModel::refusedText() const { return impl_->refusedTextRelay.asObservable(); }
rx::Driver<bool> ChannelChatViewModel::isEmptyLabelHidden() const { return *impl_->isEmptyLabelHidden; }
rx::Driver<bool> ChannelChatViewModel::isLoading() const { return *impl_->isLoading; }
rx::BehaviorRelay<ChatGroupProperties> ChannelChatViewModel::channelProperties() const { return *impl_->channelProperties; }
// Shares its name with the static function that computes each of its values from a list.
rx::Driver<std::int64_t> ChannelChatViewModel::unreadMessageId() const { return *impl_->unreadMessageId; }
std::shared_ptr<ChatAudioMessagePlayer> ChannelChatViewModel::audioPlayer() const { return impl_->audioPlayer; }
std::shared_ptr<ChatChannelsUseCases> ChannelChatViewModel::useCases() const { return impl_->useCases; }
rx::BehaviorRelay<ChannelChatViewModel::State> ChannelChatViewModel::stateRelay() const { return impl_->stateRelay; }

} // namespace drovo
