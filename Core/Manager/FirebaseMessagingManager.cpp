/*
 * Subscribes the device to push topics and keeps a dated record of each confirmed one. subscribe()
 * first looks at the stored date: a recent topic is linked to its record at once, any other goes
 * to the push service. The answer arrives in subscriptionAnswered(), which stores the topic before
 * linking it, since linkTopic() works on stored objects found by their keys.
 */
#include "Core/Manager/FirebaseMessagingManager.hpp"

#include "Core/Manager/Logger.hpp"
#include "Core/Persistence/NotificationTopicObject.hpp"
#include "Core/Persistence/OpponentNotificationObject.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Platform/Dispatch/Once.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Services/Messaging.hpp"

namespace drovo {

FirebaseMessagingManager& FirebaseMessagingManager::shared() {
    static dispatch::Once once;
    static FirebaseMessagingManager* instance = nullptr;
    // The instance is not deleted, so the reference stays valid for the life of the process.
    once.call([] { instance = new FirebaseMessagingManager(); });
    return *instance;
}

void FirebaseMessagingManager::subscribe(const std::string& topic,
                                         const std::shared_ptr<const OpponentNotificationObject>& record,
                                         Completion completion) const {
    // The callback carries the id as text, so the record can be looked up afresh on the thread
    // that answers.
    const std::string recordId = record ? record->_id() : std::string();
    bool recent = false;
    if (auto realm = RealmManager::shared().realm()) {
        if (auto stored = realm->object<NotificationTopicObject>(odb::PropertyValue(topic))) {
            // A topic confirmed 179 seconds ago is skipped; at exactly 180 it is sent again.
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
    services::Messaging::shared()->subscribe(
        topic, [topic, recordId, completion = std::move(completion)](std::optional<fnd::Error> error) {
            subscriptionAnswered(topic, recordId, error, completion);
        });
}

void FirebaseMessagingManager::linkTopic(const std::string& topic, const std::string& recordId) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return;
    auto stored = realm->object<NotificationTopicObject>(odb::PropertyValue(topic));
    auto live = recordId.empty() ? nullptr : realm->object<OpponentNotificationObject>(odb::PropertyValue(recordId));
    // Both ends of the link must be stored. An empty record id, as for a topic without a record,
    // ends here without a write.
    if (!live || !stored) return;
    RealmManager::updateFieldsChecked(*realm, [&] { return live->insertTopic(stored); });
}

void FirebaseMessagingManager::subscriptionAnswered(const std::string& topic, const std::string& recordId,
                                                    const std::optional<fnd::Error>& error,
                                                    const Completion& completion) {
    if (error) {
        Logger::logError(*error);
        if (completion) completion(error);
        return;
    }
    // When the database cannot be opened the confirmation is not recorded, yet the caller still
    // gets success, because the push service did accept the topic.
    if (auto realm = RealmManager::shared().realm()) {
        auto confirmed = std::make_shared<NotificationTopicObject>();
        confirmed->identifier = topic;
        confirmed->date = fnd::Date::now();
        RealmManager::writeTransaction(*realm, [&](odb::Database& db) { return RealmManager::save(db, confirmed); });
    }
    // Must follow the save: for a new topic linkTopic() would otherwise find nothing to link.
    linkTopic(topic, recordId);
    Logger::log("**** Sottoscrizione su Firebase al topic " + topic + " effettuata in modo corretto");
    if (completion) completion(std::nullopt);
}

} // namespace drovo
