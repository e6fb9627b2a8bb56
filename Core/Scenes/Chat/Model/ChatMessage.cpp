/*
 * Supplies what the message records compute rather than store: the icon of a status, the hash and
 * selected ids of a poll, the time text and a sample poll. Nothing here keeps state, but the time
 * text and the sample's date depend on the clock.
 */
#include "Core/Scenes/Chat/Model/ChatMessage.hpp"

#include <functional>

#include "Core/Scenes/Chat/ChannelChatSections.hpp"

namespace drovo {

std::optional<ChatMessageStatusImage> image(ChatMessageStatus status) {
    switch (status) {
    case ChatMessageStatus::read: return ChatMessageStatusImage{"chat_status-dblcheck-1", false, false};
    case ChatMessageStatus::received: return ChatMessageStatusImage{"chat_status-dblcheck", false, false};
    case ChatMessageStatus::sent: return ChatMessageStatusImage{"chat_status-check", false, false};
    case ChatMessageStatus::pending: return ChatMessageStatusImage{"clock", true, true};
    case ChatMessageStatus::unknown: return std::nullopt;
    }
    return std::nullopt;
}

const char* toRaw(ChatChannelType type) {
    switch (type) {
    case ChatChannelType::league: return "league";
    case ChatChannelType::user: return "user";
    case ChatChannelType::verified: return "verified";
    }
    return "league";
}

std::size_t PollChoice::hash() const {
    // 0.0 and -0.0 are equal, so they must hash alike.
    const double normalised = percentage == 0 ? 0.0 : percentage;
    // Only fields that operator== compares may go in, since equal choices must give equal hashes.
    // Each step mixes in the seed so far, so the order of the calls is part of the result.
    std::size_t seed = std::hash<std::int64_t>{}(id);
    auto combine = [&seed](std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); };
    combine(std::hash<std::string>{}(description));
    combine(std::hash<double>{}(normalised));
    combine(std::hash<bool>{}(isSelected));
    return seed;
}

std::set<std::int64_t> ChatPollMessage::selectedChoiceIds() const {
    std::set<std::int64_t> ids;
    for (const auto& choice : choices)
        if (choice.isSelected) ids.insert(choice.id);
    return ids;
}

// The current time is read at each call, so the text of one message can change from a time to
// "ieri" once midnight passes.
std::string ChatMessage::formattedDate() const { return ChannelChatSections::messageTimeText(date, fnd::Date::now()); }

ChatMessage ChatMessage::samplePoll() {
    ChatPollMessage poll;
    poll.title = "A che ora facciamo l'asta";
    // Gives "Alle 19" to "Alle 22" with ids 0 to 3, and four shares of 0.25 that add up to 1.
    for (std::int64_t i = 0; i < 4; ++i) poll.choices.push_back(PollChoice{i, "Alle " + std::to_string(19 + i), 0.25, false});
    ChatMessage message;
    message.id = 0;
    message.date = fnd::Date::now();
    message.authorId = "0";
    message.authorName = "Drovo";
    message.messageStatus = ChatMessageStatus::sent;
    message.model = std::move(poll);
    return message;
}

} // namespace drovo
