#pragma once
// The rounds pages of smart auctions and sealed bids: the forms that add a
// round (a proposed date, the round's roles, create) and the lists of the
// rounds added so far (latest end first, a locked row for a round the
// started market already had, a counter against the most rounds a market may
// have). Lists are values built anew at every change of the page: a row only
// sends its removal, and the wizard builds the list again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateRounds.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace ui {
class View;
} // namespace ui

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

// ---- the forms

// A smart-auction round: its end and its roles.
class CORE_EXPORT MarketsCreateWizardNewRoundCellViewModel {
public:
    MarketsCreateWizardNewRoundCellViewModel(std::vector<MarketsCreateSmartAuctionRound> rounds,
                                             const MarketsCreateSmartAuctionRoundStructure& structure,
                                             MarketsCreateWizardActionRelay actionRelay,
                                             MarketsCreateWizardRouteRelay routeRelay, bool isVelandra);

    rx::PublishRelay<rx::Void> createRelay;
    rx::PublishRelay<std::shared_ptr<ui::View>> tapOnRolesRelay;
    rx::BehaviorRelay<std::vector<MarketsCreateSmartAuctionRound>> roundsRelay;
    // Every available role at first; shared with the role selector.
    rx::BehaviorRelay<std::set<MarketsPlayerRole>> rolesRelay;
    // The latest end of the rounds (the market's start without one) plus the
    // time-out and 15 minutes: proposed and earliest end of the next round.
    rx::Observable<fnd::Date> nextRoundDefaultDate() const;
    // A role chosen and fewer than 24 rounds.
    rx::Observable<bool> isCreateButtonEnabled() const;
    std::string formattedMarketsStartDate;
    rx::PublishRelay<fnd::Date> selectedDate;
    std::int64_t timeout = 0;
    rx::DisposeBag disposeBag;

private:
    fnd::Date marketStartDate_;
    fnd::Date candidateDate_;
};

// A sealed-bid round: its start, its end and its roles.
class CORE_EXPORT MarketsCreateWizardNewSealedBidRoundCellViewModel {
public:
    MarketsCreateWizardNewSealedBidRoundCellViewModel(std::vector<MarketsCreateSealedBidRound> rounds,
                                                      const MarketsCreateSealedBidRoundStructure& structure,
                                                      MarketsCreateWizardActionRelay actionRelay,
                                                      MarketsCreateWizardRouteRelay routeRelay, bool isVelandra);

    rx::PublishRelay<rx::Void> createRelay;
    rx::PublishRelay<std::shared_ptr<ui::View>> tapOnRolesView;
    rx::BehaviorRelay<std::vector<MarketsCreateSealedBidRound>> roundsRelay;
    rx::BehaviorRelay<std::set<MarketsPlayerRole>> rolesRelay;
    // The latest end of the rounds (the market's start without one) plus 15 minutes.
    rx::Observable<fnd::Date> startRoundDefaultDate() const;
    // A role chosen, an end chosen, start before end, fewer than 24 rounds.
    rx::Observable<bool> isCreateButtonEnabled() const;
    std::string formattedMarketsStartDate;
    rx::PublishRelay<fnd::Date> selectedStartDate;
    rx::BehaviorRelay<std::optional<fnd::Date>> selectedEndDate{std::nullopt};
    rx::Observable<bool> isPlaceHolderHidden() const;
    // Nearly transparent (still touchable) until an end is chosen.
    rx::Observable<double> datePickerAlpha() const;
    // The proposed start: the end picker's minimum.
    rx::Observable<fnd::Date> minimumDate() const;
    // Two hours after the proposed start.
    rx::Observable<fnd::Date> endDefaultDate() const;
    rx::DisposeBag disposeBag;

    static constexpr double hiddenPickerAlpha = 0.01000001;

private:
    fnd::Date proposedStart_;
    rx::BehaviorRelay<fnd::Date> candidateStart_;
};

// ---- the lists

// A smart-auction round's row: its end; a sealed-bid round's: its start and end.
struct MarketsCreateWizardRoundsListItemCellViewModel {
    MarketsCreateSmartAuctionRound item;
    std::string formattedDate;
    std::set<MarketsPlayerRole> roles;
    bool isButtonEnabled = true;
    MarketsCreateWizardActionRelay actionRelay;
};

struct MarketsCreateWizardSealedBidRoundsListItemCellViewModel {
    MarketsCreateSealedBidRound item;
    std::string endFormattedDate;
    std::string startFormattedDate;
    std::set<MarketsPlayerRole> roles;
    bool isButtonEnabled = true;
    MarketsCreateWizardActionRelay actionRelay;
};

// A list's row: a round's, or the placeholder while there is none.
template <class Model>
struct MarketsCreateWizardRoundsListRow {
    enum class Kind { item, empty };
    Kind kind = Kind::empty;
    std::optional<Model> viewModel;
};
using MarketsCreateWizardRoundsListItemCellType = MarketsCreateWizardRoundsListRow<MarketsCreateWizardRoundsListItemCellViewModel>;
using MarketsCreateWizardSealedBidRoundsListItemCellType =
    MarketsCreateWizardRoundsListRow<MarketsCreateWizardSealedBidRoundsListItemCellViewModel>;

// A list of rounds as its cell shows it: one section (model "") of the rows
// and the counter.
template <class Row>
struct MarketsCreateWizardRoundsList {
    std::vector<MarketsCreateWizardRoundsListRow<Row>> rows;
    std::string counter;
    rx::Observable<std::vector<MarketsCreateWizardRoundsListRow<Row>>> dataSource() const {
        return rx::Observable<std::vector<MarketsCreateWizardRoundsListRow<Row>>>::just(rows);
    }
    rx::Observable<std::string> numberOfRounds() const { return rx::Observable<std::string>::just(counter); }
};

// `savedRounds`: the rounds the started market already had; they cannot be deleted.
struct CORE_EXPORT MarketsCreateWizardRoundsListCellViewModel
    : MarketsCreateWizardRoundsList<MarketsCreateWizardRoundsListItemCellViewModel> {
    MarketsCreateWizardRoundsListCellViewModel(const std::vector<MarketsCreateSmartAuctionRound>& rounds,
                                               const std::vector<MarketsCreateSmartAuctionRound>& savedRounds,
                                               MarketsCreateWizardActionRelay actionRelay);
};

struct CORE_EXPORT MarketsCreateWizardSealedBidRoundsListCellViewModel
    : MarketsCreateWizardRoundsList<MarketsCreateWizardSealedBidRoundsListItemCellViewModel> {
    MarketsCreateWizardSealedBidRoundsListCellViewModel(const std::vector<MarketsCreateSealedBidRound>& rounds,
                                                        const std::vector<MarketsCreateSealedBidRound>& savedRounds,
                                                        MarketsCreateWizardActionRelay actionRelay);
};

// The page items the rounds pages send with.
CORE_EXPORT MarketsCreateWizardPageItemPtr marketsCreateSmartAuctionNewRoundItem();
CORE_EXPORT MarketsCreateWizardPageItemPtr marketsCreateSmartAuctionRoundsListItem();
CORE_EXPORT MarketsCreateWizardPageItemPtr marketsCreateSealedBidNewRoundItem();
CORE_EXPORT MarketsCreateWizardPageItemPtr marketsCreateSealedBidRoundsListItem();

} // namespace drovo
