#pragma once
// The program's chat client: no chat service is reached. Initialisation
// succeeds (nothing leaves the device), a connection answers "not available"
// so there is never a current user, a device token given for registration
// stays pending, and removing one answers "not available", as do a channel
// collection's page loads and the profile and metadata updates. Completions come
// on the client's own queue; every call is written to the log file with its
// tokens masked.
#include <memory>
#include <mutex>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Services/ChatClient.hpp"
#include "Platform/Services/LogFile.hpp"

namespace services {

class SERVICES_EXPORT LogFileChatClient : public ChatClient {
public:
    explicit LogFileChatClient(std::shared_ptr<LogFile> file);

    void initialize(const ChatInitParams& params, Completion completion) override;
    void connect(const std::string& userId, const std::optional<std::string>& accessToken, ConnectCompletion completion) override;
    std::optional<ChatUser> currentUser() const override { return std::nullopt; }
    std::optional<fnd::Data> pendingPushToken() const override;
    void registerDevicePushToken(const fnd::Data& token, bool unique, RegistrationCompletion completion) override;
    void unregisterPushToken(const std::optional<fnd::Data>& token, Completion completion) override;
    void disconnect(std::function<void()> completion) override;
    void disconnectWebSocket(std::function<void()> completion) override;
    std::shared_ptr<ChatGroupChannelCollection> createGroupChannelCollection(
        const ChatGroupChannelListQueryParams& params) override;
    void updateCurrentUserInfo(const ChatUserUpdateParams& params, Completion completion) override;
    void updateCurrentUserMetaData(const std::map<std::string, std::string>& metaData, MetaDataCompletion completion) override;

private:
    std::shared_ptr<LogFile> file_;
    dispatch::QueuePtr queue_;
    mutable std::mutex mutex_;
    std::optional<fnd::Data> pendingToken_;
};

} // namespace services
