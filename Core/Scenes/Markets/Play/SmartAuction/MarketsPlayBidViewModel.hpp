#pragma once
// The two entry blocks every bidding screen embeds: the amount with its
// minimum and the team's credits, and the optional automatic-bid ceiling.
// They know nothing of the network; the owning screen reads `bid` and
// `autoBidValue` when the user confirms, and their errors to enable its
// button. Colours are named colours resolved for light.
#include <cstdint>
#include <memory>
#include <string>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidRules.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct MarketsPlaySmartAuctionItem;

// What a market taking bids tells its entry blocks (the smart-auction item
// now, the sealed-bid item later).
struct CORE_EXPORT MarketsPlayBidItem {
    std::int64_t remainingCredits = 0;
    bool allowsAutoBid = false;
    MarketsStartingBid startingBidType;
    MarketsPromiseFreeAgency releasePromiseType = MarketsPromiseFreeAgency::none;

    MarketsPlayBidItem() = default;
    MarketsPlayBidItem(const MarketsPlaySmartAuctionItem& item); // NOLINT: every bid item is one
    bool operator==(const MarketsPlayBidItem&) const = default;
};

struct CORE_EXPORT MarketsPlayColoredText {
    std::string text;
    ui::Color color;
    bool operator==(const MarketsPlayColoredText&) const = default;
};

class CORE_EXPORT MarketsPlayBidViewModel {
public:
    MarketsPlayBidViewModel(const rx::Observable<std::int64_t>& availableCredits, std::int64_t minimumBid,
                            const MarketsPlayBidItem& item, bool isRaise);
    ~MarketsPlayBidViewModel();

    // The amount entered; starts at the minimum.
    rx::BehaviorRelay<std::int64_t> bid;
    // "Rilancio" when raising, else "Base d'asta"; the sealed-bid offer writes its own.
    std::string bidTitle;
    const bool isRaise;
    const std::int64_t minimumBid;

    // "Crediti totali: <n>", "error" when over budget, else "primary".
    rx::Driver<MarketsPlayColoredText> availableCreditsDescription() const;
    // The minimum with the starting-bid rule on a second line, or the raise
    // prompt; "error" under the minimum, else "onSurface" at 0.5.
    rx::Driver<MarketsPlayColoredText> bidDescription() const;
    // "primary" when acceptable, else "error".
    rx::Driver<ui::Color> bidContainerBorderColor() const;
    // underMinimum, overBudget or none; the latest replayed while observed.
    rx::Observable<MarketsPlayBidError> error() const;
    rx::Observable<std::int64_t> availableCredits() const;

    // "Valore minimo <n> crediti\r(<rule>)".
    static std::string minimumText(std::int64_t minimumBid, const MarketsStartingBid& rule);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Whether the screens' confirm button may be enabled with these errors.
CORE_EXPORT bool marketsPlayBidAllowsConfirm(MarketsPlayBidError bidError, MarketsPlayBidError autoBidError);

} // namespace drovo
