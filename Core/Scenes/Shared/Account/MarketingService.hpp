#pragma once
// The consent to marketing communications ("v1_utente/ModificaMarketing",
// POST, "marketing" 1 or 0 in the URL's query, no body). The server changes
// the profile: never answered from stored replies, so offline it fails. The
// returned user refreshes the session, and the network layer stores it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Network/Services/Account/UserProfileResponse.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct MarketingRequest {
    std::int64_t marketing = 0;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("marketing", &MarketingRequest::marketing)};
    }
};

class CORE_EXPORT MarketingService : public DrovoService<MarketingService, ResponseWrapper<UserProfileResponse>> {
public:
    explicit MarketingService(std::optional<MarketingRequest> query = std::nullopt) : query_(std::move(query)) {}
    std::string path() const { return "v1_utente/ModificaMarketing"; }
    http::HTTPMethod method() const { return http::HTTPMethod::post; }
    std::optional<MarketingRequest> queryRequest() const { return query_; }
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }
    // The returned user, after the session took it.
    std::shared_ptr<odb::Object> realmObject(const ResponseModel& response) const;

private:
    std::optional<MarketingRequest> query_;
};

} // namespace drovo
