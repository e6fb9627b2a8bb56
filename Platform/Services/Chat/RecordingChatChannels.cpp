// The chat fake's channel operations: creation, member queries, fetches,
// notification settings, blocks and reports.
#include <algorithm>
#include <set>

#include "Platform/Services/RecordingChatClient.hpp"

namespace services {

namespace {

// Answers channel calls from an in-memory list of channels, with outcomes that can be scripted per
// operation. An operation logs its arguments, then passes a finish callback to
// runChannelOperation, which runs it at once or parks it until an outcome is supplied. The
// callback reads or changes seededChannels_ and hands the caller's completion to post after mutex_
// has been released. The logs, scripts, users and seeded channels share that one mutex, so helpers
// that take it themselves must be called without it. Scripts and holds are read when an operation
// starts, so they have to be set before the call they are meant for.
fnd::Error recordingChannelNotFound(const std::string& channelURL) {
    // The words a person reads; the channel's address stays for the logs.
    return fnd::Error("Drovo.Services.Chat", 400201,
                      {{fnd::Error::localizedDescriptionKey, "Canale della chat non trovato."}, {"channelURL", channelURL}});
}

// As a set, the ids compare without regard to member order or repeats.
std::set<std::string> recordingMemberIds(const ChatGroupChannel& channel) {
    std::set<std::string> ids;
    for (const auto& member : channel.members) ids.insert(member.userId);
    return ids;
}

} // namespace

// The script is copied under the lock and the lock dropped before finish runs, because the finish
// callbacks take mutex_ themselves. Without a hold, finish runs on the calling thread before this
// returns; only the completion goes through post.
void RecordingChatClient::runChannelOperation(
    ChannelOperation operation, std::function<void(const std::optional<fnd::Error>& error, bool withChannel)> finish) {
    ChannelOperationScript script;
    {
        std::lock_guard lock(mutex_);
        if (auto found = channelScripts_.find(operation); found != channelScripts_.end()) script = found->second;
    }
    // A held operation ignores the scripted error and withChannel: its outcome is whatever error
    // is passed at release, and withChannel is then false. A create released with an error
    // therefore delivers no channel, even if the script asked for one.
    if (script.hold) {
        channelOperations_.hold(operation,
                                [finish = std::move(finish)](std::optional<fnd::Error> error) { finish(error, false); });
        return;
    }
    finish(script.error, script.withChannel);
}

// Replaces a channel with an altered copy instead of editing it, so pointers handed out earlier
// keep their old values and can be read without the lock. When change returns false the copy is
// dropped and the entry keeps its pointer. The callback runs with mutex_ held, so it must not call
// anything that locks it.
void RecordingChatClient::changeSeededChannels(const std::function<bool(ChatGroupChannel& channel)>& change) {
    std::lock_guard lock(mutex_);
    for (auto& seeded : seededChannels_) {
        auto copy = std::make_shared<ChatGroupChannel>(*seeded);
        if (change(*copy)) seeded = copy;
    }
}

void RecordingChatClient::createGroupChannel(const ChatGroupChannelCreateParams& params, ChannelCompletion completion) {
    {
        std::lock_guard lock(mutex_);
        createCalls_.push_back(params);
    }
    // keep holds the client alive until finish has run, which for a held operation may be long
    // after this call returned. It requires the client to be owned by a shared_ptr. The parameters
    // are captured by value for the same reason.
    runChannelOperation(
        ChannelOperation::createGroupChannel, [this, keep = shared_from_this(), params, completion = std::move(completion)](
                                                  const std::optional<fnd::Error>& error, bool withChannel) {
            ChatGroupChannelPtr channel;
            if (!error || withChannel) {
                std::lock_guard lock(mutex_);
                const std::set<std::string> wanted(params.userIds.begin(), params.userIds.end());
                // A distinct request reuses the first channel whose members are exactly the wanted
                // ones: asking for b, a finds a channel of a and b, but not one of a, b and c.
                // Otherwise a new channel is made.
                if (params.isDistinct) {
                    auto found = std::find_if(seededChannels_.begin(), seededChannels_.end(),
                                              [&](const ChatGroupChannelPtr& c) { return recordingMemberIds(*c) == wanted; });
                    if (found != seededChannels_.end()) channel = *found;
                }
                if (!channel) {
                    auto made = std::make_shared<ChatGroupChannel>();
                    // The counter also advances for a channel delivered along with an error, so
                    // ids stay unique but the seeded ones may skip a number: after such a failure
                    // as created-1, the next success is created-2.
                    ++createdChannels_;
                    made->id = "created-" + std::to_string(createdChannels_);
                    made->channelURL = "created-url-" + std::to_string(createdChannels_);
                    made->name = params.name.value_or("");
                    made->customType = params.customType;
                    made->data = params.data;
                    made->isSuper = params.isSuper;
                    for (const auto& id : params.userIds) {
                        auto user = users_.find(id);
                        // An id missing from users_ still becomes a member, carrying just that id.
                        // The current user is not added on its own.
                        made->members.push_back(user != users_.end() ? user->second : ChatUser{id});
                    }
                    made->memberCount = made->members.size();
                    channel = made;
                    // A channel that comes with a scripted error reaches the completion but is not
                    // kept, so a later fetch by its URL does not find it.
                    if (!error) seededChannels_.push_back(channel);
                }
            }
            if (completion) post([completion, channel, error] { completion(channel, error); });
        });
}

void RecordingChatClient::loadGroupChannels(const ChatGroupChannelMembersQuery& query, ChannelsCompletion completion) {
    {
        std::lock_guard lock(mutex_);
        queryCalls_.push_back(query);
    }
    runChannelOperation(ChannelOperation::loadGroupChannels,
                        [this, keep = shared_from_this(), query, completion = std::move(completion)](
                            const std::optional<fnd::Error>& error, bool) {
                            // Stays empty on an error, whereas a successful query without matches
                            // gives an empty list.
                            std::optional<std::vector<ChatGroupChannelPtr>> page;
                            if (!error) {
                                std::lock_guard lock(mutex_);
                                page.emplace();
                                for (const auto& channel : seededChannels_) {
                                    // A limit of 0 counts as 1. The check comes before the match,
                                    // so the page holds the first matches in seeded order.
                                    if (page->size() >= std::max<std::size_t>(query.limit, 1)) break;
                                    const auto ids = recordingMemberIds(*channel);
                                    // Here the channel may have further members, unlike the exact
                                    // match for distinct creation: a query for a and b finds both
                                    // {a, b} and {a, b, c}. With no ids in the query, every
                                    // channel matches.
                                    if (std::all_of(query.userIds.begin(), query.userIds.end(),
                                                    [&](const std::string& id) { return ids.count(id) > 0; }))
                                        page->push_back(channel);
                                }
                            }
                            if (completion) post([completion, page, error] { completion(page, error); });
                        });
}

void RecordingChatClient::getGroupChannel(const std::string& channelURL, ChannelCompletion completion) {
    {
        std::lock_guard lock(mutex_);
        getChannelCalls_.push_back(channelURL);
    }
    runChannelOperation(ChannelOperation::getGroupChannel,
                        [this, keep = shared_from_this(), channelURL, completion = std::move(completion)](
                            std::optional<fnd::Error> error, bool withChannel) {
                            ChatGroupChannelPtr channel;
                            // Takes mutex_ inside seededChannel, so no lock is held here. With
                            // withChannel set, the completion can get both the channel and the
                            // error.
                            if (!error || withChannel) channel = seededChannel(channelURL);
                            // A scripted error wins over the not-found error, which is made only
                            // when the operation would otherwise have succeeded.
                            if (!channel && !error) error = recordingChannelNotFound(channelURL);
                            if (completion) post([completion, channel, error] { completion(channel, error); });
                        });
}

void RecordingChatClient::setMyPushTriggerOption(const ChatGroupChannel& channel, ChatPushTriggerOption option,
                                                 Completion completion) {
    {
        std::lock_guard lock(mutex_);
        pushTriggerCalls_.push_back(PushTriggerCall{channel.channelURL, option});
    }
    // Only the URL is captured, since the caller's channel reference may be gone by the time a
    // held operation finishes. That channel object is not updated; the new option shows on a
    // channel fetched afterwards. A URL that matches nothing still completes without an error.
    runChannelOperation(ChannelOperation::setPushTrigger,
                        [this, keep = shared_from_this(), url = channel.channelURL, option, completion = std::move(completion)](
                            const std::optional<fnd::Error>& error, bool) {
                            if (!error)
                                changeSeededChannels([&](ChatGroupChannel& c) {
                                    if (c.channelURL != url) return false;
                                    c.myPushTriggerOption = option;
                                    return true;
                                });
                            if (completion) post([completion, error] { completion(error); });
                        });
}

void RecordingChatClient::blockUser(const std::string& userId, Completion completion) {
    {
        std::lock_guard lock(mutex_);
        blockCalls_.push_back(userId);
    }
    runChannelOperation(ChannelOperation::block, [this, keep = shared_from_this(), userId, completion = std::move(completion)](
                                                     const std::optional<fnd::Error>& error, bool) {
        if (!error)
            changeSeededChannels([&](ChatGroupChannel& c) {
                bool changed = false;
                // The chained assignment sets the member's flag and changed together. The block
                // applies in every seeded channel that has the user; where the user is already
                // blocked, changed stays false and the channel keeps its pointer.
                for (auto& member : c.members)
                    if (member.userId == userId && !member.isBlockedByMe) changed = member.isBlockedByMe = true;
                return changed;
            });
        if (completion) post([completion, error] { completion(error); });
    });
}

void RecordingChatClient::unblockUser(const std::string& userId, Completion completion) {
    {
        std::lock_guard lock(mutex_);
        unblockCalls_.push_back(userId);
    }
    runChannelOperation(ChannelOperation::unblock, [this, keep = shared_from_this(), userId, completion = std::move(completion)](
                                                       const std::optional<fnd::Error>& error, bool) {
        if (!error)
            changeSeededChannels([&](ChatGroupChannel& c) {
                bool changed = false;
                // Mirrors blockUser, with two statements because the flag becomes false while
                // changed must become true.
                for (auto& member : c.members)
                    if (member.userId == userId && member.isBlockedByMe) {
                        member.isBlockedByMe = false;
                        changed = true;
                    }
                return changed;
            });
        if (completion) post([completion, error] { completion(error); });
    });
}

// Leaves the seeded channels alone: a report has no effect beyond the log and its completion.
void RecordingChatClient::reportUser(const ChatUserReport& report, Completion completion) {
    {
        std::lock_guard lock(mutex_);
        reportCalls_.push_back(report);
    }
    runChannelOperation(ChannelOperation::report, [this, keep = shared_from_this(), completion = std::move(completion)](
                                                      const std::optional<fnd::Error>& error, bool) {
        if (completion) post([completion, error] { completion(error); });
    });
}

// The script stays in force for later calls until it is replaced; passing no error clears it, and
// withChannel then makes no difference. The hold setting of the same operation is left as it was.
void RecordingChatClient::scriptChannelOperationError(ChannelOperation operation, std::optional<fnd::Error> error,
                                                      bool withChannel) {
    std::lock_guard lock(mutex_);
    auto& script = channelScripts_[operation];
    script.error = std::move(error);
    script.withChannel = withChannel;
}

// Affects only operations started afterwards. Switching the hold off does not finish those already
// parked in channelOperations_.
void RecordingChatClient::holdChannelOperations(ChannelOperation operation, bool hold) {
    std::lock_guard lock(mutex_);
    channelScripts_[operation].hold = hold;
}

// Like the other call logs, this returns a copy taken under the lock, in call order. Calls are
// logged before the script is consulted, so failed and still held ones are included.
std::vector<ChatGroupChannelCreateParams> RecordingChatClient::createGroupChannelCalls() const {
    std::lock_guard lock(mutex_);
    return createCalls_;
}

std::vector<ChatGroupChannelMembersQuery> RecordingChatClient::channelQueryCalls() const {
    std::lock_guard lock(mutex_);
    return queryCalls_;
}

std::vector<std::string> RecordingChatClient::getChannelCalls() const {
    std::lock_guard lock(mutex_);
    return getChannelCalls_;
}

std::vector<RecordingChatClient::PushTriggerCall> RecordingChatClient::pushTriggerCalls() const {
    std::lock_guard lock(mutex_);
    return pushTriggerCalls_;
}

std::vector<std::string> RecordingChatClient::blockCalls() const {
    std::lock_guard lock(mutex_);
    return blockCalls_;
}

std::vector<std::string> RecordingChatClient::unblockCalls() const {
    std::lock_guard lock(mutex_);
    return unblockCalls_;
}

std::vector<ChatUserReport> RecordingChatClient::reportCalls() const {
    std::lock_guard lock(mutex_);
    return reportCalls_;
}

// Returns null when no channel has the URL. The caller must not hold mutex_. The result is a
// snapshot: later changes put a new object in the list, so look the channel up again to see them.
ChatGroupChannelPtr RecordingChatClient::seededChannel(const std::string& channelURL) const {
    std::lock_guard lock(mutex_);
    for (const auto& channel : seededChannels_)
        if (channel->channelURL == channelURL) return channel;
    return nullptr;
}

} // namespace services
