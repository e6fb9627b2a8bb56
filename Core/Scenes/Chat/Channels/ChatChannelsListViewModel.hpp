#pragma once
// The channel list's state: it starts the loading when made, turns every
// list of the repository into the state `loaded`, filters the rows by the
// search text (trimmed, case-insensitive substring of the name) and hides
// one-to-one channels without messages. Actions are handled on a later turn
// of the main queue: a row opens its conversation, the floating button the
// new chat, the settings button the chat profile.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Chat/Channels/ChatChannelsListCellViewModel.hpp"
#include "Core/Scenes/Chat/Channels/ChatChannelsListUseCases.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct ChatChannelsListState {
    enum class Kind { loaded, error, loading, empty };
    Kind kind = Kind::empty;
    std::vector<ChatChannel> channels; // loaded
    std::optional<fnd::Error> error;   // error
};

struct ChatChannelsListAction {
    enum class Kind { response, error, goToChat, goToNewChat, goToProfile };
    Kind kind = Kind::goToNewChat;
    std::vector<ChatChannel> channels; // response
    std::optional<fnd::Error> error;   // error
    std::string channelId;             // goToChat

    static ChatChannelsListAction goToChat(std::string with) { return {Kind::goToChat, {}, std::nullopt, std::move(with)}; }
    static ChatChannelsListAction goToNewChat() { return {Kind::goToNewChat, {}, std::nullopt, {}}; }
    static ChatChannelsListAction goToProfile() { return {Kind::goToProfile, {}, std::nullopt, {}}; }
};

class CORE_EXPORT ChatChannelsListViewModelInput {
public:
    virtual ~ChatChannelsListViewModelInput();
    virtual rx::PublishRelay<ChatChannelsListAction> actionRelay() const = 0;
    virtual rx::BehaviorRelay<std::optional<std::string>> searchBarTextRelay() const = 0;
};

class CORE_EXPORT ChatChannelsListViewModelOutput {
public:
    virtual ~ChatChannelsListViewModelOutput();
    virtual rx::Driver<std::vector<ChatChannelsListCellViewModel>> dataSource() const = 0;
    virtual rx::Observable<fnd::Error> error() const = 0;
    virtual rx::Driver<bool> isEmptyLabelHidden() const = 0;
    virtual rx::Driver<bool> isLoading() const = 0;
};

class CORE_EXPORT ChatChannelsListViewModelDependencies {
public:
    virtual ~ChatChannelsListViewModelDependencies();
    virtual std::shared_ptr<ChatChannelsListUseCases> useCases() const = 0;
};

class CORE_EXPORT ChatChannelsListViewModel : public ChatChannelsListViewModelInput,
                                              public ChatChannelsListViewModelOutput,
                                              public ChatChannelsListViewModelDependencies {
public:
    using State = ChatChannelsListState;
    using Action = ChatChannelsListAction;
    using NavigationAction = ChatChannelsListNavigationAction;

    explicit ChatChannelsListViewModel(std::shared_ptr<ChatChannelsListUseCases> useCases);
    ~ChatChannelsListViewModel() override;

    rx::PublishRelay<Action> actionRelay() const override;
    rx::BehaviorRelay<std::optional<std::string>> searchBarTextRelay() const override;
    rx::Driver<std::vector<ChatChannelsListCellViewModel>> dataSource() const override;
    rx::Observable<fnd::Error> error() const override;
    rx::Driver<bool> isEmptyLabelHidden() const override;
    rx::Driver<bool> isLoading() const override;
    std::shared_ptr<ChatChannelsListUseCases> useCases() const override;
    rx::PublishRelay<State> stateRelay() const;

    // The rows' channels for a search text: one-to-one channels need a last
    // message; a trimmed, non-empty text keeps names containing it, any case.
    static std::vector<ChatChannel> visibleChannels(const std::vector<ChatChannel>& channels,
                                                    const std::optional<std::string>& searchText);

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo
