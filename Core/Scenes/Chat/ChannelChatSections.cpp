#include "Core/Scenes/Chat/ChannelChatSections.hpp"

#include <cstdio>
#include <map>
#include <optional>

#include "Core/Scenes/Chat/ChatAudioMessageCellViewModel.hpp"
#include "Core/Scenes/Chat/ChatBaseMessageCellViewModel.hpp"
#include "Core/Scenes/Chat/ChatImageMessageCellViewModel.hpp"
#include "Core/Scenes/Chat/ChatTextMessageCellViewModel.hpp"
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
        : key_("yyyy-MM-dd", zone, fnd::Locale::posix()),
          time_("HH:mm", zone, fnd::Locale::posix()),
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
    // The key of the calendar day after a "yyyy-MM-dd" key (days counted as
    // the proleptic Gregorian calendar counts them); none for another text.
    static std::optional<std::string> followingKey(const std::string& key) {
        int y = 0, m = 0, d = 0;
        if (key.size() != 10 || std::sscanf(key.c_str(), "%4d-%2d-%2d", &y, &m, &d) != 3 || m < 1 || m > 12 || d < 1)
            return std::nullopt;
        static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        const int length = m == 2 && leap ? 29 : lengths[m - 1];
        if (d > length) return std::nullopt;
        if (++d > length) d = 1, ++m;
        if (m > 12) m = 1, ++y;
        char text[40]; // room for any int in each field, so nothing can be cut
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
        return std::string(text);
    }

    std::optional<double> midnight(const std::optional<std::string>& key) const {
        if (!key) return std::nullopt;
        const auto start = key_.date(*key);
        return start ? std::optional<double>(start->timeIntervalSince1970()) : std::nullopt;
    }

    Day make(fnd::Date date) {
        const double t = date.timeIntervalSince1970();
        Day made;
        std::optional<double> start, end;
        // The day after the one found last starts where that one ends: its key
        // comes from the calendar and only its end is read from the zone.
        if (last_.end > last_.start && t >= last_.end)
            if (auto next = followingKey(last_.key)) {
                end = midnight(followingKey(*next));
                if (end && t < *end) {
                    made.key = *next;
                    start = last_.end;
                }
            }
        if (made.key.empty()) {
            made.key = key_.string(date);
            start = midnight(made.key);
            end = midnight(followingKey(made.key));
        }
        made.isToday = made.key == today_;
        if (!made.isToday) {
            // "dd/MM/yy" is the key's own digits.
            if (made.key == yesterday_) made.messageDate = "ieri";
            else if (made.key.size() == 10)
                made.messageDate = made.key.substr(8, 2) + "/" + made.key.substr(5, 2) + "/" + made.key.substr(2, 2);
            else made.messageDate = older_.string(date);
        }
        if (start && end && *start <= t && t < *end) {
            made.start = *start;
            made.end = *end;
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

// g++ 12 at -O3 takes the destruction of a day's message record, whose optional time
// is set on one branch only, for a read of an uninitialised text: a false warning.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
std::vector<ChannelChatSection> ChannelChatSections::chatSections(const std::vector<ChatMessage>& messages,
                                                                  const AudioPlayerBuilder& audioPlayer,
                                                                  ChatChannelType channelType) {
    ChannelChatSectionsCalendar calendar(fnd::TimeZone::current(), fnd::Date::now());
    // A day's messages with its date text; today's messages carry their own time.
    struct DayMessage {
        const ChatMessage* message;
        std::optional<std::string> timeOfDay;
    };
    struct DayGroup {
        std::string key;
        std::string messageDate;
        std::vector<DayMessage> messages;
    };
    std::vector<DayGroup> groups;
    std::map<std::string, std::size_t> groupOfKey;
    std::size_t current = 0;
    for (const auto& message : messages) {
        const auto& day = calendar.day(message.date);
        if (groups.empty() || groups[current].key != day.key) {
            auto [found, added] = groupOfKey.try_emplace(day.key, groups.size());
            if (added) groups.push_back({day.key, day.messageDate, {}});
            current = found->second;
        }
        groups[current].messages.push_back(
            {&message, day.isToday ? std::optional<std::string>(calendar.timeOfDay(message.date)) : std::nullopt});
    }
    // Keys in ascending order: for this format that is the calendar's.
    std::vector<ChannelChatSection> sections;
    sections.reserve(groups.size());
    bool unreadRowShown = false;
    for (const auto& [key, index] : groupOfKey) {
        const auto& dayMessages = groups[index].messages;
        const auto& dayDate = groups[index].messageDate;
        ChannelChatSection section{key, {}};
        section.items.reserve(dayMessages.size() + 1);
        for (const auto& [message, timeOfDay] : dayMessages) {
            ChatBaseMessageCellViewModel base;
            base.id = message->id;
            base.messageDate = timeOfDay ? *timeOfDay : dayDate;
            base.isFromUser = message->isFromUser;
            base.authorName = message->authorName;
            base.authorNameIsVisible = !message->isFromUser && channelType == ChatChannelType::league;
            base.messageStatus = message->messageStatus;

            if (!unreadRowShown && isUnreadFromOthers(*message) && channelType != ChatChannelType::verified) {
                auto unread = ChatItem::of(ChatItem::Kind::numberOfMessagesUnread);
                for (const auto& other : dayMessages)
                    if (isUnreadFromOthers(*other.message)) ++unread.numberOfMessages;
                section.items.push_back(std::move(unread));
                unreadRowShown = true;
            }

            ChatItem row;
            if (const auto* text = std::get_if<ChatTextMessage>(&message->model)) {
                row = ChatItem::with<ChatItem::Kind::textMessage, &ChatItem::textMessage>(
                    ChatTextMessageCellViewModel{std::move(base), text->text});
            } else if (const auto* image = std::get_if<ChatImageMessage>(&message->model)) {
                const std::string imageAddress = image->imageUrl ? image->imageUrl->absoluteString() : std::string();
                row = ChatItem::with<ChatItem::Kind::imageMessage, &ChatItem::imageMessage>(ChatImageMessageCellViewModel{
                    std::move(base), image->text.value_or(""), imageAddress,
                    image->thumbnailUrl ? image->thumbnailUrl->absoluteString() : imageAddress, image->thumbSize});
            } else if (const auto* audio = std::get_if<ChatAudioMessage>(&message->model)) {
                row = ChatItem::with<ChatItem::Kind::audioMessage, &ChatItem::audioMessage>(
                    std::make_shared<ChatAudioMessageCellViewModel>());
                row.audioMessage->baseViewModel = std::move(base);
                if (audioPlayer)
                    row.audioMessage->audioPlayerViewModel = audioPlayer(audio->url, audio->timeDuration.value_or(0));
            } else {
                row = ChatItem::with<ChatItem::Kind::emptyCell, &ChatItem::emptyCell>(std::move(base));
            }
            section.items.push_back(std::move(row));
        }
        sections.push_back(std::move(section));
    }
    return sections;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

} // namespace drovo
