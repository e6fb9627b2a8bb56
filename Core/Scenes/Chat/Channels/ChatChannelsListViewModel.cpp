/*
 * Turns actions and channel lists into states, and states into what the screen shows. Actions are
 * handled one by one on the main scheduler: some publish a state, others look something up and
 * navigate. Channel lists from the repository become states directly. The row driver joins the
 * latest state with the latest search text, so typing filters the list again without another load;
 * the other outputs depend on the state alone. States are not replayed by their relay, so the
 * constructor connects the outputs before it subscribes to the sources.
 */
#include "Core/Scenes/Chat/Channels/ChatChannelsListViewModel.hpp"

#include "Core/Manager/Logger.hpp"

#include "Core/Scenes/Chat/Model/ChatError.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

namespace {

// For "  Ana \n" the first non-blank is at 2 and the last at 4, so 3 characters from 2 give "Ana".
// Text of blanks alone, or none, gives an empty string.
std::string chatListTrimmed(const std::string& text) {
    const char* blanks = " \t\n\r\v\f";
    const auto begin = text.find_first_not_of(blanks);
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
}

} // namespace

ChatChannelsListViewModelInput::~ChatChannelsListViewModelInput() = default;
ChatChannelsListViewModelOutput::~ChatChannelsListViewModelOutput() = default;
ChatChannelsListViewModelDependencies::~ChatChannelsListViewModelDependencies() = default;

// Held by a shared_ptr so that the subscriptions can keep weak pointers to it; they sit in its own
// disposeBag, and strong ones would keep it alive forever.
struct ChatChannelsListViewModel::Impl : std::enable_shared_from_this<Impl> {
    rx::PublishRelay<State> stateRelay;
    rx::PublishRelay<Action> actionRelay;
    std::shared_ptr<ChatChannelsListUseCases> useCases;
    rx::DisposeBag disposeBag;
    // Starts with no text, so combineLatest has a search value from the outset and waits only for
    // the first state.
    rx::BehaviorRelay<std::optional<std::string>> searchBarTextRelay{std::optional<std::string>()};
    // The constructor fills these four, so the accessors can dereference them without a check.
    std::optional<rx::Driver<std::vector<ChatChannelsListCellViewModel>>> dataSource;
    std::optional<rx::Driver<bool>> isEmptyLabelHidden, isLoading;
    std::optional<rx::Observable<fnd::Error>> error;

    // Publishes the state or starts the work for one action. A returned action is put back on the
    // relay by the subscriber; nullopt ends the chain.
    std::optional<Action> handle(const Action& action) {
        switch (action.kind) {
        case Action::Kind::response:
            if (action.channels.empty()) stateRelay.accept(State{State::Kind::empty, {}, std::nullopt});
            else stateRelay.accept(State{State::Kind::loaded, action.channels, std::nullopt});
            return std::nullopt;
        case Action::Kind::error:
            stateRelay.accept(State{State::Kind::error, {}, action.error});
            // An error takes two steps: the error state triggers the toast, then this response
            // without channels leads to the empty state and shows the label.
            return Action{Action::Kind::response, {}, std::nullopt, {}};
        case Action::Kind::goToChat: {
            auto navigation = useCases->chatChannelsNavigationUseCase;
            // The closure holds the navigation use case, not this object, so a lookup that
            // finishes late can still open the chat.
            useCases->retrieveChannelByIdUseCase->execute(action.channelId, [navigation](ChatChannelInterfacePtr channel) {
                if (!channel) return;
                // Moves the routing to the main queue, whichever queue the lookup completes on.
                dispatch::Queue::main()->async([navigation, channel] {
                    navigation->execute(NavigationAction{NavigationAction::Kind::goToChat, channel, std::nullopt, {}});
                });
            });
            return std::nullopt;
        }
        case Action::Kind::goToNewChat:
            useCases->chatChannelsNavigationUseCase->execute(
                NavigationAction{NavigationAction::Kind::goToNewChat, nullptr, std::nullopt, {}});
            return std::nullopt;
        case Action::Kind::goToProfile: {
            auto navigation = useCases->chatChannelsNavigationUseCase;
            useCases->retrieveCurrentUserInformationUseCase->execute(
                [navigation](const fnd::Result<ChatChannelsRepository::UserInformation>& result) {
                    // A failure is only logged and the user stays on the list; no error state is
                    // published.
                    if (result.isFailure()) {
                        Logger::log("Failed to retrieve current user information: " + result.error().localizedDescription());
                        return;
                    }
                    navigation->execute(NavigationAction{NavigationAction::Kind::goToProfile, nullptr, result.value().first,
                                                         result.value().second});
                });
            return std::nullopt;
        }
        }
        return std::nullopt;
    }
};

std::vector<ChatChannel> ChatChannelsListViewModel::visibleChannels(const std::vector<ChatChannel>& channels,
                                                                    const std::optional<std::string>& searchText) {
    // Trimmed and lowercased like the names below: " ANA " becomes "ana" and matches "Mariana". An
    // empty query lets all names through.
    const auto query = searchText ? fnd::lowercased(chatListTrimmed(*searchText)) : std::string();
    std::vector<ChatChannel> out;
    for (const auto& channel : channels) {
        // Direct chats without a message stay out even when the search matches their name; other
        // channel types are listed when empty too.
        if (channel.channelType == ChatChannelType::user && channel.unreadMessages.empty()) continue;
        if (!query.empty() && fnd::lowercased(channel.name).find(query) == std::string::npos) continue;
        out.push_back(channel);
    }
    return out;
}

ChatChannelsListViewModel::ChatChannelsListViewModel(std::shared_ptr<ChatChannelsListUseCases> useCases)
    : impl_(std::make_shared<Impl>()) {
    auto& impl = *impl_;
    impl.useCases = std::move(useCases);
    // Loading starts before anything is subscribed. A list that arrives at once is not lost, since
    // the repository's relay keeps the latest one for the subscription at the end.
    impl.useCases->loadChannelsListUseCase->execute();

    auto states = impl.stateRelay.asObservable();
    impl.dataSource = rx::combineLatest(states, impl.searchBarTextRelay.asObservable())
                          .map([](const std::tuple<State, std::optional<std::string>>& latest) {
                              const auto& [state, search] = latest;
                              std::vector<ChatChannelsListCellViewModel> rows;
                              // Any other state clears the table, so rows from an earlier list do
                              // not remain beside an error or the empty label.
                              if (state.kind != State::Kind::loaded) return rows;
                              for (const auto& channel : visibleChannels(state.channels, search)) rows.emplace_back(channel);
                              return rows;
                          })
                          .share(1)
                          .asDriver(std::vector<ChatChannelsListCellViewModel>{});
    impl.isEmptyLabelHidden = states.map([](const State& s) { return s.kind != State::Kind::empty; }).share(1).asDriver(false);
    // Unlike the drivers this is not shared with replay: an error is seen only by those subscribed
    // when it happens, and a screen bound later does not show an old one.
    impl.error =
        states.filter([](const State& s) { return s.kind == State::Kind::error && s.error.has_value(); }).map([](const State& s) {
            return *s.error;
        });
    impl.isLoading = states.map([](const State& s) { return s.kind == State::Kind::loading; }).share(1).asDriver(false);

    // The outputs stay connected, so a screen bound later gets the latest values.
    impl.dataSource->drive([](const std::vector<ChatChannelsListCellViewModel>&) {}).disposed(impl.disposeBag);
    impl.isEmptyLabelHidden->drive([](const bool&) {}).disposed(impl.disposeBag);
    impl.isLoading->drive([](const bool&) {}).disposed(impl.disposeBag);

    std::weak_ptr<Impl> weak = impl_;
    // The asynchronous scheduler delivers each action in a later turn, so the follow-up accepted
    // inside the handler is queued and not handled within the current call.
    impl.actionRelay.asObservable()
        .observeOn(rx::MainScheduler::asyncInstance())
        .subscribe([weak](const Action& action) {
            auto self = weak.lock();
            if (!self) return;
            if (auto follow = self->handle(action)) self->actionRelay.accept(*follow);
        })
        .disposed(impl.disposeBag);
    // Subscribed last, with the outputs connected, so the first list reaches them.
    impl.useCases->observeChannelsListUseCase->execute()
        .observeOn(rx::MainScheduler::asyncInstance())
        .subscribe(
            [weak](const std::vector<ChatChannel>& channels) {
                if (auto self = weak.lock()) self->stateRelay.accept(State{State::Kind::loaded, channels, std::nullopt});
            },
            [weak](const fnd::Error& error) {
                // A failed stream publishes just the error state, without the follow-up response
                // that an error action gets.
                if (auto self = weak.lock()) self->stateRelay.accept(State{State::Kind::error, {}, error});
            })
        .disposed(impl.disposeBag);
}

ChatChannelsListViewModel::~ChatChannelsListViewModel() = default;

// The screen calls accept on the returned relay, so it must reach the same subscribers as the
// member.
rx::PublishRelay<ChatChannelsListViewModel::Action> ChatChannelsListViewModel::actionRelay() const { return impl_->actionRelay; }
rx::BehaviorRelay<std::optional<std::string>> ChatChannelsListViewModel::searchBarTextRelay() const {
    return impl_->searchBarTextRelay;
}
rx::Driver<std::vector<ChatChannelsListCellViewModel>> ChatChannelsListViewModel::dataSource() const {
    return *impl_->dataSource;
}
rx::Observable<fnd::Error> ChatChannelsListViewModel::error() const { return *impl_->error; }
rx::Driver<bool> ChatChannelsListViewModel::isEmptyLabelHidden() const { return *impl_->isEmptyLabelHidden; }
rx::Driver<bool> ChatChannelsListViewModel::isLoading() const { return *impl_->isLoading; }
std::shared_ptr<ChatChannelsListUseCases> ChatChannelsListViewModel::useCases() const { return impl_->useCases; }
rx::PublishRelay<ChatChannelsListViewModel::State> ChatChannelsListViewModel::stateRelay() const { return impl_->stateRelay; }

} // namespace drovo
