#pragma once
// The push-topic manager: keeps the device's topic subscriptions with the
// cloud-messaging service in line with the three push preferences and the
// stored data (rosters, profile, leagues, shirt sponsors, opponent
// notifications). Every confirmed subscription is recorded
// (NotificationTopicObject) with its time, so a topic confirmed less than 30
// seconds ago (180 for opponent topics) is not sent again. It is also the
// messaging service's delegate: it hears the registration token and, once
// per installation, restores the topics the back-end keeps for it.
//
// Main thread only; the service's answers are handled on the main queue.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Rx/Forward.hpp"

namespace services {
class Messaging;
}

namespace drovo {

class NotificationTopicObject;
class OpponentNotificationObject;
class RLM_Utenti;

class CORE_EXPORT FirebaseMessagingManager {
public:
    using Completion = std::function<void(std::optional<fnd::Error>)>;

    // The three push preferences.
    enum class Topic { live, news, user };
    static constexpr std::array<Topic, 3> allTopics{Topic::live, Topic::news, Topic::user};
    // "ios_brinpush", "ios_news", "ios_user".
    static std::string rawValue(Topic topic);
    static std::optional<Topic> topicFromRaw(const std::string& raw);
    // "live", "news", "user".
    static std::string name(Topic topic);
    // "PSHFNT", "PSHNWS", "user_push_enabled" (booleans; never written reads off).
    static std::string preferenceKey(Topic topic);
    static bool isPushEnabled(Topic topic);

    static constexpr const char* firstLoadKey = "version_2.1.9_first_load";
    static constexpr const char* generalTopic = "Brindavello-prod";
    // Seconds within which a confirmed topic counts as registered.
    static constexpr double recentSubscriptionInterval = 30;
    static constexpr double recentRegistrationInterval = 180;

    static FirebaseMessagingManager& shared();
    // Makes the manager the delegate of the current messaging service (done
    // at creation; again after the service is replaced).
    void attachToMessagingService();

    // The `_id` of every opponent-notification record being synchronised.
    std::set<std::string> activeOpponentNotificationsId() const;
    // Its current value first, then every change, on the main thread.
    rx::Observable<std::set<std::string>> activeOpponentNotificationsIdObservable() const;

    // The registration token (or none) from the service.
    void didReceiveRegistrationToken(const std::optional<std::string>& token);
    // One-off import of the back-end's topic list for the token.
    void restoreServerTopicsIfNeeded();
    // The full refresh of every topic family.
    void refreshSubscriptions();
    // Subscribes the topics of the current records, releases the expired ones.
    void refreshOpponentNotifications();
    // Sponsor, favourite-team, age-band and administrator topics.
    void refreshProfileTopics(const std::vector<std::shared_ptr<NotificationTopicObject>>& storedTopics, std::int64_t seasonId);
    // Subscribes unless confirmed less than 30 seconds ago; records the confirmation.
    void subscribe(const std::string& topic);
    // Subscribes the topic for the record (a frozen copy; its stored version
    // is the one written), inside a background task. The completion, when
    // given, runs once: no error when the topic was recent or the service
    // confirmed it, else the service's failure.
    void subscribe(const std::string& topic, const std::shared_ptr<const OpponentNotificationObject>& record,
                   Completion completion = nullptr);
    // Brings the record's subscriptions in line with its `isActive`; the
    // completion gets true when every step succeeded (at once when there was
    // nothing to do, else on the main queue after the last step).
    void syncOpponentNotification(const std::shared_ptr<const OpponentNotificationObject>& record,
                                  std::function<void(bool)> completion);
    // Off for the three preferences, then every recorded topic is unsubscribed.
    void unsubscribeAll();
    // On for the three preferences.
    void enableAllTopics();
    void setPushEnabled(bool enabled, const std::vector<Topic>& topics);

    // The player of a recorded "ios_brinpush" topic (last "_" part); none otherwise.
    static std::optional<std::int64_t> playerId(const NotificationTopicObject& topic);
    // "ios_rangeage_" + the band of the age reached this year.
    static std::string ageRangeTopic(std::int64_t birthYear);
    // The band topic of the user's birth year; none when it is missing or unreadable.
    void subscribeAgeRangeTopic(const RLM_Utenti& user);
    // Whether the user administers one of the leagues of his list (visible or not).
    static bool isLeagueAdministrator(const RLM_Utenti& user);
    // The first topic of the list whose identifier equals the name.
    static std::shared_ptr<NotificationTopicObject> topicObject(
        const std::vector<std::shared_ptr<NotificationTopicObject>>& topics, const std::string& identifier);

    ~FirebaseMessagingManager();

private:
    FirebaseMessagingManager();
    struct State;
    // Unsubscribes and handles the answer in the common way, then the continuation.
    void unsubscribe(const std::string& topic, Completion continuation = nullptr);
    // The same inside a background task.
    void unsubscribeInBackground(const std::string& topic, Completion continuation = nullptr);
    void setActive(const std::string& recordId, bool active);
    static void linkTopic(const std::string& topic, const std::string& recordId);
    static void opponentSubscriptionAnswered(const std::string& topic, const std::string& recordId,
                                             const std::optional<fnd::Error>& error, const Completion& completion);

    std::unique_ptr<State> state_;
};

} // namespace drovo
