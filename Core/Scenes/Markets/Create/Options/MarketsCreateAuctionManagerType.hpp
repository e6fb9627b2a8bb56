/*
 * Holds the auction manager's team, or none when `teamId` is empty. No number is reserved for
 * "none": `managerAdded(0)` differs from `noManager()`.
 */
#pragma once
#include <cstdint>
#include <optional>

namespace drovo {

struct MarketsCreateAuctionManagerType {
    std::optional<std::int64_t> teamId;

    static MarketsCreateAuctionManagerType managerAdded(std::int64_t id) { return {id}; }
    static MarketsCreateAuctionManagerType noManager() { return {}; }
    bool operator==(const MarketsCreateAuctionManagerType&) const = default;
};

} // namespace drovo
