#include "Platform/Services/Chat/HttpChatClient.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>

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

fnd::Error httpChatError(long code, const std::string& message) {
    return fnd::Error(httpChatErrorDomain, code, {{fnd::Error::localizedDescriptionKey, message}});
}

fnd::Error httpChatNotConnected() { return httpChatError(401, "Nessun utente della chat è collegato."); }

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

std::string httpChatText(const json& object, const char* key, std::string fallback = {}) {
    if (!object.is_object() || !object.contains(key) || !object.at(key).is_string()) return fallback;
    return object.at(key).get<std::string>();
}

std::optional<std::string> httpChatOptionalText(const json& object, const char* key) {
    if (!object.is_object() || !object.contains(key) || !object.at(key).is_string()) return std::nullopt;
    return object.at(key).get<std::string>();
}

std::int64_t httpChatNumber(const json& object, const char* key, std::int64_t fallback = 0) {
    if (!object.is_object() || !object.contains(key) || !object.at(key).is_number()) return fallback;
    return object.at(key).get<std::int64_t>();
}

double httpChatDouble(const json& object, const char* key) {
    if (!object.is_object() || !object.contains(key) || !object.at(key).is_number()) return 0;
    return object.at(key).get<double>();
}

ChatUser httpChatUser(const json& wire) {
    ChatUser user(httpChatText(wire, "user_id"), httpChatText(wire, "nickname"), httpChatOptionalText(wire, "profile_url"));
    if (wire.is_object() && wire.contains("metadata") && wire.at("metadata").is_object())
        for (const auto& [key, value] : wire.at("metadata").items())
            if (value.is_string()) user.metaData[key] = value.get<std::string>();
    user.isBlockedByMe = wire.is_object() && wire.value("blocked_by_me", false);
    return user;
}

ChatBaseMessage httpChatMessage(const json& wire) {
    ChatBaseMessage message;
    message.messageId = httpChatNumber(wire, "id");
    message.requestId = httpChatText(wire, "request_id");
    // A time before 1970 is no time either: unknown, as a missing one.
    message.createdAt = std::max<std::int64_t>(0, httpChatNumber(wire, "created_at"));
    if (wire.contains("sender") && wire.at("sender").is_object()) message.sender = httpChatUser(wire.at("sender"));
    message.message = httpChatText(wire, "message");
    message.customType = httpChatOptionalText(wire, "custom_type");
    message.data = httpChatText(wire, "data");
    message.sendingStatus = ChatSendingStatus::succeeded;
    const auto kind = httpChatText(wire, "kind", "user");
    message.kind = kind == "file" ? ChatMessageKind::file : kind == "admin" ? ChatMessageKind::admin : ChatMessageKind::user;
    if (message.kind == ChatMessageKind::file && wire.contains("file") && wire.at("file").is_object()) {
        const auto& file = wire.at("file");
        ChatFileMessage out;
        out.url = httpChatText(file, "url");
        if (file.contains("thumbnails") && file.at("thumbnails").is_array())
            for (const auto& thumb : file.at("thumbnails"))
                out.thumbnails.push_back(ChatThumbnail{
                    httpChatText(thumb, "url"), ChatSize{httpChatDouble(thumb, "width"), httpChatDouble(thumb, "height")}});
        if (!message.data.empty()) out.data = message.data;
        message.file = std::move(out);
        message.mimeType = httpChatText(wire, "mime_type");
    }
    return message;
}

std::vector<ChatBaseMessage> httpChatMessages(const json& reply) {
    std::vector<ChatBaseMessage> out;
    if (reply.contains("messages") && reply.at("messages").is_array())
        for (const auto& wire : reply.at("messages")) out.push_back(httpChatMessage(wire));
    return out;
}

const char* httpChatPushTriggerText(ChatPushTriggerOption option) {
    switch (option) {
    case ChatPushTriggerOption::defaultOption: return "default";
    case ChatPushTriggerOption::all: return "all";
    case ChatPushTriggerOption::off: return "off";
    case ChatPushTriggerOption::mentionOnly: return "mention_only";
    }
    return "default";
}

ChatPushTriggerOption httpChatPushTrigger(const std::string& text) {
    if (text == "all") return ChatPushTriggerOption::all;
    if (text == "off") return ChatPushTriggerOption::off;
    if (text == "mention_only") return ChatPushTriggerOption::mentionOnly;
    return ChatPushTriggerOption::defaultOption;
}

ChatGroupChannelPtr httpChatChannel(const json& wire) {
    auto channel = std::make_shared<ChatGroupChannel>();
    channel->id = httpChatText(wire, "id");
    channel->channelURL = httpChatText(wire, "url");
    channel->name = httpChatText(wire, "name");
    channel->coverURL = httpChatOptionalText(wire, "cover_url");
    channel->customType = httpChatOptionalText(wire, "custom_type");
    channel->data = httpChatOptionalText(wire, "data");
    if (wire.contains("members") && wire.at("members").is_array())
        for (const auto& member : wire.at("members")) channel->members.push_back(httpChatUser(member));
    channel->memberCount =
        static_cast<std::size_t>(httpChatNumber(wire, "member_count", static_cast<std::int64_t>(channel->members.size())));
    channel->isSuper = wire.value("is_super", false);
    channel->myPushTriggerOption = httpChatPushTrigger(httpChatText(wire, "push_trigger", "default"));
    if (wire.contains("last_message") && wire.at("last_message").is_object())
        channel->lastMessage = httpChatMessage(wire.at("last_message"));
    channel->unreadMessageCount = httpChatNumber(wire, "unread_count");
    if (wire.contains("read_receipts") && wire.at("read_receipts").is_object())
        for (const auto& [id, at] : wire.at("read_receipts").items())
            if (at.is_number()) channel->readReceipts[id] = at.get<std::int64_t>();
    channel->myLastRead = httpChatNumber(wire, "my_last_read", -1);
    return channel;
}

std::vector<ChatGroupChannelPtr> httpChatChannels(const json& reply) {
    std::vector<ChatGroupChannelPtr> out;
    if (reply.contains("channels") && reply.at("channels").is_array())
        for (const auto& wire : reply.at("channels")) out.push_back(httpChatChannel(wire));
    return out;
}

std::int64_t httpChatNow() { return static_cast<std::int64_t>(dispatch::Clock::now() * 1000); }

// How far before a message's own time the service's copy is looked for: the
// two clocks may differ by that much.
constexpr std::int64_t httpChatClockSlack = 5 * 60 * 1000;

} // namespace

// -- The shared state and the wire --

struct HttpChatClient::Impl : std::enable_shared_from_this<Impl> {
    using Reply = std::function<void(const std::optional<json>& body, const std::optional<fnd::Error>& error)>;

    std::string base;
    Options options;
    dispatch::QueuePtr queue;
    std::shared_ptr<http::URLSession> session;

    mutable std::mutex mutex;
    std::optional<ChatUser> user;
    std::optional<std::string> token;
    std::optional<fnd::Data> pendingToken;
    bool socketOpen = false;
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
        std::string url;
        ChatBaseMessage pending;
        // The send's and those of the same text sent again meanwhile.
        std::vector<ChatClientSendCompletion> completions;
        fnd::Error error;
        // When the service first answered a look that did not hold it.
        std::optional<double> missingSince;
        bool looking = false;
    };
    std::map<std::string, Unsettled> unsettled;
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

    void post(std::function<void()> work) const { queue->async(std::move(work)); }

    // One request: the reply's JSON object, or the service's error (its
    // message and HTTP status) or the transport's.
    void call(const std::string& method, const std::string& path, const std::string& query, std::optional<json> body, Reply reply,
              bool authorised = true) {
        auto url = fnd::URL::fromString(base + "v1/" + path + (query.empty() ? "" : "?" + query));
        if (!url) {
            post([reply] { reply(std::nullopt, httpChatError(400, "L'indirizzo del servizio di chat non è valido.")); });
            return;
        }
        http::URLRequest request(*url);
        request.setHTTPMethod(method);
        request.setTimeoutInterval(options.requestTimeout);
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
        auto task = session->dataTask(request, [reply](std::optional<http::Bytes> bytes,
                                                       std::optional<http::HTTPURLResponse> response,
                                                       std::optional<fnd::Error> error) {
            if (error) return reply(std::nullopt, error);
            const auto parsed = json::parse(bytes ? http::toString(*bytes) : std::string(), nullptr, false);
            const int status = response ? response->statusCode() : 0;
            if (status < 200 || status >= 300) {
                const auto message =
                    parsed.is_object() && parsed.contains("error") ? httpChatText(parsed.at("error"), "message") : std::string();
                return reply(std::nullopt,
                             httpChatError(status, message.empty() ? "Il servizio di chat ha rifiutato la richiesta." : message));
            }
            if (!parsed.is_object()) {
                // The service answered: it may well hold what was sent.
                auto unreadable = httpChatError(status, "La risposta del servizio di chat non è leggibile.");
                unreadable.userInfo()[http::URLError::unreadableReplyKey] = fnd::Value(true);
                return reply(std::nullopt, unreadable);
            }
            reply(parsed, std::nullopt);
        });
        task->resume();
    }

    std::vector<std::shared_ptr<Messages>> liveConversations(const std::string& channelURL);
};

// -- Channel collections --

class HttpChatClient::Channels : public ChatGroupChannelCollection, public std::enable_shared_from_this<Channels> {
public:
    Channels(std::weak_ptr<Impl> impl, ChatGroupChannelListQueryParams params) : impl_(std::move(impl)), params_(params) {}
    ~Channels() override {
        if (timer_) timer_->invalidate();
    }

    bool hasNext() const override {
        std::lock_guard lock(mutex_);
        return !disposed_ && hasNext_;
    }

    void loadMore(LoadCompletion completion) override {
        auto impl = impl_.lock();
        if (!impl) return;
        std::size_t offset = 0;
        {
            std::lock_guard lock(mutex_);
            offset = offset_;
        }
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
                       if (self) self->took(page, reply->value("has_next", false));
                       if (completion) completion(page, std::nullopt);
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
        auto impl = impl_.lock();
        std::lock_guard lock(mutex_);
        offset_ += page.size();
        hasNext_ = more;
        for (const auto& channel : page) known_[channel->channelURL] = fingerprint(*channel);
        if (hasNext_ || timer_ || disposed_ || !impl) return;
        std::weak_ptr<Channels> weak = weak_from_this();
        timer_ = dispatch::Timer::scheduled(impl->queue, impl->options.pollInterval, true, [weak](dispatch::Timer&) {
            if (auto self = weak.lock()) self->poll();
        });
    }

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
            if (!impl || disposed_ || polling_ || !impl->isOpen()) return;
            polling_ = true;
        }
        std::weak_ptr<Channels> weak = weak_from_this();
        impl->call("GET", "channels", httpChatQuery({{"limit", "200"}}), std::nullopt,
                   [weak](const std::optional<json>& reply, const std::optional<fnd::Error>&) {
                       if (auto self = weak.lock()) self->compare(reply ? std::optional(httpChatChannels(*reply)) : std::nullopt);
                   });
    }

    void compare(const std::optional<std::vector<ChatGroupChannelPtr>>& now) {
        std::vector<ChatGroupChannelPtr> added, updated;
        std::vector<std::string> deleted;
        std::shared_ptr<ChatGroupChannelCollectionDelegate> delegate;
        {
            std::lock_guard lock(mutex_);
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
    std::map<std::string, std::string> known_;
    std::weak_ptr<ChatGroupChannelCollectionDelegate> delegate_;
    std::shared_ptr<dispatch::Timer> timer_;
};

// -- Message collections --

class HttpChatClient::Messages : public ChatMessageCollection, public std::enable_shared_from_this<Messages> {
public:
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
        auto impl = impl_.lock();
        if (!impl) return;
        // Nothing is kept on the device: the cache is always empty.
        if (cacheHandler) impl->post([cacheHandler] { cacheHandler(std::vector<ChatBaseMessage>{}, std::nullopt); });
        const int previous = params_.previousResultSize > 0 ? params_.previousResultSize : 30;
        const int next = params_.nextResultSize.value_or(100);
        std::weak_ptr<Messages> weak = weak_from_this();
        impl->call("GET", "messages",
                   httpChatQuery({{"channel", channelURL()},
                                  {"around", std::to_string(startingPoint_)},
                                  {"prev", std::to_string(previous)},
                                  {"next", std::to_string(std::max(next, 1))}}),
                   std::nullopt, [weak, apiHandler](const std::optional<json>& reply, const std::optional<fnd::Error>& error) {
                       auto self = weak.lock();
                       if (error || !reply) {
                           if (apiHandler) apiHandler(std::nullopt, error);
                           return;
                       }
                       auto messages = httpChatMessages(*reply);
                       if (self) {
                           // One's own messages still waiting for their reply, after the service's.
                           if (auto impl = self->impl_.lock(); impl && !reply->value("has_next", false)) {
                               std::lock_guard lock(impl->mutex);
                               for (const auto& [id, left] : impl->leaving)
                                   if (left.first == self->channelURL() &&
                                       std::none_of(messages.begin(), messages.end(),
                                                    [&](const ChatBaseMessage& m) { return m.requestId == id; }))
                                       messages.push_back(left.second);
                           }
                           std::lock_guard lock(self->mutex_);
                           self->hasPrevious_ = reply->value("has_previous", false);
                           self->hasNext_ = reply->value("has_next", false);
                           self->noteLocked(messages, true);
                           self->startWatchingLocked();
                       }
                       if (apiHandler) apiHandler(messages, std::nullopt);
                   });
    }

    bool hasPrevious() const override {
        std::lock_guard lock(mutex_);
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
    void report(Change change, const ChatBaseMessage& message) {
        std::shared_ptr<ChatMessageCollectionDelegate> delegate;
        {
            std::lock_guard lock(mutex_);
            if (disposed_) return;
            const bool failed = message.sendingStatus == ChatSendingStatus::failed;
            if (change == Change::deleted) {
                known_.erase(message.requestId);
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
        std::vector<ChatBaseMessage> fresh;
        for (const auto& message : messages) {
            if (message.messageId > 0) {
                newest_ = std::max(newest_, message.messageId);
                oldest_ = oldest_ == 0 ? message.messageId : std::min(oldest_, message.messageId);
            }
            if (known_.insert(message.requestId).second || all) fresh.push_back(message);
        }
        return fresh;
    }

    void startWatchingLocked() {
        auto impl = impl_.lock();
        if (timer_ || disposed_ || !impl) return;
        std::weak_ptr<Messages> weak = weak_from_this();
        timer_ = dispatch::Timer::scheduled(impl->queue, impl->options.pollInterval, true, [weak](dispatch::Timer&) {
            if (auto self = weak.lock()) self->poll();
        });
    }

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
                       auto messages = httpChatMessages(*reply);
                       if (self) {
                           std::lock_guard lock(self->mutex_);
                           if (previous) self->hasPrevious_ = reply->value("has_previous", false);
                           else self->hasNext_ = reply->value("has_next", false);
                           messages = self->noteLocked(messages, previous);
                       }
                       if (completion) completion(messages, std::nullopt);
                   });
    }

    void poll() {
        auto impl = impl_.lock();
        std::int64_t after = 0;
        {
            std::lock_guard lock(mutex_);
            if (!impl || disposed_ || polling_ || !impl->isOpen()) return;
            polling_ = true;
            after = newest_;
        }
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
    std::int64_t oldest_ = 0, newest_ = 0;
    std::set<std::string> known_;
    std::weak_ptr<ChatMessageCollectionDelegate> delegate_;
    std::shared_ptr<dispatch::Timer> timer_;
};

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

void HttpChatClient::Impl::settleLater(const std::string& url, const ChatBaseMessage& pending,
                                       ChatClientSendCompletion completion, const fnd::Error& error) {
    std::lock_guard lock(mutex);
    Unsettled entry{url, pending, {}, error, std::nullopt, false};
    if (completion) entry.completions.push_back(std::move(completion));
    unsettled.insert_or_assign(pending.requestId, std::move(entry));
    if (settleTimer) return;
    std::weak_ptr<Impl> weak = weak_from_this();
    settleTimer = dispatch::Timer::scheduled(queue, options.pollInterval, true, [weak](dispatch::Timer&) {
        if (auto self = weak.lock()) self->lookForUnsettled();
    });
}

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

void HttpChatClient::Impl::lookForUnsettled() {
    std::vector<std::pair<std::string, std::string>> looks;
    {
        std::lock_guard lock(mutex);
        for (auto& [id, entry] : unsettled) {
            if (entry.looking) continue;
            entry.looking = true;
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
            if (now - *since < options.settleSpan) return;
        }
        entry = std::move(found->second);
        unsettled.erase(found);
        sending.erase(requestId);
        leaving.erase(requestId);
        if (unsettled.empty() && settleTimer) {
            settleTimer->invalidate();
            settleTimer.reset();
        }
    }
    if (!answer) {
        auto failed = entry.pending;
        failed.sendingStatus = ChatSendingStatus::failed;
        reportSettled(entry.url, failed);
        for (const auto& completion : entry.completions) completion(failed, entry.error);
        return;
    }
    if (!answer->sender) answer->sender = entry.pending.sender;
    reportSettled(entry.url, *answer);
    for (const auto& completion : entry.completions) completion(answer, std::nullopt);
}

void HttpChatClient::Impl::reportSettled(const std::string& url, const ChatBaseMessage& answer) {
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
    impl_->session = http::URLSession::make(http::URLSessionConfiguration::defaultConfiguration(), queue_);
}

HttpChatClient::~HttpChatClient() = default;

void HttpChatClient::initialize(const ChatInitParams&, Completion completion) {
    if (completion) impl_->post([completion = std::move(completion)] { completion(std::nullopt); });
}

void HttpChatClient::connect(const std::string& userId, const std::optional<std::string>& accessToken,
                             ConnectCompletion completion) {
    json body{{"user_id", userId}};
    if (accessToken) body["access_token"] = *accessToken;
    std::weak_ptr<Impl> weak = impl_;
    impl_->call(
        "POST", "connect", "", body,
        [weak, accessToken, completion](const std::optional<json>& reply, const std::optional<fnd::Error>& error) {
            std::optional<ChatUser> user;
            if (!error && reply && reply->contains("user") && reply->at("user").is_object())
                user = httpChatUser(reply->at("user"));
            if (auto impl = weak.lock(); impl && user) {
                std::lock_guard lock(impl->mutex);
                impl->user = user;
                impl->token = accessToken;
                impl->socketOpen = true;
            }
            if (completion) completion(user, error);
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
            if (completion) impl_->post([completion] { completion(PushTokenRegistrationStatus::pending, std::nullopt); });
            return;
        }
    }
    std::weak_ptr<Impl> weak = impl_;
    impl_->call("POST", "push-tokens", "", json{{"token", fnd::Base64::encode(token)}, {"unique", unique}},
                [weak, token, completion](const std::optional<json>&, const std::optional<fnd::Error>& error) {
                    if (auto impl = weak.lock(); impl && !error) {
                        std::lock_guard lock(impl->mutex);
                        if (impl->pendingToken == token) impl->pendingToken.reset();
                    }
                    if (completion)
                        completion(error ? PushTokenRegistrationStatus::error : PushTokenRegistrationStatus::success, error);
                });
}

void HttpChatClient::unregisterPushToken(const std::optional<fnd::Data>& token, Completion completion) {
    json body = json::object();
    if (token) body["token"] = fnd::Base64::encode(*token);
    impl_->call("POST", "push-tokens/delete", "", body,
                [completion](const std::optional<json>&, const std::optional<fnd::Error>& error) {
                    if (completion) completion(error);
                });
}

void HttpChatClient::disconnect(std::function<void()> completion) {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->user.reset();
        impl_->token.reset();
        impl_->socketOpen = false;
    }
    if (completion) impl_->post(std::move(completion));
}

void HttpChatClient::disconnectWebSocket(std::function<void()> completion) {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->socketOpen = false;
    }
    if (completion) impl_->post(std::move(completion));
}

std::shared_ptr<ChatGroupChannelCollection> HttpChatClient::createGroupChannelCollection(
    const ChatGroupChannelListQueryParams& params) {
    return std::make_shared<Channels>(impl_, params);
}

void HttpChatClient::updateCurrentUserInfo(const ChatUserUpdateParams& params, Completion completion) {
    json body = json::object();
    if (params.nickname) body["nickname"] = *params.nickname;
    if (params.profileImage) body["profile_image"] = fnd::Base64::encode(*params.profileImage);
    std::weak_ptr<Impl> weak = impl_;
    impl_->call("POST", "me", "", body,
                [weak, completion](const std::optional<json>& reply, const std::optional<fnd::Error>& error) {
                    if (auto impl = weak.lock(); impl && reply && reply->contains("user")) {
                        std::lock_guard lock(impl->mutex);
                        if (impl->user) impl->user = httpChatUser(reply->at("user"));
                    }
                    if (completion) completion(error);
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
                    if (!error && reply && reply->contains("metadata") && reply->at("metadata").is_object()) {
                        merged.emplace();
                        for (const auto& [key, value] : reply->at("metadata").items())
                            if (value.is_string()) (*merged)[key] = value.get<std::string>();
                        if (auto impl = weak.lock()) {
                            std::lock_guard lock(impl->mutex);
                            if (impl->user) impl->user->metaData = *merged;
                        }
                    }
                    if (completion) completion(merged, error);
                });
}

std::shared_ptr<ChatMessageCollection> HttpChatClient::createMessageCollection(const ChatGroupChannel& channel,
                                                                               std::int64_t startingPoint,
                                                                               const ChatMessageListParams& params) {
    auto collection = std::make_shared<Messages>(impl_, channel, startingPoint, params);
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
        std::lock_guard lock(impl->mutex);
        pending.sender = impl->user;
        impl->sending.insert(pending.requestId);
        impl->leaving[pending.requestId] = {url, pending};
    }
    impl->post([impl, url, pending] {
        for (const auto& live : impl->liveConversations(url)) live->report(HttpChatClient::Messages::Change::added, pending);
    });
    body["channel"] = url;
    body["request_id"] = pending.requestId;
    std::weak_ptr<HttpChatClient::Impl> weak = impl;
    start(body, [weak, url, pending, completion](const std::optional<json>& reply, const std::optional<fnd::Error>& error) {
        auto impl = weak.lock();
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
                std::lock_guard lock(impl->mutex);
                impl->sending.erase(pending.requestId);
                impl->leaving.erase(pending.requestId);
            }
            for (const auto& live : impl->liveConversations(url)) live->report(HttpChatClient::Messages::Change::updated, answer);
        }
        if (completion) completion(answer, error);
    });
    return pending;
}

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
    pending.file = ChatFileMessage{};
    if (!params.data.empty()) pending.file->data = params.data;
    json sizes = json::array();
    for (const auto& size : params.thumbnailSizes) sizes.push_back({{"width", size.width}, {"height", size.height}});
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
                    if (auto impl = weak.lock(); impl && !error) {
                        ChatBaseMessage gone;
                        gone.messageId = messageId;
                        for (const auto& live : impl->liveConversations(url)) live->report(Messages::Change::deleted, gone);
                    }
                    if (completion) completion(error);
                });
}

void HttpChatClient::markAsRead(const ChatGroupChannel& channel, Completion completion) {
    impl_->call("POST", "read", "", json{{"channel", channel.channelURL}},
                [completion](const std::optional<json>&, const std::optional<fnd::Error>& error) {
                    if (completion) completion(error);
                });
}

void HttpChatClient::createGroupChannel(const ChatGroupChannelCreateParams& params, ChannelCompletion completion) {
    json body{{"is_distinct", params.isDistinct}, {"is_super", params.isSuper}, {"user_ids", params.userIds}};
    if (params.customType) body["custom_type"] = *params.customType;
    if (params.name) body["name"] = *params.name;
    if (params.data) body["data"] = *params.data;
    impl_->call("POST", "channels/create", "", body,
                [completion](const std::optional<json>& reply, const std::optional<fnd::Error>& error) {
                    if (!completion) return;
                    if (error || !reply || !reply->contains("channel"))
                        return completion(nullptr,
                                          error ? error : httpChatError(0, "Il servizio di chat non ha restituito il canale."));
                    completion(httpChatChannel(reply->at("channel")), std::nullopt);
                });
}

void HttpChatClient::loadGroupChannels(const ChatGroupChannelMembersQuery& query, ChannelsCompletion completion) {
    std::string members;
    for (const auto& id : query.userIds) members += (members.empty() ? "" : ",") + id;
    impl_->call("GET", "channels",
                httpChatQuery({{"members", members}, {"limit", std::to_string(std::max<std::size_t>(query.limit, 1))}}),
                std::nullopt, [completion](const std::optional<json>& reply, const std::optional<fnd::Error>& error) {
                    if (!completion) return;
                    if (error || !reply) return completion(std::nullopt, error);
                    completion(httpChatChannels(*reply), std::nullopt);
                });
}

void HttpChatClient::getGroupChannel(const std::string& channelURL, ChannelCompletion completion) {
    impl_->call("GET", "channel", httpChatQuery({{"url", channelURL}}), std::nullopt,
                [completion](const std::optional<json>& reply, const std::optional<fnd::Error>& error) {
                    if (!completion) return;
                    if (error || !reply || !reply->contains("channel"))
                        return completion(nullptr,
                                          error ? error : httpChatError(0, "Il servizio di chat non ha restituito il canale."));
                    completion(httpChatChannel(reply->at("channel")), std::nullopt);
                });
}

namespace {
HttpChatClient::Impl::Reply httpChatPlainly(ChatClient::Completion completion) {
    return [completion](const std::optional<json>&, const std::optional<fnd::Error>& error) {
        if (completion) completion(error);
    };
}
} // namespace

void HttpChatClient::setMyPushTriggerOption(const ChatGroupChannel& channel, ChatPushTriggerOption option,
                                            Completion completion) {
    impl_->call("POST", "push-trigger", "", json{{"channel", channel.channelURL}, {"option", httpChatPushTriggerText(option)}},
                httpChatPlainly(std::move(completion)));
}

void HttpChatClient::blockUser(const std::string& userId, Completion completion) {
    impl_->call("POST", "block", "", json{{"user_id", userId}}, httpChatPlainly(std::move(completion)));
}

void HttpChatClient::unblockUser(const std::string& userId, Completion completion) {
    impl_->call("POST", "unblock", "", json{{"user_id", userId}}, httpChatPlainly(std::move(completion)));
}

void HttpChatClient::reportUser(const ChatUserReport& report, Completion completion) {
    impl_->call("POST", "report", "",
                json{{"channel", report.channelURL},
                     {"user_id", report.userId},
                     {"category", report.category},
                     {"description", report.description}},
                httpChatPlainly(std::move(completion)));
}

} // namespace services
