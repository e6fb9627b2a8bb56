#pragma once
// The conversation's sections: the loaded messages grouped by calendar day
// (days ascending, messages in the order received), a row per message by its
// kind, author names only for others' messages in league channels, and one
// unread-count row in the whole conversation, before the first received
// message of another author (never in a verified channel).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Helper/TaggedCases.hpp"
#include "Core/Scenes/Chat/ChatAudioMessageCellViewModel.hpp"
#include "Core/Scenes/Chat/ChatBaseMessageCellViewModel.hpp"
#include "Core/Scenes/Chat/ChatImageMessageCellViewModel.hpp"
#include "Core/Scenes/Chat/ChatMediaMessages.hpp"
#include "Core/Scenes/Chat/ChatTextMessageCellViewModel.hpp"
#include "Core/Scenes/Chat/Model/ChatMessage.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"

namespace drovo {

class ChatAudioMessageCellPlayerViewModel;

struct CORE_EXPORT ChatItem : TaggedCases<ChatItem> {
    enum class Kind { emptyCell, textMessage, imageMessage, audioMessage, numberOfMessagesUnread };
    Kind kind = Kind::emptyCell;
    ChatBaseMessageCellViewModel emptyCell;
    std::optional<ChatTextMessageCellViewModel> textMessage;
    std::optional<ChatImageMessageCellViewModel> imageMessage;
    std::shared_ptr<ChatAudioMessageCellViewModel> audioMessage;
    std::int64_t numberOfMessages = 0;

    // The message's id; -10 for the unread-count row.
    std::int64_t identity() const;
    // The message row's base model; none for the unread-count row.
    const ChatBaseMessageCellViewModel* base() const;

    // Which member each kind's value goes in.
    using Cases = TaggedCaseList<
        TaggedCase<Kind::textMessage, &ChatItem::textMessage>, TaggedCase<Kind::imageMessage, &ChatItem::imageMessage>,
        TaggedCase<Kind::audioMessage, &ChatItem::audioMessage>, TaggedCase<Kind::emptyCell, &ChatItem::emptyCell>>;
};

struct ChannelChatSection {
    using ItemType = ChatItem;
    // The day key, "yyyy-MM-dd"; the section's identity.
    std::string header;
    std::vector<ChatItem> items;
};

class CORE_EXPORT ChannelChatSections {
public:
    ChannelChatSections() = delete;

    // The audio row's player model from the address and the duration in
    // milliseconds (the conversation's shared player goes with the builder).
    using AudioPlayerBuilder =
        std::function<std::shared_ptr<ChatAudioMessageCellPlayerViewModel>(const std::optional<fnd::URL>& url, double duration)>;

    static std::vector<ChannelChatSection> chatSections(const std::vector<ChatMessage>& messages,
                                                        const AudioPlayerBuilder& audioPlayer, ChatChannelType channelType);
    // "HH:mm" today, "ieri" yesterday, "dd/MM/yy" before, in the device's zone.
    static std::string messageTimeText(fnd::Date date, fnd::Date now);
};

} // namespace drovo
