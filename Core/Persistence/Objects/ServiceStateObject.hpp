#pragma once
// The kept body of a cached reply and the server's time stamp of it, one per
// request address (the whole absolute address text, query included).
#include <memory>

#include "CoreExport.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace http {
class URLRequest;
}

namespace drovo {

class CORE_EXPORT ServiceStateObject : public odb::Model<ServiceStateObject> {
public:
    static constexpr const char* className = "ServiceStateObject";
    odb::Text service{this, "service", "", odb::primaryKey};
    odb::Double state{this, "state"};
    odb::Data value{this, "value"};

    // The record of the request's address ("" without one) on a handle of the
    // calling thread; none without a database or a record.
    static std::shared_ptr<ServiceStateObject> find(const http::URLRequest& request);
};

} // namespace drovo
