/*
 * Runs a small state machine in which actions enter through actionRelay, Impl::handle turns each
 * into a state and possibly a follow-up action, and the outputs are derived from the states. A
 * follow-up goes back through the same relay, so a load becomes a response or an error on a later
 * turn. Opening a conversation starts outside this loop, in createGroup, and joins it with a
 * goToChat action once the channel exists. Impl is shared so that asynchronous callbacks can hold
 * it weakly and do nothing after the view model is gone.
 */
#include "Core/Scenes/Chat/NewChat/CreateNewChatViewModel.hpp"

#include "Core/Scenes/Chat/Model/ChatError.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/SerialDisposable.hpp"

namespace drovo {

CreateNewChatViewModelInput::~CreateNewChatViewModelInput() = default;
CreateNewChatViewModelOutput::~CreateNewChatViewModelOutput() = default;
CreateNewChatViewModelDependencies::~CreateNewChatViewModelDependencies() = default;

struct CreateNewChatViewModel::Impl : std::enable_shared_from_this<Impl> {
    rx::PublishRelay<State> stateRelay;
    rx::PublishRelay<Action> actionRelay;
    // Errors of an opening, shown without changing the state.
    rx::PublishRelay<fnd::Error> creationErrors;
    std::shared_ptr<ChatCreateNewChatUseCases> useCases;
    std::optional<rx::Driver<std::vector<ChatCreateNewChatCellViewModel>>> dataSource;
    std::optional<rx::Driver<bool>> isEmptyLabelHidden, isLoading;
    std::optional<rx::Observable<fnd::Error>> error;
    // Holds the subscription to the current action's follow-ups; setting a new one disposes the
    // one before.
    rx::SerialDisposable followUps;
    // True from an accepted tap until its result is handled on the main queue.
    bool isCreating = false;
    rx::DisposeBag disposeBag;

    // Publishes the state for one action and returns the actions that should follow; an empty
    // observable ends the chain.
    rx::Observable<Action> handle(const Action& action) {
        switch (action.kind) {
        case Action::Kind::load: {
            stateRelay.accept(State{State::Kind::loading, {}, std::nullopt});
            std::optional<fnd::Result<std::string>> userId;
            // The callback writes to a local by reference and the value is read right after, so
            // the use case has to answer before execute returns. No answer by then counts as a
            // failure, and a failed lookup is reported as the generic chat error, not its own.
            useCases->retrieveUserIdUseCase->execute([&userId](const fnd::Result<std::string>& result) { userId = result; });
            if (!userId || userId->isFailure()) return rx::Observable<Action>::just(Action::failure(chatGenericError()));
            return useCases->observeChannelsMembersUseCase->execute(userId->value())
                .map([](const fnd::Result<std::vector<ChatPossibleChatRecipient>>& result) {
                    return result.isSuccess() ? Action::response(result.value()) : Action::failure(result.error());
                });
        }
        case Action::Kind::response:
            // An empty list gets its own state, so loaded always carries at least one recipient.
            if (action.recipients.empty()) stateRelay.accept(State{State::Kind::empty, {}, std::nullopt});
            else stateRelay.accept(State{State::Kind::loaded, action.recipients, std::nullopt});
            return rx::Observable<Action>::empty();
        case Action::Kind::error:
            stateRelay.accept(State{State::Kind::error, {}, action.error});
            // The error state is followed by an empty response, so the screen does not stay in the
            // error state. A failed load passes through loading, error and empty, and
            // isEmptyLabelHidden gives true, true, false.
            return rx::Observable<Action>::just(Action::response({}));
        case Action::Kind::goToChat:
            // Navigates without publishing a state, so the rows are still there when the person
            // comes back.
            useCases->navigationUseCase->execute(NavigationAction::goToChat(action.channel));
            return rx::Observable<Action>::empty();
        }
        return rx::Observable<Action>::empty();
    }
};

CreateNewChatViewModel::CreateNewChatViewModel(std::shared_ptr<ChatCreateNewChatUseCases> useCases)
    : impl_(std::make_shared<Impl>()) {
    auto& impl = *impl_;
    impl.useCases = std::move(useCases);
    auto states = impl.stateRelay.asObservable();
    impl.dataSource = states
                          .map([](const State& state) {
                              std::vector<ChatCreateNewChatCellViewModel> rows;
                              // Every state but loaded gives an empty list, so a new load clears
                              // the table until its answer arrives.
                              if (state.kind != State::Kind::loaded) return rows;
                              for (const auto& recipient : state.recipients) rows.emplace_back(recipient);
                              return rows;
                          })
                          .share(1)
                          .asDriver(std::vector<ChatCreateNewChatCellViewModel>{});
    impl.isEmptyLabelHidden = states.map([](const State& s) { return s.kind != State::Kind::empty; }).share(1).asDriver(false);
    impl.isLoading = states.map([](const State& s) { return s.kind == State::Kind::loading; }).share(1).asDriver(false);
    // Joins two sources: failures of loading, which are also states, and failures of opening,
    // which bypass the states and so leave the rows alone.
    impl.error = rx::merge(
        states.filter([](const State& s) { return s.kind == State::Kind::error && s.error.has_value(); }).map([](const State& s) {
            return *s.error;
        }),
        impl.creationErrors.asObservable());
    // The outputs stay connected, so a screen bound later gets the latest values.
    impl.dataSource->drive([](const std::vector<ChatCreateNewChatCellViewModel>&) {}).disposed(impl.disposeBag);
    impl.isEmptyLabelHidden->drive([](const bool&) {}).disposed(impl.disposeBag);
    impl.isLoading->drive([](const bool&) {}).disposed(impl.disposeBag);

    std::weak_ptr<Impl> weak = impl_;
    impl.actionRelay.asObservable()
        .observeOn(rx::MainScheduler::asyncInstance())
        .subscribe([weak](const Action& action) {
            auto self = weak.lock();
            if (!self) return;
            // The follow-ups of the previous action end here.
            self->followUps.set(rx::Disposable());
            auto follow = self->handle(action);
            self->followUps.set(follow.subscribe([weak](const Action& next) {
                if (auto s = weak.lock()) s->actionRelay.accept(next);
            }));
        })
        .disposed(impl.disposeBag);
    impl.disposeBag.insert(impl.followUps);
}

CreateNewChatViewModel::~CreateNewChatViewModel() = default;

void CreateNewChatViewModel::createGroup(const std::string& with) {
    if (impl_->isCreating) return;
    impl_->isCreating = true;
    std::weak_ptr<Impl> weak = impl_;
    // The result is copied into a block for the main queue, so the flag is cleared there whatever
    // queue the use case answers on. It is cleared before the result is published, so a subscriber
    // reacting to an error can already start another opening.
    impl_->useCases->createGroupUseCase->execute(with, [weak](const fnd::Result<ChatChannelInterfacePtr>& result) {
        dispatch::Queue::main()->async([weak, result] {
            auto self = weak.lock();
            if (!self) return;
            self->isCreating = false;
            if (result.isFailure()) self->creationErrors.accept(result.error());
            else self->actionRelay.accept(Action::goToChat(result.value()));
        });
    });
}

rx::PublishRelay<CreateNewChatViewModel::Action> CreateNewChatViewModel::actionRelay() const { return impl_->actionRelay; }
// The optionals behind the outputs are filled in the constructor, so dereferencing them here is
// valid for the object's whole life.
rx::Driver<std::vector<ChatCreateNewChatCellViewModel>> CreateNewChatViewModel::dataSource() const { return *impl_->dataSource; }
rx::Observable<fnd::Error> CreateNewChatViewModel::error() const { return *impl_->error; }
rx::Driver<bool> CreateNewChatViewModel::isEmptyLabelHidden() const { return *impl_->isEmptyLabelHidden; }
rx::Driver<bool> CreateNewChatViewModel::isLoading() const { return *impl_->isLoading; }
std::shared_ptr<ChatCreateNewChatUseCases> CreateNewChatViewModel::useCases() const { return impl_->useCases; }
rx::PublishRelay<CreateNewChatViewModel::State> CreateNewChatViewModel::stateRelay() const { return impl_->stateRelay; }

} // namespace drovo
