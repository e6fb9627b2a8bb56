/*
 * Runs the report form's send cycle and turns its states into the streams a screen listens to. The
 * two input relays hold the category and the text; `sendReport` reads both at the moment of the
 * call, hands them to the use case and publishes each step on `stateRelay`. `isLoading`, `error`
 * and `needToShowSuccessPopup` are views of that one relay, which does not replay, so a screen
 * must subscribe before it sends.
 */
#include "Core/Scenes/Chat/Report/ChatReportViewModel.hpp"

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

ChatReportViewModelInput::~ChatReportViewModelInput() = default;
ChatReportViewModelOutput::~ChatReportViewModelOutput() = default;
ChatReportViewModelDependencies::~ChatReportViewModelDependencies() = default;

struct ChatReportViewModel::Impl {
    rx::PublishRelay<State> stateRelay;
    rx::BehaviorRelay<ChatReportCase> selectedOptionRelay{ChatReportCase::suspicious};
    rx::BehaviorRelay<std::string> reportTextRelay{std::string()};
    std::shared_ptr<ChatReportUseCases> useCases;
    // True from an accepted send until its answer is handled on the main queue; it stops a second
    // send from overlapping the first.
    bool isSending = false;
};

// The bound is inclusive: 49 characters fail, 50 pass.
bool ChatReportViewModel::isValidReportText(const std::string& text) {
    return fnd::characterCount(text) >= chatReportMinimumCharacters;
}

ChatReportViewModel::ChatReportViewModel(std::shared_ptr<ChatReportUseCases> useCases) : impl_(std::make_shared<Impl>()) {
    impl_->useCases = std::move(useCases);
}

ChatReportViewModel::~ChatReportViewModel() = default;

// The flag is set before loading is published, so a subscriber that calls back into `sendReport`
// is turned away.
void ChatReportViewModel::sendReport() {
    auto& impl = *impl_;
    const auto text = impl.reportTextRelay.value();
    if (impl.isSending || !isValidReportText(text)) return;
    impl.isSending = true;
    impl.stateRelay.accept(State{State::Kind::loading, std::nullopt});
    // The answer holds the state weakly: if the view model is gone by then, it is dropped.
    std::weak_ptr<Impl> weak = impl_;
    impl.useCases->sendChannelReportUseCase->execute(
        impl.selectedOptionRelay.value(), text, [weak](const std::optional<fnd::Error>& error) {
            // Hops to the main queue, so clearing the flag and publishing the result happen there
            // whatever thread the use case answers on.
            dispatch::Queue::main()->async([weak, error] {
                auto self = weak.lock();
                if (!self) return;
                // Cleared before the result goes out, so a subscriber may send again straight from
                // the error.
                self->isSending = false;
                if (error) self->stateRelay.accept(State{State::Kind::error, error});
                else self->stateRelay.accept(State{State::Kind::loaded, std::nullopt});
            });
        });
}

void ChatReportViewModel::goBack() { impl_->useCases->chatReportNavigationUseCase->execute(); }

rx::Observable<bool> ChatReportViewModel::isReportTextValid() const {
    return impl_->reportTextRelay.asObservable().map([](const std::string& text) { return isValidReportText(text); });
}

rx::Observable<std::vector<ChatReportCase>> ChatReportViewModel::reportOptions() const {
    return rx::Observable<std::vector<ChatReportCase>>::just(allChatReportCases());
}

rx::Observable<bool> ChatReportViewModel::isLoading() const {
    return impl_->stateRelay.asObservable()
        .map([](const State& s) { return s.kind == State::Kind::loading; })
        .observeOn(rx::MainScheduler::instance());
}

// The states that pass the filter are published from the main queue, so no scheduler is named
// here.
rx::Observable<fnd::Error> ChatReportViewModel::error() const {
    return impl_->stateRelay.asObservable()
        .filter([](const State& s) { return s.kind == State::Kind::error && s.error.has_value(); })
        .map([](const State& s) { return *s.error; });
}

// Emits for each state, not only on success: loading and error give false, loaded gives true.
rx::Observable<bool> ChatReportViewModel::needToShowSuccessPopup() const {
    return impl_->stateRelay.asObservable()
        .map([](const State& s) { return s.kind == State::Kind::loaded; })
        .observeOn(rx::MainScheduler::instance());
}

rx::BehaviorRelay<ChatReportCase> ChatReportViewModel::selectedOptionRelay() const { return impl_->selectedOptionRelay; }
rx::BehaviorRelay<std::string> ChatReportViewModel::reportTextRelay() const { return impl_->reportTextRelay; }
std::shared_ptr<ChatReportUseCases> ChatReportViewModel::useCases() const { return impl_->useCases; }
rx::PublishRelay<ChatReportViewModel::State> ChatReportViewModel::stateRelay() const { return impl_->stateRelay; }

} // namespace drovo
