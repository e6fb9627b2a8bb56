#pragma once
// The coupon save: POST "v1_legaschedina/gioca" with the competition, the
// league matchday and the column in the query, no body; answered with a flag.
// A save changes data on the server, so it sends no stored "state" and its
// reply is neither kept nor ever answered from a stored body (offline it
// fails). Included by .cpp files only.
#include <optional>
#include <string>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Scenes/Bet/BetRecords.hpp"

namespace drovo {

class BetPlayService : public DrovoService<BetPlayService, ResponseWrapper<bool>> {
public:
    explicit BetPlayService(std::optional<BetPlayRequest> query = std::nullopt) : query_(std::move(query)) {}

    std::string path() const { return "v1_legaschedina/gioca"; }
    http::HTTPMethod method() const { return http::HTTPMethod::post; }
    std::optional<BetPlayRequest> queryRequest() const { return query_; }
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }

private:
    std::optional<BetPlayRequest> query_;
};

} // namespace drovo
