#pragma once
// The sponsor configuration of the application's sections: GET on the
// configured address followed by the endpoint text, no authentication
// headers, a JSON array of sections without envelope. A downloaded list
// (never empty: an empty one is a failure) replaces every stored section.
#include <memory>
#include <string>
#include <vector>

#include "Core/Model/Media/SectionSponsorDTO.hpp"
#include "Core/Network/NetworkService.hpp"
#include "Core/Persistence/Objects/SectionsSponsorObject.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT SectionsSponsorService : public NetworkService<SectionsSponsorService, std::vector<SectionSponsorDTO>> {
public:
    std::string baseURL() const;
    std::string path() const { return endpoint; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }

    std::vector<std::shared_ptr<odb::Object>> realmObjects(const ResponseModel& list) const;
    static constexpr bool replacesStoredObjects = true;

    std::string endpoint;
};

} // namespace drovo
