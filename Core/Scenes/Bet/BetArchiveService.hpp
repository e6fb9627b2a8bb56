#pragma once
// The archive of a competition's coupons: GET "v1_legaschedina/archivio"
// with the competition in the query, answered with every archived coupon.
// The reply is kept by URL and served again when nothing changed. One
// element that lacks a key or carries a wrong type fails the whole reply.
// Included by .cpp files only.
#include <optional>
#include <string>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Scenes/Bet/BetRecords.hpp"

namespace drovo {

class BetArchiveService : public DrovoService<BetArchiveService, ResponseWrapper<std::vector<BetArchiveElement>>> {
public:
    explicit BetArchiveService(std::optional<BetArchiveRequest> query = std::nullopt) : query_(std::move(query)) {}

    std::string path() const { return "v1_legaschedina/archivio"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::optional<BetArchiveRequest> queryRequest() const { return query_; }

private:
    std::optional<BetArchiveRequest> query_;
};

} // namespace drovo
