#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardLiveAuction.hpp"

#include <algorithm>
#include <functional>

#include "Core/Helper/LocalizedString.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

namespace {

// By team name in code-point order; equal names keep the division's order.
std::vector<MarketsCreateWizardTeamsListCellViewModel> liveAuctionRows(const std::vector<MarketsTeam>& teams,
                                                                       const std::function<bool(const MarketsTeam&)>& isSelected,
                                                                       const rx::PublishRelay<std::int64_t>& taps) {
    std::vector<MarketsCreateWizardTeamsListCellViewModel> rows;
    for (const auto& team : teams) rows.push_back({team.id, team.logoURL, team.name, team.managerName, isSelected(team), taps});
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.teamName < b.teamName; });
    return rows;
}

} // namespace

MarketsCreateWizardPageItemPtr marketsCreateLiveAuctionParticipantsItem() {
    return marketsCreatePageItem(MarketsCreateLiveAuctionPageItem(MarketsCreateLiveAuctionPageItem::Own::participants));
}

MarketsCreateWizardPageItemPtr marketsCreateLiveAuctionManagerItem() {
    return marketsCreatePageItem(MarketsCreateLiveAuctionPageItem(MarketsCreateLiveAuctionPageItem::Own::auctionManager));
}

MarketsCreateWizardParticipantsCellViewModel MarketsCreateWizardParticipantsCellViewModel::make(
    MarketsCreateParticipantsType dataItem, MarketsCreateWizardRouteRelay routeRelay, MarketsCreateWizardActionRelay actionRelay,
    std::string division, bool isShowingErrors) {
    MarketsCreateWizardParticipantsCellViewModel model;
    if (dataItem.hasParticipants) {
        const auto count = dataItem.identifiers.size();
        model.isCounterHidden = false;
        model.counterValue = static_cast<std::int64_t>(count);
        const bool valid = count >= marketsCreateMinParticipants && count <= marketsCreateMaxParticipants;
        model.isBorderHidden = model.isErrorLabelHidden = valid;
    } else {
        model.isBorderHidden = model.isErrorLabelHidden = !isShowingErrors;
    }
    model.routeRelay = std::move(routeRelay);
    model.actionRelay = std::move(actionRelay);
    model.dataItem = std::move(dataItem);
    model.division = std::move(division);
    return model;
}

// ---- participants list

MarketsCreateWizardParticipantsListViewModel::MarketsCreateWizardParticipantsListViewModel(
    MarketsCreateWizardActionRelay relay, const std::vector<MarketsTeam>& selectedTeams, std::vector<MarketsTeam> teams)
    : selectedParticipants(std::set<MarketsTeam>(selectedTeams.begin(), selectedTeams.end())), actionRelay(std::move(relay)),
      teams_(std::move(teams)) {
    auto selection = selectedParticipants;
    auto offered = teams_;
    selectedParticipant.asObservable()
        .subscribe([selection, offered](std::int64_t id) {
            auto found = std::find_if(offered.begin(), offered.end(), [id](const MarketsTeam& t) { return t.id == id; });
            if (found == offered.end()) return;
            // The chosen team is toggled by identifier: a stored copy may differ in other fields.
            auto chosen = selection.value();
            auto same = std::find_if(chosen.begin(), chosen.end(), [id](const MarketsTeam& t) { return t.id == id; });
            if (same != chosen.end()) chosen.erase(same);
            else chosen.insert(*found);
            selection.accept(chosen);
        })
        .disposed(disposeBag);
}

rx::Observable<std::vector<MarketsCreateWizardParticipantsListCellViewModel>> MarketsCreateWizardParticipantsListViewModel::data() const {
    auto teams = teams_;
    auto taps = selectedParticipant;
    return selectedParticipants.asObservable()
        .map([teams, taps](const std::set<MarketsTeam>& chosen) {
            return liveAuctionRows(
                teams,
                [&chosen](const MarketsTeam& team) {
                    return std::any_of(chosen.begin(), chosen.end(), [&team](const MarketsTeam& t) { return t.id == team.id; });
                },
                taps);
        })
        .catchAndReturn({});
}

void MarketsCreateWizardParticipantsListViewModel::confirmSelection() const {
    std::set<std::string> identifiers;
    for (const auto& team : selectedParticipants.value()) identifiers.insert(std::to_string(team.id));
    actionRelay.accept({MarketWizardCreateDataAction::addParticipants(MarketsCreateParticipantsType::participantsAdded(identifiers)),
                        marketsCreateLiveAuctionParticipantsItem()});
}

// ---- auction manager

MarketsCreateWizardAuctionManagerCellViewModel::MarketsCreateWizardAuctionManagerCellViewModel(
    MarketsCreateWizardActionRelay actions, MarketsCreateWizardRouteRelay routes, MarketsCreateAuctionManagerType item,
    std::optional<std::string> name, std::string division, bool isShowingErrors)
    : routeRelay(std::move(routes)), actionRelay(std::move(actions)), dataItem(item), division(std::move(division)),
      teamName(std::move(name)) {
    if (!dataItem.teamId) {
        errorMessage = localizedString("markets.maanger.counter_error");
        isErrorHidden = !isShowingErrors;
    }
}

MarketsCreateWizardAuctionManagerListViewModel::MarketsCreateWizardAuctionManagerListViewModel(
    MarketsCreateWizardActionRelay relay, std::optional<MarketsTeam> chosen, std::vector<MarketsTeam> teams)
    : selectedManager(std::move(chosen)), actionRelay(std::move(relay)), teams_(std::move(teams)) {
    auto selection = selectedManager;
    auto offered = teams_;
    selectedManagerID.asObservable()
        .subscribe([selection, offered](std::int64_t id) {
            const auto current = selection.value();
            if (current && current->id == id) {
                selection.accept(std::nullopt);
                return;
            }
            auto found = std::find_if(offered.begin(), offered.end(), [id](const MarketsTeam& t) { return t.id == id; });
            selection.accept(found == offered.end() ? std::nullopt : std::optional<MarketsTeam>(*found));
        })
        .disposed(disposeBag);
}

rx::Observable<std::vector<MarketsCreateWizardAuctionManagerListCellViewModel>> MarketsCreateWizardAuctionManagerListViewModel::data() const {
    auto teams = teams_;
    auto taps = selectedManagerID;
    return selectedManager.asObservable()
        .map([teams, taps](const std::optional<MarketsTeam>& chosen) {
            return liveAuctionRows(
                teams, [&chosen](const MarketsTeam& team) { return chosen && chosen->id == team.id; }, taps);
        })
        .catchAndReturn({});
}

void MarketsCreateWizardAuctionManagerListViewModel::commitSelection() const {
    const auto chosen = selectedManager.value();
    actionRelay.accept({MarketWizardCreateDataAction::addManager(chosen ? MarketsCreateAuctionManagerType::managerAdded(chosen->id)
                                                                        : MarketsCreateAuctionManagerType::noManager()),
                        marketsCreateLiveAuctionManagerItem()});
}

} // namespace drovo
