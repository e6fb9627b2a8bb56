#pragma once
// The new chat's state: loading reads the current chat user and the people
// met in the channels as they stand (the first answer ends the stream); a
// tap opens the one-to-one channel with the person and moves on to its
// conversation. A failed opening only shows its error: the rows stay, and
// taps are ignored while an opening runs. Actions are handled on a later
// turn of the main queue; a newer action cancels the follow-ups of the last.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Chat/NewChat/ChatCreateNewChatCellViewModel.hpp"
#include "Core/Scenes/Chat/NewChat/ChatCreateNewChatUseCases.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct CreateNewChatState {
    enum class Kind { loaded, error, loading, empty };
    Kind kind = Kind::empty;
    std::vector<ChatPossibleChatRecipient> recipients; // loaded
    std::optional<fnd::Error> error;                   // error
};

struct CreateNewChatAction {
    enum class Kind { response, error, goToChat, load };
    Kind kind = Kind::load;
    std::vector<ChatPossibleChatRecipient> recipients; // response
    std::optional<fnd::Error> error;                   // error
    ChatChannelInterfacePtr channel;                   // goToChat

    static CreateNewChatAction load() { return {}; }
    static CreateNewChatAction response(std::vector<ChatPossibleChatRecipient> list) {
        return {Kind::response, std::move(list), std::nullopt, nullptr};
    }
    static CreateNewChatAction failure(fnd::Error error) { return {Kind::error, {}, std::move(error), nullptr}; }
    static CreateNewChatAction goToChat(ChatChannelInterfacePtr with) {
        return {Kind::goToChat, {}, std::nullopt, std::move(with)};
    }
};

class CORE_EXPORT CreateNewChatViewModelInput {
public:
    virtual ~CreateNewChatViewModelInput();
    virtual rx::PublishRelay<CreateNewChatAction> actionRelay() const = 0;
    virtual void createGroup(const std::string& with) = 0;
};

class CORE_EXPORT CreateNewChatViewModelOutput {
public:
    virtual ~CreateNewChatViewModelOutput();
    virtual rx::Driver<std::vector<ChatCreateNewChatCellViewModel>> dataSource() const = 0;
    virtual rx::Observable<fnd::Error> error() const = 0;
    virtual rx::Driver<bool> isEmptyLabelHidden() const = 0;
    virtual rx::Driver<bool> isLoading() const = 0;
};

class CORE_EXPORT CreateNewChatViewModelDependencies {
public:
    virtual ~CreateNewChatViewModelDependencies();
    virtual std::shared_ptr<ChatCreateNewChatUseCases> useCases() const = 0;
};

class CORE_EXPORT CreateNewChatViewModel : public CreateNewChatViewModelInput,
                                           public CreateNewChatViewModelOutput,
                                           public CreateNewChatViewModelDependencies {
public:
    using State = CreateNewChatState;
    using Action = CreateNewChatAction;
    using NavigationAction = CreateNewChatNavigationAction;

    explicit CreateNewChatViewModel(std::shared_ptr<ChatCreateNewChatUseCases> useCases);
    ~CreateNewChatViewModel() override;

    rx::PublishRelay<Action> actionRelay() const override;
    void createGroup(const std::string& with) override;
    rx::Driver<std::vector<ChatCreateNewChatCellViewModel>> dataSource() const override;
    rx::Observable<fnd::Error> error() const override;
    rx::Driver<bool> isEmptyLabelHidden() const override;
    rx::Driver<bool> isLoading() const override;
    std::shared_ptr<ChatCreateNewChatUseCases> useCases() const override;
    rx::PublishRelay<State> stateRelay() const;

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo
