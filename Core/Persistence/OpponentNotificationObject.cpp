/*
 * Builds notification records under random identifiers and keeps their topic list free of
 * duplicates by comparing topic identifiers before anything is appended.
 */
#include "Core/Persistence/OpponentNotificationObject.hpp"

#include "Platform/Foundation/SecureRandom.hpp"

namespace drovo {

std::shared_ptr<OpponentNotificationObject> OpponentNotificationObject::create() {
    auto record = std::make_shared<OpponentNotificationObject>();
    record->_id = newIdentifier();
    return record;
}

std::string OpponentNotificationObject::newIdentifier() {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    // Twelve random bytes give 24 digits, high half first: a byte of 0xa7 adds "a" and then "7".
    for (auto b : fnd::SecureRandom::bytes(12)) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0f]);
    }
    return out;
}

bool OpponentNotificationObject::hasTopic(const std::string& identifier) const {
    for (const auto& topic : topics.get())
        if (topic && topic->identifier() == identifier) return true;
    return false;
}

fnd::VoidResult OpponentNotificationObject::insertTopic(const std::shared_ptr<NotificationTopicObject>& topic) {
    // A null topic or one already linked counts as success, so a caller can repeat the link.
    if (!topic || hasTopic(topic->identifier())) return fnd::Unit{};
    return topics.append(topic);
}

} // namespace drovo
