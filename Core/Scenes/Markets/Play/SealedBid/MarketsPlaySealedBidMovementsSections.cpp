/*
 * Turns rounds, teams and players into the table sections of the movements list, and builds the
 * popup that asks before a deletion. The functions keep no state: each works only from its
 * arguments, plus the current time zone, colours and localized texts it looks up. Row view models
 * for movements and players come from builders passed in by the caller, so this code decides
 * order, titles and row kinds but not how those rows look.
 */
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementsSections.hpp"

#include <algorithm>

#include "Core/Helper/DateFormat.hpp"
#include "Core/Helper/Formatting.hpp"
#include "Core/Helper/LocalizedString.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlayTeamsSearchCellViewModel.hpp"
#include "Core/View/Components/PopupDoubleActionConfiguration.hpp"
#include "Core/View/Components/PopupViewModel.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

// Pads only numbers below ten: 3 gives "Tornata 03", 12 gives "Tornata 12", and 100 keeps its
// three digits.
std::string MarketsPlaySealedBidMovementsSections::roundTitle(std::size_t number) {
    auto digits = std::to_string(number);
    if (number < 10) digits = "0" + digits;
    return "Tornata " + digits;
}

std::vector<MarketsPlayMovementsListSection> MarketsPlaySealedBidMovementsSections::roundSections(
    std::vector<std::pair<MarketsCreateSealedBidRound, std::vector<Movement>>> rounds,
    const MovementCellBuilder& buildMovement) {
    // Sorts the by-value copy, so the caller's list keeps its order. Rounds with equal start dates
    // stay in the order they came in, which keeps their numbers steady between calls with the same
    // input. The comparison must stay strict, since the sort requires that an element never
    // precedes itself.
    std::stable_sort(rounds.begin(), rounds.end(),
                     [](const auto& a, const auto& b) { return a.first.startDate > b.first.startDate; });
    // Zone and pattern are read once, so all dates in one result are written the same way.
    const auto zone = fnd::TimeZone::current();
    const std::string pattern = dateFormatPattern(DateFormat::dayMonthTime);
    std::vector<MarketsPlayMovementsListSection> sections;
    // Counts down along the sorted list: with three rounds the newest is titled 03, the next 02
    // and the oldest 01. A round without movements still takes a number and gets an empty section.
    std::size_t number = rounds.size();
    for (const auto& [round, movements] : rounds) {
        MarketsPlayMovementsListSection section;
        section.title = roundTitle(number--);
        section.startDate = dateString(round.startDate, pattern, zone);
        section.endDate = dateString(round.endDate, pattern, zone);
        for (const auto& movement : movements) {
            MarketsPlayMovementsListCellType cell;
            cell.kind = MarketsPlayMovementsListCellType::Kind::movement;
            // Calling an empty std::function would throw. Without a builder the row keeps its
            // movement kind but a null view model, so readers of the row must allow for that.
            if (buildMovement) cell.movement = buildMovement(movement);
            section.items.push_back(std::move(cell));
        }
        sections.push_back(std::move(section));
    }
    return sections;
}

std::vector<MarketsPlayMovementsListSection>
MarketsPlaySealedBidMovementsSections::teamSearchSections(const std::vector<MarketsTeam>& teams) {
    // No match gives no sections at all, not one section without rows, so an empty result can be
    // seen from the list itself.
    if (teams.empty()) return {};
    MarketsPlayMovementsListSection section;
    for (const auto& team : teams) {
        MarketsPlayMovementsListCellType cell;
        cell.kind = MarketsPlayMovementsListCellType::Kind::team;
        cell.team = MarketsPlayTeamsSearchCellViewModel{team.id, team.logoURL, team.name, team.managerName};
        section.items.push_back(std::move(cell));
    }
    return {std::move(section)};
}

std::vector<MarketsPlayMovementsListSection> MarketsPlaySealedBidMovementsSections::playerSearchSections(
    const std::vector<MarketsPlayer>& players, std::optional<std::int64_t> underAgeLimit,
    const PlayerViewModelBuilder& buildPlayerViewModel) {
    if (players.empty()) return {};
    const auto background = assetColor("onSurface").withAlpha(0.05);
    MarketsPlayMovementsListSection section;
    for (const auto& player : players) {
        MarketsPlayPlayersSearchCellViewModel row;
        row.playerId = player.id;
        row.playerName = player.name;
        row.teamAbbreviation = player.teamAbbreviation;
        if (buildPlayerViewModel) row.playerViewModel = buildPlayerViewModel(player, background);
        // The limit is inclusive: with a limit of 21, players aged 20 and 21 get the badge and one
        // aged 22 does not. Without a limit nobody gets it.
        if (underAgeLimit && player.age <= *underAgeLimit) row.underViewModel = MarketsPlayUnderViewModel(*underAgeLimit, false);
        MarketsPlayMovementsListCellType cell;
        cell.kind = MarketsPlayMovementsListCellType::Kind::player;
        cell.player = std::move(row);
        section.items.push_back(std::move(cell));
    }
    return {std::move(section)};
}

std::shared_ptr<PopupViewModel>
MarketsPlaySealedBidMovementsSections::deleteConfirmation(const rx::PublishRelay<rx::Void>& confirmed) {
    PopupDoubleActionConfiguration configuration{
        PopupStyle::standard(),
        ui::AttributedString("Sei sicuro di voler eliminare questa asta?"),
        ui::AttributedString("Se nell’asta era inclusa una promessa di svincolo il calciatore svincolato non tornerà in rosa."),
        localizedString("popup.button_confirm"),
        localizedString("popup.button_cancel"),
        [confirmed] { confirmed.accept(rx::Void{}); },
        nullptr};
    return std::make_shared<PopupViewModel>(configuration);
}

} // namespace drovo
