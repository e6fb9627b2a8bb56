#pragma once
// A push topic the device is subscribed to, with the time the push service
// last confirmed the subscription. One per topic name.
#include "CoreExport.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace drovo {

class CORE_EXPORT NotificationTopicObject : public odb::Model<NotificationTopicObject> {
public:
    static constexpr const char* className = "NotificationTopicObject";
    odb::Text identifier{this, "identifier", "", odb::primaryKey};
    odb::DateField date{this, "date"};
};

} // namespace drovo
