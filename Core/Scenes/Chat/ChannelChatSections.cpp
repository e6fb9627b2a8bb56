#include "Core/Scenes/Chat/ChannelChatSections.hpp"

#include <map>

#include "Core/Helper/Formatting.hpp"
#include "Platform/Foundation/TimeZone.hpp"

namespace drovo {

namespace {

std::string chatDayKey(fnd::Date date, const fnd::TimeZone& zone) { return dateString(date, "yyyy-MM-dd", zone); }

bool isUnreadFromOthers(const ChatMessage& message) {
    return !message.isFromUser && message.messageStatus == ChatMessageStatus::received;
}

} // namespace

std::int64_t ChatItem::identity() const {
    if (kind == Kind::numberOfMessagesUnread) return -10;
    const auto* model = base();
    return model ? model->id : 0;
}

const ChatBaseMessageCellViewModel* ChatItem::base() const {
    switch (kind) {
    case Kind::emptyCell: return &emptyCell;
    case Kind::textMessage: return textMessage ? &textMessage->baseViewModel : nullptr;
    case Kind::imageMessage: return imageMessage ? &imageMessage->baseViewModel : nullptr;
    case Kind::audioMessage: return audioMessage ? &audioMessage->baseViewModel : nullptr;
    case Kind::numberOfMessagesUnread: return nullptr;
    }
    return nullptr;
}

std::string ChannelChatSections::messageTimeText(fnd::Date date, fnd::Date now) {
    const auto zone = fnd::TimeZone::current();
    const auto day = chatDayKey(date, zone);
    if (day == chatDayKey(now, zone)) return dateString(date, "HH:mm", zone);
    // The calendar day before today's (a day back from noon stays clear of summer-time changes).
    auto today = toDate(chatDayKey(now, zone) + "T12:00:00", "yyyy-MM-dd'T'HH:mm:ss");
    if (today && day == dateString(*today - 86'400, "yyyy-MM-dd")) return "ieri";
    return dateString(date, "dd/MM/yy", zone);
}

std::vector<ChannelChatSection> ChannelChatSections::chatSections(const std::vector<ChatMessage>& messages,
                                                                  const AudioPlayerBuilder& audioPlayer,
                                                                  ChatChannelType channelType) {
    const auto zone = fnd::TimeZone::current();
    const auto now = fnd::Date::now();
    // Keys in ascending order: for this format that is the calendar's.
    std::map<std::string, std::vector<const ChatMessage*>> days;
    for (const auto& message : messages) days[chatDayKey(message.date, zone)].push_back(&message);

    std::vector<ChannelChatSection> sections;
    bool unreadRowShown = false;
    for (const auto& [key, dayMessages] : days) {
        ChannelChatSection section{key, {}};
        for (const auto* message : dayMessages) {
            ChatBaseMessageCellViewModel base;
            base.id = message->id;
            base.messageDate = messageTimeText(message->date, now);
            base.isFromUser = message->isFromUser;
            base.authorName = message->authorName;
            base.authorNameIsVisible = !message->isFromUser && channelType == ChatChannelType::league;
            base.messageStatus = message->messageStatus;

            if (!unreadRowShown && isUnreadFromOthers(*message) && channelType != ChatChannelType::verified) {
                ChatItem unread;
                unread.kind = ChatItem::Kind::numberOfMessagesUnread;
                for (const auto* other : dayMessages)
                    if (isUnreadFromOthers(*other)) ++unread.numberOfMessages;
                section.items.push_back(std::move(unread));
                unreadRowShown = true;
            }

            ChatItem row;
            if (const auto* text = std::get_if<ChatTextMessage>(&message->model)) {
                row.kind = ChatItem::Kind::textMessage;
                row.textMessage = ChatTextMessageCellViewModel{base, text->text};
            } else if (const auto* image = std::get_if<ChatImageMessage>(&message->model)) {
                row.kind = ChatItem::Kind::imageMessage;
                const std::string imageAddress = image->imageUrl ? image->imageUrl->absoluteString() : std::string();
                row.imageMessage = ChatImageMessageCellViewModel{
                    base, image->text.value_or(""), imageAddress,
                    image->thumbnailUrl ? image->thumbnailUrl->absoluteString() : imageAddress, image->thumbSize};
            } else if (const auto* audio = std::get_if<ChatAudioMessage>(&message->model)) {
                row.kind = ChatItem::Kind::audioMessage;
                row.audioMessage = std::make_shared<ChatAudioMessageCellViewModel>();
                row.audioMessage->baseViewModel = base;
                if (audioPlayer) row.audioMessage->audioPlayerViewModel = audioPlayer(audio->url, audio->timeDuration.value_or(0));
            } else {
                row.kind = ChatItem::Kind::emptyCell;
                row.emptyCell = base;
            }
            section.items.push_back(std::move(row));
        }
        sections.push_back(std::move(section));
    }
    return sections;
}

} // namespace drovo
