#pragma once
// A reference data set: GET on an address given whole (no path appended), no
// authentication headers, a JSON array of stored records without envelope.
// A downloaded list (never empty: an empty one is a failure) replaces every
// stored record of its class in one transaction. A service states its
// address and, where it differs, its cache policy.
#include <memory>
#include <vector>

#include "Core/Network/NetworkService.hpp"
#include "Core/Persistence/JsonRecordReader.hpp" // stored classes as payloads

namespace drovo {

template <class Derived, class Record>
class StoredListService : public NetworkService<Derived, std::vector<std::shared_ptr<Record>>> {
public:
    using ResponseModel = std::vector<std::shared_ptr<Record>>;
    static constexpr bool replacesStoredObjects = true;

    std::string path() const { return {}; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::vector<std::shared_ptr<odb::Object>> realmObjects(const ResponseModel& list) const { return {list.begin(), list.end()}; }
};

} // namespace drovo
