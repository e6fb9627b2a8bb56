#pragma once
// Cloud messaging that answers nothing by itself: every topic call is
// recorded with its completion, and the test releases the completions, in any
// order, with success or a failure. The test also gives the registration
// token, as the service would: the delegate hears of it on a later turn of the
// main queue. The device token is kept as handed over. Calls and releases are
// safe from any thread; a completion runs on the releasing thread, outside the
// lock.
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Services/Messaging.hpp"

namespace services {

class SERVICES_EXPORT RecordingMessaging : public Messaging, public std::enable_shared_from_this<RecordingMessaging> {
public:
    enum class Kind { subscribe, unsubscribe };
    struct Call {
        Kind kind;
        std::string topic;
        bool released = false;
    };

    void subscribe(const std::string& topic, Completion completion) override;
    void unsubscribe(const std::string& topic, Completion completion) override;
    void setDelegate(std::weak_ptr<MessagingDelegate> delegate) override;
    std::optional<std::string> registrationToken() const override;
    void setDeviceToken(const fnd::Data& token, DeviceTokenType type) override;
    std::optional<DeviceToken> deviceToken() const override;

    // As the service: a new registration token (or none), told to the
    // delegate on the main queue. Only an instance owned by a shared_ptr
    // tells its delegate (it must stay alive until that turn).
    void receiveRegistrationToken(std::optional<std::string> token);

    // Every call so far, in call order (released ones included).
    std::vector<Call> calls() const;
    std::size_t pendingCount() const;
    // Runs the completion of call `index` (call order) with the outcome; false
    // when there is no such call or it was released already.
    bool release(std::size_t index, std::optional<fnd::Error> error = std::nullopt);
    // Releases every pending call, oldest first; answers how many.
    std::size_t releaseAll(std::optional<fnd::Error> error = std::nullopt);

private:
    void record(Kind kind, const std::string& topic, Completion completion);

    struct Entry {
        Call call;
        Completion completion;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    std::weak_ptr<MessagingDelegate> delegate_;
    std::optional<std::string> registrationToken_;
    std::optional<DeviceToken> deviceToken_;
};

} // namespace services
