#pragma once
// A chat client whose answers the test gives: initialisation, connection,
// registration and removal of push tokens answer as scripted ahead, or are
// held until the test releases them, in any order. A successful connection
// makes its user current and opens the web socket; closing the socket keeps
// the user; disconnecting clears it at once. Registering while no user is
// connected answers pending and keeps the token pending; with a user it
// answers as scripted, and a success clears the pending token. Completions
// come on the client's own serial queue. Only an instance owned by a
// shared_ptr releases held calls. Safe from any thread.
#include <cstddef>
#include <mutex>
#include <vector>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Services/ChatClient.hpp"
#include "Platform/Services/HeldCalls.hpp"

namespace services {

class SERVICES_EXPORT RecordingChatClient : public ChatClient, public std::enable_shared_from_this<RecordingChatClient> {
public:
    struct ConnectCall {
        std::string userId;
        std::optional<std::string> accessToken;
    };
    struct RegistrationCall {
        fnd::Data token;
        bool unique = false;
    };
    struct RegistrationAnswer {
        PushTokenRegistrationStatus status = PushTokenRegistrationStatus::success;
        std::optional<fnd::Error> error;
    };

    RecordingChatClient();

    void initialize(const ChatInitParams& params, Completion completion) override;
    void connect(const std::string& userId, const std::optional<std::string>& accessToken,
                 ConnectCompletion completion) override;
    std::optional<ChatUser> currentUser() const override;
    std::optional<fnd::Data> pendingPushToken() const override;
    void registerDevicePushToken(const fnd::Data& token, bool unique, RegistrationCompletion completion) override;
    void unregisterPushToken(const std::optional<fnd::Data>& token, Completion completion) override;
    void disconnect(std::function<void()> completion) override;
    void disconnectWebSocket(std::function<void()> completion) override;

    // -- Scripts: every later call of the kind answers this; none holds again --
    void scriptInitialize(std::optional<std::optional<fnd::Error>> answer);
    void scriptConnect(std::optional<std::optional<fnd::Error>> answer);
    // For registrations made while a user is connected.
    void scriptRegistration(std::optional<RegistrationAnswer> answer);
    void scriptUnregister(std::optional<std::optional<fnd::Error>> answer);

    // -- Held calls (answers: an error or none) --
    HeldCalls<ChatInitParams, std::optional<fnd::Error>>& heldInitializations() { return initializations_; }
    HeldCalls<ConnectCall, std::optional<fnd::Error>>& heldConnections() { return connections_; }
    HeldCalls<RegistrationCall, RegistrationAnswer>& heldRegistrations() { return registrations_; }
    HeldCalls<std::optional<fnd::Data>, std::optional<fnd::Error>>& heldUnregistrations() { return unregistrations_; }

    // -- What the application did --
    std::vector<ChatInitParams> initializeCalls() const;
    std::vector<ConnectCall> connectCalls() const;
    std::vector<RegistrationCall> registrationCalls() const;
    std::vector<std::optional<fnd::Data>> unregisterCalls() const;
    std::size_t disconnectCount() const;
    std::size_t webSocketCloseCount() const;
    bool isWebSocketOpen() const;

    const dispatch::QueuePtr& queue() const { return queue_; }

private:
    void finishConnect(const ConnectCall& call, const std::optional<fnd::Error>& error, const ConnectCompletion& completion);
    void finishRegistration(const RegistrationAnswer& answer, const RegistrationCompletion& completion);
    void post(std::function<void()> work) const;

    mutable std::mutex mutex_;
    std::optional<ChatUser> user_;
    std::optional<fnd::Data> pendingToken_;
    bool socketOpen_ = false;
    std::optional<std::optional<fnd::Error>> initializeScript_, connectScript_, unregisterScript_;
    std::optional<RegistrationAnswer> registrationScript_;
    std::vector<ChatInitParams> initializeCalls_;
    std::vector<ConnectCall> connectCalls_;
    std::vector<RegistrationCall> registrationCalls_;
    std::vector<std::optional<fnd::Data>> unregisterCalls_;
    std::size_t disconnects_ = 0, socketCloses_ = 0;
    HeldCalls<ChatInitParams, std::optional<fnd::Error>> initializations_;
    HeldCalls<ConnectCall, std::optional<fnd::Error>> connections_;
    HeldCalls<RegistrationCall, RegistrationAnswer> registrations_;
    HeldCalls<std::optional<fnd::Data>, std::optional<fnd::Error>> unregistrations_;
    dispatch::QueuePtr queue_;
};

} // namespace services
