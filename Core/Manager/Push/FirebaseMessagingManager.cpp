/*
 * Reconciles the device's cloud-messaging topics with the preferences and the stored data.
 * Requests go to the messaging service, and its answer, moved to the main queue, is what writes or
 * deletes the local topic record; those records then decide which requests are skipped and which
 * topics a later pass releases. A registration token starts the one-off restore, which seeds the
 * records and ends in a full refresh. Opponent topics take a path of their own: they are also
 * linked to their stored notification record, and their requests run inside a background task.
 */
#include "Core/Manager/Push/FirebaseMessagingManager.hpp"

#include <map>
#include <sstream>

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Manager/Push/CurrentOpponentNotificationScope.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Network/Services/Account/NotificationInfoService.hpp"
#include "Core/Persistence/Objects/NotificationTopicObject.hpp"
#include "Core/Persistence/Objects/OpponentNotificationObject.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Meta.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega_Admins.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Services/Messaging.hpp"
#include "Platform/UI/Application.hpp"

namespace drovo {

namespace {

constexpr const char* messagingPlayerPrefix = "ios_brinpush_";
// Starts with the player prefix too, so a test for that prefix alone also matches opponent topics.
constexpr const char* messagingOpponentPrefix = "ios_brinpush_vs_";
// Where the failures of opening the database are logged.
constexpr const char* messagingRealmLogFile = "Core/Manager/RealmManager";

bool messagingStartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// A recorded player topic: "ios_brinpush_" but not an opponent topic.
bool messagingIsRecordedPlayerTopic(const std::string& identifier) {
    // "ios_brinpush_12_345" passes; "ios_brinpush_vs_12" fails the second test, and the bare
    // "ios_brinpush" fails the first because it lacks the closing underscore.
    return messagingStartsWith(identifier, messagingPlayerPrefix) && !messagingStartsWith(identifier, messagingOpponentPrefix);
}

// Season 12 and player 345 give "ios_brinpush_12_345". The player must stay last, since playerId
// reads the part after the last underscore.
std::string messagingPlayerTopicName(std::int64_t seasonId, std::int64_t player) {
    return messagingPlayerPrefix + std::to_string(seasonId) + "_" + std::to_string(player);
}

std::string messagingErrorText(const fnd::Error& error) { return error.localizedDescription(); }

// What a caller waiting on a topic change gets when the device has no push service.
fnd::Error messagingUnavailableError() { return fnd::Error("Servizio di notifica non disponibile", 0); }

// An empty list means either no records or a database that did not open; in both cases the callers
// find nothing to release.
std::vector<std::shared_ptr<NotificationTopicObject>> messagingRecordedTopics() {
    auto realm = RealmManager::shared().realm();
    if (!realm) return {};
    return realm->objects<NotificationTopicObject>().toVector();
}

// Gives 0 when no timer is stored.
std::int64_t messagingStoredSeasonId() {
    auto timer = RLM_Timer::latest();
    return timer ? timer->id_stagione() : 0;
}

// Answers of the service are handled on the main queue.
void onMessagingMain(std::function<void()> work) { dispatch::Queue::main()->async(std::move(work)); }

// A background task that ends once, by its continuation or by the system.
struct MessagingBackgroundTask {
    ui::Application::BackgroundTaskIdentifier id = ui::Application::invalidBackgroundTask;
    bool ended = false;
    // The expiry handler and the service's answer may both call this, in either order; the flag
    // makes the later call do nothing.
    void end() {
        if (ended) return;
        ended = true;
        ui::Application::shared().endBackgroundTask(id);
    }
};

std::shared_ptr<MessagingBackgroundTask> beginMessagingBackgroundTask(const std::string& expiryLine) {
    auto task = std::make_shared<MessagingBackgroundTask>();
    // The expiry handler holds the task weakly, so it does not keep the object alive; the strong
    // reference travels in the callback that waits for the service's answer.
    std::weak_ptr<MessagingBackgroundTask> weak = task;
    task->id = ui::Application::shared().beginBackgroundTask(expiryLine, [weak, expiryLine] {
        Logger::log(expiryLine, "Core/Manager/FirebaseMessagingManager");
        if (auto running = weak.lock()) running->end();
    });
    return task;
}

// Looks the manager up at each call instead of holding it, so the manager can own the adapter
// without a reference cycle.
class MessagingDelegateAdapter : public services::MessagingDelegate {
public:
    void didReceiveRegistrationToken(services::Messaging&, const std::optional<std::string>& token) override {
        FirebaseMessagingManager::shared().didReceiveRegistrationToken(token);
    }
};

} // namespace

// Defined here so that the header needs only forward declarations. It owns the delegate for as
// long as the manager lives, and the relay starts with an empty set, so there is a current value
// before any synchronisation.
struct FirebaseMessagingManager::State {
    rx::BehaviorRelay<std::set<std::string>> active{std::set<std::string>{}};
    std::shared_ptr<MessagingDelegateAdapter> delegate = std::make_shared<MessagingDelegateAdapter>();
};

// -- Topics --

std::string FirebaseMessagingManager::rawValue(Topic topic) {
    switch (topic) {
    case Topic::live: return "ios_brinpush";
    case Topic::news: return "ios_news";
    case Topic::user: return "ios_user";
    }
    return {};
}

// Compares the whole raw value: "ios_news" gives news, while a longer name such as "ios_user_7"
// gives none.
std::optional<FirebaseMessagingManager::Topic> FirebaseMessagingManager::topicFromRaw(const std::string& raw) {
    for (auto topic : allTopics)
        if (rawValue(topic) == raw) return topic;
    return std::nullopt;
}

std::string FirebaseMessagingManager::name(Topic topic) {
    switch (topic) {
    case Topic::live: return "live";
    case Topic::news: return "news";
    case Topic::user: return "user";
    }
    return {};
}

// These strings are the keys of preferences already stored on devices: changing one makes the
// saved choice read as off.
std::string FirebaseMessagingManager::preferenceKey(Topic topic) {
    switch (topic) {
    case Topic::live: return "PSHFNT";
    case Topic::news: return "PSHNWS";
    case Topic::user: return "user_push_enabled";
    }
    return {};
}

bool FirebaseMessagingManager::isPushEnabled(Topic topic) {
    return fnd::UserDefaults::standard().boolValue(preferenceKey(topic)).value_or(false);
}

// -- Instance --

FirebaseMessagingManager::FirebaseMessagingManager() : state_(std::make_unique<State>()) {}
// Defaulted here, where State is complete; a unique_ptr cannot destroy an incomplete type from the
// header.
FirebaseMessagingManager::~FirebaseMessagingManager() = default;

FirebaseMessagingManager& FirebaseMessagingManager::shared() {
    // Never destroyed: queued work and late callbacks may still reach it at exit.
    static auto* slot = new fnd::SharedInstance<FirebaseMessagingManager>([] {
        std::shared_ptr<FirebaseMessagingManager> made(new FirebaseMessagingManager());
        // Attached only once the constructor has finished, so the delegate exists before the
        // service is told of it.
        made->attachToMessagingService();
        return made;
    });
    return *slot->get();
}

void FirebaseMessagingManager::attachToMessagingService() {
    if (auto messaging = services::Messaging::shared()) messaging->setDelegate(state_->delegate);
}

std::set<std::string> FirebaseMessagingManager::activeOpponentNotificationsId() const { return state_->active.value(); }

rx::Observable<std::set<std::string>> FirebaseMessagingManager::activeOpponentNotificationsIdObservable() const {
    return state_->active.asObservable();
}

// Changes a copy and publishes the whole set, so observers get complete snapshots. Inserting a
// present id or erasing an absent one leaves the set equal, but it is published all the same.
void FirebaseMessagingManager::setActive(const std::string& recordId, bool active) {
    auto ids = state_->active.value();
    if (active) ids.insert(recordId);
    else ids.erase(recordId);
    state_->active.accept(ids);
}

void FirebaseMessagingManager::didReceiveRegistrationToken(const std::optional<std::string>& token) {
    // A missing token is logged as "null" and still leads to the restore check, which returns at
    // once after the first completed restore.
    Logger::setFirebaseToken(token.value_or("null"));
    restoreServerTopicsIfNeeded();
}

// -- Preferences --

void FirebaseMessagingManager::setPushEnabled(bool enabled, const std::vector<Topic>& topics) {
    auto& defaults = fnd::UserDefaults::standard();
    // Writes the stored choice only; subscriptions do not change until a refresh or unsubscribeAll
    // sends the requests.
    for (auto topic : topics) defaults.set(preferenceKey(topic), fnd::Value(enabled));
}

void FirebaseMessagingManager::enableAllTopics() { setPushEnabled(true, {allTopics.begin(), allTopics.end()}); }

void FirebaseMessagingManager::unsubscribeAll() {
    // The preferences go off before the requests leave, so a refresh that runs while answers are
    // pending does not subscribe the topics they govern again.
    setPushEnabled(false, {allTopics.begin(), allTopics.end()});
    for (const auto& topic : messagingRecordedTopics()) unsubscribe(topic->identifier());
}

// -- Subscribing and unsubscribing --

void FirebaseMessagingManager::subscribe(const std::string& topic) {
    if (auto realm = RealmManager::shared().realm()) {
        auto stored = realm->object<NotificationTopicObject>(odb::PropertyValue(topic));
        // The limit is strict: a record 12 seconds old skips the request, one exactly 30 seconds
        // old lets it through. Without a database or a record there is nothing to compare, and the
        // request goes out.
        if (stored && fnd::Date::now().timeIntervalSince(stored->date()) < recentSubscriptionInterval) {
            Logger::log("Skip " + topic + " - Registrato meno di 30 secondi fa.");
            return;
        }
    }
    auto messaging = services::Messaging::shared();
    if (!messaging) return;
    messaging->subscribe(topic, [topic](std::optional<fnd::Error> error) {
        onMessagingMain([topic, error] {
            if (error) {
                Logger::log("Errore durante la sottoscrizione all topic " + topic + ": " + messagingErrorText(*error));
                return;
            }
            // Recorded only on confirmation and with the time of the answer, so a failed request
            // does not hold back the next attempt.
            NotificationTopicObject::save(topic, fnd::Date::now());
            Logger::log("Sottoscrizione su Firebase al topic " + topic + " effettuata in modo corretto");
        });
    });
}

void FirebaseMessagingManager::unsubscribe(const std::string& topic, Completion continuation) {
    auto messaging = services::Messaging::shared();
    if (!messaging) {
        // Here the continuation runs inside this call, not later on the main queue, so callers
        // must have their bookkeeping ready before they call.
        if (continuation) continuation(messagingUnavailableError());
        return;
    }
    messaging->unsubscribe(topic, [topic, continuation = std::move(continuation)](std::optional<fnd::Error> error) {
        onMessagingMain([topic, error, continuation] {
            if (error) {
                Logger::log("**** Errore durante la disiscrizione da Firebase dal topic " + topic + ": " +
                            messagingErrorText(*error));
            } else {
                // The record goes only after a confirmed release. After a failure it stays, and a
                // later pass can find the topic and try again.
                NotificationTopicObject::remove(topic);
                Logger::log("**** Disiscrizione da Firebase dal topic " + topic + " effettuata in modo corretto");
            }
            if (continuation) continuation(error);
        });
    });
}

void FirebaseMessagingManager::unsubscribeInBackground(const std::string& topic, Completion continuation) {
    // Begun before the request so that it covers the wait for the answer. It is ended even when
    // there is no messaging service, because unsubscribe runs its continuation on that path too.
    auto task = beginMessagingBackgroundTask("**** Disiscrizione su Firebase al topic " + topic + " cancellata in background");
    unsubscribe(topic, [task, continuation = std::move(continuation)](std::optional<fnd::Error> error) {
        task->end();
        if (continuation) continuation(error);
    });
}

void FirebaseMessagingManager::subscribe(const std::string& topic,
                                         const std::shared_ptr<const OpponentNotificationObject>& record, Completion completion) {
    // Only the id travels through the asynchronous steps; the stored record is looked up again
    // when the link is written, as it may have gone by then. A null record gives an empty id: the
    // topic is subscribed but linked to nothing.
    const std::string recordId = record ? record->_id() : std::string();
    bool recent = false;
    if (auto realm = RealmManager::shared().realm()) {
        if (auto stored = realm->object<NotificationTopicObject>(odb::PropertyValue(topic))) {
            // Opponent topics use the longer window: a record 100 seconds old is recent here,
            // while the plain overload would send the request again.
            recent = fnd::Date::now().timeIntervalSince(stored->date()) < recentRegistrationInterval;
        }
    }
    if (recent) {
        // The device is subscribed already: a failed link is logged, not reported.
        linkTopic(topic, recordId);
        Logger::log("**** Skip " + topic + " - Registrato meno di 180 secondi fa.");
        if (completion) completion(std::nullopt);
        return;
    }
    auto messaging = services::Messaging::shared();
    if (!messaging) {
        if (completion) completion(messagingUnavailableError());
        return;
    }
    // Begun after the early returns, so no task is opened unless a request follows.
    auto task = beginMessagingBackgroundTask("**** Sottoscrizione su Firebase al topic " + topic + " cancellata in background");
    messaging->subscribe(topic, [topic, recordId, task, completion = std::move(completion)](std::optional<fnd::Error> error) {
        onMessagingMain([topic, recordId, task, completion, error] {
            task->end();
            opponentSubscriptionAnswered(topic, recordId, error, completion);
        });
    });
}

// Writes the link only when both the topic and the notification record are stored, so a new topic
// must be saved before this is called. An empty id stands for no record and is not looked up.
void FirebaseMessagingManager::linkTopic(const std::string& topic, const std::string& recordId) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return;
    auto stored = realm->object<NotificationTopicObject>(odb::PropertyValue(topic));
    auto live = recordId.empty() ? nullptr : realm->object<OpponentNotificationObject>(odb::PropertyValue(recordId));
    if (!live || !stored) return;
    RealmManager::updateFieldsChecked(*realm, [&] { return live->insertTopic(stored); });
}

void FirebaseMessagingManager::opponentSubscriptionAnswered(const std::string& topic, const std::string& recordId,
                                                            const std::optional<fnd::Error>& error,
                                                            const Completion& completion) {
    // Nothing is saved on failure, so the next attempt is not taken for a recent registration.
    if (error) {
        Logger::logError(*error);
        if (completion) completion(error);
        return;
    }
    // The save must come first: linkTopic reads the topic back from the database and would find
    // nothing for a new one.
    NotificationTopicObject::save(topic, fnd::Date::now());
    linkTopic(topic, recordId);
    Logger::log("**** Sottoscrizione su Firebase al topic " + topic + " effettuata in modo corretto");
    if (completion) completion(std::nullopt);
}

// -- The refresh --

void FirebaseMessagingManager::refreshSubscriptions() {
    Logger::log("Refreshing Subscription Status");
    if (isPushEnabled(Topic::news)) subscribe("ios_news");
    else unsubscribe("ios_news");
    // One topic for each user: identifier 7 gives "ios_user_7".
    const std::string userTopic = "ios_user_" + std::to_string(UserSessionManager::shared().identifier());
    if (isPushEnabled(Topic::user)) subscribe(userTopic);
    else unsubscribe(userTopic);

    // Read once and shared with refreshProfileTopics. Answers handled on the main queue cannot run
    // before this method returns, so they delete no record while the list is in use.
    const auto stored = messagingRecordedTopics();
    std::vector<std::string> recordedPlayerTopics;
    std::set<std::int64_t> recordedPlayers;
    for (const auto& topic : stored) {
        if (!messagingIsRecordedPlayerTopic(topic->identifier())) continue;
        recordedPlayerTopics.push_back(topic->identifier());
        if (auto player = playerId(*topic)) recordedPlayers.insert(*player);
    }
    const std::int64_t seasonId = messagingStoredSeasonId();

    if (isPushEnabled(Topic::live)) {
        // A set, so a player fielded in the teams of two leagues is requested once. Without a
        // current user it stays empty, and the recorded player topics are all released below.
        std::set<std::int64_t> wanted;
        if (auto user = RLM_Utenti::current()) {
            for (const auto& league : user->drovo.get()) {
                if (!league || !league->visibile()) continue;
                if (auto team = RLM_Fantasquadre::find(league->id_squadra()))
                    for (auto player : team->playerIds()) wanted.insert(player);
            }
        }
        std::set<std::string> wantedNames;
        for (auto player : wanted) {
            wantedNames.insert(messagingPlayerTopicName(seasonId, player));
            subscribe(messagingPlayerTopicName(seasonId, player));
        }
        // Serves the log line only; the release below goes by name. If player 345 is still wanted
        // in season 12 but recorded as "ios_brinpush_11_345", he is not listed here, yet that old
        // topic is released.
        std::set<std::int64_t> toRemove;
        for (auto player : recordedPlayers)
            if (!wanted.contains(player)) toRemove.insert(player);
        if (!toRemove.empty()) {
            std::ostringstream line;
            line << "Players To Remove: [";
            const char* separator = "";
            for (auto player : toRemove) {
                line << separator << player;
                separator = ", ";
            }
            line << "]";
            Logger::log(line.str());
        }
        // Released by the name that was recorded, whatever its season.
        for (const auto& name : recordedPlayerTopics)
            if (!wantedNames.contains(name)) unsubscribe(name);
    } else {
        // Opponent topics are not in this list; refreshOpponentNotifications handles them whatever
        // the live preference says.
        for (const auto& name : recordedPlayerTopics) unsubscribe(name);
    }

    refreshOpponentNotifications();
    // Depends on no preference.
    subscribe(generalTopic);
    refreshProfileTopics(stored, seasonId);
    for (auto topic : allTopics) Logger::log(name(topic) + " status: " + (isPushEnabled(topic) ? "true" : "false"));
}

void FirebaseMessagingManager::refreshOpponentNotifications() {
    Logger::log("**** Refreshing opponent notification");
    // One scope for both queries, so current and expired records are judged by the same user,
    // season and match day.
    const auto scope = currentOpponentNotificationScope();
    const auto current = OpponentNotificationObject::activeNotifications(scope);
    const auto expired = OpponentNotificationObject::expiredTopicIdentifiers(scope);
    std::set<std::string> wanted;
    for (const auto& record : current) {
        auto frozen = record->frozenCopy();
        for (auto player : record->opponentPlayersId.get()) {
            auto topic = OpponentNotificationObject::topicName(record->seasonId(), record->matchDay(), player);
            // No completion is passed: a failure is logged, and the topic, still unrecorded, is
            // requested again at the next refresh.
            subscribe(topic, frozen);
            wanted.insert(topic);
        }
    }
    // A topic can belong to an expired record and to a current one. Releasing it without this test
    // would cut off the current record.
    for (const auto& topic : expired)
        if (!wanted.contains(topic)) unsubscribeInBackground(topic);
}

void FirebaseMessagingManager::refreshProfileTopics(const std::vector<std::shared_ptr<NotificationTopicObject>>& storedTopics,
                                                    std::int64_t seasonId) {
    // Leagues whose teams share a sponsor add it once.
    std::set<std::int64_t> sponsors;
    for (const auto& league : RLM_Utenti::currentUserLeagues(false)) {
        auto realm = RealmManager::shared().realm();
        if (!realm) continue; // the opening failure is logged by the database's manager
        auto team = RLM_Fantasquadre::find(league->id_squadra(), realm);
        if (!team) continue;
        if (auto meta = team->maglia_meta()) sponsors.insert(meta->sponsor_id());
    }
    if (isPushEnabled(Topic::user)) {
        for (auto sponsor : sponsors) subscribe("ios_sponsor_" + std::to_string(seasonId) + "_" + std::to_string(sponsor));
    } else {
        // Goes by the recorded names, not by the set above, so sponsor topics of earlier seasons
        // or shirts are released too.
        for (const auto& topic : storedTopics)
            if (topic->identifier().find("ios_sponsor") != std::string::npos) unsubscribe(topic->identifier());
    }
    auto user = RLM_Utenti::current();
    // The sponsor step above has already run; only the topics built from the profile need a user.
    if (!user) return;
    std::string club = user->squadra();
    // The cast matters: std::tolower is undefined for negative values, which a plain char can hold
    // for non-ASCII bytes.
    for (auto& c : club) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    subscribe("ios_favoriteteam_" + club);
    subscribeAgeRangeTopic(*user);
    subscribe(std::string("ios_admin_") + (isLeagueAdministrator(*user) ? "true" : "false"));
}

void FirebaseMessagingManager::subscribeAgeRangeTopic(const RLM_Utenti& user) {
    // An unknown birth year would put the user in a band he may not belong to.
    auto birthYear = parseDecimalInteger(user.nascita());
    if (!birthYear) return;
    subscribe(ageRangeTopic(*birthYear));
}

std::string FirebaseMessagingManager::ageRangeTopic(std::int64_t birthYear) {
    const auto year = parseDecimalInteger(dateString(fnd::Date::now(), "yyyy", fnd::TimeZone::current())).value_or(0);
    // Uses calendar years only, so the birthday need not have passed: born in 2000, the user
    // counts as 25 throughout 2025 and gets "18-25".
    const auto age = year - birthYear;
    const char* band = "0-17";
    // Tested from the highest band down, so the first match decides: 41 gives "41-100", 40 gives
    // "26-40", and anything under 18 keeps the initial band.
    if (age >= 41) band = "41-100";
    else if (age >= 26) band = "26-40";
    else if (age >= 18) band = "18-25";
    return std::string("ios_rangeage_") + band;
}

bool FirebaseMessagingManager::isLeagueAdministrator(const RLM_Utenti& user) {
    return RLM_Lega_Admins::isAdministratorOfAnyLeague(user, user.drovo.get());
}

std::optional<std::int64_t> FirebaseMessagingManager::playerId(const NotificationTopicObject& topic) {
    const std::string identifier = topic.identifier();
    if (identifier.find("ios_brinpush") == std::string::npos) return std::nullopt;
    const auto last = identifier.rfind('_');
    // "ios_brinpush_12_345" gives 345. The bare "ios_brinpush" leaves "brinpush", which is not a
    // number, so there is no player.
    return parseDecimalInteger(last == std::string::npos ? identifier : identifier.substr(last + 1));
}

// Skips null entries and returns null when no identifier matches.
std::shared_ptr<NotificationTopicObject> FirebaseMessagingManager::topicObject(
    const std::vector<std::shared_ptr<NotificationTopicObject>>& topics, const std::string& identifier) {
    for (const auto& topic : topics)
        if (topic && topic->identifier() == identifier) return topic;
    return nullptr;
}

// -- One record --

void FirebaseMessagingManager::syncOpponentNotification(const std::shared_ptr<const OpponentNotificationObject>& record,
                                                        std::function<void(bool)> completion) {
    if (!record) {
        if (completion) completion(false);
        return;
    }
    const std::string recordId = record->_id();
    setActive(recordId, true);
    // Shared because the callbacks outlive this call. It starts true and a failed request turns it
    // false for good, so one failure among several decides the result.
    auto success = std::make_shared<bool>(true);
    auto group = std::make_shared<dispatch::Group>();
    bool started = false;

    if (record->isActive()) {
        if (!record->isSynchronized()) {
            for (const auto& topic : record->expectedTopics()) {
                // Topics already linked are skipped, so an interrupted synchronisation resumes
                // where it stopped: with five expected and three linked, two requests go out.
                if (record->hasTopic(topic)) continue;
                started = true;
                // Entered before the call, because the completion may run inside it when the topic
                // is recent or there is no service; leaving a group that was not entered is an
                // error.
                group->enter();
                subscribe(topic, record, [success, group](std::optional<fnd::Error> error) {
                    if (error) *success = false;
                    group->leave();
                });
            }
        }
    } else {
        for (const auto& release : record->topicsToRelease(currentOpponentNotificationScope())) {
            started = true;
            group->enter();
            // A shared release drops only this record's link. No request goes to the service, so
            // the device stays subscribed to the topic.
            if (release.shared) {
                if (auto realm = RealmManager::shared().realm()) {
                    if (auto live = realm->object<OpponentNotificationObject>(odb::PropertyValue(recordId))) {
                        RealmManager::updateFields(*realm, [&] {
                            auto removed = live->removeTopic(release.identifier);
                            if (removed.isFailure()) RealmManager::logError(removed.error());
                        });
                    }
                }
                group->leave();
            } else {
                unsubscribeInBackground(release.identifier, [success, group](std::optional<fnd::Error> error) {
                    if (error) *success = false;
                    group->leave();
                });
            }
        }
    }

    // With no step to wait for, the completion runs before this method returns.
    if (!started) {
        setActive(recordId, false);
        if (completion) completion(true);
        return;
    }
    group->notify(dispatch::Queue::main(), [this, recordId, success, group, completion] {
        // Cleared before the completion runs, so the caller already sees the record as no longer
        // synchronising.
        setActive(recordId, false);
        if (completion) completion(*success);
    });
}

// -- The one-off restore --

void FirebaseMessagingManager::restoreServerTopicsIfNeeded() {
    auto& defaults = fnd::UserDefaults::standard();
    // The flag is written only after the refresh at the end, so an app closed midway starts the
    // restore again with the next token callback.
    if (defaults.boolValue(firstLoadKey).value_or(false)) return;
    // Done before the refresh because an unwritten preference reads as off, and the refresh would
    // then release topics instead of subscribing them.
    setPushEnabled(true, {allTopics.begin(), allTopics.end()});
    auto messaging = services::Messaging::shared();
    NotificationInfoRequest query{messaging ? messaging->registrationToken().value_or("") : std::string()};
    NotificationInfoService(query).request(
        dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
        [this](fnd::Result<NotificationInfoResponse> result) {
            std::vector<std::shared_ptr<NotificationTopicObject>> topics;
            if (result.isSuccess()) {
                const auto& details = result.value().details;
                // Both levels are optional; a successful answer without either counts as an empty
                // list.
                if (details && details->topics) {
                    for (const auto& received : *details->topics) {
                        auto topic = std::make_shared<NotificationTopicObject>();
                        topic->identifier = received.identifier;
                        topic->date = received.date;
                        topics.push_back(std::move(topic));
                    }
                }
            } else {
                Logger::log(errorDescription(result.error()));
            }
            // Saved before the refresh, which works from the stored records: it can release
            // imported topics that are no longer wanted, and the imported dates count for its
            // recent-subscription test.
            if (!topics.empty()) {
                if (auto realm = RealmManager::shared().realm()) {
                    RealmManager::writeTransaction(*realm, [&](odb::Database& db) { return RealmManager::saveAll(db, topics); });
                }
            }
            // Reached after a failed answer or an empty list too, so the refresh and the flag do
            // not depend on the import.
            dispatch::Queue::main()->asyncAfter(1, [this] {
                refreshSubscriptions();
                fnd::UserDefaults::standard().set(firstLoadKey, fnd::Value(true));
            });
        });
}

} // namespace drovo
