/*
 * Decides when a chat profile may be saved, runs one save at a time and publishes the outcome. The
 * typed name, the last saved nickname and the picture flag are kept in relays that hold their
 * current value, and together they determine whether the done button is enabled. sendUpdates
 * checks the name, publishes the loading state and calls the repository, whose completion reaches
 * Impl::finish. There the saved values are updated first, then the state, and last comes either
 * navigation or the success toast. Callbacks hold Impl weakly, so a late answer after the view
 * model is gone does nothing.
 */
#include "Core/Scenes/Chat/Profile/ChatProfileViewModel.hpp"

#include "Core/Helper/Text/TypedText.hpp"
#include "Core/Manager/Logger.hpp"

#include "Core/Scenes/Chat/Model/ChatError.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

namespace {

// Cuts ASCII blanks from both ends and keeps those inside. For two spaces, "Anna", a space and a
// newline, begin is 2 and the last kept index is 5, so 5 - 2 + 1 = 4 characters remain. Text made
// up of blanks gives an empty string, and the early return keeps npos out of the arithmetic.
std::string chatProfileTrimmed(const std::string& text) {
    const char* blanks = " \t\n\r\v\f";
    const auto begin = text.find_first_not_of(blanks);
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
}

} // namespace

ChatProfileViewModelInput::~ChatProfileViewModelInput() = default;
ChatProfileViewModelOutput::~ChatProfileViewModelOutput() = default;
ChatProfileViewModelDependencies::~ChatProfileViewModelDependencies() = default;

struct ChatProfileViewModel::Impl : std::enable_shared_from_this<Impl> {
    rx::PublishRelay<State> stateRelay;
    rx::PublishRelay<rx::Void> doneButtonTap;
    rx::BehaviorRelay<bool> imageUpdated{false};
    rx::BehaviorRelay<bool> needToShowSuccessToastRelay{false};
    // The nickname as last saved, against which the typed text in nameText is compared.
    rx::BehaviorRelay<std::string> nicknameRelay{std::string()};
    rx::BehaviorRelay<std::string> nameText{std::string()};
    std::optional<std::string> imageProfileURL;
    bool afterDoneHasToDismiss = false;
    bool saving = false;
    std::shared_ptr<ChatProfileUseCases> useCases;
    std::optional<rx::Observable<fnd::Error>> error;
    std::optional<rx::Driver<bool>> isLoading, needToShowSuccessToast;
    std::optional<rx::Observable<bool>> isDoneButtonEnabled;
    rx::DisposeBag disposeBag;

    // Ends a save. A failure leaves the saved nickname and the picture flag as they were, so the
    // done button still counts the changes as unsaved and the person can try again.
    void finish(const std::string& nickname, const std::optional<fnd::Error>& failure) {
        saving = false;
        if (failure) {
            stateRelay.accept(State{State::Kind::error, failure});
            return;
        }
        // The typed name now equals the saved one and the picture flag is down, so outside the
        // first set-up the done button turns itself off.
        nicknameRelay.accept(nickname);
        imageUpdated.accept(false);
        // Published before the navigation or the toast, so the loading flag has dropped by then.
        stateRelay.accept(State{State::Kind::loaded, std::nullopt});
        if (afterDoneHasToDismiss) useCases->navigationUseCase->router.trigger(ChatRoute::list());
        else needToShowSuccessToastRelay.accept(true);
    }
};

// A new picture is enough by itself. Otherwise the trimmed name needs at least six characters and,
// outside the first set-up, must differ from the saved one. "Marco" has 5 and fails; "Marble" has
// 6 and passes, unless "Marble" is already saved.
bool ChatProfileViewModel::doneEnabled(const std::string& name, const std::string& savedNickname, bool imageUpdated,
                                       bool firstSetUp) {
    if (imageUpdated) return true;
    const auto trimmed = chatProfileTrimmed(name);
    return fnd::characterCount(trimmed) > 5 && (firstSetUp || trimmed != savedNickname);
}

ChatProfileViewModel::ChatProfileViewModel(std::shared_ptr<ChatProfileUseCases> useCases,
                                           std::optional<std::string> imageProfileURL, std::string nickname,
                                           bool afterDoneHasToDismiss)
    : impl_(std::make_shared<Impl>()) {
    auto& impl = *impl_;
    impl.useCases = std::move(useCases);
    impl.imageProfileURL = std::move(imageProfileURL);
    impl.afterDoneHasToDismiss = afterDoneHasToDismiss;
    // Both relays start from the same nickname, so on a later visit the done button stays disabled
    // until something changes.
    impl.nicknameRelay.accept(nickname);
    impl.nameText.accept(nickname);

    impl.isDoneButtonEnabled =
        rx::combineLatest(impl.nameText.asObservable(), impl.nicknameRelay.asObservable(), impl.imageUpdated.asObservable())
            .map([afterDoneHasToDismiss](const std::tuple<std::string, std::string, bool>& latest) {
                const auto& [name, saved, updated] = latest;
                return doneEnabled(name, saved, updated, afterDoneHasToDismiss);
            });
    auto states = impl.stateRelay.asObservable();
    impl.error =
        states.filter([](const State& s) { return s.kind == State::Kind::error && s.error.has_value(); }).map([](const State& s) {
            return *s.error;
        });
    impl.isLoading = states.map([](const State& s) { return s.kind == State::Kind::loading; }).share(1).asDriver(false);
    impl.needToShowSuccessToast = impl.needToShowSuccessToastRelay.asObservable().asDriver(false);
    // A standing subscription keeps the shared loading flag connected, so a screen that binds
    // later gets its latest value.
    impl.isLoading->drive([](const bool&) {}).disposed(impl.disposeBag);
}

ChatProfileViewModel::~ChatProfileViewModel() = default;

void ChatProfileViewModel::sendUpdates(const std::optional<fnd::Data>& imageData) {
    auto& impl = *impl_;
    if (impl.saving) return; // one save at a time: the done button ignores taps meanwhile
    Logger::log("****sendUpdates per il nome: " + impl.nameText.value());
    const auto nickname = chatProfileTrimmed(impl.nameText.value());
    // A nickname is shown to every member beside their messages: one that
    // turns the direction of the text, holds control characters or shows
    // nothing is refused as a name is, before anything is sent. The field
    // keeps what was typed.
    if (const auto fault = typedTextFault(nickname, TypedTextKind::nickname); fault != TypedTextFault::none) {
        // Refused before saving is set and before the loading state, so the person can correct the
        // name and tap again at once.
        impl.stateRelay.accept(State{State::Kind::error, fnd::Error(typedTextFaultText(fault, TypedTextKind::nickname), -1)});
        return;
    }
    // Set before the repository is called: a completion that ran during the call would clear the
    // flag first, and setting it afterwards would block every later save.
    impl.saving = true;
    impl.stateRelay.accept(State{State::Kind::loading, std::nullopt});
    std::weak_ptr<Impl> weak = impl_;
    // The nickname is captured by value, so finish stores what was sent even if the field changes
    // meanwhile. If "Marble" is sent and the field then reads "Marbles", "Marble" becomes the
    // saved name and the done button stays enabled for the difference.
    impl.useCases->sendUpdatesUseCase->repository->sendUpdates(imageData, nickname,
                                                               [weak, nickname](const std::optional<fnd::Error>& error) {
                                                                   if (auto self = weak.lock()) self->finish(nickname, error);
                                                               });
}

// Relays are returned as copies that still feed the same stream: a value the screen accepts on its
// copy reaches the subscriptions made in the constructor.
rx::BehaviorRelay<std::string> ChatProfileViewModel::nameText() const { return impl_->nameText; }
rx::PublishRelay<rx::Void> ChatProfileViewModel::doneButtonTap() const { return impl_->doneButtonTap; }
rx::BehaviorRelay<bool> ChatProfileViewModel::imageUpdated() const { return impl_->imageUpdated; }
rx::Observable<fnd::Error> ChatProfileViewModel::error() const { return *impl_->error; }
rx::Driver<bool> ChatProfileViewModel::isLoading() const { return *impl_->isLoading; }
rx::Driver<bool> ChatProfileViewModel::needToShowSuccessToast() const { return *impl_->needToShowSuccessToast; }
rx::Observable<bool> ChatProfileViewModel::isDoneButtonEnabled() const { return *impl_->isDoneButtonEnabled; }
std::optional<std::string> ChatProfileViewModel::imageProfileURL() const { return impl_->imageProfileURL; }
std::shared_ptr<ChatProfileUseCases> ChatProfileViewModel::useCases() const { return impl_->useCases; }
bool ChatProfileViewModel::afterDoneHasToDismiss() const { return impl_->afterDoneHasToDismiss; }
rx::PublishRelay<ChatProfileViewModel::State> ChatProfileViewModel::stateRelay() const { return impl_->stateRelay; }
rx::BehaviorRelay<std::string> ChatProfileViewModel::nicknameRelay() const { return impl_->nicknameRelay; }

} // namespace drovo
