#pragma once
// The kept body of a cached reply and the server's time stamp of it, one per
// request address (the whole absolute address text, query included).
#include "Platform/ObjectStore/Model.hpp"

namespace drovo {

class ServiceStateObject : public odb::Model<ServiceStateObject> {
public:
    static constexpr const char* className = "ServiceStateObject";
    odb::Text service{this, "service", "", odb::primaryKey};
    odb::Double state{this, "state"};
    odb::Data value{this, "value"};
};

} // namespace drovo
