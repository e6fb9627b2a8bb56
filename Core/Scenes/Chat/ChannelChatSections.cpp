#include "Core/Scenes/Chat/ChannelChatSections.hpp"

#include <map>

#include "Platform/Foundation/DateFormatter.hpp"
#include "Platform/Foundation/Locale.hpp"
#include "Platform/Foundation/TimeZone.hpp"

namespace drovo {

namespace {

bool isUnreadFromOthers(const ChatMessage& message) {
    return !message.isFromUser && message.messageStatus == ChatMessageStatus::received;
}

// The device's calendar over one build: the day a time stamp falls on is
// found by comparing it with the bounds of the day found last, so each day's
// key and date text are formatted once however many messages it holds (a
// conversation's messages come in time order). Bounds come from the zone's
// own midnights, so days of 23 or 25 hours and a skipped midnight are kept.
class ChannelChatSectionsCalendar {
public:
    struct Day {
        std::string key;         // "yyyy-MM-dd"
        std::string messageDate; // "ieri" or "dd/MM/yy"; today's messages have their own "HH:mm"
        bool isToday = false;
        double start = 0, end = 0; // [start, end) in seconds since 1970; empty when unknown
        bool contains(double t) const { return start <= t && t < end; }
    };

    ChannelChatSectionsCalendar(const fnd::TimeZone& zone, fnd::Date now)
        : key_("yyyy-MM-dd", zone, fnd::Locale::posix()), time_("HH:mm", zone, fnd::Locale::posix()),
          older_("dd/MM/yy", zone, fnd::Locale::posix()) {
        today_ = key_.string(now);
        // The last moment before today's midnight lies in yesterday.
        const auto todayStart = key_.date(today_);
        yesterday_ = key_.string(todayStart ? *todayStart - 0.001 : now - 86'400);
    }

    const Day& day(fnd::Date date) {
        if (!last_.contains(date.timeIntervalSince1970())) last_ = make(date);
        return last_;
    }

    std::string messageDate(fnd::Date date) {
        const auto& found = day(date);
        return found.isToday ? timeOfDay(date) : found.messageDate;
    }

    std::string timeOfDay(fnd::Date date) const { return time_.string(date); }

private:
    Day make(fnd::Date date) {
        Day made;
        made.key = key_.string(date);
        made.isToday = made.key == today_;
        if (!made.isToday) made.messageDate = made.key == yesterday_ ? "ieri" : older_.string(date);
        // A day lasts 23 to 25 hours: 30 hours after its start is the next day.
        const auto start = key_.date(made.key);
        const auto end = start ? key_.date(key_.string(*start + 30 * 3'600.0)) : std::nullopt;
        const double t = date.timeIntervalSince1970();
        if (start && end && start->timeIntervalSince1970() <= t && t < end->timeIntervalSince1970()) {
            made.start = start->timeIntervalSince1970();
            made.end = end->timeIntervalSince1970();
        }
        return made;
    }

    fnd::DateFormatter key_, time_, older_;
    std::string today_, yesterday_;
    Day last_;
};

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
    return ChannelChatSectionsCalendar(fnd::TimeZone::current(), now).messageDate(date);
}

std::vector<ChannelChatSection> ChannelChatSections::chatSections(const std::vector<ChatMessage>& messages,
                                                                  const AudioPlayerBuilder& audioPlayer,
                                                                  ChatChannelType channelType) {
    ChannelChatSectionsCalendar calendar(fnd::TimeZone::current(), fnd::Date::now());
    struct DayMessage {
        const ChatMessage* message;
        std::string messageDate;
    };
    struct DayGroup {
        std::string key;
        std::vector<DayMessage> messages;
    };
    std::vector<DayGroup> groups;
    std::map<std::string, std::size_t> groupOfKey;
    std::size_t current = 0;
    for (const auto& message : messages) {
        const auto& day = calendar.day(message.date);
        if (groups.empty() || groups[current].key != day.key) {
            auto [found, added] = groupOfKey.try_emplace(day.key, groups.size());
            if (added) groups.push_back({day.key, {}});
            current = found->second;
        }
        groups[current].messages.push_back({&message, day.isToday ? calendar.timeOfDay(message.date) : day.messageDate});
    }
    // Keys in ascending order: for this format that is the calendar's.
    std::vector<ChannelChatSection> sections;
    sections.reserve(groups.size());
    bool unreadRowShown = false;
    for (const auto& [key, index] : groupOfKey) {
        const auto& dayMessages = groups[index].messages;
        ChannelChatSection section{key, {}};
        section.items.reserve(dayMessages.size() + 1);
        for (const auto& [message, messageDate] : dayMessages) {
            ChatBaseMessageCellViewModel base;
            base.id = message->id;
            base.messageDate = messageDate;
            base.isFromUser = message->isFromUser;
            base.authorName = message->authorName;
            base.authorNameIsVisible = !message->isFromUser && channelType == ChatChannelType::league;
            base.messageStatus = message->messageStatus;

            if (!unreadRowShown && isUnreadFromOthers(*message) && channelType != ChatChannelType::verified) {
                ChatItem unread;
                unread.kind = ChatItem::Kind::numberOfMessagesUnread;
                for (const auto& other : dayMessages)
                    if (isUnreadFromOthers(*other.message)) ++unread.numberOfMessages;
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
