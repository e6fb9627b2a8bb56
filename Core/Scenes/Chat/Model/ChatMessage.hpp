#pragma once
// The chat's messages as every chat screen holds them, whatever the chat
// service delivered: `ChatMessage` (the one message record, also called
// `Message`) with its content (text, image, audio, poll, or a kind the
// conversation shows as an empty row), the delivery status and the channel's
// presentation kind.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "Core/Scenes/Chat/ChatMediaMessages.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"

namespace drovo {

enum class ChatMessageStatus { read, received, sent, pending, unknown };
// The delivery icon of a status: "chat_status-dblcheck-1", "chat_status-dblcheck",
// "chat_status-check", the system symbol "clock" (grey); none for unknown.
struct ChatMessageStatusImage {
    std::string name;
    bool isSystemSymbol = false;
    bool isGrey = false;
    bool operator==(const ChatMessageStatusImage&) const = default;
};
CORE_EXPORT std::optional<ChatMessageStatusImage> image(ChatMessageStatus status);

// How a channel is presented; raw values "league", "user", "verified".
enum class ChatChannelType { league, user, verified };
CORE_EXPORT const char* toRaw(ChatChannelType type);

struct ChatTextMessage {
    std::string text;
    bool operator==(const ChatTextMessage&) const = default;
};

// A message kind the conversation shows as an empty row.
struct ChatOtherMessage {};

// One answer of a poll; equal (and hashed) over all four fields, with 0.0
// and -0.0 the same percentage.
struct CORE_EXPORT PollChoice {
    std::int64_t id = 0;
    std::string description;
    // A fraction of the votes, 0 to 1.
    double percentage = 0;
    bool isSelected = false;
    bool operator==(const PollChoice& other) const {
        return id == other.id && description == other.description && percentage == other.percentage &&
               isSelected == other.isSelected;
    }
    std::size_t hash() const;
};

struct CORE_EXPORT ChatPollMessage {
    std::string title;
    bool allowsMultipleChoices = false;
    bool isClosed = false;
    std::vector<PollChoice> choices;

    std::set<std::int64_t> selectedChoiceIds() const;
    bool hasSelectedChoice() const { return !selectedChoiceIds().empty(); }
};

struct CORE_EXPORT ChatMessage {
    std::int64_t id = 0;
    fnd::Date date;
    // "0" and "-" for a message without sender.
    std::string authorId;
    std::string authorName;
    bool isFromUser = false;
    ChatMessageStatus messageStatus = ChatMessageStatus::unknown;
    std::variant<ChatTextMessage, ChatImageMessage, ChatAudioMessage, ChatOtherMessage, ChatPollMessage> model;
    // From the message's payload; none without one.
    std::optional<bool> sentFromABlockedSender;

    // "HH:mm" today, "ieri" yesterday, "dd/MM/yy" before, in the device's zone.
    std::string formattedDate() const;

    // The preview data: the sample poll "A che ora facciamo l'asta".
    static ChatMessage samplePoll();
};

// The one record that carries a message (the platform's generic record).
using Message = ChatMessage;

} // namespace drovo

template <>
struct std::hash<drovo::PollChoice> {
    std::size_t operator()(const drovo::PollChoice& choice) const { return choice.hash(); }
};
