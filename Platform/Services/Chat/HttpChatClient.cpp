/*
 * Talks to a chat service over HTTP with JSON and turns its replies into the channel, user and
 * message values of the chat interfaces. Requests go through Impl::call, and the reading helpers
 * mark a malformed reply as spoiled. Changes are found by polling: collections run a repeating
 * timer on the client's serial queue and tell their delegates what differs from what they know. A
 * send appears as pending first, then ends by its reply, or by later looks among the service's
 * messages when that reply was lost. Impl keeps the user, token and send state under one mutex;
 * collections refer to it weakly.
 */
#include "Platform/Services/Chat/HttpChatClient.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>

#include <nlohmann/json.hpp>

#include "Platform/Foundation/Base64.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Foundation/UUID.hpp"
#include "Platform/Http/URLError.hpp"
#include "Platform/Http/URLRequest.hpp"
#include "Platform/Http/URLSession.hpp"

namespace services {

namespace {

using nlohmann::json;

constexpr const char* httpChatErrorDomain = "Drovo.Services.Chat";

// The code is the HTTP status when the service refused a request; errors made on this side use 400
// for an address that cannot be built, 401 for no connected user and 0 for an answer without its
// channel.
fnd::Error httpChatError(long code, const std::string& message) {
    return fnd::Error(httpChatErrorDomain, code, {{fnd::Error::localizedDescriptionKey, message}});
}

fnd::Error httpChatNotConnected() { return httpChatError(401, "Nessun utente della chat è collegato."); }

// Works byte by byte, so a character of two UTF-8 bytes becomes two escapes: "è" (C3 A8) gives
// %C3%A8. The loop variable must be unsigned: isalnum needs a value in that range, and a negative
// c >> 4 would index before the start of the table.
std::string httpChatEncoded(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Keeps the pairs in the order given: limit 30 and offset 0 become limit=30&offset=0. There is no
// leading question mark, since call() adds it when the query is not empty.
std::string httpChatQuery(const std::vector<std::pair<std::string, std::string>>& values) {
    std::string out;
    for (const auto& [key, value] : values) {
        if (!out.empty()) out += '&';
        out += httpChatEncoded(key);
        out += '=';
        out += httpChatEncoded(value);
    }
    return out;
}

// How the readers take a reply: a member that is missing or null takes its
// default; a record that is not an object, a member of the wrong type, a
// number that is not finite or out of range, a text longer than the service
// ever keeps: the reply is spoiled, and its call fails as one whose reply
// could not be read. The one exception is a message's time, which is unknown
// when it cannot be read (the message itself stays).
struct HttpChatReading {
    // Set to true by the readers and not cleared by them, so one object passed down through nested
    // records collects a fault at whatever depth it occurs. The caller looks at it once, after
    // reading, and must start each reply with a new one.
    bool spoiled = false;
};

// Longer than any text the service keeps (a message's 5000 bytes, its data's 8 KiB).
constexpr std::size_t httpChatMaxText = 64 * 1024;

// The service answered, so it may well hold what a write sent.
fnd::Error httpChatUnreadable(long status = 200) {
    // The mark set below tells an answer that could not be read from a refusal, which may carry
    // the same code but is built by httpChatError alone and has no mark.
    auto error = httpChatError(status, "La risposta del servizio di chat non è leggibile.");
    error.userInfo()[http::URLError::unreadableReplyKey] = fnd::Value(true);
    return error;
}

// The member of the record; none when it is missing or null.
const json* httpChatMember(const json& object, const char* key, HttpChatReading& reading) {
    if (!object.is_object()) {
        reading.spoiled = true;
        return nullptr;
    }
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return nullptr;
    // Points into the caller's JSON, so it holds only as long as that document lives and is not
    // changed.
    return &*found;
}

std::optional<std::string> httpChatOptionalText(const json& object, const char* key, HttpChatReading& reading) {
    const auto* value = httpChatMember(object, key, reading);
    if (!value) return std::nullopt;
    // The size is in bytes, not characters, and a text of exactly 64 KiB still passes. get_ref
    // looks at the string in place, so an oversized one is refused before it is copied.
    if (!value->is_string() || value->get_ref<const std::string&>().size() > httpChatMaxText) {
        reading.spoiled = true;
        return std::nullopt;
    }
    return value->get<std::string>();
}

// The fallback stands in both for an absent member and for a spoiled one. The text alone does not
// tell which it was; reading.spoiled does.
std::string httpChatText(const json& object, const char* key, HttpChatReading& reading, std::string fallback = {}) {
    return httpChatOptionalText(object, key, reading).value_or(std::move(fallback));
}

// For places where a malformed text should simply give the fallback, such as the service's own
// error message in call().
std::string httpChatText(const json& object, const char* key, std::string fallback = {}) {
    HttpChatReading ignored;
    return httpChatText(object, key, ignored, std::move(fallback));
}

// A text that must be there and not empty (what records are known by).
std::string httpChatRequiredText(const json& object, const char* key, HttpChatReading& reading) {
    // A missing member and one of the wrong type both arrive here as an empty text, so the single
    // test below covers them too.
    auto text = httpChatText(object, key, reading);
    if (text.empty()) reading.spoiled = true;
    return text;
}

// A whole number within 64 bits (3 and 3.0 alike); none for anything else.
std::optional<std::int64_t> httpChatWhole(const json& value) {
    // The unsigned case must come first, because is_number_integer() is true for unsigned values
    // as well: 9223372036854775808, one more than INT64_MAX, would then come out of
    // get<std::int64_t>() as a negative number instead of as none.
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX)
                   ? std::optional(static_cast<std::int64_t>(value.get<std::uint64_t>()))
                   : std::nullopt;
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (!value.is_number_float()) return std::nullopt;
    const double number = value.get<double>();
    // The limit of 9.0e18 lies below INT64_MAX (about 9.22e18), so the cast that follows cannot
    // overflow. 3.5 fails the trunc test and 1e30 the limit, while 3.0 passes and becomes 3.
    if (!std::isfinite(number) || std::trunc(number) != number || std::fabs(number) > 9.0e18) return std::nullopt;
    return static_cast<std::int64_t>(number);
}

std::int64_t httpChatNumber(const json& object, const char* key, HttpChatReading& reading, std::int64_t fallback = 0,
                            std::int64_t least = INT64_MIN) {
    const auto* value = httpChatMember(object, key, reading);
    if (!value) return fallback;
    const auto number = httpChatWhole(*value);
    // `least` tests what the service sent, not the fallback. For unread_count, with fallback 0 and
    // least 0, a 5 gives 5, a missing member gives 0, and -1 gives 0 and spoils the reply.
    if (!number || *number < least) {
        reading.spoiled = true;
        return fallback;
    }
    return *number;
}

double httpChatDouble(const json& object, const char* key, HttpChatReading& reading) {
    const auto* value = httpChatMember(object, key, reading);
    if (!value) return 0;
    // Thumbnail sizes are read through here: an absent one is 0, while a negative one spoils the
    // reply rather than reaching a layout.
    if (!value->is_number() || !std::isfinite(value->get<double>()) || value->get<double>() < 0) {
        reading.spoiled = true;
        return 0;
    }
    return value->get<double>();
}

bool httpChatFlag(const json& object, const char* key, HttpChatReading& reading) {
    const auto* value = httpChatMember(object, key, reading);
    if (!value) return false;
    // Only JSON true and false count. A 1 or the text "true" spoils the reply instead of being
    // converted.
    if (!value->is_boolean()) {
        reading.spoiled = true;
        return false;
    }
    return value->get<bool>();
}

// The member as a record (an object) or a list (an array); none when missing or null.
const json* httpChatRecord(const json& object, const char* key, HttpChatReading& reading) {
    const auto* value = httpChatMember(object, key, reading);
    // A member of the wrong type sets the flag and is also answered as none, so callers can use
    // the pointer without testing the type again.
    if (value && !value->is_object()) reading.spoiled = true;
    return value && value->is_object() ? value : nullptr;
}

const json* httpChatList(const json& object, const char* key, HttpChatReading& reading) {
    const auto* value = httpChatMember(object, key, reading);
    if (value && !value->is_array()) reading.spoiled = true;
    return value && value->is_array() ? value : nullptr;
}

// Answers none when there is no metadata member and an empty map when the member is an empty
// object. updateCurrentUserMetaData needs the difference: the first is an unreadable answer there,
// the second a valid one. For a user, httpChatUser turns both into an empty map.
std::optional<std::map<std::string, std::string>> httpChatMetaData(const json& wire, HttpChatReading& reading) {
    const auto* meta = httpChatRecord(wire, "metadata", reading);
    if (!meta) return std::nullopt;
    std::map<std::string, std::string> out;
    for (const auto& [key, value] : meta->items()) {
        // A null entry is dropped as if it were absent, in line with null members elsewhere, and
        // does not spoil the record.
        if (value.is_null()) continue;
        if (!value.is_string() || value.get_ref<const std::string&>().size() > httpChatMaxText) {
            reading.spoiled = true;
            continue;
        }
        out[key] = value.get<std::string>();
    }
    return out;
}

// Answers a user even when a member was malformed, so the result counts only if reading.spoiled is
// still false. user_id is the one member that has to be there; nickname, picture, metadata and the
// block flag may be missing.
ChatUser httpChatUser(const json& wire, HttpChatReading& reading) {
    ChatUser user(httpChatRequiredText(wire, "user_id", reading), httpChatText(wire, "nickname", reading),
                  httpChatOptionalText(wire, "profile_url", reading));
    user.metaData = httpChatMetaData(wire, reading).value_or(std::map<std::string, std::string>{});
    user.isBlockedByMe = httpChatFlag(wire, "blocked_by_me", reading);
    return user;
}

// The user, none when the record is spoiled.
std::optional<ChatUser> httpChatUser(const json& wire) {
    // With its own reading, the verdict concerns this one record. connect and
    // updateCurrentUserInfo use this form, so that a half-read user does not become the current
    // one.
    HttpChatReading reading;
    auto user = httpChatUser(wire, reading);
    if (reading.spoiled) return std::nullopt;
    return user;
}

// Reads on after a fault and leaves the verdict to the caller: a page drops itself when spoiled,
// while the overload without a reading keeps whatever could be read. A missing id gives 0, which
// the collections leave out of their range of known ids.
ChatBaseMessage httpChatMessage(const json& wire, HttpChatReading& reading) {
    ChatBaseMessage message;
    message.messageId = httpChatNumber(wire, "id", reading);
    message.requestId = httpChatText(wire, "request_id", reading);
    // A time that cannot be read, or before 1970, is unknown, as a missing one: the message stays.
    if (wire.is_object() && wire.contains("created_at"))
        message.createdAt = std::max<std::int64_t>(0, httpChatWhole(wire.at("created_at")).value_or(0));
    if (const auto* sender = httpChatRecord(wire, "sender", reading)) message.sender = httpChatUser(*sender, reading);
    message.message = httpChatText(wire, "message", reading);
    message.customType = httpChatOptionalText(wire, "custom_type", reading);
    message.data = httpChatText(wire, "data", reading);
    message.sendingStatus = ChatSendingStatus::succeeded;
    // A kind not named here is shown as a user message rather than spoiling the reply, so a
    // message of kind "poll" would still appear with its text.
    const auto kind = httpChatText(wire, "kind", reading, "user");
    message.kind = kind == "file" ? ChatMessageKind::file : kind == "admin" ? ChatMessageKind::admin : ChatMessageKind::user;
    // The file members are read for file messages alone, so a file record attached to another kind
    // is ignored and cannot spoil the message.
    if (message.kind != ChatMessageKind::file) return message;
    if (const auto* file = httpChatRecord(wire, "file", reading)) {
        ChatFileMessage out;
        out.url = httpChatText(*file, "url", reading);
        if (const auto* thumbnails = httpChatList(*file, "thumbnails", reading))
            for (const auto& thumb : *thumbnails)
                out.thumbnails.push_back(
                    ChatThumbnail{httpChatText(thumb, "url", reading),
                                  ChatSize{httpChatDouble(thumb, "width", reading), httpChatDouble(thumb, "height", reading)}});
        // The file value carries the message's data too, as the pending message in sendFileMessage
        // does, so both look alike to whoever reads the file. Empty data is not copied.
        if (!message.data.empty()) out.data = message.data;
        message.file = std::move(out);
        // Read only along with a file record; a file message that came without one keeps an empty
        // MIME type.
        message.mimeType = httpChatText(wire, "mime_type", reading);
    }
    return message;
}

// A message as far as it can be read (a send's answer fills in the rest from what was sent).
ChatBaseMessage httpChatMessage(const json& wire) {
    HttpChatReading ignored;
    return httpChatMessage(wire, ignored);
}

// A page of messages: none when the reply is spoiled.
struct HttpChatMessagePage {
    std::vector<ChatBaseMessage> messages;
    bool hasPrevious = false, hasNext = false;
};

// An empty list is a valid page with no messages, but a missing list spoils the reply. One spoiled
// message condemns the whole page, so reading stops at it. A missing has_previous or has_next
// reads as false, which ends the paging in that direction.
std::optional<HttpChatMessagePage> httpChatMessagePage(const json& reply) {
    HttpChatReading reading;
    HttpChatMessagePage page;
    const auto* list = httpChatList(reply, "messages", reading);
    if (!list) reading.spoiled = true;
    else
        for (const auto& wire : *list) {
            page.messages.push_back(httpChatMessage(wire, reading));
            if (reading.spoiled) break;
        }
    page.hasPrevious = httpChatFlag(reply, "has_previous", reading);
    page.hasNext = httpChatFlag(reply, "has_next", reading);
    if (reading.spoiled) return std::nullopt;
    return page;
}

// The messages of the reply; none from a spoiled one.
std::vector<ChatBaseMessage> httpChatMessages(const json& reply) {
    // A spoiled page and an empty one look the same to the callers of this form, poll() and
    // settleFrom(). Use httpChatMessagePage where the difference matters.
    auto page = httpChatMessagePage(reply);
    return page ? std::move(page->messages) : std::vector<ChatBaseMessage>{};
}

// The inverse of httpChatPushTrigger. The two must use the same words: an option written here in a
// word unknown there would read back as the default option.
const char* httpChatPushTriggerText(ChatPushTriggerOption option) {
    switch (option) {
    case ChatPushTriggerOption::defaultOption: return "default";
    case ChatPushTriggerOption::all: return "all";
    case ChatPushTriggerOption::off: return "off";
    case ChatPushTriggerOption::mentionOnly: return "mention_only";
    }
    return "default";
}

// An unknown word reads as the default option and does not spoil the channel.
ChatPushTriggerOption httpChatPushTrigger(const std::string& text) {
    if (text == "all") return ChatPushTriggerOption::all;
    if (text == "off") return ChatPushTriggerOption::off;
    if (text == "mention_only") return ChatPushTriggerOption::mentionOnly;
    return ChatPushTriggerOption::defaultOption;
}

// The URL is the one member of the channel itself that must be there, because collections and
// requests know a channel by it. The members and the last message are read with the same reading,
// so a fault in one of them spoils the channel as well.
ChatGroupChannelPtr httpChatChannel(const json& wire, HttpChatReading& reading) {
    auto channel = std::make_shared<ChatGroupChannel>();
    channel->id = httpChatText(wire, "id", reading);
    channel->channelURL = httpChatRequiredText(wire, "url", reading);
    channel->name = httpChatText(wire, "name", reading);
    channel->coverURL = httpChatOptionalText(wire, "cover_url", reading);
    channel->customType = httpChatOptionalText(wire, "custom_type", reading);
    channel->data = httpChatOptionalText(wire, "data", reading);
    if (const auto* members = httpChatList(wire, "members", reading))
        for (const auto& member : *members) {
            channel->members.push_back(httpChatUser(member, reading));
            if (reading.spoiled) break;
        }
    // The members have to be read before this, as a missing member_count falls back to the length
    // of their list: three members and no count give 3. A count below 0 spoils the reply.
    channel->memberCount = static_cast<std::size_t>(
        httpChatNumber(wire, "member_count", reading, static_cast<std::int64_t>(channel->members.size()), 0));
    channel->isSuper = httpChatFlag(wire, "is_super", reading);
    channel->myPushTriggerOption = httpChatPushTrigger(httpChatText(wire, "push_trigger", reading, "default"));
    if (const auto* last = httpChatRecord(wire, "last_message", reading)) channel->lastMessage = httpChatMessage(*last, reading);
    channel->unreadMessageCount = httpChatNumber(wire, "unread_count", reading, 0, 0);
    if (const auto* receipts = httpChatRecord(wire, "read_receipts", reading))
        for (const auto& [id, at] : receipts->items()) {
            // A null receipt leaves the member without one, which readMembers takes as not read.
            // Anything else that is not a whole number spoils the channel.
            const auto time = httpChatWhole(at);
            if (time) channel->readReceipts[id] = *time;
            else if (!at.is_null()) reading.spoiled = true;
        }
    // A missing time reads as -1, nothing read yet. No lower bound is passed, so the service may
    // also send -1 itself.
    channel->myLastRead = httpChatNumber(wire, "my_last_read", reading, -1);
    return channel;
}

// The channel; none when the record is spoiled.
ChatGroupChannelPtr httpChatChannel(const json& wire) {
    // The pointer carries the verdict, so createGroupChannel and getGroupChannel need only test it
    // for null.
    HttpChatReading reading;
    auto channel = httpChatChannel(wire, reading);
    return reading.spoiled ? nullptr : channel;
}

// A page of channels: none when the reply is spoiled.
struct HttpChatChannelPage {
    std::vector<ChatGroupChannelPtr> channels;
    bool hasNext = false;
};

// Follows the same rules as httpChatMessagePage: no list or one spoiled channel means no page at
// all, and an empty list is a valid page.
std::optional<HttpChatChannelPage> httpChatChannels(const json& reply) {
    HttpChatReading reading;
    HttpChatChannelPage page;
    const auto* list = httpChatList(reply, "channels", reading);
    if (!list) reading.spoiled = true;
    else
        for (const auto& wire : *list) {
            page.channels.push_back(httpChatChannel(wire, reading));
            if (reading.spoiled) break;
        }
    page.hasNext = httpChatFlag(reply, "has_next", reading);
    if (reading.spoiled) return std::nullopt;
    return page;
}

// The clock counts in seconds and message times are in milliseconds: 1700000000.25 becomes
// 1700000000250. The cast drops what is smaller than a millisecond.
std::int64_t httpChatNow() { return static_cast<std::int64_t>(dispatch::Clock::now() * 1000); }

// How far before a message's own time the service's copy is looked for: the
// two clocks may differ by that much.
constexpr std::int64_t httpChatClockSlack = 5 * 60 * 1000;

} // namespace

// -- The shared state and the wire --

struct HttpChatClient::Impl : std::enable_shared_from_this<Impl> {
    using Reply = std::function<void(const std::optional<json>& body, const std::optional<fnd::Error>& error)>;

    // Ends in a slash unless it is empty. The constructor sees to that, because call() appends
    // "v1/" directly.
    std::string base;
    Options options;
    dispatch::QueuePtr queue;
    std::shared_ptr<http::URLSession> session;

    // Guards the members from user down to settleTimer. The four above are set by the constructor
    // and read without it afterwards. It is not recursive, so a method that takes it, such as
    // call() or liveConversations(), must not be called while it is held.
    mutable std::mutex mutex;
    std::optional<ChatUser> user;
    std::optional<std::string> token;
    // A device token offered while nobody was connected. It is cleared when that same token has
    // been registered.
    std::optional<fnd::Data> pendingToken;
    // No socket stands behind this flag: connect() sets it, and disconnect() and
    // disconnectWebSocket() clear it. Through isOpen() it decides whether the collections poll.
    bool socketOpen = false;
    // Weak, so a collection lives only as long as its users hold it; liveConversations() clears
    // out the dead entries.
    std::vector<std::weak_ptr<Messages>> conversations;
    // Request identifiers of the messages being sent.
    std::set<std::string> sending;
    // The same messages as they left, with their channel: a conversation
    // opened again shows them waiting until the service has them or is
    // known not to.
    std::map<std::string, std::pair<std::string, ChatBaseMessage>> leaving;
    // Sends whose reply never came, by request identifier, until the
    // service's messages tell whether it took them.
    struct Unsettled {
        // The URL of the channel the message was sent to, not an address for a request.
        std::string url;
        ChatBaseMessage pending;
        // The send's and those of the same text sent again meanwhile.
        std::vector<ChatClientSendCompletion> completions;
        // The error of the send itself, kept because it is what the completions receive if the
        // message is finally taken as failed.
        fnd::Error error;
        // When the service first answered a look that did not hold it.
        std::optional<double> missingSince;
        // A look for this entry is under way, so the next beats of the timer do not start another
        // one beside it.
        bool looking = false;
    };
    std::map<std::string, Unsettled> unsettled;
    // Exists only while there are unsettled sends: settleLater() makes it for the first one and
    // settleFrom() drops it with the last.
    std::shared_ptr<dispatch::Timer> settleTimer;

    // Keeps the send pending and looks for it among the service's messages.
    void settleLater(const std::string& url, const ChatBaseMessage& pending, ChatClientSendCompletion completion,
                     const fnd::Error& error);
    // The same text already waiting in the channel: the send waits with it.
    std::optional<ChatBaseMessage> joinUnsettled(const std::string& url, const ChatBaseMessage& message,
                                                 const ChatClientSendCompletion& completion);
    void lookForUnsettled();
    void settleFrom(const std::string& requestId, const std::optional<json>& reply, const std::optional<fnd::Error>& error);
    // Tells the channel's live collections how a send ended.
    void reportSettled(const std::string& url, const ChatBaseMessage& answer);

    bool isOpen() const {
        std::lock_guard lock(mutex);
        return socketOpen && user.has_value();
    }

    // Also carries answers that are known at once, so that a completion does not run inside the
    // very call it was given to.
    void post(std::function<void()> work) const { queue->async(std::move(work)); }

    // One request: the reply's JSON object, or the service's error (its
    // message and HTTP status) or the transport's.
    void call(const std::string& method, const std::string& path, const std::string& query, std::optional<json> body, Reply reply,
              bool authorised = true) {
        // With path "read" and no query the address ends in v1/read. The query must be encoded
        // already, as httpChatQuery leaves it; here it is only appended.
        auto url = fnd::URL::fromString(base + "v1/" + path + (query.empty() ? "" : "?" + query));
        if (!url) {
            post([reply] { reply(std::nullopt, httpChatError(400, "L'indirizzo del servizio di chat non è valido.")); });
            return;
        }
        http::URLRequest request(*url);
        request.setHTTPMethod(method);
        request.setTimeoutInterval(options.requestTimeout);
        // connect() alone passes false, since its request is the one made before there is a token.
        // The others answer 401 here, without going to the network, when no token is held.
        if (authorised) {
            std::optional<std::string> current;
            {
                std::lock_guard lock(mutex);
                current = token;
            }
            if (!current) {
                post([reply] { reply(std::nullopt, httpChatNotConnected()); });
                return;
            }
            request.setValue(*current, "Chat-Token");
        }
        if (body) {
            request.setValue("application/json", "Content-Type");
            // Text typed or picked by the user may not be UTF-8: such bytes go as U+FFFD rather than throw.
            request.setHTTPBody(http::toBytes(body->dump(-1, ' ', false, json::error_handler_t::replace)));
        }
        // The handler captures the reply and not Impl, so a running request does not keep the
        // client's state alive through it. Replies that need Impl hold it weakly and must expect
        // it to be gone.
        auto task = session->dataTask(request, [reply](std::optional<http::Bytes> bytes,
                                                       std::optional<http::HTTPURLResponse> response,
                                                       std::optional<fnd::Error> error) {
            if (error) return reply(std::nullopt, error);
            // The parser is told not to throw. Malformed or empty text gives a discarded value,
            // for which is_object() is false, so it ends below as a refusal or as an unreadable
            // answer, depending on the status.
            auto parsed = json::parse(bytes ? http::toString(*bytes) : std::string(), nullptr, false);
            // Without a response the status is 0, which falls outside the 200 to 299 range and is
            // therefore treated as a refusal.
            const int status = response ? response->statusCode() : 0;
            if (status < 200 || status >= 300) {
                // The service's own words are preferred to the general sentence. If "error" is not
                // an object or has no usable message, httpChatText gives an empty text and the
                // general sentence is used.
                const auto message =
                    parsed.is_object() && parsed.contains("error") ? httpChatText(parsed.at("error"), "message") : std::string();
                return reply(std::nullopt,
                             httpChatError(status, message.empty() ? "Il servizio di chat ha rifiutato la richiesta." : message));
            }
            if (!parsed.is_object()) return reply(std::nullopt, httpChatUnreadable(status));
            // Handed on, never copied: a copy goes as deep as the reply, which may be nested thousands deep.
            reply(std::optional<json>(std::move(parsed)), std::nullopt);
        });
        task->resume();
    }

    std::vector<std::shared_ptr<Messages>> liveConversations(const std::string& channelURL);

    // One's own messages of the channel still waiting for their reply, oldest first.
    std::vector<ChatBaseMessage> waitingIn(const std::string& channelURL) const {
        std::vector<ChatBaseMessage> out;
        {
            std::lock_guard lock(mutex);
            for (const auto& [id, left] : leaving)
                if (left.first == channelURL) out.push_back(left.second);
        }
        // The map is ordered by request identifier, which is random and says nothing about time,
        // hence the sort. Being stable, it leaves messages of the same millisecond in the map's
        // order, so repeated calls agree.
        std::stable_sort(out.begin(), out.end(),
                         [](const ChatBaseMessage& a, const ChatBaseMessage& b) { return a.createdAt < b.createdAt; });
        return out;
    }
};

// -- Channel collections --

class HttpChatClient::Channels : public ChatGroupChannelCollection, public std::enable_shared_from_this<Channels> {
public:
    Channels(std::weak_ptr<Impl> impl, ChatGroupChannelListQueryParams params) : impl_(std::move(impl)), params_(params) {}
    ~Channels() override {
        // The timer's block holds the collection weakly and would do nothing from now on, but the
        // repeating timer itself has to be stopped.
        if (timer_) timer_->invalidate();
    }

    bool hasNext() const override {
        std::lock_guard lock(mutex_);
        return !disposed_ && hasNext_;
    }

    // Pages by offset: took() moves offset_ on by the number of channels each page held, so after
    // pages of 20 and 20 the next request starts at 40. If the collection is gone when the reply
    // comes, the completion still receives the page but nothing is remembered.
    void loadMore(LoadCompletion completion) override {
        auto impl = impl_.lock();
        if (!impl) return;
        std::size_t offset = 0;
        {
            std::lock_guard lock(mutex_);
            // offset_ moves only when a page has been taken in, so the next loadMore belongs after
            // the completion of the one before; until then it would ask for the same page.
            offset = offset_;
        }
        // A limit of 0 could bring a page that never moves the offset on, so at least one channel
        // is asked for.
        const auto limit = std::max<std::size_t>(params_.limit, 1);
        std::weak_ptr<Channels> weak = weak_from_this();
        impl->call("GET", "channels", httpChatQuery({{"limit", std::to_string(limit)}, {"offset", std::to_string(offset)}}),
                   std::nullopt, [weak, completion](const std::optional<json>& reply, const std::optional<fnd::Error>& error) {
                       auto self = weak.lock();
                       if (error || !reply) {
                           if (completion) completion(std::nullopt, error);
                           return;
                       }
                       auto page = httpChatChannels(*reply);
                       if (!page) {
                           if (completion) completion(std::nullopt, httpChatUnreadable());
                           return;
                       }
                       if (self) self->took(page->channels, page->hasNext);
                       if (completion) completion(page->channels, std::nullopt);
                   });
    }

    void setDelegate(std::weak_ptr<ChatGroupChannelCollectionDelegate> delegate) override {
        std::lock_guard lock(mutex_);
        delegate_ = std::move(delegate);
    }

    void dispose() override {
        std::lock_guard lock(mutex_);
        disposed_ = true;
        if (timer_) timer_->invalidate();
    }

private:
    // Remembers a page; once every page is in, watches the list for changes.
    void took(const std::vector<ChatGroupChannelPtr>& page, bool more) {
        // Called from a page's reply, before the completion hears of it, so hasNext() already
        // tells the new state when the completion runs.
        auto impl = impl_.lock();
        std::lock_guard lock(mutex_);
        offset_ += page.size();
        hasNext_ = more;
        for (const auto& channel : page) known_[channel->channelURL] = fingerprint(*channel);
        // Watching waits for the last page, because compare() takes every channel missing from
        // known_ as added: one that was merely not loaded yet would be announced as new. An
        // existing timer is kept, so further pages do not start a second one.
        if (hasNext_ || timer_ || disposed_ || !impl) return;
        std::weak_ptr<Channels> weak = weak_from_this();
        timer_ = dispatch::Timer::scheduled(impl->queue, impl->options.pollInterval, true, [weak](dispatch::Timer&) {
            if (auto self = weak.lock()) self->poll();
        });
    }

    // Turns the watched values into one text, so that a single string comparison finds a change. A
    // field must be listed here for its change alone to be told as channelsUpdated. JSON objects
    // write their keys in sorted order, so equal channels give equal texts; members are an array,
    // so a new order among them counts as a change.
    static std::string fingerprint(const ChatGroupChannel& channel) {
        json out{{"name", channel.name},
                 {"unread", channel.unreadMessageCount},
                 {"push", static_cast<int>(channel.myPushTriggerOption)},
                 {"last", channel.lastMessage ? channel.lastMessage->messageId : -1},
                 {"read", channel.myLastRead}};
        for (const auto& member : channel.members)
            out["members"].push_back({member.userId, member.nickname, member.profileURL.value_or(""), member.isBlockedByMe});
        for (const auto& [id, at] : channel.readReceipts) out["receipts"][id] = at;
        return out.dump();
    }

    void poll() {
        auto impl = impl_.lock();
        {
            std::lock_guard lock(mutex_);
            // After a disconnect the timer keeps running but its beats end here, and polling
            // resumes by itself when a user is connected again.
            if (!impl || disposed_ || polling_ || !impl->isOpen()) return;
            // Lets one request run at a time. compare() clears it, and for that reason is called
            // after a failed request as well; otherwise one failure would end the watch.
            polling_ = true;
        }
        std::weak_ptr<Channels> weak = weak_from_this();
        impl->call("GET", "channels", httpChatQuery({{"limit", "200"}}), std::nullopt,
                   [weak](const std::optional<json>& reply, const std::optional<fnd::Error>&) {
                       auto page = reply ? httpChatChannels(*reply) : std::nullopt;
                       // An unreadable reply goes on as none, not as an empty list. compare()
                       // would take an empty list to mean that every known channel was deleted.
                       if (auto self = weak.lock()) self->compare(page ? std::optional(page->channels) : std::nullopt);
                   });
    }

    // Sets the fetched list against known_ and brings known_ up to date on the way. With A and B
    // known, and a fetched list of B with a new unread count and C, it tells C as added, B as
    // updated and A as deleted.
    void compare(const std::optional<std::vector<ChatGroupChannelPtr>>& now) {
        std::vector<ChatGroupChannelPtr> added, updated;
        std::vector<std::string> deleted;
        std::shared_ptr<ChatGroupChannelCollectionDelegate> delegate;
        {
            std::lock_guard lock(mutex_);
            // Cleared before the early return, so that a failed poll leaves the next beat free to
            // ask again.
            polling_ = false;
            if (!now || disposed_) return;
            std::set<std::string> present;
            for (const auto& channel : *now) {
                present.insert(channel->channelURL);
                auto print = fingerprint(*channel);
                auto known = known_.find(channel->channelURL);
                if (known == known_.end()) added.push_back(channel);
                else if (known->second != print) updated.push_back(channel);
                known_[channel->channelURL] = std::move(print);
            }
            for (auto it = known_.begin(); it != known_.end();) {
                if (present.count(it->first)) {
                    ++it;
                    continue;
                }
                deleted.push_back(it->first);
                it = known_.erase(it);
            }
            // The delegate is called after the lock is released, as it may call back into the
            // collection, for instance dispose(), which takes the same mutex. known_ has moved on
            // even when there is no delegate, so one that is set later hears only of later
            // changes.
            delegate = delegate_.lock();
        }
        if (!delegate) return;
        const ChatCollectionEventContext context{"event"};
        if (!added.empty()) delegate->channelsAdded(context, added);
        if (!updated.empty()) delegate->channelsUpdated(context, updated);
        if (!deleted.empty()) delegate->channelsDeleted(context, deleted);
    }

    std::weak_ptr<Impl> impl_;
    ChatGroupChannelListQueryParams params_;
    mutable std::mutex mutex_;
    bool hasNext_ = true, disposed_ = false, polling_ = false;
    std::size_t offset_ = 0;
    // By channel URL, the fingerprint of the channel as it was last loaded or compared.
    std::map<std::string, std::string> known_;
    std::weak_ptr<ChatGroupChannelCollectionDelegate> delegate_;
    std::shared_ptr<dispatch::Timer> timer_;
};

// -- Message collections --

class HttpChatClient::Messages : public ChatMessageCollection, public std::enable_shared_from_this<Messages> {
public:
    // Keeps its own copy of the channel and passes that same snapshot with each change it reports,
    // so the caller's object may go away.
    Messages(std::weak_ptr<Impl> impl, const ChatGroupChannel& channel, std::int64_t startingPoint,
             const ChatMessageListParams& params)
        : impl_(std::move(impl)),
          channel_(std::make_shared<ChatGroupChannel>(channel)),
          startingPoint_(startingPoint),
          params_(params) {}
    ~Messages() override {
        if (timer_) timer_->invalidate();
    }

    const std::string& channelURL() const { return channel_->channelURL; }
    std::int64_t startingPoint() const override { return startingPoint_; }

    bool isLive() const {
        std::lock_guard lock(mutex_);
        return !disposed_;
    }

    void start(MessagesHandler cacheHandler, MessagesHandler apiHandler) override {
        // Without the client's state neither handler runs.
        auto impl = impl_.lock();
        if (!impl) return;
        // Nothing of the service's is kept on the device: the cache is one's
        // own messages still waiting for their reply, known here from now on
        // so that their outcome comes as their update.
        auto waiting = impl->waitingIn(channelURL());
        {
            std::lock_guard lock(mutex_);
            for (const auto& message : waiting) known_.insert(message.requestId);
        }
        // Posted before the read starts, so on the serial queue it stands ahead of whatever the
        // reply brings.
        if (cacheHandler) impl->post([cacheHandler, waiting] { cacheHandler(waiting, std::nullopt); });
        std::weak_ptr<Messages> weak = weak_from_this();
        readStart([weak, apiHandler](const std::optional<std::vector<ChatBaseMessage>>& messages,
                                     const std::optional<fnd::Error>& error) {
            if (error) {
                // Read again once the service answers: then the conversation
                // starts over from what it holds.
                if (auto self = weak.lock()) {
                    std::lock_guard lock(self->mutex_);
                    // Sends poll() down the path that repeats the first read instead of asking for
                    // newer messages. The watch has to be started here, because readStart() starts
                    // it only after a success.
                    self->unread_ = true;
                    self->startWatchingLocked();
                }
            }
            if (apiHandler) apiHandler(messages, error);
        });
    }

    bool hasPrevious() const override {
        std::lock_guard lock(mutex_);
        // False before the first page has been read as well as after dispose(), so false does not
        // by itself mean that the beginning of the conversation was reached.
        return !disposed_ && hasPrevious_;
    }
    bool hasNext() const override {
        std::lock_guard lock(mutex_);
        return !disposed_ && hasNext_;
    }

    void loadPrevious(MessagesHandler completion) override { page(true, std::move(completion)); }
    void loadNext(MessagesHandler completion) override { page(false, std::move(completion)); }

    void setDelegate(std::weak_ptr<ChatMessageCollectionDelegate> delegate) override {
        std::lock_guard lock(mutex_);
        delegate_ = std::move(delegate);
    }

    void dispose() override {
        std::lock_guard lock(mutex_);
        disposed_ = true;
        if (timer_) timer_->invalidate();
    }

    // The client's own changes: a message leaving, sent, failed or deleted.
    enum class Change { added, updated, deleted };
    // Follows a message by its requestId: the pending one enters known_ and is told as added, and
    // its outcome under the same identifier is told as updated. The change asked for is adjusted
    // to what this collection already holds, so each collection of the channel may tell the same
    // send differently. mutex_ must not be held by the caller, and it is released again before the
    // delegate is called.
    void report(Change change, const ChatBaseMessage& message) {
        std::shared_ptr<ChatMessageCollectionDelegate> delegate;
        {
            std::lock_guard lock(mutex_);
            if (disposed_) return;
            const bool failed = message.sendingStatus == ChatSendingStatus::failed;
            if (change == Change::deleted) {
                known_.erase(message.requestId);
            } else if (change == Change::added && known_.count(message.requestId)) {
                // Already in the list: a first read that answered after the
                // send began has it among one's own still waiting.
                change = Change::updated;
            } else if (change == Change::updated && !known_.count(message.requestId)) {
                // A send that ended after this collection started: new here,
                // unless it failed.
                if (failed) return;
                change = Change::added;
            }
            if (change != Change::deleted) {
                // A failed send is not the service's: should its copy come after all, it is new.
                if (failed) known_.erase(message.requestId);
                else known_.insert(message.requestId);
                if (message.messageId > 0) newest_ = std::max(newest_, message.messageId);
            }
            delegate = delegate_.lock();
        }
        if (!delegate) return;
        const ChatCollectionEventContext context{"local"};
        if (change == Change::added) delegate->messagesAdded(context, channel_, {message});
        else if (change == Change::updated) delegate->messagesUpdated(context, channel_, {message});
        else delegate->messagesDeleted(context, channel_, {message});
    }

private:
    // Marks the messages as known (and where the known range now ends);
    // answers those that were not known yet.
    std::vector<ChatBaseMessage> noteLocked(const std::vector<ChatBaseMessage>& messages, bool all) {
        // Expects mutex_ to be held. With `all` each message is answered, known or not; without it
        // only the new ones. If a is known, then a and b give b alone, or both with `all`.
        std::vector<ChatBaseMessage> fresh;
        for (const auto& message : messages) {
            // A pending message has id 0 and must stay out of the range: as the smallest it would
            // set oldest_ back to 0, which page() reads as nothing known. Messages 40 to 60 leave
            // oldest_ at 40 and newest_ at 60.
            if (message.messageId > 0) {
                newest_ = std::max(newest_, message.messageId);
                oldest_ = oldest_ == 0 ? message.messageId : std::min(oldest_, message.messageId);
            }
            // The insert has to stand before `all`: the other way round, the short circuit would
            // leave out the insert and the message would not be recorded as known.
            if (known_.insert(message.requestId).second || all) fresh.push_back(message);
        }
        return fresh;
    }

    void startWatchingLocked() {
        // Expects mutex_ to be held. Both a successful and a failed first read lead here, and
        // calling it again keeps the timer that is already there.
        auto impl = impl_.lock();
        if (timer_ || disposed_ || !impl) return;
        std::weak_ptr<Messages> weak = weak_from_this();
        timer_ = dispatch::Timer::scheduled(impl->queue, impl->options.pollInterval, true, [weak](dispatch::Timer&) {
            if (auto self = weak.lock()) self->poll();
        });
    }

    // Serves both directions: older messages are asked for from oldest_, newer ones from newest_.
    // With nothing known yet, "before" starts from the largest possible id, which is the end of
    // the conversation, and "after" from 0, its beginning.
    void page(bool previous, MessagesHandler completion) {
        auto impl = impl_.lock();
        if (!impl) return;
        std::int64_t edge = 0;
        {
            std::lock_guard lock(mutex_);
            edge = previous ? oldest_ : newest_;
        }
        std::weak_ptr<Messages> weak = weak_from_this();
        const auto query =
            previous ? httpChatQuery(
                           {{"channel", channelURL()}, {"before", std::to_string(edge == 0 ? INT64_MAX : edge)}, {"limit", "30"}})
                     : httpChatQuery({{"channel", channelURL()}, {"after", std::to_string(edge)}, {"limit", "100"}});
        impl->call("GET", "messages", query, std::nullopt,
                   [weak, previous, completion](const std::optional<json>& reply, const std::optional<fnd::Error>& error) {
                       auto self = weak.lock();
                       if (error || !reply) {
                           if (completion) completion(std::nullopt, error);
                           return;
                       }
                       auto page = httpChatMessagePage(*reply);
                       if (!page) {
                           if (completion) completion(std::nullopt, httpChatUnreadable());
                           return;
                       }
                       // Takes the messages out of the page; its two flags stay readable and are
                       // used below.
                       auto messages = std::move(page->messages);
                       if (self) {
                           std::lock_guard lock(self->mutex_);
                           if (previous) self->hasPrevious_ = page->hasPrevious;
                           else self->hasNext_ = page->hasNext;
                           // A page of older messages is handed on whole. A page of newer ones is
                           // reduced to those not yet known, since poll() or a local send may have
                           // told some of them to the delegate already.
                           messages = self->noteLocked(messages, previous);
                       }
                       if (completion) completion(messages, std::nullopt);
                   });
    }

    // The first messages around the starting point, one's own still
    // waiting for their reply after the service's when the page reaches the
    // end; the collection knows them from then on and watches for more.
    void readStart(MessagesHandler done) {
        auto impl = impl_.lock();
        if (!impl) return;
        // A previous size of 0 or less means 30. The next size is 100 only when it is not set at
        // all; a given 0 is raised to 1 in the query.
        const int previous = params_.previousResultSize > 0 ? params_.previousResultSize : 30;
        const int next = params_.nextResultSize.value_or(100);
        std::weak_ptr<Messages> weak = weak_from_this();
        impl->call("GET", "messages",
                   httpChatQuery({{"channel", channelURL()},
                                  {"around", std::to_string(startingPoint_)},
                                  {"prev", std::to_string(previous)},
                                  {"next", std::to_string(std::max(next, 1))}}),
                   std::nullopt, [weak, done](const std::optional<json>& reply, const std::optional<fnd::Error>& error) {
                       auto self = weak.lock();
                       // done() must receive an error in each failing case, because start() and
                       // readStartAgain() look at the error alone to decide whether the read
                       // succeeded.
                       if (error || !reply) return done(std::nullopt, error ? error : httpChatUnreadable());
                       auto page = httpChatMessagePage(*reply);
                       if (!page) return done(std::nullopt, httpChatUnreadable());
                       auto& messages = page->messages;
                       if (self) {
                           // Messages still waiting belong after the newest one, so they are added
                           // only when no later page follows. The search by requestId keeps out
                           // those the service has already stored although the reply to their send
                           // is still on its way; they would appear twice.
                           if (auto impl = self->impl_.lock(); impl && !page->hasNext)
                               for (auto& left : impl->waitingIn(self->channelURL()))
                                   if (std::none_of(messages.begin(), messages.end(),
                                                    [&](const ChatBaseMessage& m) { return m.requestId == left.requestId; }))
                                       messages.push_back(std::move(left));
                           std::lock_guard lock(self->mutex_);
                           self->hasPrevious_ = page->hasPrevious;
                           self->hasNext_ = page->hasNext;
                           // Called for its bookkeeping; the whole page goes to done(), so the
                           // answer is not needed.
                           self->noteLocked(messages, true);
                           self->startWatchingLocked();
                       }
                       done(messages, std::nullopt);
                   });
    }

    // After a start whose read failed: the same read on the watch's beat
    // until the service answers, which is told as a gap in the list.
    void readStartAgain() {
        // The messages of a successful read are already noted as known by readStart() and are not
        // handed to the delegate. It hears only of the gap and has to load the conversation anew.
        std::weak_ptr<Messages> weak = weak_from_this();
        readStart([weak](const std::optional<std::vector<ChatBaseMessage>>&, const std::optional<fnd::Error>& error) {
            auto self = weak.lock();
            if (!self) return;
            std::shared_ptr<ChatMessageCollectionDelegate> delegate;
            {
                std::lock_guard lock(self->mutex_);
                // Cleared after a failure too. unread_ then stays true, so the next beat comes
                // back here.
                self->polling_ = false;
                if (error || self->disposed_) return;
                self->unread_ = false;
                delegate = self->delegate_.lock();
            }
            // Outside the lock, since the delegate receives the collection itself and its methods
            // take mutex_.
            if (delegate) delegate->hugeGapDetected(*self);
        });
    }

    // Each beat does one of two things: repeat a first read that failed, or ask for what came
    // after newest_. polling_ is set for both, and each clears it in its own reply.
    void poll() {
        auto impl = impl_.lock();
        std::int64_t after = 0;
        bool unread = false;
        {
            std::lock_guard lock(mutex_);
            if (!impl || disposed_ || polling_ || !impl->isOpen()) return;
            polling_ = true;
            after = newest_;
            unread = unread_;
        }
        if (unread) return readStartAgain();
        std::weak_ptr<Messages> weak = weak_from_this();
        std::weak_ptr<Impl> weakImpl = impl;
        impl->call("GET", "messages",
                   httpChatQuery({{"channel", channelURL()}, {"after", std::to_string(after)}, {"limit", "100"}}), std::nullopt,
                   [weak, weakImpl](const std::optional<json>& reply, const std::optional<fnd::Error>&) {
                       auto self = weak.lock();
                       if (!self) return;
                       std::vector<ChatBaseMessage> fresh;
                       std::shared_ptr<ChatMessageCollectionDelegate> delegate;
                       {
                           // The identifiers are copied under Impl's lock, which is released again
                           // before mutex_ is taken. If the client's state is gone the set stays
                           // empty and nothing is held back.
                           std::set<std::string> sending;
                           if (auto impl = weakImpl.lock()) {
                               std::lock_guard lock(impl->mutex);
                               sending = impl->sending;
                           }
                           std::lock_guard lock(self->mutex_);
                           self->polling_ = false;
                           if (!reply || self->disposed_) return;
                           std::vector<ChatBaseMessage> arrived;
                           // One's own messages still leaving come with their send's answer.
                           for (auto& message : httpChatMessages(*reply))
                               if (!sending.count(message.requestId)) arrived.push_back(std::move(message));
                           // Only what arrived is noted. A message held back above does not enter
                           // known_ here, so the answer of its send is still judged by what the
                           // collection knew before.
                           fresh = self->noteLocked(arrived, false);
                           delegate = self->delegate_.lock();
                       }
                       if (delegate && !fresh.empty())
                           delegate->messagesAdded(ChatCollectionEventContext{"event"}, self->channel_, fresh);
                   });
    }

    std::weak_ptr<Impl> impl_;
    ChatGroupChannelPtr channel_;
    std::int64_t startingPoint_ = 0;
    ChatMessageListParams params_;
    mutable std::mutex mutex_;
    bool disposed_ = false, hasPrevious_ = false, hasNext_ = false, polling_ = false;
    // The start's read failed: the list has not been read yet.
    bool unread_ = false;
    // The smallest and largest service ids seen, from which older and newer messages are asked
    // for; 0 means none yet.
    std::int64_t oldest_ = 0, newest_ = 0;
    // Request identifiers rather than message ids, so that a pending message, which has no id yet,
    // and its stored copy count as one.
    std::set<std::string> known_;
    std::weak_ptr<ChatMessageCollectionDelegate> delegate_;
    std::shared_ptr<dispatch::Timer> timer_;
};

// Also tidies up: collections that are gone or disposed leave the list, whatever their channel.
// The answer holds strong pointers, so the callers can report to the collections after the mutex
// is released. It takes the mutex itself, so it must not be called with it held.
std::vector<std::shared_ptr<HttpChatClient::Messages>> HttpChatClient::Impl::liveConversations(const std::string& channelURL) {
    std::vector<std::shared_ptr<Messages>> out;
    std::lock_guard lock(mutex);
    conversations.erase(std::remove_if(conversations.begin(), conversations.end(),
                                       [](const std::weak_ptr<Messages>& weak) {
                                           auto live = weak.lock();
                                           return !live || !live->isLive();
                                       }),
                        conversations.end());
    for (const auto& weak : conversations)
        if (auto live = weak.lock(); live && live->channelURL() == channelURL) out.push_back(live);
    return out;
}

// Leaves the message in `sending` and `leaving` on purpose. Until settleFrom() removes it, poll()
// goes on holding back the service's copy and a conversation opened again still shows the message
// as waiting.
void HttpChatClient::Impl::settleLater(const std::string& url, const ChatBaseMessage& pending,
                                       ChatClientSendCompletion completion, const fnd::Error& error) {
    std::lock_guard lock(mutex);
    Unsettled entry{url, pending, {}, error, std::nullopt, false};
    if (completion) entry.completions.push_back(std::move(completion));
    unsettled.insert_or_assign(pending.requestId, std::move(entry));
    // One timer looks after all entries, so a second lost send joins the running one.
    if (settleTimer) return;
    std::weak_ptr<Impl> weak = weak_from_this();
    settleTimer = dispatch::Timer::scheduled(queue, options.pollInterval, true, [weak](dispatch::Timer&) {
        if (auto self = weak.lock()) self->lookForUnsettled();
    });
}

// Matches user messages by channel and exact text; files do not join. The answer is the message
// already waiting, with its own requestId, so httpChatSend sends nothing and no second message
// appears in the conversation.
std::optional<ChatBaseMessage> HttpChatClient::Impl::joinUnsettled(const std::string& url, const ChatBaseMessage& message,
                                                                   const ChatClientSendCompletion& completion) {
    std::lock_guard lock(mutex);
    for (auto& [id, entry] : unsettled)
        if (entry.url == url && entry.pending.kind == ChatMessageKind::user && message.kind == ChatMessageKind::user &&
            entry.pending.message == message.message) {
            if (completion) entry.completions.push_back(completion);
            return entry.pending;
        }
    return std::nullopt;
}

// Gathers the queries under the lock and sends them after it is released, because call() takes the
// same mutex to read the token. Each entry is searched for on its own, around its own time.
void HttpChatClient::Impl::lookForUnsettled() {
    std::vector<std::pair<std::string, std::string>> looks;
    {
        std::lock_guard lock(mutex);
        for (auto& [id, entry] : unsettled) {
            if (entry.looking) continue;
            entry.looking = true;
            // Five minutes before the message's own time, but not before 0: a createdAt of 1000000
            // gives 700000, and one of 200000 gives 0.
            const auto from = std::max<std::int64_t>(0, entry.pending.createdAt - httpChatClockSlack);
            looks.emplace_back(
                id, httpChatQuery({{"channel", entry.url}, {"around", std::to_string(from)}, {"prev", "0"}, {"next", "200"}}));
        }
    }
    std::weak_ptr<Impl> weak = weak_from_this();
    for (const auto& [id, query] : looks)
        call("GET", "messages", query, std::nullopt,
             [weak, id](const std::optional<json>& reply, const std::optional<fnd::Error>& error) {
                 if (auto self = weak.lock()) self->settleFrom(id, reply, error);
             });
}

// Decides about one lost send after a look. Found among the messages, it ends as sent. Not found,
// it stays pending until it has been missing for settleSpan. A look that itself failed proves
// nothing and changes nothing except that the next one may start.
void HttpChatClient::Impl::settleFrom(const std::string& requestId, const std::optional<json>& reply,
                                      const std::optional<fnd::Error>& error) {
    std::optional<ChatBaseMessage> answer;
    Unsettled entry;
    {
        std::lock_guard lock(mutex);
        auto found = unsettled.find(requestId);
        if (found == unsettled.end()) return;
        found->second.looking = false;
        // No answer yet: the next look asks again.
        if (error || !reply) return;
        for (const auto& message : httpChatMessages(*reply))
            if (message.requestId == requestId) answer = message;
        if (!answer) {
            const double now = dispatch::Clock::now();
            auto& since = found->second.missingSince;
            if (!since) since = now;
            // The span runs from the first answer that lacked the message, not from the send, so
            // time without a connection does not count before that. With a settleSpan of 30 and a
            // first miss at 100, a look at 120 goes on waiting and one at 130 gives up.
            if (now - *since < options.settleSpan) return;
        }
        // Moved out before the erase, so that the reports and completions below work on it without
        // the lock and may start new sends.
        entry = std::move(found->second);
        unsettled.erase(found);
        sending.erase(requestId);
        leaving.erase(requestId);
        // The timer goes with the last entry; a later lost send makes a new one.
        if (unsettled.empty() && settleTimer) {
            settleTimer->invalidate();
            settleTimer.reset();
        }
    }
    if (!answer) {
        auto failed = entry.pending;
        failed.sendingStatus = ChatSendingStatus::failed;
        reportSettled(entry.url, failed);
        // Those who sent the same text again are answered here too, all with the failed message
        // and the error of the original send.
        for (const auto& completion : entry.completions) completion(failed, entry.error);
        return;
    }
    if (!answer->sender) answer->sender = entry.pending.sender;
    reportSettled(entry.url, *answer);
    // Runs after the live collections were told, as in an ordinary send, so a completion finds the
    // conversation already brought up to date.
    for (const auto& completion : entry.completions) completion(answer, std::nullopt);
}

void HttpChatClient::Impl::reportSettled(const std::string& url, const ChatBaseMessage& answer) {
    // A collection that does not know the request turns this update into an addition, or ignores
    // it if the send failed; report() decides that.
    for (const auto& live : liveConversations(url)) live->report(HttpChatClient::Messages::Change::updated, answer);
}

// -- The client --

std::shared_ptr<HttpChatClient> HttpChatClient::make(std::string baseURL, Options options) {
    return std::make_shared<HttpChatClient>(std::move(baseURL), options);
}

HttpChatClient::HttpChatClient(std::string baseURL, Options options)
    : impl_(std::make_shared<Impl>()), queue_(dispatch::Queue::makeSerial("services.chat")) {
    if (!baseURL.empty() && baseURL.back() != '/') baseURL += '/';
    impl_->base = std::move(baseURL);
    impl_->options = options;
    impl_->queue = queue_;
    // The session gets the same serial queue that post() and the timers use.
    impl_->session = http::URLSession::make(http::URLSessionConfiguration::defaultConfiguration(), queue_);
}

HttpChatClient::~HttpChatClient() = default;

void HttpChatClient::initialize(const ChatInitParams&, Completion completion) {
    // There is nothing to set up for HTTP, so the parameters are not used and success is posted to
    // the queue.
    if (completion) impl_->post([completion = std::move(completion)] { completion(std::nullopt); });
}

void HttpChatClient::connect(const std::string& userId, const std::optional<std::string>& accessToken,
                             ConnectCompletion completion) {
    json body{{"user_id", userId}};
    if (accessToken) body["access_token"] = *accessToken;
    // Held weakly: if the client is gone when the answer comes, the completion still hears the
    // result, but no state is stored.
    std::weak_ptr<Impl> weak = impl_;
    impl_->call(
        "POST", "connect", "", body,
        [weak, accessToken, completion](const std::optional<json>& reply, const std::optional<fnd::Error>& error) {
            std::optional<ChatUser> user;
            auto failure = error;
            // call() passes on nothing but JSON objects, so contains() can be asked without
            // testing the type first.
            if (!error && reply && reply->contains("user")) user = httpChatUser(reply->at("user"));
            // An answer without a readable user is a failure, and the user, token and flag of an
            // earlier connection stay as they were.
            if (!failure && !user) failure = httpChatUnreadable();
            if (auto impl = weak.lock(); impl && user) {
                std::lock_guard lock(impl->mutex);
                impl->user = user;
                // The token kept for later requests is the one the caller gave; none is read from
                // the reply.
                impl->token = accessToken;
                impl->socketOpen = true;
            }
            if (completion) completion(user, failure);
        },
        false);
}

std::optional<ChatUser> HttpChatClient::currentUser() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->user;
}

bool HttpChatClient::isWebSocketOpen() const { return impl_->isOpen(); }

std::optional<fnd::Data> HttpChatClient::pendingPushToken() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->pendingToken;
}

void HttpChatClient::registerDevicePushToken(const fnd::Data& token, bool unique, RegistrationCompletion completion) {
    {
        std::lock_guard lock(impl_->mutex);
        if (!impl_->user) {
            // Kept until a user is connected.
            impl_->pendingToken = token;
            // The token stays available through pendingPushToken(). connect() does not send it, so
            // it has to be registered again once a user is there.
            if (completion) impl_->post([completion] { completion(PushTokenRegistrationStatus::pending, std::nullopt); });
            return;
        }
    }
    std::weak_ptr<Impl> weak = impl_;
    impl_->call("POST", "push-tokens", "", json{{"token", fnd::Base64::encode(token)}, {"unique", unique}},
                [weak, token, completion](const std::optional<json>&, const std::optional<fnd::Error>& error) {
                    if (auto impl = weak.lock(); impl && !error) {
                        std::lock_guard lock(impl->mutex);
                        // Compared first, because another token may have been put aside while this
                        // request was under way; that one must not be lost.
                        if (impl->pendingToken == token) impl->pendingToken.reset();
                    }
                    if (completion)
                        completion(error ? PushTokenRegistrationStatus::error : PushTokenRegistrationStatus::success, error);
                });
}

void HttpChatClient::unregisterPushToken(const std::optional<fnd::Data>& token, Completion completion) {
    // An explicit object, so that without a token the request carries {} and not null.
    json body = json::object();
    if (token) body["token"] = fnd::Base64::encode(*token);
    impl_->call("POST", "push-tokens/delete", "", body,
                [completion](const std::optional<json>&, const std::optional<fnd::Error>& error) {
                    if (completion) completion(error);
                });
}

// Works on this side alone; the service is not told. From now on requests that need the token end
// with 401, and the collections stop polling because isOpen() is false.
void HttpChatClient::disconnect(std::function<void()> completion) {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->user.reset();
        impl_->token.reset();
        impl_->socketOpen = false;
    }
    if (completion) impl_->post(std::move(completion));
}

// Pauses polling but keeps user and token, so sends and other requests still go out. In this class
// the flag is set again only by a successful connect().
void HttpChatClient::disconnectWebSocket(std::function<void()> completion) {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->socketOpen = false;
    }
    if (completion) impl_->post(std::move(completion));
}

std::shared_ptr<ChatGroupChannelCollection> HttpChatClient::createGroupChannelCollection(
    const ChatGroupChannelListQueryParams& params) {
    // Nothing is requested until the first loadMore().
    return std::make_shared<Channels>(impl_, params);
}

void HttpChatClient::updateCurrentUserInfo(const ChatUserUpdateParams& params, Completion completion) {
    json body = json::object();
    // Only the values that are set are sent; an absent nickname or picture is left out of the body
    // rather than sent as empty.
    if (params.nickname) body["nickname"] = *params.nickname;
    if (params.profileImage) body["profile_image"] = fnd::Base64::encode(*params.profileImage);
    std::weak_ptr<Impl> weak = impl_;
    impl_->call("POST", "me", "", body,
                [weak, completion](const std::optional<json>& reply, const std::optional<fnd::Error>& error) {
                    // The profile as the service now keeps it; a reply without one that reads is no success.
                    const auto user = !error && reply && reply->contains("user") ? httpChatUser(reply->at("user")) : std::nullopt;
                    if (auto impl = weak.lock(); impl && user) {
                        std::lock_guard lock(impl->mutex);
                        // Replaced only while someone is still connected. A disconnect() that came
                        // during the request must not be undone by its answer.
                        if (impl->user) impl->user = user;
                    }
                    if (completion) completion(!error && !user ? std::optional(httpChatUnreadable()) : error);
                });
}

void HttpChatClient::updateCurrentUserMetaData(const std::map<std::string, std::string>& metaData,
                                               MetaDataCompletion completion) {
    json entries = json::object();
    for (const auto& [key, value] : metaData) entries[key] = value;
    std::weak_ptr<Impl> weak = impl_;
    impl_->call("POST", "me/metadata", "", json{{"metadata", entries}},
                [weak, completion](const std::optional<json>& reply, const std::optional<fnd::Error>& error) {
                    std::optional<std::map<std::string, std::string>> merged;
                    auto failure = error;
                    if (!error && reply) {
                        HttpChatReading reading;
                        merged = httpChatMetaData(*reply, reading);
                        // Both parts belong to the if: a spoiled reply, or one without metadata,
                        // gives no map and an error.
                        if (reading.spoiled || !merged) merged.reset(), failure = httpChatUnreadable();
                    }
                    if (merged) {
                        if (auto impl = weak.lock()) {
                            std::lock_guard lock(impl->mutex);
                            // The map in the reply replaces the local one as a whole, so entries
                            // the caller did not send are kept only if the reply contains them.
                            if (impl->user) impl->user->metaData = *merged;
                        }
                    }
                    if (completion) completion(merged, failure);
                });
}

std::shared_ptr<ChatMessageCollection> HttpChatClient::createMessageCollection(const ChatGroupChannel& channel,
                                                                               std::int64_t startingPoint,
                                                                               const ChatMessageListParams& params) {
    auto collection = std::make_shared<Messages>(impl_, channel, startingPoint, params);
    // Being in the list is how the collection hears of sends and deletions made through this
    // client. The list holds it weakly, so the caller must keep the answer alive.
    std::lock_guard lock(impl_->mutex);
    impl_->conversations.push_back(collection);
    return collection;
}

namespace {

// Sends the message: pending at once in the channel's live collections, then
// as the service stored it, or failed.
template <class Start>
std::optional<ChatBaseMessage> httpChatSend(const std::shared_ptr<HttpChatClient::Impl>& impl, const ChatGroupChannel& channel,
                                            ChatBaseMessage pending, json body, ChatClientSendCompletion completion,
                                            Start start) {
    {
        // Tested before anything is shown: without a user no pending message is made, the caller
        // gets none and the completion hears a 401.
        std::lock_guard lock(impl->mutex);
        if (!impl->user) {
            if (completion) impl->post([completion] { completion(std::nullopt, httpChatNotConnected()); });
            return std::nullopt;
        }
    }
    const auto url = channel.channelURL;
    // Sent again while the service has not told whether it took the first:
    // it is the same message, and it ends as that one does.
    if (auto waiting = impl->joinUnsettled(url, pending, completion)) return waiting;
    {
        // Recorded before the request goes out. If the service stores the message and a poll
        // returns it before the send's own reply, poll() finds the identifier here and leaves the
        // message to that reply.
        std::lock_guard lock(impl->mutex);
        pending.sender = impl->user;
        impl->sending.insert(pending.requestId);
        impl->leaving[pending.requestId] = {url, pending};
    }
    // Posted ahead of start(), so that on the serial queue the pending message is told before its
    // outcome.
    impl->post([impl, url, pending] {
        for (const auto& live : impl->liveConversations(url)) live->report(HttpChatClient::Messages::Change::added, pending);
    });
    // Added here for texts and files alike. The request identifier is the thread through
    // everything that follows: by it the collections match the stored copy to the pending message,
    // and settleFrom() finds a lost send.
    body["channel"] = url;
    body["request_id"] = pending.requestId;
    std::weak_ptr<HttpChatClient::Impl> weak = impl;
    start(body, [weak, url, pending, completion](const std::optional<json>& reply, const std::optional<fnd::Error>& error) {
        auto impl = weak.lock();
        // Starts as the pending message, so a failed send keeps its text, time and identifier and
        // changes only its status.
        ChatBaseMessage answer = pending;
        if (!error && reply && reply->contains("message")) {
            answer = httpChatMessage(reply->at("message"));
            // What a spoiled reply leaves out stays as it was sent: the moment
            // on this device until the service names a valid one, the request
            // it answers, who sent it and its words.
            if (answer.createdAt <= 0) answer.createdAt = pending.createdAt;
            if (answer.requestId.empty()) answer.requestId = pending.requestId;
            if (!answer.sender) answer.sender = pending.sender;
            if (answer.message.empty()) answer.message = pending.message;
        } else if (impl && error && http::URLError::mayHaveArrived(*error)) {
            // The service may hold it: neither sent nor failed until its messages tell.
            impl->settleLater(url, pending, completion, *error);
            return;
        } else {
            answer.sendingStatus = ChatSendingStatus::failed;
        }
        if (impl) {
            {
                // Done before the report and in a block of its own, since liveConversations()
                // takes the same mutex.
                std::lock_guard lock(impl->mutex);
                impl->sending.erase(pending.requestId);
                impl->leaving.erase(pending.requestId);
            }
            for (const auto& live : impl->liveConversations(url)) live->report(HttpChatClient::Messages::Change::updated, answer);
        }
        if (completion) completion(answer, error);
    });
    // The caller can show this at once; later changes carry the same requestId.
    return pending;
}

// The message's id stays 0 until the service gives it one, so the new UUID is its identity until
// then. The time is this device's, used to order waiting messages and to choose where the search
// for a lost send begins.
ChatBaseMessage httpChatLeaving(ChatMessageKind kind) {
    ChatBaseMessage message;
    message.requestId = fnd::UUID().uuidString();
    message.createdAt = httpChatNow();
    message.sendingStatus = ChatSendingStatus::pending;
    message.kind = kind;
    return message;
}

} // namespace

std::optional<ChatBaseMessage> HttpChatClient::sendUserMessage(const ChatGroupChannel& channel, const std::string& text,
                                                               SendCompletion completion) {
    auto pending = httpChatLeaving(ChatMessageKind::user);
    pending.message = text;
    return httpChatSend(
        impl_, channel, pending, json{{"message", text}}, std::move(completion),
        [impl = impl_](const json& body, Impl::Reply reply) { impl->call("POST", "messages/send", "", body, std::move(reply)); });
}

std::optional<ChatBaseMessage> HttpChatClient::sendFileMessage(const ChatGroupChannel& channel,
                                                               const ChatFileMessageParams& params, SendCompletion completion) {
    auto pending = httpChatLeaving(ChatMessageKind::file);
    pending.customType = params.customType;
    pending.data = params.data;
    pending.mimeType = params.mimeType;
    // The pending file has neither address nor thumbnails; those come with the service's answer.
    pending.file = ChatFileMessage{};
    if (!params.data.empty()) pending.file->data = params.data;
    json sizes = json::array();
    // The two pairs form one object per size, so 320 by 240 is sent as {"width":320,"height":240}
    // in the array.
    for (const auto& size : params.thumbnailSizes) sizes.push_back({{"width", size.width}, {"height", size.height}});
    // The file travels inside the JSON body as Base64, four characters for every three bytes, so 3
    // MB of file make about 4 MB of text.
    json body{{"file", fnd::Base64::encode(params.file)},
              {"mime_type", params.mimeType},
              {"thumbnail_sizes", sizes},
              {"data", params.data}};
    if (params.fileName) body["file_name"] = *params.fileName;
    if (params.customType) body["custom_type"] = *params.customType;
    return httpChatSend(
        impl_, channel, pending, std::move(body), std::move(completion),
        [impl = impl_](const json& body, Impl::Reply reply) { impl->call("POST", "files/send", "", body, std::move(reply)); });
}

void HttpChatClient::deleteMessage(const ChatGroupChannel& channel, std::int64_t messageId, Completion completion) {
    std::weak_ptr<Impl> weak = impl_;
    const auto url = channel.channelURL;
    impl_->call("POST", "messages/delete", "", json{{"channel", url}, {"id", messageId}},
                [weak, url, messageId, completion](const std::optional<json>&, const std::optional<fnd::Error>& error) {
                    // Deletion is not shown in advance: the collections hear of it after the
                    // service has agreed, and after an error they keep the message.
                    if (auto impl = weak.lock(); impl && !error) {
                        ChatBaseMessage gone;
                        // Only the id is filled in. A delegate has to find its entry by messageId,
                        // as the text, sender and requestId are blank.
                        gone.messageId = messageId;
                        for (const auto& live : impl->liveConversations(url)) live->report(Messages::Change::deleted, gone);
                    }
                    if (completion) completion(error);
                });
}

// Changes nothing on this side. A watching channel collection sees the effect when the service
// sends a new my_last_read or unread_count, both of which are part of the fingerprint.
void HttpChatClient::markAsRead(const ChatGroupChannel& channel, Completion completion) {
    impl_->call("POST", "read", "", json{{"channel", channel.channelURL}},
                [completion](const std::optional<json>&, const std::optional<fnd::Error>& error) {
                    if (completion) completion(error);
                });
}

void HttpChatClient::createGroupChannel(const ChatGroupChannelCreateParams& params, ChannelCompletion completion) {
    // The three members that are sent in any case; those below are left out when they are not set.
    json body{{"is_distinct", params.isDistinct}, {"is_super", params.isSuper}, {"user_ids", params.userIds}};
    if (params.customType) body["custom_type"] = *params.customType;
    if (params.name) body["name"] = *params.name;
    if (params.data) body["data"] = *params.data;
    impl_->call("POST", "channels/create", "", body,
                [completion](const std::optional<json>& reply, const std::optional<fnd::Error>& error) {
                    if (!completion) return;
                    // Three things can go wrong and each gives a null channel with an error: the
                    // request's own error, an answer without a channel (code 0), and, further
                    // down, a channel that cannot be read.
                    if (error || !reply || !reply->contains("channel"))
                        return completion(nullptr,
                                          error ? error : httpChatError(0, "Il servizio di chat non ha restituito il canale."));
                    auto channel = httpChatChannel(reply->at("channel"));
                    if (!channel) return completion(nullptr, httpChatUnreadable());
                    completion(channel, std::nullopt);
                });
}

void HttpChatClient::loadGroupChannels(const ChatGroupChannelMembersQuery& query, ChannelsCompletion completion) {
    std::string members;
    // The identifiers are joined with commas and the joined text is then encoded, so a and b are
    // sent as members=a%2Cb. The first one gets no comma because the text is still empty.
    for (const auto& id : query.userIds) members += (members.empty() ? "" : ",") + id;
    impl_->call("GET", "channels",
                httpChatQuery({{"members", members}, {"limit", std::to_string(std::max<std::size_t>(query.limit, 1))}}),
                std::nullopt, [completion](const std::optional<json>& reply, const std::optional<fnd::Error>& error) {
                    if (!completion) return;
                    if (error || !reply) return completion(std::nullopt, error);
                    auto page = httpChatChannels(*reply);
                    // An unreadable page is an error, while a page without channels succeeds with
                    // an empty list, meaning that no channel holds all these users.
                    if (!page) return completion(std::nullopt, httpChatUnreadable());
                    completion(page->channels, std::nullopt);
                });
}

void HttpChatClient::getGroupChannel(const std::string& channelURL, ChannelCompletion completion) {
    // The channel's URL is a value in the query and not part of the path, so any character in it
    // is encoded by httpChatQuery.
    impl_->call("GET", "channel", httpChatQuery({{"url", channelURL}}), std::nullopt,
                [completion](const std::optional<json>& reply, const std::optional<fnd::Error>& error) {
                    if (!completion) return;
                    if (error || !reply || !reply->contains("channel"))
                        return completion(nullptr,
                                          error ? error : httpChatError(0, "Il servizio di chat non ha restituito il canale."));
                    auto channel = httpChatChannel(reply->at("channel"));
                    if (!channel) return completion(nullptr, httpChatUnreadable());
                    completion(channel, std::nullopt);
                });
}

namespace {
// Fits a completion that wants only the error to the form call() expects. The body is ignored, yet
// it still has to be a JSON object: call() reports an empty answer with status 200 as unreadable.
HttpChatClient::Impl::Reply httpChatPlainly(ChatClient::Completion completion) {
    return [completion](const std::optional<json>&, const std::optional<fnd::Error>& error) {
        if (completion) completion(error);
    };
}
} // namespace

void HttpChatClient::setMyPushTriggerOption(const ChatGroupChannel& channel, ChatPushTriggerOption option,
                                            Completion completion) {
    // The channel passed in is a snapshot and stays as it is; the new option shows in a channel
    // object read later.
    impl_->call("POST", "push-trigger", "", json{{"channel", channel.channelURL}, {"option", httpChatPushTriggerText(option)}},
                httpChatPlainly(std::move(completion)));
}

void HttpChatClient::blockUser(const std::string& userId, Completion completion) {
    // Affects no user or channel object already handed out: isBlockedByMe is read from the
    // service's reply each time a member is read.
    impl_->call("POST", "block", "", json{{"user_id", userId}}, httpChatPlainly(std::move(completion)));
}

void HttpChatClient::unblockUser(const std::string& userId, Completion completion) {
    impl_->call("POST", "unblock", "", json{{"user_id", userId}}, httpChatPlainly(std::move(completion)));
}

void HttpChatClient::reportUser(const ChatUserReport& report, Completion completion) {
    // All four values are sent in any case, so an empty description goes out as an empty text, and
    // the category goes as the plain number it was given.
    impl_->call("POST", "report", "",
                json{{"channel", report.channelURL},
                     {"user_id", report.userId},
                     {"category", report.category},
                     {"description", report.description}},
                httpChatPlainly(std::move(completion)));
}

} // namespace services
