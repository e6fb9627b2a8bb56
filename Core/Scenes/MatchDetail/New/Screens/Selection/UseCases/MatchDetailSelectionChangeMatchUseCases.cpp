/*
 * Carries out what a tap on a row asks for: moving the application to another match, or editing
 * the stored favourites. Both ways of picking a match only differ in where the league and
 * competition ids come from, and then meet in `changeMatchSwitch`. That step looks up the league,
 * switches to it asynchronously and, on success, switches the competition and announces the match
 * on the shared relay. The favourite edits go straight to the repository.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Selection/UseCases/MatchDetailSelectionChangeMatchUseCases.hpp"

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionModels.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/UseCases/MatchDetailSelectionFavouritesRepository.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

namespace {

// The tag is kept as a bare pointer, also inside the completion, so it must outlive the call. The
// `logTag` constants are string literals and do.
void changeMatchLog(const std::string& message, const char* tag) { Logger::log(message, tag, std::string_view(tag)); }

// The league step and what follows it. The competition repository is held
// until the step answers, so the picked competition becomes current even
// when the sheet that asked is gone by then.
void changeMatchSwitch(const std::shared_ptr<MatchDetailSelectionChangeLeagueRepository>& leagues,
                       std::shared_ptr<MatchDetailSelectionChangeCompetitionRepository> competitions, std::int64_t leagueId,
                       std::int64_t competitionId, MatchDetailMatchIdentifier identifier,
                       rx::PublishRelay<MatchDetailSharedActions> relay, const char* tag) {
    // The switch needs the stored league object, not its id. An unknown id is only logged: no
    // toast appears and nothing is switched. The error object serves just to produce the log text.
    auto entry = RLM_Drovo::find(leagueId);
    if (!entry) {
        changeMatchLog(fnd::Error("Cannot find league on DB", 0).domain(), tag);
        return;
    }
    if (!leagues) return;
    // The completion owns all it uses by value, so it does not depend on the use case that started
    // it. Capturing references here would leave them dangling once this function returns.
    leagues->changeLeague(*entry, [competitions = std::move(competitions), competitionId, identifier = std::move(identifier),
                                   relay, tag](std::optional<fnd::Error> error) {
        // Leaves before the competition is touched, so a failed league step never pairs the old
        // league with the new competition.
        if (error) {
            changeMatchLog(error->domain(), tag);
            relay.accept(MatchDetailSharedActions::showToast(ToastView::ToastType::error, errorToastText(*error), false));
            return;
        }
        // The competition goes first so that listeners to `changeMatch` already find it current.
        // The order matters: announcing earlier would let them load the match under the previous
        // competition.
        if (competitions) competitions->changeCompetition(competitionId);
        relay.accept(MatchDetailSharedActions::changeMatch(identifier));
    });
}

} // namespace

void MatchDetailSelectionChangeLeagueDefaultRepository::changeLeague(const RLM_Drovo& league, Completion completion) {
    LeagueInfo::shared().switchLeague(league, std::move(completion));
}

// Reports nothing back. If the store cannot be opened or the id is unknown the current competition
// stays, and the caller still announces the match.
void MatchDetailSelectionChangeCompetitionDefaultRepository::changeCompetition(std::int64_t id) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return;
    auto competition = realm->object<RLM_Competizioni>(odb::PropertyValue(id));
    if (competition) LeagueInfo::shared().switchCompetition(*competition);
}

MatchDetailSelectionChangeMatchUseCase::MatchDetailSelectionChangeMatchUseCase(
    std::shared_ptr<MatchDetailSelectionChangeLeagueRepository> changeLeagueRepository,
    std::shared_ptr<MatchDetailSelectionChangeCompetitionRepository> changeCompetitionRepository)
    : changeLeagueRepository_(std::move(changeLeagueRepository)),
      changeCompetitionRepository_(std::move(changeCompetitionRepository)) {}

// Takes the ids as they stood when the row was tapped; selecting something else during the switch
// does not alter its target.
void MatchDetailSelectionChangeMatchUseCase::execute(const MatchDetailMatchIdentifier& matchIdentifier, std::int64_t leagueId,
                                                     std::optional<std::int64_t> competitionId,
                                                     const rx::PublishRelay<MatchDetailSharedActions>& sharedActionsRelay) {
    // Only a missing value stops here. An id of 0 counts as a value and goes on to the lookup.
    if (!competitionId) {
        changeMatchLog("Nil competition id", logTag);
        return;
    }
    changeMatchSwitch(changeLeagueRepository_, changeCompetitionRepository_, leagueId, *competitionId, matchIdentifier,
                      sharedActionsRelay, logTag);
}

MatchDetailSelectionChangeFavouriteMatchUseCase::MatchDetailSelectionChangeFavouriteMatchUseCase(
    std::shared_ptr<MatchDetailSelectionChangeLeagueRepository> changeLeagueRepository,
    std::shared_ptr<MatchDetailSelectionChangeCompetitionRepository> changeCompetitionRepository,
    std::shared_ptr<const MatchDetailSelectionFavouritesRepository> favouriteRepository)
    : changeLeagueRepository_(std::move(changeLeagueRepository)),
      changeCompetitionRepository_(std::move(changeCompetitionRepository)),
      favouriteRepository_(std::move(favouriteRepository)) {}

// Ignores what the sheet has selected. With league 5 on show and a favourite stored under league
// 8, it is league 8 that is switched to.
void MatchDetailSelectionChangeFavouriteMatchUseCase::execute(
    const MatchDetailMatchIdentifier& matchIdentifier, const rx::PublishRelay<MatchDetailSharedActions>& sharedActionsRelay) {
    // A missing repository ends the same way as a favourite no longer stored: logged, with the
    // scene left alone.
    auto favourite = favouriteRepository_
                         ? favouriteRepository_->favourite(matchIdentifier.matchPK, matchIdentifier.battleRoyaleTeamId)
                         : std::nullopt;
    if (!favourite) {
        changeMatchLog("**** Favourite match not found", logTag);
        return;
    }
    changeMatchSwitch(changeLeagueRepository_, changeCompetitionRepository_, favourite->leagueId, favourite->competitionId,
                      matchIdentifier, sharedActionsRelay, logTag);
}

// Does not refresh the sheet itself; the view model rebuilds when the repository signals a change.
void MatchDetailSelectionAddFavouriteUseCase::execute(const MatchDetailSelectionMatchModel& match) {
    if (favouritesRepository_) favouritesRepository_->add(match);
}

// Takes the identifier alone, so a favourite can be removed even when its match is not in the list
// on show.
void MatchDetailSelectionRemoveFavouriteUseCase::execute(const MatchDetailMatchIdentifier& matchIdentifier) {
    if (favouritesRepository_) favouritesRepository_->remove(matchIdentifier.matchPK, matchIdentifier.battleRoyaleTeamId);
}

} // namespace drovo
