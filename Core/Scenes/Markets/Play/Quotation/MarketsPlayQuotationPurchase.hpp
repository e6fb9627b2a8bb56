#pragma once
// The quotation market's purchase tab (the cart kinds' tab, its selection a
// list in the order of the taps) and its cart. The cart sums the quotations
// against the item's credits and roster rules, removes players, and buys them
// all in one request (confirmed as every market cart is): the returned item
// replaces the module's and the selection empties.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCartModel.hpp"
#include "Core/Scenes/Markets/Play/Kind/Purchase/MarketsPlayKindPurchaseList.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRepositories.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayQuotationPurchaseCartCellViewModel {
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    std::string teamName;
    std::int64_t playerValue = 0;
    std::int64_t playerId = 0;
    rx::PublishRelay<std::int64_t> playerCellButtonTapped;
    std::optional<MarketsPlayUnderViewModel> underViewModel;
    MarketsPlayQuotationPurchaseCartCellViewModel(const MarketsPlayGenericFreeAgent& player, bool isVelandra,
                                                  rx::PublishRelay<std::int64_t> removeRelay,
                                                  std::optional<std::int64_t> underAgeLimit);
};

// The shared purchase row drawn in the selected or normal colours.
class CORE_EXPORT MarketsPlayQuotationPurchaseCell : public MarketsPlayGenericPurchaseCell {
public:
    static constexpr const char* typeName = "MarketsPlayQuotationPurchaseCell";
    std::string className() const override { return typeName; }
    void configure(const MarketsPlayQuotationPurchaseCellViewModel& model);
};

// Load failed: its markets message; paused or closed: why (another
// division, paused, closed); running without rows: no results; else hidden.
CORE_EXPORT MarketsPlayEmptyViewModel marketsPlayQuotationPurchaseEmptyViewModel(MarketsPlayGenericState state,
                                                                                 bool isOtherDivision, bool noRows,
                                                                                 const std::optional<fnd::Error>& loadError);

class CORE_EXPORT MarketsPlayQuotationPurchaseCartCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayQuotationPurchaseCartCell";
    MarketsPlayQuotationPurchaseCartCell();
    std::string className() const override { return typeName; }
    void prepareForReuse() override;
    void configure(const MarketsPlayQuotationPurchaseCartCellViewModel& model);

    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<TitleMedium> playerName;
    std::shared_ptr<LabelMedium> teamName;
    std::shared_ptr<LabelLarge> playerValue;
    std::shared_ptr<ui::Button> tappableButton;
    std::shared_ptr<MarketsPlayUnderView> underView;
};

using MarketsPlayQuotationPurchaseViewModel =
    MarketsPlayKindCartPurchaseViewModel<MarketsPlayQuotationItem, MarketsPlayQuotationRepository, MarketsPlayQuotationRoute,
                                         MarketsPlayQuotationSelection>;

// The roster before the cart, as the market item gives it.
struct MarketsPlayRosterCounts {
    std::int64_t playersInRoster = 0;
    std::vector<std::int64_t> playersPerRole;
    bool operator==(const MarketsPlayRosterCounts&) const = default;
};

// The derived values of the quotation market's purchase cart; the standard
// cart shares the empty state, the roster before the cart and the age limit.
class CORE_EXPORT MarketsPlayQuotationPurchaseCart {
public:
    MarketsPlayQuotationPurchaseCart() = delete;

    // The credits spent are the sum of the current quotations; `selectedPerRole`
    // is the selection counted per role by the market's rule.
    static MarketsPlaySummaryLiveModel liveSummary(const MarketsPlayRosterCounts& roster,
                                                   const std::vector<MarketsPlayGenericFreeAgent>& selection,
                                                   const std::vector<std::int64_t>& selectedPerRole);
    // The selection in ascending order of name.
    static std::vector<MarketsPlayGenericFreeAgent> cartOrder(std::vector<MarketsPlayGenericFreeAgent> selection);
    // "Il carrello è vuoto" over "markets_placeholder_cart" for no rows, hidden otherwise.
    static MarketsPlayEmptyViewModel emptyState(bool noRows);

    template <class Item>
    static MarketsPlayRosterCounts rosterCounts(const Item& item) {
        return {item.rosterOptions.playersInRoster, item.rosterOptions.playersPerRole};
    }
    // The age limit of the rows' young-player badge; none without an under-age rule.
    template <class Item>
    static std::optional<std::int64_t> underAgeLimit(const Item& item) {
        if (!item.rosterOptions.underOptions) return std::nullopt;
        return item.rosterOptions.underOptions->age;
    }
};

class CORE_EXPORT MarketsPlayQuotationPurchaseCartViewModel
    : public MarketsPlayKindPurchaseCartModel<MarketsPlayQuotationPurchaseCartCellViewModel, MarketsPlayQuotationItem,
                                              MarketsPlayQuotationSelection, MarketsPlayQuotationPurchaseCartRepository> {
public:
    MarketsPlayQuotationPurchaseCartViewModel(rx::BehaviorRelay<MarketsPlayQuotationItem> itemRelay, bool isVelandra,
                                              rx::BehaviorRelay<MarketsPlayQuotationSelection> selectedPlayers,
                                              std::shared_ptr<MarketsPlayQuotationPurchaseCartRepository> repository,
                                              std::shared_ptr<MarketsPlayRefreshFantaTeamsUseCase> refreshTeamsUseCase);
    ~MarketsPlayQuotationPurchaseCartViewModel();

    // Input.
    const rx::PublishRelay<std::int64_t> removedPlayer;
};

} // namespace drovo
