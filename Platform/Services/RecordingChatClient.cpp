#include "Platform/Services/RecordingChatClient.hpp"

namespace services {

RecordingChatClient::RecordingChatClient() : queue_(dispatch::Queue::makeSerial("services.chat")) {}

void RecordingChatClient::post(std::function<void()> work) const { queue_->async(std::move(work)); }

void RecordingChatClient::initialize(const ChatInitParams& params, Completion completion) {
    auto deliver = [this, keep = shared_from_this(), completion = std::move(completion)](std::optional<fnd::Error> error) {
        if (completion) post([completion, error] { completion(error); });
    };
    std::optional<std::optional<fnd::Error>> scripted;
    {
        std::lock_guard lock(mutex_);
        initializeCalls_.push_back(params);
        scripted = initializeScript_;
    }
    if (scripted) deliver(*scripted);
    else initializations_.hold(params, std::move(deliver));
}

void RecordingChatClient::finishConnect(const ConnectCall& call, const std::optional<fnd::Error>& error,
                                        const ConnectCompletion& completion) {
    std::optional<ChatUser> user;
    if (!error) {
        std::lock_guard lock(mutex_);
        user_ = ChatUser{call.userId};
        socketOpen_ = true;
        user = user_;
    }
    if (completion) post([completion, user, error] { completion(user, error); });
}

void RecordingChatClient::connect(const std::string& userId, const std::optional<std::string>& accessToken,
                                  ConnectCompletion completion) {
    ConnectCall call{userId, accessToken};
    std::optional<std::optional<fnd::Error>> scripted;
    {
        std::lock_guard lock(mutex_);
        connectCalls_.push_back(call);
        scripted = connectScript_;
    }
    // The outcome takes effect when it is answered, as a connection finishing.
    if (scripted) {
        finishConnect(call, *scripted, completion);
        return;
    }
    connections_.hold(call, [self = shared_from_this(), call, completion = std::move(completion)](std::optional<fnd::Error> error) {
        self->finishConnect(call, error, completion);
    });
}

std::optional<ChatUser> RecordingChatClient::currentUser() const {
    std::lock_guard lock(mutex_);
    return user_;
}

std::optional<fnd::Data> RecordingChatClient::pendingPushToken() const {
    std::lock_guard lock(mutex_);
    return pendingToken_;
}

void RecordingChatClient::finishRegistration(const RegistrationAnswer& answer, const RegistrationCompletion& completion) {
    if (answer.status == PushTokenRegistrationStatus::success && !answer.error) {
        std::lock_guard lock(mutex_);
        pendingToken_.reset();
    }
    if (completion) post([completion, answer] { completion(answer.status, answer.error); });
}

void RecordingChatClient::registerDevicePushToken(const fnd::Data& token, bool unique, RegistrationCompletion completion) {
    RegistrationCall call{token, unique};
    std::optional<RegistrationAnswer> scripted;
    {
        std::lock_guard lock(mutex_);
        registrationCalls_.push_back(call);
        if (!user_) {
            // Nobody to register it for yet: kept until a user connects.
            pendingToken_ = token;
            if (completion) post([completion] { completion(PushTokenRegistrationStatus::pending, std::nullopt); });
            return;
        }
        scripted = registrationScript_;
    }
    if (scripted) {
        finishRegistration(*scripted, completion);
        return;
    }
    registrations_.hold(call, [self = shared_from_this(), completion = std::move(completion)](RegistrationAnswer answer) {
        self->finishRegistration(answer, completion);
    });
}

void RecordingChatClient::unregisterPushToken(const std::optional<fnd::Data>& token, Completion completion) {
    auto deliver = [this, keep = shared_from_this(), completion = std::move(completion)](std::optional<fnd::Error> error) {
        if (completion) post([completion, error] { completion(error); });
    };
    std::optional<std::optional<fnd::Error>> scripted;
    {
        std::lock_guard lock(mutex_);
        unregisterCalls_.push_back(token);
        scripted = unregisterScript_;
    }
    if (scripted) deliver(*scripted);
    else unregistrations_.hold(token, std::move(deliver));
}

void RecordingChatClient::disconnect(std::function<void()> completion) {
    {
        std::lock_guard lock(mutex_);
        ++disconnects_;
        user_.reset();
        socketOpen_ = false;
    }
    if (completion) post(std::move(completion));
}

void RecordingChatClient::disconnectWebSocket(std::function<void()> completion) {
    {
        std::lock_guard lock(mutex_);
        ++socketCloses_;
        socketOpen_ = false;
    }
    if (completion) post(std::move(completion));
}

void RecordingChatClient::scriptInitialize(std::optional<std::optional<fnd::Error>> answer) {
    std::lock_guard lock(mutex_);
    initializeScript_ = std::move(answer);
}

void RecordingChatClient::scriptConnect(std::optional<std::optional<fnd::Error>> answer) {
    std::lock_guard lock(mutex_);
    connectScript_ = std::move(answer);
}

void RecordingChatClient::scriptRegistration(std::optional<RegistrationAnswer> answer) {
    std::lock_guard lock(mutex_);
    registrationScript_ = std::move(answer);
}

void RecordingChatClient::scriptUnregister(std::optional<std::optional<fnd::Error>> answer) {
    std::lock_guard lock(mutex_);
    unregisterScript_ = std::move(answer);
}

std::vector<ChatInitParams> RecordingChatClient::initializeCalls() const {
    std::lock_guard lock(mutex_);
    return initializeCalls_;
}

std::vector<RecordingChatClient::ConnectCall> RecordingChatClient::connectCalls() const {
    std::lock_guard lock(mutex_);
    return connectCalls_;
}

std::vector<RecordingChatClient::RegistrationCall> RecordingChatClient::registrationCalls() const {
    std::lock_guard lock(mutex_);
    return registrationCalls_;
}

std::vector<std::optional<fnd::Data>> RecordingChatClient::unregisterCalls() const {
    std::lock_guard lock(mutex_);
    return unregisterCalls_;
}

std::size_t RecordingChatClient::disconnectCount() const {
    std::lock_guard lock(mutex_);
    return disconnects_;
}

std::size_t RecordingChatClient::webSocketCloseCount() const {
    std::lock_guard lock(mutex_);
    return socketCloses_;
}

bool RecordingChatClient::isWebSocketOpen() const {
    std::lock_guard lock(mutex_);
    return socketOpen_;
}

} // namespace services
