#pragma once
// The rounds pages of smart auctions and sealed bids: the forms that add a
// round (a proposed date, the round's roles, create) and the lists of the
// rounds added so far (latest end first, a locked row for a round the
// started market already had, a counter against the most rounds a market may
// have). Lists are values built anew at every change of the page: a row only
// sends its removal, and the wizard builds the list again.
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRoundsListItemCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardSealedBidRoundsListItemCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"

namespace ui {
}

namespace drovo {

// The most rounds a smart auction or a sealed-bid market may have.
inline constexpr std::size_t marketsCreateMaxRounds = 24;

// "dd MMM - HH:mm" in the device's zone, with English months.
CORE_EXPORT std::string marketsCreateRoundDateText(const fnd::Date& date);
// The roles in the order of their cases.
CORE_EXPORT std::vector<MarketsPlayerRole> marketsCreateSortedRoles(const std::set<MarketsPlayerRole>& roles);
// "3 / max 24".
CORE_EXPORT std::string marketsCreateRoundsCounter(std::size_t count);
// The market-start line of both forms.
CORE_EXPORT std::string marketsCreateFormattedMarketStart(const fnd::Date& start);

// ---- smart auction: the form

// ---- smart auction: the list

struct MarketsCreateWizardRoundsListItemCellType {
    enum class Kind { item, empty };
    Kind kind = Kind::empty;
    std::optional<MarketsCreateWizardRoundsListItemCellViewModel> viewModel;
};

// ---- sealed bid: the form

// ---- sealed bid: the list

struct MarketsCreateWizardSealedBidRoundsListItemCellType {
    enum class Kind { item, empty };
    Kind kind = Kind::empty;
    std::optional<MarketsCreateWizardSealedBidRoundsListItemCellViewModel> viewModel;
};

// The page items the rounds pages send with.
CORE_EXPORT MarketsCreateWizardPageItemPtr marketsCreateSmartAuctionNewRoundItem();
CORE_EXPORT MarketsCreateWizardPageItemPtr marketsCreateSmartAuctionRoundsListItem();
CORE_EXPORT MarketsCreateWizardPageItemPtr marketsCreateSealedBidNewRoundItem();
CORE_EXPORT MarketsCreateWizardPageItemPtr marketsCreateSealedBidRoundsListItem();

} // namespace drovo
