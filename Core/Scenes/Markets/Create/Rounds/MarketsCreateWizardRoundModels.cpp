/*
 * Prepares what the round forms and round lists of the create wizard show, and turns taps on them
 * into wizard actions. A form proposes a date from the latest round end (or the market start),
 * keeps the latest of proposal and pick as its candidate, and sends that candidate with the chosen
 * roles when create fires. The lists are built once from the rounds passed in, and their rows
 * carry the action relay to ask for a removal. Nothing here changes the rounds themselves:
 * additions and removals leave through the action relay, and the role selector opens through the
 * route relay. Both kinds of market share the helpers at the top.
 */
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRounds.hpp"

#include <algorithm>

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCells.hpp"
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateGenericDataStore.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

namespace {

// The most rounds a smart auction or a sealed-bid market may have.
constexpr std::size_t marketsCreateMaxRounds = 24;

// "dd MMM - HH:mm" in the device's zone, with English months.
std::string marketsCreateRoundDateText(const fnd::Date& date) {
    // The zone is read at each call, but the result is plain text: a string made earlier does not
    // follow a later zone change.
    return dateString(date, "dd MMM - HH:mm", fnd::TimeZone::current());
}

// The market-start line of both forms.
std::string marketsCreateFormattedMarketStart(const fnd::Date& start) {
    return localizedString("markets.smart_auction_newRound.market_start_date", {marketsCreateRoundDateText(start)});
}

// Scans all rounds because they need not be sorted: ends 12:00, 15:00, 13:00 give 15:00. The
// fallback counts only when there are no rounds; it is not compared with the ends, so a fallback
// later than them is ignored.
template <class Round>
fnd::Date marketsCreateLatestEnd(const std::vector<Round>& rounds, fnd::Date fallback) {
    // This check has to come first, since front() on an empty vector is undefined.
    if (rounds.empty()) return fallback;
    auto latest = rounds.front().endDate;
    for (const auto& round : rounds) latest = std::max(latest, round.endDate);
    return latest;
}

// Latest end first; equal ends keep their order.
template <class Round>
std::vector<Round> marketsCreateLatestFirst(std::vector<Round> rounds) {
    // The parameter is a copy, so the caller's rounds keep their order. The comparison must stay
    // strict, as the sort requires; turning it into "not later than" would break it for equal
    // ends.
    std::stable_sort(rounds.begin(), rounds.end(), [](const Round& a, const Round& b) { return b.endDate < a.endDate; });
    return rounds;
}

// Fifteen minutes in seconds, the unit in which dates are shifted here.
constexpr double marketsCreateQuarterHour = 900;

// The list's rows, latest end first (the placeholder without rounds), each
// made by `row` and removable unless the started market already had it.
template <class Row, class Round, class MakeRow>
void marketsCreateFillRoundsList(MarketsCreateWizardRoundsList<Row>& list, const std::vector<Round>& rounds,
                                 const std::vector<Round>& savedRounds, const MakeRow& row) {
    using ListRow = MarketsCreateWizardRoundsListRow<Row>;
    using Kind = typename ListRow::Kind;
    // Three rounds read "3 / max 24". The limit is only shown here; the forms enforce it through
    // isCreateButtonEnabled.
    list.counter = std::to_string(rounds.size()) + " / max " + std::to_string(marketsCreateMaxRounds);
    // The placeholder is the list's only row in this case, as the loop below then has nothing to
    // go through.
    if (rounds.empty()) list.rows.push_back(ListRow::of(Kind::empty));
    for (const auto& round : marketsCreateLatestFirst(rounds)) {
        // A round counts as saved when it equals one of savedRounds by its own ==, so what that
        // operator compares decides which rows are locked.
        const bool saved = std::find(savedRounds.begin(), savedRounds.end(), round) != savedRounds.end();
        // The flag is inverted on the way: a saved round passes false and gets a disabled button,
        // a round added since passes true.
        list.rows.push_back(ListRow::template with<Kind::item, &ListRow::viewModel>(std::optional(row(round, !saved))));
    }
}

// A tap on a form's roles opens the role selector over them, anchored at the tapped view.
void marketsCreateOpenRolesOnTap(const rx::PublishRelay<std::shared_ptr<ui::View>>& taps,
                                 const rx::BehaviorRelay<std::set<MarketsPlayerRole>>& roles,
                                 MarketsCreateWizardRouteRelay routeRelay, bool isVelandra, rx::DisposeBag& bag) {
    // The relays are captured by value, so the callback needs no pointer to the form. The bag
    // belongs to the form, and the subscription ends with it.
    taps.asObservable()
        .subscribe([roles, routeRelay, isVelandra](const std::shared_ptr<ui::View>& view) {
            // The selector gets the roles relay itself rather than its present set, so that both
            // work on the same roles.
            routeRelay.accept(MarketsCreateWizardRoute::rolesSelection(
                std::make_shared<MarketsRoleSelectorViewModel>(roles, isVelandra), view));
        })
        .disposed(bag);
}

} // namespace

// The page items the rounds pages send with.
using SmartRounds = MarketsCreateSmartAuctionPageItem;
using SealedRounds = MarketsCreateSealedBidPageItem;

// ---- smart auction: the form

MarketsCreateWizardNewRoundCellViewModel::MarketsCreateWizardNewRoundCellViewModel(
    std::vector<MarketsCreateSmartAuctionRound> rounds, const MarketsCreateSmartAuctionRoundStructure& structure,
    MarketsCreateWizardActionRelay actionRelay, MarketsCreateWizardRouteRelay routeRelay, bool isVelandra)
    : roundsRelay(std::move(rounds)),
      rolesRelay(std::set<MarketsPlayerRole>(structure.availableRoles.begin(), structure.availableRoles.end())),
      formattedMarketsStartDate(marketsCreateFormattedMarketStart(structure.marketStartDate)),
      timeout(structure.timeout),
      marketStartDate_(structure.marketStartDate),
      candidateDate_(structure.marketStartDate) {
    // The latest of the picker's dates and the proposed one is what create sends.
    rx::merge(selectedDate.asObservable(), nextRoundDefaultDate())
        .subscribe([this](const fnd::Date& date) { candidateDate_ = date; })
        .disposed(disposeBag);
    // The callback reads candidateDate_ and the roles at the tap, not at construction, so it sends
    // what the form holds by then. It captures this: the model has to stay at its address for as
    // long as disposeBag keeps the subscription.
    createRelay.asObservable()
        .subscribe([this, actionRelay](const rx::Void&) {
            // The action travels with the page item of the form that sent it. The number of rounds
            // and the roles are not checked here; isCreateButtonEnabled is what holds the button
            // back.
            actionRelay.accept({MarketWizardCreateDataAction::addRound({candidateDate_, rolesRelay.value()}),
                                marketsCreatePageItem(SmartRounds(SmartRounds::Own::newRound))});
        })
        .disposed(disposeBag);
    marketsCreateOpenRolesOnTap(tapOnRolesRelay, rolesRelay, std::move(routeRelay), isVelandra, disposeBag);
}

// Proposes the next end: latest end, or market start without rounds, plus the timeout in minutes
// and a quarter of an hour. With a timeout of 30 the shift is 30 * 60 + 900 = 2700 seconds, so a
// latest end of 12:00 proposes 12:45. It is computed again when roundsRelay changes. On an error
// it falls back to the bare start, without the shift.
rx::Observable<fnd::Date> MarketsCreateWizardNewRoundCellViewModel::nextRoundDefaultDate() const {
    const auto start = marketStartDate_;
    // The cast comes before the multiplication, so the product is computed as a double.
    const double shift = static_cast<double>(timeout) * 60 + marketsCreateQuarterHour;
    return roundsRelay.asObservable()
        .map([start, shift](const std::vector<MarketsCreateSmartAuctionRound>& rounds) {
            return marketsCreateLatestEnd(rounds, start) + shift;
        })
        .catchAndReturn(start);
}

// Needs at least one role and a free place: with 23 rounds the button works, with 24 it does not.
// The date plays no part, as the form always has a candidate. An error disables the button.
rx::Observable<bool> MarketsCreateWizardNewRoundCellViewModel::isCreateButtonEnabled() const {
    return rx::combineLatest(
               [](const std::vector<MarketsCreateSmartAuctionRound>& rounds, const std::set<MarketsPlayerRole>& roles) {
                   return !roles.empty() && rounds.size() < marketsCreateMaxRounds;
               },
               roundsRelay.asObservable(), rolesRelay.asObservable())
        .catchAndReturn(false);
}

// ---- smart auction: the list

MarketsCreateWizardRoundsListCellViewModel::MarketsCreateWizardRoundsListCellViewModel(
    const std::vector<MarketsCreateSmartAuctionRound>& rounds, const std::vector<MarketsCreateSmartAuctionRound>& savedRounds,
    MarketsCreateWizardActionRelay actionRelay) {
    // The lambda may capture by reference because it runs only during this call; each row takes
    // its own actionRelay.
    marketsCreateFillRoundsList(*this, rounds, savedRounds, [&](const MarketsCreateSmartAuctionRound& round, bool enabled) {
        return MarketsCreateWizardRoundsListItemCellViewModel{round, marketsCreateRoundDateText(round.endDate), round.roles,
                                                              enabled, actionRelay};
    });
}

// ---- sealed bid: the form

MarketsCreateWizardNewSealedBidRoundCellViewModel::MarketsCreateWizardNewSealedBidRoundCellViewModel(
    std::vector<MarketsCreateSealedBidRound> rounds, const MarketsCreateSealedBidRoundStructure& structure,
    MarketsCreateWizardActionRelay actionRelay, MarketsCreateWizardRouteRelay routeRelay, bool isVelandra)
    : roundsRelay(rounds),
      rolesRelay(std::set<MarketsPlayerRole>(structure.availableRoles.begin(), structure.availableRoles.end())),
      formattedMarketsStartDate(marketsCreateFormattedMarketStart(structure.marketStartDate)),
      proposedStart_(marketsCreateLatestEnd(rounds, structure.marketStartDate) + marketsCreateQuarterHour),
      candidateStart_(proposedStart_) {
    // The proposal is fixed at construction: latest end or market start plus 15 minutes, and it
    // does not move when roundsRelay changes. The candidate is a relay rather than a plain date
    // because isCreateButtonEnabled has to react to it. As candidateStart_ is initialised from
    // proposedStart_, the latter must be declared first.
    rx::merge(selectedStartDate.asObservable(), startRoundDefaultDate()).bind(candidateStart_).disposed(disposeBag);
    createRelay.asObservable()
        .subscribe([this, actionRelay](const rx::Void&) {
            // Nothing before an end is chosen.
            const auto end = selectedEndDate.value();
            if (!end) return;
            // The new round gets a fresh UUID as its id, so two rounds with the same dates and
            // roles still differ. This handler checks only that an end exists; that the start lies
            // before it is checked in isCreateButtonEnabled.
            actionRelay.accept({MarketWizardCreateDataAction::addSealedBidRound(
                                    {fnd::UUID().uuidString(), candidateStart_.value(), *end, rolesRelay.value()}),
                                marketsCreatePageItem(SealedRounds(SealedRounds::Own::newRound))});
        })
        .disposed(disposeBag);
    marketsCreateOpenRolesOnTap(tapOnRolesView, rolesRelay, std::move(routeRelay), isVelandra, disposeBag);
}

// Emits the proposal once. With a latest end of 12:00 that is 12:15.
rx::Observable<fnd::Date> MarketsCreateWizardNewSealedBidRoundCellViewModel::startRoundDefaultDate() const {
    return rx::Observable<fnd::Date>::just(proposedStart_);
}

// Two hours after the proposed start: a start of 12:15 gives 14:15. This is only a suggestion for
// the picker; it does not go into selectedEndDate, so the round has no end until one is picked.
rx::Observable<fnd::Date> MarketsCreateWizardNewSealedBidRoundCellViewModel::endDefaultDate() const {
    return rx::Observable<fnd::Date>::just(proposedStart_ + 7200);
}

// Works out the state again when rounds, roles, end or start change. The end must be strictly
// later than the start: 12:15 to 12:15 stays disabled, as does a form without an end. Moving the
// start past a chosen end therefore disables the button again.
rx::Observable<bool> MarketsCreateWizardNewSealedBidRoundCellViewModel::isCreateButtonEnabled() const {
    return rx::combineLatest(
               [](const std::vector<MarketsCreateSealedBidRound>& rounds, const std::set<MarketsPlayerRole>& roles,
                  const std::optional<fnd::Date>& end, const fnd::Date& start) {
                   return !roles.empty() && end && start < *end && rounds.size() < marketsCreateMaxRounds;
               },
               roundsRelay.asObservable(), rolesRelay.asObservable(), selectedEndDate.asObservable(),
               candidateStart_.asObservable())
        .distinctUntilChanged()
        .catchAndReturn(false);
}

// Without a chosen end the picker is faded to hiddenPickerAlpha instead of being hidden, so that
// it can still be touched; the first pick makes it opaque.
rx::Observable<double> MarketsCreateWizardNewSealedBidRoundCellViewModel::datePickerAlpha() const {
    return selectedEndDate.asObservable()
        .map([](const std::optional<fnd::Date>& end) { return end ? 1.0 : MarketsCreateWizardDateView::hiddenPickerAlpha; })
        .catchAndReturn(MarketsCreateWizardDateView::hiddenPickerAlpha);
}

// Derived from the alpha so that picker and placeholder cannot disagree. The exact comparison
// holds because 1.0 is passed on unchanged, and it relies on hiddenPickerAlpha being a different
// value.
rx::Observable<bool> MarketsCreateWizardNewSealedBidRoundCellViewModel::isPlaceHolderHidden() const {
    return datePickerAlpha().map([](double alpha) { return alpha == 1.0; }).catchAndReturn(false);
}

// ---- sealed bid: the list

MarketsCreateWizardSealedBidRoundsListCellViewModel::MarketsCreateWizardSealedBidRoundsListCellViewModel(
    const std::vector<MarketsCreateSealedBidRound>& rounds, const std::vector<MarketsCreateSealedBidRound>& savedRounds,
    MarketsCreateWizardActionRelay actionRelay) {
    // The end's text goes before the start's. Both are made the same way, so swapping them would
    // show wrong times without a compile error.
    marketsCreateFillRoundsList(*this, rounds, savedRounds, [&](const MarketsCreateSealedBidRound& round, bool enabled) {
        return MarketsCreateWizardSealedBidRoundsListItemCellViewModel{round,
                                                                       marketsCreateRoundDateText(round.endDate),
                                                                       marketsCreateRoundDateText(round.startDate),
                                                                       round.roles,
                                                                       enabled,
                                                                       actionRelay};
    });
}

} // namespace drovo
