#pragma once
// The conversation's data over the chat service: its message collection
// manager's list turned into the application's messages (status by the
// channel's read receipts; unknown when the channel is not a group
// channel), sends as text, image (PNG, thumbnail within 1000 x 1000 points,
// payload with the caption) and voice messages (an .m4a file, payload with
// the length), deletions and the channel's kind and header values.
#include <memory>

#include "Core/Scenes/Chat/Conversation/ChatMessagesRepository.hpp"
#include "CoreExport.hpp"
#include "Platform/Services/Chat/ChatMessageCollection.hpp"

namespace drovo {

class ChatMessageCollectionManager;

class CORE_EXPORT ChatMessagesSendbirdRepository : public ChatMessagesRepository,
                                                   public ChatMessageSenderRepository,
                                                   public std::enable_shared_from_this<ChatMessagesSendbirdRepository> {
public:
    static std::shared_ptr<ChatMessagesSendbirdRepository> make(ChatChannelInterfacePtr channel);
    ~ChatMessagesSendbirdRepository() override;

    rx::BehaviorRelay<std::vector<ChatMessage>> messages() const override;
    rx::Observable<ChatGroupProperties> channelUpdates() const override;
    void startMessages(StartCompletion completion) override;
    void loadPreviousMessagesPage() override;
    void loadNextMessagesPage() override;
    void markAsRead() override;
    ChatChannelType retrieveChannelType() const override;
    ChatChannelInterfacePtr retrieveChannel() const override;
    ChatGroupProperties retrieveChannelProperties() const override;
    void deleteMessage(std::int64_t messageId, DeleteCompletion completion) override;

    rx::Observable<ChatSendResult> sendMessage(const std::string& text) override;
    rx::Observable<ChatSendResult> sendImage(const ui::ImagePtr& image, const std::optional<std::string>& caption) override;
    rx::Observable<ChatSendResult> sendAudio(const fnd::Data& data, std::int64_t duration) override;

    const std::shared_ptr<ChatMessageCollectionManager>& collectionManager() const;

    // The largest thumbnail of an image of this size in points: the longer
    // side at most 1000, the proportions kept.
    static services::ChatThumbnailSize thumbnailSize(double width, double height);

private:
    explicit ChatMessagesSendbirdRepository(ChatChannelInterfacePtr channel);
    rx::Observable<ChatSendResult> sendFile(services::ChatFileMessageParams params);
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace drovo
