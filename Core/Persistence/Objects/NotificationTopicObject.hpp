#pragma once
// A push topic the device is subscribed to, with the time the push service
// last confirmed the subscription. One per topic name; deleting one drops it
// from every opponent-notification record that links it.
#include <string>

#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace drovo {

class CORE_EXPORT NotificationTopicObject : public odb::Model<NotificationTopicObject> {
public:
    static constexpr const char* className = "NotificationTopicObject";
    odb::Text identifier{this, "identifier", "", odb::primaryKey};
    odb::DateField date{this, "date"};

    // Records the topic, replacing the date of an earlier record of that name.
    // The write joins the calling thread's open write transaction, else runs
    // in one of its own; failures go to the database's error sink. No
    // database: nothing.
    static void save(const std::string& identifier, fnd::Date date);
    // Deletes the record of that name when there is one, in the same write form.
    static void remove(const std::string& identifier);
};

} // namespace drovo
