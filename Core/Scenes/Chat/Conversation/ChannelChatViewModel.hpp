#pragma once
// The state of one conversation: the repository's message lists (on the
// main queue, debounced by 300 ms, each non-empty one marking the channel
// read) become `loaded` or `empty`; the day sections with the unread
// separator, the first unread message, the loading flag and the errors are
// derived from the state. Sending, deleting, paging and the navigation to
// the image, the camera, the photo preview and the channel information go
// through the use cases. Deleting, and a send that cannot or did not go
// (an empty text, a failed image or voice message), report through the
// secondary loading flag and error and leave the list as it is; a failed
// text send is only logged, as the service keeps it queued.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Chat/ChannelChatSections.hpp"
#include "Core/Scenes/Chat/ChatChannelNavigationUseCase.hpp"
#include "Core/Scenes/Chat/Conversation/ChatChannelsUseCases.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class ChatAudioMessagePlayer;

// A day of the conversation; its identity is the header.
using ChannelChatSectionType = ChannelChatSection;

struct ChannelChatState {
    enum class Kind { loaded, error, loading, empty };
    Kind kind = Kind::loading;
    std::vector<ChatMessage> messages; // loaded
    std::optional<fnd::Error> error;   // error
};

struct ChannelChatAction {
    enum class Kind { response, error, load };
    Kind kind = Kind::load;
    std::vector<ChatMessage> messages; // response
    std::optional<fnd::Error> error;   // error
};

class CORE_EXPORT ChannelChatViewModelInput {
public:
    virtual ~ChannelChatViewModelInput();
    virtual rx::PublishRelay<ChannelChatAction> actionRelay() const = 0;
    virtual rx::PublishRelay<ChatItem> selectedItemImage() const = 0;
    virtual rx::PublishRelay<ChatRoute::OnCapture> goToCameraRelay() const = 0;
    virtual rx::PublishRelay<std::pair<ui::ImagePtr, ChatRoute::OnConfirm>> goToPreviewRelay() const = 0;
    virtual rx::PublishRelay<rx::Void> goToChannelInfoRelay() const = 0;
    virtual ChatChannelType channelType() const = 0;
    virtual void sendMessage(const std::string& text) = 0;
    virtual void sendImage(const ui::ImagePtr& image, const std::optional<std::string>& caption) = 0;
    // The recorded file and its length in milliseconds.
    virtual void sendAudio(const fnd::Data& data, std::int64_t duration) = 0;
    virtual void loadPreviousMessages() = 0;
    virtual void loadNextMessages() = 0;
    virtual void markAsRead() = 0;
    virtual void deleteMessage(std::int64_t id) = 0;
};

class CORE_EXPORT ChannelChatViewModelOutput {
public:
    virtual ~ChannelChatViewModelOutput();
    virtual rx::Driver<std::vector<ChannelChatSectionType>> dataSource() const = 0;
    virtual rx::Observable<ChatGroupProperties> groupPropertiesUpdates() const = 0;
    // On the main queue.
    virtual rx::Observable<fnd::Error> error() const = 0;
    // On the main queue: the text of a message the chat service refused, for
    // the field it was sent from to take back.
    virtual rx::Observable<std::string> refusedText() const = 0;
    virtual rx::Driver<bool> isEmptyLabelHidden() const = 0;
    virtual rx::Driver<bool> isLoading() const = 0;
    virtual rx::BehaviorRelay<ChatGroupProperties> channelProperties() const = 0;
    // -1: none.
    virtual rx::Driver<std::int64_t> unreadMessageId() const = 0;
};

class CORE_EXPORT ChannelChatViewModelDependencies {
public:
    virtual ~ChannelChatViewModelDependencies();
    virtual std::shared_ptr<ChatAudioMessagePlayer> audioPlayer() const = 0;
    virtual std::shared_ptr<ChatChannelsUseCases> useCases() const = 0;
};

class CORE_EXPORT ChannelChatViewModel : public ChannelChatViewModelInput,
                                         public ChannelChatViewModelOutput,
                                         public ChannelChatViewModelDependencies {
public:
    using State = ChannelChatState;
    using Action = ChannelChatAction;
    using NavigationAction = ChatChannelNavigationAction;
    static constexpr const char* logFile = "ChatChannelChatViewModel";
    // The longest text message the chat service keeps, in bytes.
    static constexpr std::size_t maxMessageBytes = 5000;

    // Starts the first load while it is being built.
    ChannelChatViewModel(std::shared_ptr<ChatChannelsUseCases> useCases, std::shared_ptr<ChatAudioMessagePlayer> audioPlayer);
    ~ChannelChatViewModel() override;

    rx::PublishRelay<Action> actionRelay() const override;
    rx::PublishRelay<ChatItem> selectedItemImage() const override;
    rx::PublishRelay<ChatRoute::OnCapture> goToCameraRelay() const override;
    rx::PublishRelay<std::pair<ui::ImagePtr, ChatRoute::OnConfirm>> goToPreviewRelay() const override;
    rx::PublishRelay<rx::Void> goToChannelInfoRelay() const override;
    ChatChannelType channelType() const override;
    void sendMessage(const std::string& text) override;
    void sendImage(const ui::ImagePtr& image, const std::optional<std::string>& caption) override;
    void sendAudio(const fnd::Data& data, std::int64_t duration) override;
    void loadPreviousMessages() override;
    void loadNextMessages() override;
    void markAsRead() override;
    void deleteMessage(std::int64_t id) override;

    rx::Driver<std::vector<ChannelChatSectionType>> dataSource() const override;
    rx::Observable<ChatGroupProperties> groupPropertiesUpdates() const override;
    rx::Observable<fnd::Error> error() const override;
    rx::Observable<std::string> refusedText() const override;
    rx::Driver<bool> isEmptyLabelHidden() const override;
    rx::Driver<bool> isLoading() const override;
    rx::BehaviorRelay<ChatGroupProperties> channelProperties() const override;
    rx::Driver<std::int64_t> unreadMessageId() const override;

    std::shared_ptr<ChatAudioMessagePlayer> audioPlayer() const override;
    std::shared_ptr<ChatChannelsUseCases> useCases() const override;

    rx::BehaviorRelay<State> stateRelay() const;

    // The first message from another member still to be read; -1 in a
    // verified channel or without one.
    static std::int64_t unreadMessageId(const std::vector<ChatMessage>& messages, ChatChannelType channelType);

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo
