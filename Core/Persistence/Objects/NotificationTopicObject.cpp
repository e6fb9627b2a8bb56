/*
 * Stores and deletes push topics by name. Each call takes its own database handle, writes through
 * RealmManager::updateFields and carries the result out of the lambda, so a failure is logged
 * after the block and the caller sees none.
 */
#include "Core/Persistence/Objects/NotificationTopicObject.hpp"

#include "Core/Persistence/RealmManager.hpp"

namespace drovo {

void NotificationTopicObject::save(const std::string& identifier, fnd::Date date) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return;
    auto topic = std::make_shared<NotificationTopicObject>();
    topic->identifier = identifier;
    topic->date = date;
    fnd::VoidResult saved = fnd::Unit{};
    RealmManager::updateFields(*realm, [&] { saved = RealmManager::save(*realm, topic); });
    if (saved.isFailure()) RealmManager::logError(saved.error());
}

void NotificationTopicObject::remove(const std::string& identifier) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return;
    auto stored = realm->object<NotificationTopicObject>(odb::PropertyValue(identifier));
    // Looked up before a write is asked for, so an unknown name costs no transaction.
    if (!stored) return;
    fnd::VoidResult removed = fnd::Unit{};
    RealmManager::updateFields(*realm, [&] { removed = realm->remove(stored); });
    if (removed.isFailure()) RealmManager::logError(removed.error());
}

} // namespace drovo
