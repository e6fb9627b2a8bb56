#pragma once
// One league matchday on which the user's team played a coupon, with the
// matchday's winners; shared by the home screen, its pages and the archive.
#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Scenes/Bet/BetArchiveElement.hpp"
#include "CoreExport.hpp"

namespace drovo {

// A winning team of a matchday and what it won.
struct BetWinner {
    std::int64_t teamIdentifier = 0;
    std::int64_t winningValue = 0;
    bool operator==(const BetWinner&) const = default;
};

class CORE_EXPORT BetDay {
public:
    BetDay(std::int64_t day, BetArchiveElement bet) : day(day), bet(std::move(bet)) {}

    std::int64_t day = 0;
    // The user's team's coupon of the day.
    BetArchiveElement bet;
    // In the order found; the user's own win first.
    std::vector<BetWinner> winners;

    // The user's team's matchdays of an archive (elements in reply order),
    // ascending by day (stable): each of the user's coupons is a day, and every
    // winning coupon of another team joins the first day of its number; other
    // teams' wins on days the user did not play are dropped.
    static std::vector<std::shared_ptr<BetDay>> days(const std::vector<BetArchiveElement>& elements, std::int64_t teamId);
};

} // namespace drovo
