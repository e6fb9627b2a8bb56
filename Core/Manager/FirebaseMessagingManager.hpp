#pragma once
// The push-topic manager: subscribes the device to topics of the push
// service and records each confirmed subscription (NotificationTopicObject),
// linking the topics of opponent notifications to their record. A topic
// confirmed less than 180 seconds ago is not sent again, only linked.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"

namespace drovo {

class OpponentNotificationObject;

class CORE_EXPORT FirebaseMessagingManager {
public:
    using Completion = std::function<void(std::optional<fnd::Error>)>;

    // Seconds within which a confirmed topic counts as registered.
    static constexpr double recentRegistrationInterval = 180;

    static FirebaseMessagingManager& shared();

    // Subscribes the topic for the record (a frozen copy; its stored version
    // is the one written). The completion, when given, runs exactly once, on
    // the thread that finishes the work: no error when the topic was recent
    // or the push service confirmed it, else the push service's failure.
    // Database handles are opened on that thread.
    void subscribe(const std::string& topic, const std::shared_ptr<const OpponentNotificationObject>& record,
                   Completion completion = nullptr) const;

private:
    FirebaseMessagingManager() = default;
    // Links the stored topic into the stored version of the record.
    static void linkTopic(const std::string& topic, const std::string& recordId);
    static void subscriptionAnswered(const std::string& topic, const std::string& recordId,
                                     const std::optional<fnd::Error>& error, const Completion& completion);
};

} // namespace drovo
