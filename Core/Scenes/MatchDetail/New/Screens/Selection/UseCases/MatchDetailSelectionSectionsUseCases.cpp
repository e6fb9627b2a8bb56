/*
 * Turns the selection state into the list of sections the sheet shows, and opens the menus for
 * picking another league or competition. The sections are built from plain values already gathered
 * in the state, with no repository read here, and the actions relay is handed on to match rows and
 * menus so that they can report what the user does. The two menu classes read their repository at
 * the moment they are executed, then trigger a route carrying a finished view model. Missing data
 * leads to a placeholder cell or an empty menu, not to an error.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Selection/UseCases/MatchDetailSelectionSectionsUseCases.hpp"

#include <algorithm>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Timer/TimerRepository.hpp"
#include "Core/Persistence/Repositories/CompetitionRepository.hpp"
#include "Core/Persistence/Repositories/ProfileLeagueRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionMenuViewModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"

namespace drovo {

namespace {

// A cell carries its kind and a pointer to the matching view model; the two must be set together.
// The text is localized here, so callers pass the key.
MatchDetailSelectionCellType selectionSectionsEmpty(const char* image, const std::string& key) {
    MatchDetailSelectionCellType cell;
    cell.kind = MatchDetailSelectionCellType::Kind::empty;
    cell.empty = std::make_shared<MatchDetailSelectionEmptyCellViewModel>(
        MatchDetailSelectionEmptyCellViewModel{image, localizedString(key)});
    return cell;
}

// Takes the row by value so that the sorted rows can be moved in without copying their contents.
MatchDetailSelectionCellType selectionSectionsMatch(MatchDetailSelectionMatchCellViewModel row) {
    MatchDetailSelectionCellType cell;
    cell.kind = MatchDetailSelectionCellType::Kind::match;
    cell.match = std::make_shared<MatchDetailSelectionMatchCellViewModel>(std::move(row));
    return cell;
}

// Gives the section its kind and header but no items; the caller adds at least one. The leading
// space passed for a section equals the one given to its league or competition cell, 24 or 66, so
// change both together.
MatchDetailSelectionSection selectionSectionsTitled(MatchDetailSelectionSectionType::Kind kind, const std::string& key,
                                                    double leadingSpace) {
    MatchDetailSelectionSection section;
    section.model.kind = kind;
    section.model.header = {localizedString(key), leadingSpace};
    return section;
}

// Decides which favourite is marked as the one on screen. In a battle-royale container the team,
// league and competition are compared and the match is ignored: with team 7, league 3 and
// competition 5 open, a favourite holding 7, 3 and 5 is marked whatever its match. In other states
// the favourite's primary key has to equal the open match's identifier.
bool selectionSectionsIsSelected(const MatchDetailSelectionFavourite& favourite, const MatchDetailStaticModel& staticModel) {
    const auto& state = staticModel.battleRoyaleState;
    if (state.kind == MatchDetailBattleRoyalState::Kind::battleRoyaleContainer)
        return favourite.battleRoyaleTeamId == state.teamId && favourite.leagueId == staticModel.leagueId &&
               favourite.competitionId == staticModel.competitionId;
    return favourite.primaryKey == staticModel.match.primaryIdentifier;
}

} // namespace

// Returns four sections when favourites are shown and three otherwise, in a fixed order. Each has
// at least one item, since a part without data gets a placeholder cell, so the result is never
// empty.
std::vector<MatchDetailSelectionSection> MatchDetailSelectionGetSectionsUseCase::execute(
    const MatchDetailSelectionState& state, const MatchDetailStaticModel& staticModel, const rx::Driver<bool>& isLoadingLeague,
    const rx::Driver<bool>& isLoadingCompetition, const rx::PublishRelay<MatchDetailSelectionActions>& actionsRelay) const {
    std::vector<MatchDetailSelectionSection> sections;
    using Kind = MatchDetailSelectionSectionType::Kind;
    // This section has no title, unlike the three below, and keeps the favourites in the order of
    // the state. It is present even without favourites, because the placeholder tells the user
    // that there are none yet.
    if (state.showFavourites) {
        MatchDetailSelectionSection favourites;
        favourites.model.kind = Kind::favourites;
        for (const auto& favourite : state.favouriteMatches)
            favourites.items.push_back(selectionSectionsMatch(MatchDetailSelectionMatchCellViewModel::make(
                favourite, selectionSectionsIsSelected(favourite, staticModel), actionsRelay)));
        if (favourites.items.empty())
            favourites.items.push_back(
                selectionSectionsEmpty(noFavouritesImage, "match_detail.selection.no_favourites_available"));
        sections.push_back(std::move(favourites));
    }

    auto league = selectionSectionsTitled(Kind::league, "match_detail.selection.league_title", 24);
    if (state.currentLeague) {
        MatchDetailSelectionCellType cell;
        cell.kind = MatchDetailSelectionCellType::Kind::league;
        // An empty logo address becomes no URL instead of being parsed. The cell receives the
        // loading driver itself, not its current value, so loading can change without the sections
        // being built again.
        cell.league = std::make_shared<MatchDetailLeagueCellViewModel>(MatchDetailLeagueCellViewModel{
            24, false, state.currentLeague->logoURL.empty() ? std::nullopt : fnd::URL::fromString(state.currentLeague->logoURL),
            state.currentLeague->name, isLoadingLeague});
        league.items.push_back(std::move(cell));
    } else {
        league.items.push_back(selectionSectionsEmpty(noCompetitionsImage, "match_detail.selection.no_competitions_available"));
    }
    sections.push_back(std::move(league));

    auto competition = selectionSectionsTitled(Kind::competition, "match_detail.selection.competition_title", 66);
    if (state.currentCompetition) {
        MatchDetailSelectionCellType cell;
        cell.kind = MatchDetailSelectionCellType::Kind::competition;
        // The second value is true when competitionTypeIconName yields nothing for this type.
        cell.competition =
            std::make_shared<MatchDetailCompetitionSelectionCellViewModel>(MatchDetailCompetitionSelectionCellViewModel{
                66, !competitionTypeIconName(state.currentCompetition->type), state.currentCompetition->type,
                state.currentCompetition->name, isLoadingCompetition});
        competition.items.push_back(std::move(cell));
    } else {
        competition.items.push_back(
            selectionSectionsEmpty(noCompetitionsImage, "match_detail.selection.no_competitions_available"));
    }
    sections.push_back(std::move(competition));

    auto matches = selectionSectionsTitled(Kind::matches, "match_detail.selection.matches_title", 66);
    std::vector<MatchDetailSelectionMatchCellViewModel> rows;
    // showFavourites goes to each row as well, so the rows and the favourites section follow the
    // same condition.
    for (const auto& match : state.matches)
        rows.push_back(MatchDetailSelectionMatchCellViewModel::make(match, state.showFavourites, std::nullopt, actionsRelay));
    // Sorting waits until the rows exist because it uses the name held by the row. The stable sort
    // keeps equal names in the order of the state: B, A, B becomes A, then the first B, then the
    // second, so rows do not swap places between rebuilds.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.homeTeamName < b.homeTeamName; });
    // Moves each row out, so the rows vector must not be read after this loop. The placeholder
    // test that follows looks at matches.items for that reason.
    for (auto& row : rows) matches.items.push_back(selectionSectionsMatch(std::move(row)));
    if (matches.items.empty())
        matches.items.push_back(selectionSectionsEmpty(noCompetitionsImage, "match_detail.selection.no_matches_available"));
    sections.push_back(std::move(matches));
    return sections;
}

MatchDetailSelectionShowLeaguesMenuUseCase::MatchDetailSelectionShowLeaguesMenuUseCase(
    std::shared_ptr<const ProfileLeagueRepository> profileLeagueRepository, ui::WeakRouter<MatchDetailRoute> router)
    : profileLeagueRepository_(std::move(profileLeagueRepository)), router_(std::move(router)) {}

// Collects the leagues and hands them to the menu together with the selected id, the relay for the
// choice and the source view. Without a repository the menu is still triggered, with an empty
// list.
void MatchDetailSelectionShowLeaguesMenuUseCase::execute(std::int64_t selectedLeagueId,
                                                         const rx::PublishRelay<MatchDetailSelectionActions>& actionsRelay,
                                                         const std::shared_ptr<ui::View>& source) {
    std::vector<League> leagues;
    if (profileLeagueRepository_)
        for (const auto& entry : profileLeagueRepository_->leagues(false)) {
            // Copies just the fields set below from the stored entry; a menu that needs another
            // League field would find its default value until it is copied here.
            League league;
            league.id = entry.id;
            league.name = entry.name;
            league.logoURL = entry.logoURL;
            league.isVisible = entry.isVisible;
            leagues.push_back(std::move(league));
        }
    router_.trigger(MatchDetailRoute::showSelectionMenu(
        std::make_shared<const MatchDetailSelectionMenuViewModel>(leagues, selectedLeagueId, actionsRelay, source)));
}

MatchDetailSelectionShowCompetitionsMenuUseCase::MatchDetailSelectionShowCompetitionsMenuUseCase(
    std::shared_ptr<const CompetitionRepository> competitionsRepository, std::shared_ptr<const TimerRepository> timerRepository,
    ui::WeakRouter<MatchDetailRoute> router)
    : competitionsRepository_(std::move(competitionsRepository)),
      timerRepository_(std::move(timerRepository)),
      router_(std::move(router)) {}

// Filters the league's competitions by the current day and opens the same menu route as the
// leagues do, with competitions in place of leagues. The repository's order is kept, and the menu
// is triggered even when nothing passes the filter.
void MatchDetailSelectionShowCompetitionsMenuUseCase::execute(const std::shared_ptr<ui::View>& source,
                                                              const rx::PublishRelay<MatchDetailSelectionActions>& actionsRelay,
                                                              std::int64_t leagueId, std::int64_t selectedCompetitionId,
                                                              bool isLive) {
    // Without a timer the day is 0, so a competition that starts on day 1 or later is left out.
    const std::int64_t currentDay = timerRepository_ ? timerRepository_->currentDay() : 0;
    std::vector<Competition> offered;
    if (competitionsRepository_)
        for (auto& competition : competitionsRepository_->competitions(leagueId)) {
            // The starting day itself counts as started: on day 10 a competition starting on day
            // 10 is offered and one starting on day 11 is not.
            if (competition.isDeleted || competition.startDay > currentDay) continue;
            // The last day still counts as running: on day 10 of a live scene an ending day of 10
            // stays and 9 is dropped. Outside a live scene ended competitions remain on offer.
            if (isLive && competition.endingDay < currentDay) continue;
            offered.push_back(std::move(competition));
        }
    router_.trigger(MatchDetailRoute::showSelectionMenu(
        std::make_shared<const MatchDetailSelectionMenuViewModel>(offered, selectedCompetitionId, actionsRelay, source)));
}

} // namespace drovo
