#pragma once
// The video categories: GET on the configured address, no authentication
// headers, the list inside the envelope. An updated answer with categories
// replaces every stored category; one without categories changes nothing.
#include <memory>
#include <string>
#include <vector>

#include "Core/Network/NetworkService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Network/Services/Startup/ConfiguredAddress.hpp"
#include "Core/Persistence/JsonRecordReader.hpp" // stored classes as payloads
#include "Core/Persistence/Objects/VideoCategoryObject.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT VideoCategoriesService
    : public NetworkService<VideoCategoriesService, ResponseWrapper<std::vector<std::shared_ptr<VideoCategoryObject>>>> {
public:
    std::string baseURL() const { return ConfiguredAddress::value(ConfigurationKey::videoCategoriesURL); }
    std::string path() const { return {}; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    http::CachePolicy cachePolicy() const { return policy; }

    std::vector<std::shared_ptr<odb::Object>> realmObjects(const ResponseModel& response) const {
        if (!response.data) return {};
        return {response.data->begin(), response.data->end()};
    }
    static constexpr bool replacesStoredObjects = true;

    http::CachePolicy policy = http::CachePolicy::useProtocolCachePolicy;
};

} // namespace drovo
