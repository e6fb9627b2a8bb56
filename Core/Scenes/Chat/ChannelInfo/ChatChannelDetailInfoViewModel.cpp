/*
 * Keeps the screen's state in one shared Impl made of relays, and shows it through drivers and
 * observables derived from them. The constructor asks the use cases for the starting values,
 * builds the derived streams and then starts the load that fits the channel type. Asynchronous
 * answers hold the Impl weakly and hop to the main queue before touching a relay, so one that
 * comes after the view model is gone is dropped. Rows and search text are combined, so a change in
 * either filters the list again.
 */
#include "Core/Scenes/Chat/ChannelInfo/ChatChannelDetailInfoViewModel.hpp"

#include "Core/Manager/Logger.hpp"

#include "Core/Scenes/Chat/ChannelInfo/ChatChannelDetailInfoCellViewModel.hpp"
#include "Core/Scenes/Chat/Model/ChatAttributedText.hpp"
#include "Core/Scenes/Chat/Model/ChatError.hpp"
#include "Core/Scenes/Chat/NewChat/ChatCreateNewChatUseCases.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

namespace {

// Gives an empty string for empty or all-blank text. Otherwise a non-blank character exists, so
// the second search must succeed: "  ab " begins at 2, ends at 3 and gives a length of 2.
std::string chatDetailTrimmed(const std::string& text) {
    const char* blanks = " \t\n\r\v\f";
    const auto begin = text.find_first_not_of(blanks);
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
}

bool chatDetailImageHidden(const std::optional<std::string>& url) { return !url || url->empty(); }

} // namespace

ChatChannelDetailInfoCellViewModel::ChatChannelDetailInfoCellViewModel(const ChatChannelDetailInfoChannelMember& member)
    : title(member.title),
      iconURL(member.iconURL),
      isSuperAdmin(member.isSuperAdmin),
      isAdmin(member.isAdmin),
      id(member.id),
      isImageHidden(chatDetailImageHidden(member.iconURL)),
      firstLetterOfTheTitle(fnd::uppercased(fnd::firstCharacter(member.title))),
      iconBackgroundColor(chatPlaceholderColor(member.id)) {}

// Sets neither admin flag, unlike the member constructor. The id here is the channel's, not a
// person's, and didSelectItem depends on that difference.
ChatChannelDetailInfoCellViewModel::ChatChannelDetailInfoCellViewModel(const ChatChannelDetailInfoSharedChannel& channel)
    : title(channel.title),
      iconURL(channel.iconURL),
      id(channel.channelId),
      isImageHidden(chatDetailImageHidden(channel.iconURL)),
      firstLetterOfTheTitle(fnd::uppercased(fnd::firstCharacter(channel.title))),
      iconBackgroundColor(channel.channelType == ChatChannelType::verified ? ui::Color::clear()
                                                                           : chatPlaceholderColor(channel.channelId)) {}

ChatChannelDetailInfoViewModelInput::~ChatChannelDetailInfoViewModelInput() = default;
ChatChannelDetailInfoViewModelOutput::~ChatChannelDetailInfoViewModelOutput() = default;
ChatChannelDetailInfoViewModelDependencies::~ChatChannelDetailInfoViewModelDependencies() = default;

// Callbacks keep weak pointers to this struct, hence the shared ownership. The optional streams
// are empty until the constructor fills them, and the getters dereference them unchecked, so each
// must be set there.
struct ChatChannelDetailInfoViewModel::Impl {
    rx::BehaviorRelay<std::vector<ChatChannelDetailInfoCellViewModel>> dataSourceRelay{
        std::vector<ChatChannelDetailInfoCellViewModel>{}};
    // Starts as true because a load usually begins with the view model.
    rx::BehaviorRelay<bool> isLoadingRelay{true};
    rx::BehaviorRelay<fnd::Error> isErrorRelay{chatGenericError()};
    rx::BehaviorRelay<bool> switchStateRelay{false};
    rx::BehaviorRelay<bool> isUserBlockedMyMeRelay{false};
    rx::BehaviorRelay<std::optional<std::string>> searchBarTextRelay{std::optional<std::string>()};
    std::optional<rx::BehaviorRelay<std::string>> channelTitle;
    std::optional<rx::Driver<std::vector<ChatChannelDetailInfoCellViewModel>>> dataSource;
    std::optional<rx::Observable<fnd::Error>> error;
    std::optional<rx::Driver<bool>> isLoading, switchState, userBlockedState;
    ChatChannelType channelType = ChatChannelType::verified;
    std::shared_ptr<ChatChannelDetailInfoUseCases> useCases;
    // Declared last, so it is destroyed first, before the relays its subscriptions write to.
    rx::DisposeBag disposeBag;
};

namespace {

// Runs `work` with the view model's state on the main queue, if it still lives.
template <class F>
void chatDetailOnMain(const std::weak_ptr<ChatChannelDetailInfoViewModel::Impl>& weak, F work) {
    // The lock is taken when the block runs, not when it is queued, so an Impl destroyed in
    // between skips the work. The locked pointer also keeps the Impl alive until `work` returns.
    dispatch::Queue::main()->async([weak, work = std::move(work)] {
        if (auto self = weak.lock()) work(*self);
    });
}

// The type of Item picks the row constructor that emplace_back calls. The subscription lives in
// the Impl's own bag, so a strong capture here would form a cycle and the Impl would not be freed
// while subscribed.
template <class Item>
void chatDetailLoad(const std::shared_ptr<ChatChannelDetailInfoViewModel::Impl>& impl,
                    const rx::Observable<fnd::Result<std::vector<Item>>>& stream) {
    std::weak_ptr<ChatChannelDetailInfoViewModel::Impl> weak = impl;
    stream
        .subscribe([weak](const fnd::Result<std::vector<Item>>& result) {
            chatDetailOnMain(weak, [result](ChatChannelDetailInfoViewModel::Impl& self) {
                // Lowered before the result is looked at, so success and failure both end the
                // loading state; a failure leaves the present rows as they are.
                self.isLoadingRelay.accept(false);
                if (result.isFailure()) {
                    self.isErrorRelay.accept(result.error());
                    return;
                }
                std::vector<ChatChannelDetailInfoCellViewModel> rows;
                for (const auto& item : result.value()) rows.emplace_back(item);
                self.dataSourceRelay.accept(std::move(rows));
            });
        })
        .disposed(impl->disposeBag);
}

} // namespace

std::vector<ChatChannelDetailInfoCellViewModel> ChatChannelDetailInfoViewModel::filtered(
    const std::vector<ChatChannelDetailInfoCellViewModel>& rows, const std::optional<std::string>& searchText) {
    if (!searchText) return rows;
    const auto query = fnd::lowercased(chatDetailTrimmed(*searchText));
    // Text made of blanks alone trims to nothing and counts as no search.
    if (query.empty()) return rows;
    std::vector<ChatChannelDetailInfoCellViewModel> out;
    // A match may sit anywhere in the title, and the order of the rows is kept: " IO " becomes
    // "io" and finds "Lions".
    for (const auto& row : rows)
        if (fnd::lowercased(row.title).find(query) != std::string::npos) out.push_back(row);
    return out;
}

// The order matters: the use cases are stored before they are asked, the relays take their
// starting values before the screen can observe them, and the load comes last, when all the state
// exists.
ChatChannelDetailInfoViewModel::ChatChannelDetailInfoViewModel(std::shared_ptr<ChatChannelDetailInfoUseCases> useCases)
    : impl_(std::make_shared<Impl>()) {
    auto& impl = *impl_;
    impl.useCases = std::move(useCases);
    impl.channelType = impl.useCases->retrieveChannelTypeUseCase->execute();
    impl.switchStateRelay.accept(impl.useCases->retrieveChannelMuteOptionUseCase->execute());
    impl.isUserBlockedMyMeRelay.accept(impl.useCases->retrieveChannelBlockOptionUseCase->execute());
    impl.channelTitle.emplace(impl.useCases->retrieveChannelNameUseCase->execute());
    impl.switchState = impl.switchStateRelay.asObservable().asDriver(false);
    impl.userBlockedState = impl.isUserBlockedMyMeRelay.asObservable().asDriver(false);
    impl.error = impl.isErrorRelay.asObservable();
    impl.isLoading = impl.isLoadingRelay.asObservable().asDriver(false);
    // Both relays hold a value from the start, so an empty list can be shown before a load ends.
    // The stored rows are never cut down, so clearing the search brings them all back.
    impl.dataSource =
        rx::combineLatest(impl.dataSourceRelay.asObservable(), impl.searchBarTextRelay.asObservable())
            .map([](const std::tuple<std::vector<ChatChannelDetailInfoCellViewModel>, std::optional<std::string>>& latest) {
                return filtered(std::get<0>(latest), std::get<1>(latest));
            })
            .asDriver(std::vector<ChatChannelDetailInfoCellViewModel>{});
    switch (impl.channelType) {
    case ChatChannelType::league: chatDetailLoad(impl_, impl.useCases->retrieveMembersChannelUseCase->execute()); break;
    case ChatChannelType::user: chatDetailLoad(impl_, impl.useCases->retrieveSharedLeaguesChannelUseCase->execute()); break;
    case ChatChannelType::verified:
        // Nothing to load: the overlay must not stay up.
        impl.isLoadingRelay.accept(false);
        break;
    }
}

ChatChannelDetailInfoViewModel::~ChatChannelDetailInfoViewModel() = default;

// On failure the switch relay gets the opposite of what was asked: a failed change to true sends
// false, which turns the control back. On success only the loading state changes here.
void ChatChannelDetailInfoViewModel::changeMuteOption(bool isMuted) {
    impl_->isLoadingRelay.accept(true);
    std::weak_ptr<Impl> weak = impl_;
    impl_->useCases->changeMuteOptionChannelUseCase->execute(isMuted, [weak, isMuted](const std::optional<fnd::Error>& error) {
        chatDetailOnMain(weak, [isMuted, error](Impl& self) {
            self.isLoadingRelay.accept(false);
            if (!error) return;
            self.isErrorRelay.accept(*error);
            self.switchStateRelay.accept(!isMuted);
        });
    });
}

// Passes the present state, not the wanted one, to the use case. The relay flips only on success:
// from true, the use case gets true and the relay becomes false; on failure it stays true and the
// error is sent.
void ChatChannelDetailInfoViewModel::changeBlockOption() {
    const bool blocked = impl_->isUserBlockedMyMeRelay.value();
    impl_->isLoadingRelay.accept(true);
    std::weak_ptr<Impl> weak = impl_;
    impl_->useCases->changeBlockOptionChannelUseCase->execute(blocked, [weak, blocked](const std::optional<fnd::Error>& error) {
        chatDetailOnMain(weak, [blocked, error](Impl& self) {
            self.isLoadingRelay.accept(false);
            if (error) self.isErrorRelay.accept(*error);
            else self.isUserBlockedMyMeRelay.accept(!blocked);
        });
    });
}

void ChatChannelDetailInfoViewModel::reportUser() {
    auto channel = impl_->useCases->retrieveChannelInterfaceUseCase->execute();
    impl_->useCases->navigationUseCase->execute(NavigationAction{NavigationAction::Kind::goToReportUser, channel});
}

// The meaning of `id` follows the channel type: a member's id in a league, a shared channel's id
// in a user channel. Both requests end in the same completion, which opens the chat it receives or
// publishes the error.
void ChatChannelDetailInfoViewModel::didSelectItem(const std::string& id) {
    std::weak_ptr<Impl> weak = impl_;
    auto completion = [weak](const fnd::Result<ChatChannelInterfacePtr>& result) {
        chatDetailOnMain(weak, [result](Impl& self) {
            if (result.isFailure()) self.isErrorRelay.accept(result.error());
            else self.useCases->navigationUseCase->execute(NavigationAction{NavigationAction::Kind::goToChat, result.value()});
        });
    };
    switch (impl_->channelType) {
    case ChatChannelType::league: impl_->useCases->createGroupUseCase->execute(id, completion); break;
    case ChatChannelType::user: impl_->useCases->retrieveChannelByIdUseCase->execute(id, completion); break;
    case ChatChannelType::verified:
        Logger::log("Case not managed because this screen is not accessible fot this type of channel");
        break;
    }
}

// A default-constructed action stands for going back, so the defaults of that struct decide what
// this does.
void ChatChannelDetailInfoViewModel::goBack() { impl_->useCases->navigationUseCase->execute(NavigationAction{}); }

rx::BehaviorRelay<std::optional<std::string>> ChatChannelDetailInfoViewModel::searchBarTextRelay() const {
    return impl_->searchBarTextRelay;
}
rx::Driver<std::vector<ChatChannelDetailInfoCellViewModel>> ChatChannelDetailInfoViewModel::dataSource() const {
    return *impl_->dataSource;
}
rx::Observable<fnd::Error> ChatChannelDetailInfoViewModel::error() const { return *impl_->error; }
rx::Driver<bool> ChatChannelDetailInfoViewModel::isLoading() const { return *impl_->isLoading; }
rx::Driver<bool> ChatChannelDetailInfoViewModel::switchState() const { return *impl_->switchState; }
rx::Driver<bool> ChatChannelDetailInfoViewModel::userBlockedState() const { return *impl_->userBlockedState; }
rx::BehaviorRelay<std::string> ChatChannelDetailInfoViewModel::channelTitle() const { return *impl_->channelTitle; }
ChatChannelType ChatChannelDetailInfoViewModel::channelType() const { return impl_->channelType; }
bool ChatChannelDetailInfoViewModel::isUserBlocked() const { return impl_->isUserBlockedMyMeRelay.value(); }
std::shared_ptr<ChatChannelDetailInfoUseCases> ChatChannelDetailInfoViewModel::useCases() const { return impl_->useCases; }

} // namespace drovo
