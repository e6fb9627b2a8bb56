#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardTokenExclusions.hpp"

#include <algorithm>

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

namespace {

std::int64_t tokenQuotation(const std::map<LeagueType, std::int64_t>& values, LeagueType type, std::int64_t fallback) {
    auto found = values.find(type);
    return found == values.end() ? fallback : found->second;
}

template <class Row>
void tokenSortByName(std::vector<Row>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.playerName < b.playerName; });
}

} // namespace

MarketsCreateWizardPlayerRowValues MarketsCreateWizardPlayerRowValues::of(const MarketsPlayer& player,
                                                                          LeagueType leagueType) {
    return {player.name, player.teamName, marketsCreateCurrentQuotation(player, leagueType),
            marketsCreateXevQuotation(player, leagueType), player.imageURL, player.id};
}

MarketsCreateWizardPageItemPtr marketsCreateTokenExcludedPlayersItem() {
    return marketsCreatePageItem(MarketsCreateTokenPageItem(MarketsCreateTokenPageItem::Own::excludedPlayersEnabled));
}

std::int64_t marketsCreateCurrentQuotation(const MarketsPlayer& player, LeagueType leagueType) {
    return tokenQuotation(player.currentQuotations, leagueType, 0);
}

std::int64_t marketsCreateXevQuotation(const MarketsPlayer& player, LeagueType leagueType) {
    return tokenQuotation(player.xevQuotations, leagueType, 1);
}

// ---- the wizard cell

MarketsCreateWizardPlayersToExcludeCellViewModel::MarketsCreateWizardPlayersToExcludeCellViewModel(
    MarketsCreateTokenExcludedType item, MarketsCreateWizardCellAvailability availability, MarketsCreateWizardActionRelay actions,
    MarketsCreateWizardRouteRelay routes, bool isShowingErrors)
    : actionRelay(std::move(actions)), routeRelay(std::move(routes)), dataItem(std::move(item)) {
    const bool disabled = availability == MarketsCreateWizardCellAvailability::disabled;
    isUserInteractionEnabled = !disabled;
    containerAlpha = disabled ? 0.5 : 1.0;
    if (!dataItem.data) return;
    const auto& data = *dataItem.data;
    isExcludedPlayersActive = true;
    isQuotationChecked = data.isQuotationActive;
    isXEVpChecked = data.isXEVpActive;
    if (data.quotationValue) quotationFormattedValue = std::to_string(*data.quotationValue);
    if (data.xevpValue) xevpFormattedValue = std::to_string(*data.xevpValue);
    if (isShowingErrors) {
        const auto mandatory = localizedString("markets.mandatory_field.error_title");
        if (isQuotationChecked && !data.quotationValue) quotationErrorMessage = mandatory;
        if (isXEVpChecked && !data.xevpValue) xevpErrorMessage = mandatory;
    }
    isQuotationErrorHidden = !quotationErrorMessage;
    isXevpErrorHidden = !xevpErrorMessage;
    quotationTextFieldBorderColor = quotationErrorMessage ? assetColor("error") : ui::Color::clear();
    xevpTextFieldBorderColor = xevpErrorMessage ? assetColor("error") : ui::Color::clear();
    isCheckBoxesContainerHidden = false;
    const auto count = data.customPlayers.size();
    isCustomPlayersLabelContainerHidden = count == 0;
    isPlusIconImageHidden = count > 0;
    formattedCustomPlayersCount = std::to_string(count);
    isQuotationTextFieldEnabled = isQuotationChecked;
    isXevpTextFieldEnabled = isXEVpChecked;
    quotationTextFieldAlpha = isQuotationChecked ? 1.0 : 0.5;
    xevpTextFieldAlpha = isXEVpChecked ? 1.0 : 0.5;
}

MarketsCreateTokenExcludedType MarketsCreateWizardPlayersToExcludeCellViewModel::tappingQuotationBox(bool isChecked) const {
    MarketsCreateTokenExcludedData data;
    if (dataItem.data) data.customPlayers = dataItem.data->customPlayers;
    data.isQuotationActive = !isChecked;
    return MarketsCreateTokenExcludedType::playersExcluded(data);
}

MarketsCreateTokenExcludedType MarketsCreateWizardPlayersToExcludeCellViewModel::tappingXevpBox(bool isChecked) const {
    MarketsCreateTokenExcludedData data;
    if (dataItem.data) data.customPlayers = dataItem.data->customPlayers;
    data.isXEVpActive = !isChecked;
    return MarketsCreateTokenExcludedType::playersExcluded(data);
}

MarketsCreateTokenExcludedType MarketsCreateWizardPlayersToExcludeCellViewModel::withQuotation(std::int64_t value) const {
    if (!dataItem.data) return dataItem;
    auto data = *dataItem.data;
    data.quotationValue = value;
    return MarketsCreateTokenExcludedType::playersExcluded(data);
}

MarketsCreateTokenExcludedType MarketsCreateWizardPlayersToExcludeCellViewModel::withXevp(std::int64_t value) const {
    if (!dataItem.data) return dataItem;
    auto data = *dataItem.data;
    data.xevpValue = value;
    return MarketsCreateTokenExcludedType::playersExcluded(data);
}

void MarketsCreateWizardPlayersToExcludeCellViewModel::send(const MarketsCreateTokenExcludedType& option) const {
    actionRelay.accept({MarketWizardCreateDataAction::setPlayersToExclude(option), marketsCreateTokenExcludedPlayersItem()});
}

// ---- the list

MarketsCreateWizardPlayersSelectionsListViewModel::MarketsCreateWizardPlayersSelectionsListViewModel(
    std::vector<MarketsPlayer> players, LeagueType type, MarketsCreateWizardActionRelay relay, MarketsCreateTokenExcludedType item,
    std::vector<MarketsPlayer> released)
    : leagueType(type), addedPlayers(std::move(players)), actionRelay(std::move(relay)), initialItem(std::move(item)),
      releasedPlayers(std::move(released)) {
    auto added = addedPlayers;
    playerToCancel.asObservable()
        .subscribe([added](std::int64_t id) {
            auto players = added.value();
            players.erase(std::remove_if(players.begin(), players.end(), [id](const MarketsPlayer& p) { return p.id == id; }),
                          players.end());
            added.accept(players);
        })
        .disposed(disposeBag);
}

rx::Observable<std::vector<MarketsCreateWizardPlayerSelectionListCellViewModel>>
MarketsCreateWizardPlayersSelectionsListViewModel::data() const {
    auto type = leagueType;
    auto cancel = playerToCancel;
    return addedPlayers.asObservable()
        .map([type, cancel](const std::vector<MarketsPlayer>& players) {
            std::vector<MarketsCreateWizardPlayerSelectionListCellViewModel> rows;
            for (const auto& p : players)
                rows.push_back({MarketsCreateWizardPlayerRowValues::of(p, type), cancel});
            tokenSortByName(rows);
            return rows;
        })
        .catchAndReturn({});
}

rx::Observable<bool> MarketsCreateWizardPlayersSelectionsListViewModel::placeHolderIsHidden() const {
    return data().map([](const auto& rows) { return !rows.empty(); });
}

void MarketsCreateWizardPlayersSelectionsListViewModel::confirmSelection() const {
    auto option = initialItem;
    if (option.data) {
        option.data->customPlayers.clear();
        for (const auto& player : addedPlayers.value()) option.data->customPlayers.push_back(player.id);
    }
    actionRelay.accept({MarketWizardCreateDataAction::setPlayersToExclude(option), marketsCreateTokenExcludedPlayersItem()});
}

// ---- the search

std::vector<MarketsPlayer> marketsCreateMatchingPlayers(const std::vector<MarketsPlayer>& players,
                                                        const std::optional<std::string>& text) {
    if (!text || fnd::characterCount(*text) < 3) return {};
    const auto needle = fnd::lowercased(*text);
    std::vector<MarketsPlayer> out;
    for (const auto& player : players)
        if (fnd::lowercased(player.name).find(needle) != std::string::npos) out.push_back(player);
    return out;
}

MarketsCreateWizardPlayersSearchViewModel::MarketsCreateWizardPlayersSearchViewModel(
    LeagueType type, rx::BehaviorRelay<std::vector<MarketsPlayer>> selected, std::vector<MarketsPlayer> players)
    : selectedPlayers(std::move(selected)), leagueType_(type), players_(std::move(players)) {
    auto chosen = selectedPlayers;
    auto candidates = players_;
    selectedPlayer.asObservable()
        .subscribe([chosen, candidates](std::int64_t id) {
            auto list = chosen.value();
            auto isId = [id](const MarketsPlayer& p) { return p.id == id; };
            if (std::any_of(list.begin(), list.end(), isId)) {
                list.erase(std::remove_if(list.begin(), list.end(), isId), list.end());
            } else {
                auto found = std::find_if(candidates.begin(), candidates.end(), isId);
                if (found == candidates.end()) return;
                list.push_back(*found);
            }
            chosen.accept(list);
        })
        .disposed(disposeBag);
}

rx::Observable<std::vector<MarketsCreateWizardPlayerSearchListCellViewModel>> MarketsCreateWizardPlayersSearchViewModel::data() const {
    auto type = leagueType_;
    auto players = players_;
    auto taps = selectedPlayer;
    return rx::combineLatest(
               [type, players, taps](const std::optional<std::string>& text, const std::vector<MarketsPlayer>& chosen) {
                   std::vector<MarketsCreateWizardPlayerSearchListCellViewModel> rows;
                   for (const auto& p : marketsCreateMatchingPlayers(players, text)) {
                       const bool selected =
                           std::any_of(chosen.begin(), chosen.end(), [&p](const MarketsPlayer& c) { return c.id == p.id; });
                       rows.push_back({MarketsCreateWizardPlayerRowValues::of(p, type), selected, taps});
                   }
                   tokenSortByName(rows);
                   return rows;
               },
               searchedText.asObservable(), selectedPlayers.asObservable())
        .catchAndReturn({});
}

rx::Observable<bool> MarketsCreateWizardPlayersSearchViewModel::placeHolderIsHidden() const {
    return data().map([](const auto& rows) { return !rows.empty(); });
}

void MarketsCreateWizardPlayersSearchViewModel::updateSearchResults(const std::optional<std::string>& text) {
    searchedText.accept(text);
}

} // namespace drovo
