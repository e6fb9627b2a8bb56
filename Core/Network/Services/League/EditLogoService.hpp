#pragma once
// The logo upload of a team ("v3_legaSquadra/logo") or a league ("v3_lega/logo"),
// POST; the JSON body, when present, goes beside the image parts of the upload.
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/NetworkFormData.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"
#include "Platform/Foundation/Value.hpp"

namespace drovo {

struct EditLogoRequest {
    std::optional<fnd::Value> meta;
    static constexpr auto fields() { return std::tuple{fnd::json::optional("meta", &EditLogoRequest::meta)}; }
};

class CORE_EXPORT EditLogoService : public DrovoService<EditLogoService, ResponseWrapper<fnd::Value>> {
public:
    enum class ServiceType { league, team };

    EditLogoService() = default;
    EditLogoService(ServiceType type, std::optional<EditLogoRequest> body, std::vector<NetworkFormData> parts)
        : serviceType(type), requestBody(std::move(body)), multipartFormData(std::move(parts)) {}

    std::string path() const { return serviceType == ServiceType::team ? "v3_legaSquadra/logo" : "v3_lega/logo"; }
    http::HTTPMethod method() const { return http::HTTPMethod::post; }
    std::optional<EditLogoRequest> request() const { return requestBody; }
    using DrovoService::request;
    // A change on the server: no stored reply is sent or kept.
    bool usesStoredReplies() const { return false; }

    ServiceType serviceType = ServiceType::team;
    std::optional<EditLogoRequest> requestBody;
    // The image parts; not part of the URL request.
    std::vector<NetworkFormData> multipartFormData;
};

} // namespace drovo
