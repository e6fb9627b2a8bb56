/*
 * Turns the quotation market's purchases and availability rules into ready-to-show cell state, and
 * edits the per-team purchases. The cell models never change themselves: a choice goes out as an
 * action through a relay, paired with the page item it belongs to. In the per-team part, rows send
 * team actions into one relay, the list model reduces them into selectedTeams, and the rows of
 * both the list and the search are computed again from that value. The search only reads the
 * entries, so the list model must be alive for its taps to count. Per-team edits reach the wizard
 * through commit().
 */
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardQuotation.hpp"

#include <algorithm>

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

MarketsCreateWizardPageItemPtr marketsCreateQuotationPurchasesItem() {
    return marketsCreatePageItem(MarketsCreateQuotationPageItem(MarketsCreateQuotationPageItem::Own::purchases));
}

MarketsCreateWizardPageItemPtr marketsCreateQuotationPlayersAvailabilityItem() {
    return marketsCreatePageItem(MarketsCreateQuotationPageItem(MarketsCreateQuotationPageItem::Own::playersAvailability));
}

// The title has to be read before the type is moved away: members are initialised in declaration
// order, and purchaseTypeButtonTitle is declared before purchasesType. Fixed with 5 purchases and
// two teams shows "5", a counter of "2" and the colour "primary". Fixed without a number leaves
// the per-team button disabled.
MarketsCreateWizardPurchasesCellViewModel::MarketsCreateWizardPurchasesCellViewModel(
    MarketsCreateQuotationPurchasesType type, MarketsCreateWizardActionRelay relay, MarketsCreateWizardRouteRelay routes,
    MarketsCreateWizardCellAvailability availability, bool isShowingErrors)
    : actionRelay(std::move(relay)), purchaseTypeButtonTitle(type.title()), purchasesType(std::move(type)),
      routeRelay(std::move(routes)) {
    const bool enabled = availability == MarketsCreateWizardCellAvailability::enabled;
    isPurchaseButtonEnabled = isTextFieldEnabled = enabled;
    purchaseButtonAlpha = textFiedlAlpha = enabled ? 1 : 0.4;
    // A free rule stops here: the defaults keep the fixed part, its counter and its error hidden.
    if (!purchasesType.isFixed) return;
    const auto& teams = purchasesType.customTeams;
    isFixedPurchasesHidden = false;
    if (purchasesType.count) purchasesNumber = std::to_string(*purchasesType.count);
    isCustomPlusImageHidden = !teams.empty();
    isCustomTeamsNumberLabelContainerHidden = teams.empty();
    customTeamsNumber = std::to_string(teams.size());
    isCustomTeamsEnabled = purchasesType.count.has_value();
    if (purchasesType.count) {
        customTeamsColor = assetColor("primary");
        return;
    }
    customTeamsColor = assetColor("surface3");
    // The message is filled in even before errors are shown; isErrorLabelHidden keeps it out of
    // sight until then.
    errorMessage = "Campo obbligatorio";
    if (isShowingErrors) {
        isErrorLabelHidden = false;
        textFieldBorderColor = assetColor("error");
    }
}

void MarketsCreateWizardPurchasesCellViewModel::selectFreePurchases() const {
    actionRelay.accept({MarketWizardCreateDataAction::setPurchases(MarketsCreateQuotationPurchasesType::free()),
                        marketsCreateQuotationPurchasesItem()});
}

// Choosing fixed while already fixed sends the same empty rule, which clears the number and the
// entries set so far.
void MarketsCreateWizardPurchasesCellViewModel::selectFixedPurchases() const {
    actionRelay.accept({MarketWizardCreateDataAction::setPurchases(MarketsCreateQuotationPurchasesType::fixed(std::nullopt)),
                        marketsCreateQuotationPurchasesItem()});
}

// The entries travel along because setPurchases carries the whole rule: without them each edit of
// the common number would erase the per-team ones. When marketsCreateWholeNumber gives no value,
// the rule stays fixed without a number and keeps its entries.
void MarketsCreateWizardPurchasesCellViewModel::sendPurchasesNumber(const std::string& text) const {
    auto teams = purchasesType.isFixed ? purchasesType.customTeams : std::vector<MarketsCreateQuotationPurchasesCustomTeam>{};
    actionRelay.accept({MarketWizardCreateDataAction::setPurchases(
                            MarketsCreateQuotationPurchasesType::fixed(marketsCreateWholeNumber(text), std::move(teams))),
                        marketsCreateQuotationPurchasesItem()});
}

void MarketsCreateWizardPurchasesCellViewModel::openCustomTeams() const {
    // Both checks must come before the dereference below, since reading an empty optional is
    // undefined.
    if (!purchasesType.isFixed || !purchasesType.count) return;
    routeRelay.accept(MarketsCreateWizardRoute::teamsSelection(purchasesType.customTeams, *purchasesType.count, actionRelay));
}

MarketsCreateWizardPlayersAvailabilityCellViewModel::MarketsCreateWizardPlayersAvailabilityCellViewModel(
    MarketsCreateQuotationPlayersAvailabilityType type, MarketsCreateWizardActionRelay relay,
    MarketsCreateWizardCellAvailability availability, std::int64_t maxTeams, bool isShowingErrors)
    : actionRelay(std::move(relay)), playersAvailabilityType(type), maxNumberOfTeams(maxTeams) {
    using Kind = MarketsCreateQuotationPlayersAvailabilityType::Kind;
    const bool enabled = availability == MarketsCreateWizardCellAvailability::enabled;
    isAllPlayersChecked = type.kind == Kind::all;
    isFreePlayersChecked = type.kind == Kind::free;
    isLimitedRostersChecked = type.kind == Kind::limited;
    isAllPlayersButtonEnabled = isFreePlayersButtonEnabled = isLimitedRostersButtonEnabled = enabled;
    allPlayersCheckAlpha = freePlayersCheckAlpha = limitedRostersCheckAlpha = enabled ? 1 : 0.4;
    // For the kinds without a limit the field follows the availability, numberOfTeams stays empty
    // and no error can appear.
    if (type.kind != Kind::limited) {
        isTextFieldEnabled = enabled;
        textFieldAlpha = enabled ? 1 : 0.4;
        return;
    }
    // The limit stays editable whatever the availability.
    if (type.count) numberOfTeams = std::to_string(*type.count);
    else if (isShowingErrors) {
        isErrorLabelHidden = false;
        errorMessage = localizedString("markets.name_validator.error");
        textFieldBorderColor = assetColor("error");
    }
}

void MarketsCreateWizardPlayersAvailabilityCellViewModel::send(MarketsCreateQuotationPlayersAvailabilityType type) const {
    actionRelay.accept({MarketWizardCreateDataAction::setPlayersAvailability(type), marketsCreateQuotationPlayersAvailabilityItem()});
}

// With a default of 3, adding team 12 to [{7, 5}] gives [{7, 5}, {12, 3}]; setting team 7 to 9
// then gives [{12, 3}, {7, 9}]. The list is taken by value, so the caller's entries change only
// when it stores the result.
std::vector<MarketsCreateQuotationPurchasesCustomTeam> marketsCreateReduceCustomTeams(
    std::vector<MarketsCreateQuotationPurchasesCustomTeam> teams, const MarketsCreateQuotationTeamsSelectionAction& action,
    std::int64_t defaultNumberOfPurchases) {
    using Kind = MarketsCreateQuotationTeamsSelectionAction::Kind;
    auto sameTeam = [&](const MarketsCreateQuotationPurchasesCustomTeam& team) { return team.id == action.teamId; };
    switch (action.kind) {
    case Kind::addTeam:
        if (std::none_of(teams.begin(), teams.end(), sameTeam)) teams.push_back({action.teamId, defaultNumberOfPurchases});
        break;
    case Kind::removeTeam: std::erase_if(teams, sameTeam); break;
    case Kind::modifyTeamPurchases:
        if (auto found = std::find_if(teams.begin(), teams.end(), sameTeam); found != teams.end()) {
            teams.erase(found);
            // Built from the action alone, because erase has invalidated `found`.
            teams.push_back({action.teamId, action.numberOfPurchases});
        }
        break;
    }
    return teams;
}

MarketsCreateQuotationTeamsSelectionsListViewModel::MarketsCreateQuotationTeamsSelectionsListViewModel(
    std::vector<MarketsCreateQuotationPurchasesCustomTeam> customTeams, std::int64_t defaultNumber,
    MarketsCreateWizardActionRelay relay, std::vector<MarketsTeam> teams)
    : actionRelay(std::move(relay)), defaultNumberOfPurchases(defaultNumber), selectedTeams(std::move(customTeams)),
      allTeams_(std::make_shared<const std::vector<MarketsTeam>>(std::move(teams))) {
    // The subscription captures a copy of the relay instead of `this`; it counts on that copy
    // sharing its value with selectedTeams, which rows() and data() read. An action that changes
    // nothing still sets the value again.
    auto selected = selectedTeams;
    disposeBag_.insert(cellActionRelay.asObservable().subscribe(
        [selected, defaultNumber](const MarketsCreateQuotationTeamsSelectionAction& action) {
            selected.setValue(marketsCreateReduceCustomTeams(selected.value(), action, defaultNumber));
        }));
}

MarketsCreateQuotationTeamsSelectionsListViewModel::~MarketsCreateQuotationTeamsSelectionsListViewModel() = default;

namespace {

// Joins each entry with its team by id. An entry whose team is not found gets no row, yet it stays
// in selectedTeams and is still sent by commit().
std::vector<MarketsCreateQuotationTeamsSelectionListCellViewModel> marketsCreateSelectionRows(
    const std::vector<MarketsCreateQuotationPurchasesCustomTeam>& entries, const std::vector<MarketsTeam>& teams,
    std::int64_t defaultNumber, const MarketsCreateQuotationTeamsActionRelay& relay) {
    std::vector<MarketsCreateQuotationTeamsSelectionListCellViewModel> rows;
    for (const auto& entry : entries) {
        auto team = std::find_if(teams.begin(), teams.end(), [&](const MarketsTeam& t) { return t.id == entry.id; });
        if (team == teams.end()) continue;
        rows.push_back({team->name, team->managerName, team->logoURL, std::to_string(entry.numberOfPurchases),
                        defaultNumber, team->id, relay});
    }
    // Plain string comparison puts upper case before lower case, so "Zeta" comes before "alfa".
    // Teams with equal names keep the order of their entries.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.teamName < b.teamName; });
    return rows;
}

// Every matching team gets a row, chosen or not; an entry with its id only sets the selected flag,
// which later decides whether a tap adds or removes the team.
std::vector<MarketsCreateQuotationTeamsSearchListCellViewModel> marketsCreateSearchRows(
    const std::vector<MarketsTeam>& matching, const std::vector<MarketsCreateQuotationPurchasesCustomTeam>& entries,
    const MarketsCreateQuotationTeamsActionRelay& relay) {
    std::vector<MarketsCreateQuotationTeamsSearchListCellViewModel> rows;
    for (const auto& team : matching) {
        const bool selected = std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.id == team.id; });
        rows.push_back({team.id, team.name, team.managerName, team.logoURL, selected, relay});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.teamName < b.teamName; });
    return rows;
}

} // namespace

// A snapshot of the current entries; data() builds the same rows for each value the relay emits.
std::vector<MarketsCreateQuotationTeamsSelectionListCellViewModel> MarketsCreateQuotationTeamsSelectionsListViewModel::rows() const {
    return marketsCreateSelectionRows(selectedTeams.value(), *allTeams_, defaultNumberOfPurchases, cellActionRelay);
}

rx::Observable<std::vector<MarketsCreateQuotationTeamsSelectionListCellViewModel>>
MarketsCreateQuotationTeamsSelectionsListViewModel::data() const {
    // Local copies go into the closure, so the observable does not depend on this object's
    // lifetime, and the team list is shared rather than copied.
    auto teams = allTeams_;
    auto defaultNumber = defaultNumberOfPurchases;
    auto relay = cellActionRelay;
    return selectedTeams.asObservable().map([teams, defaultNumber, relay](const auto& entries) {
        return marketsCreateSelectionRows(entries, *teams, defaultNumber, relay);
    });
}

// Derived from the rows and not from the entries: if no entry has a known team, the placeholder
// shows although selectedTeams is not empty.
rx::Observable<bool> MarketsCreateQuotationTeamsSelectionsListViewModel::placeHolderIsHidden() const {
    return data().map([](const auto& rows) { return !rows.empty(); });
}

// Sends the whole rule again, changed or not, with the common number that was given at
// construction.
void MarketsCreateQuotationTeamsSelectionsListViewModel::commit() const {
    actionRelay.accept({MarketWizardCreateDataAction::setPurchases(
                            MarketsCreateQuotationPurchasesType::fixed(defaultNumberOfPurchases, selectedTeams.value())),
                        marketsCreateQuotationPurchasesItem()});
}

std::vector<MarketsTeam> marketsCreateMatchingTeams(const std::vector<MarketsTeam>& teams,
                                                    const std::optional<std::string>& text) {
    if (!text || text->empty()) return teams;
    // Counted with fnd::characterCount because size() counts bytes, and would let a two-letter
    // accented text through as long enough.
    if (fnd::characterCount(*text) < 3) return {};
    auto needle = fnd::lowercased(*text);
    std::vector<MarketsTeam> out;
    for (const auto& team : teams)
        if (fnd::lowercased(team.name).find(needle) != std::string::npos ||
            fnd::lowercased(team.managerName).find(needle) != std::string::npos)
            out.push_back(team);
    return out;
}

// The relays are the ones of the list model: a tap goes into actionRelay_, the list model's
// subscription reduces it, and the result comes back through selectedTeams_.
MarketsCreateQuotationTeamsSearchViewModel::MarketsCreateQuotationTeamsSearchViewModel(
    rx::BehaviorRelay<std::vector<MarketsCreateQuotationPurchasesCustomTeam>> selectedTeams, std::vector<MarketsTeam> teams,
    MarketsCreateQuotationTeamsActionRelay actionRelay)
    : selectedTeams_(std::move(selectedTeams)), allTeams_(std::make_shared<const std::vector<MarketsTeam>>(std::move(teams))),
      actionRelay_(std::move(actionRelay)) {}

MarketsCreateQuotationTeamsSearchViewModel::~MarketsCreateQuotationTeamsSearchViewModel() = default;

std::vector<MarketsCreateQuotationTeamsSearchListCellViewModel> MarketsCreateQuotationTeamsSearchViewModel::rows() const {
    return marketsCreateSearchRows(marketsCreateMatchingTeams(*allTeams_, searchedText.value()), selectedTeams_.value(),
                                   actionRelay_);
}

// Emits when either the text or the entries change, so a tap on a row returns as a new list with
// its selected flag flipped. The team matching hangs on the text alone and does not run again for
// a changed entry.
rx::Observable<std::vector<MarketsCreateQuotationTeamsSearchListCellViewModel>> MarketsCreateQuotationTeamsSearchViewModel::data() const {
    auto teams = allTeams_;
    auto relay = actionRelay_;
    auto matching = searchedText.asObservable().map(
        [teams](const std::optional<std::string>& text) { return marketsCreateMatchingTeams(*teams, text); });
    return rx::combineLatest(matching, selectedTeams_.asObservable()).map([relay](const auto& pair) {
        return marketsCreateSearchRows(std::get<0>(pair), std::get<1>(pair), relay);
    });
}

rx::Observable<bool> MarketsCreateQuotationTeamsSearchViewModel::placeHolderIsHidden() const {
    return data().map([](const auto& rows) { return !rows.empty(); });
}

void MarketsCreateQuotationTeamsSearchViewModel::updateSearchResults(const std::optional<std::string>& text) {
    searchedText.setValue(text);
}

} // namespace drovo
