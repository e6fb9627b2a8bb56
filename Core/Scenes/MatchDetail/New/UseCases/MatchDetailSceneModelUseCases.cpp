/*
 * Each class turns one stored or remote source into a result for the match-detail scene. A model
 * is first built from the database and then updated in place with the matchday's line-ups, so both
 * steps hand on a shared pointer, which is null when the first one finds no match. Seen-last tab
 * and compact mode go straight through the preferences, while navigation leaves through a relay or
 * the router. A missing timer or preferences repository is tolerated with a default answer.
 */
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailSceneModelUseCases.hpp"
#include "Core/Manager/ConfigurationValues.hpp"

#include "Core/Manager/Session/UserRepository.hpp"
#include "Core/Manager/Timer/TimerRepository.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Repositories/CompetitionRepository.hpp"
#include "Core/Persistence/Repositories/LeagueRepository.hpp"
#include "Core/Persistence/Repositories/PreferencesRepoitory.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailFormationRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchRepository.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailRecords.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

MatchDetailObserveStaticModelUseCase::MatchDetailObserveStaticModelUseCase(
    std::shared_ptr<const MatchRepository> matchRepository, std::shared_ptr<const CompetitionRepository> competitionRepository,
    std::shared_ptr<const LeagueRepository> leagueRepository)
    : matchRepository_(std::move(matchRepository)),
      competitionRepository_(std::move(competitionRepository)),
      leagueRepository_(std::move(leagueRepository)) {}

rx::Observable<std::shared_ptr<MatchDetailStaticModel>> MatchDetailObserveStaticModelUseCase::execute(
    const std::string& matchPK, std::optional<std::int64_t> battleRoyaleTeamId, bool isLive) const {
    // The lambda below copies these local pointers and the two arguments, so it does not depend on
    // this object still existing when somebody subscribes.
    auto competitions = competitionRepository_;
    auto leagues = leagueRepository_;
    // Deferred, so the database is read at subscription and not at the call; a second subscription
    // reads again and gets its own new model.
    return rx::Observable<std::shared_ptr<MatchDetailStaticModel>>::deferred([=] {
        using Out = rx::Observable<std::shared_ptr<MatchDetailStaticModel>>;
        auto realm = RealmManager::shared().realm();
        if (!realm || !competitions || !leagues) return Out::just(nullptr);
        auto stored = realm->object<RLM_Calendario_Incontri_Incontri>(odb::PropertyValue(matchPK));
        if (!stored) return Out::just(nullptr);
        // Read into a value at once, on this thread's handle (its calendar day is an inverse link).
        const Match match = Match::make(*stored);
        // The lookups form a chain: the match gives the competition id and the competition gives
        // the league, so a miss at one step ends with a null model.
        auto competition = competitions->competition(match.competitionId);
        if (!competition) return Out::just(nullptr);
        auto league = leagues->league(competition->id);
        if (!league) return Out::just(nullptr);
        return Out::just(std::make_shared<MatchDetailStaticModel>(
            MatchDetailStaticModel::make(match, *competition, *league, isLive, battleRoyaleTeamId)));
    });
}

// A null model or a missing repository completes without a value, so subscribers must not count on
// one arriving. Otherwise errors are replaced by a failed answer before the map, which lets a
// thrown error and an unsuccessful response take the same branch.
rx::Observable<std::shared_ptr<MatchDetailStaticModel>> MatchDetailUpdateStaticModelUseCase::execute(
    const std::shared_ptr<MatchDetailStaticModel>& staticModel) const {
    using Out = rx::Observable<std::shared_ptr<MatchDetailStaticModel>>;
    if (!staticModel || !formationRepository_) return Out::empty();
    // A failed request (an error, or an answer that is no success) leaves
    // the model failed: the screen tells it and offers to ask again.
    return formationRepository_->getFormations(staticModel->competitionId, staticModel->leagueDay, staticModel->isLive)
        .catchAndReturn(MatchDetailFormationNetworkRepository::failedAnswer())
        .map([staticModel](const ResponseWrapper<FormationResponse>& answer) {
            if (answer.success) staticModel->update(answer.data);
            else staticModel->dataState = MatchDetailDataState::failed;
            // The object that came in is changed and handed back, so everyone who shares the
            // pointer sees the new state, also outside this stream.
            return staticModel;
        });
}

void MatchDetailGoToLiveUseCase::execute(const std::shared_ptr<MatchDetailStaticModel>&,
                                         const rx::PublishRelay<MatchDetailSharedActions>& actionsRelay) const {
    actionsRelay.accept(MatchDetailSharedActions::of(MatchDetailSharedActions::Kind::goToLive));
}

bool MatchDetailObserveLiveButtonHiddenUseCase::isHidden(const MatchDetailStaticModel& staticModel) const {
    if (staticModel.isLive || !timerRepository_) return true;
    if (staticModel.match.championshipDay != timerRepository_->currentDay()) return true;
    // Without server dates the deadline counts as not passed and the button stays hidden. The
    // limit is inclusive: with a deployEndDate of 18:00 and a deviceDate of exactly 18:00 the
    // button shows.
    const auto dates = timerRepository_->serverDates();
    const bool deadlinePassed = dates && !(dates->deployEndDate > dates->deviceDate);
    return !deadlinePassed;
}

rx::Observable<bool> MatchDetailObserveLiveButtonHiddenUseCase::execute(const MatchDetailStaticModel& staticModel) const {
    // The flag is computed when this is called, not at subscription; a deadline that passes later
    // needs another call.
    return rx::Observable<bool>::just(isHidden(staticModel));
}

void MatchDetailSetLastSeenUseCase::execute(bool isField) const {
    if (preferencesRepository_) preferencesRepository_->setMatchFieldLastSeen(isField);
}

bool MatchDetailGetCompactModeUseCase::execute(bool isField) const {
    // Without preferences the answer is false, the same as a tab that is not compressed.
    return preferencesRepository_ && preferencesRepository_->isMatchDetailCompressed(isField);
}

void MatchDetailSetCompactModeUseCase::execute(bool isCompact, bool isField) const {
    if (preferencesRepository_) preferencesRepository_->setMatchDetailCompressed(isCompact, isField);
}

void MatchDetailShowProbablePromoPopupUseCase::execute() {
    // Without a picture named by the configuration there is nothing to promote.
    if (!ConfigurationValues::shared().isProbableLivePromoEnabled()) return;
    // Without preferences the promotion counts as not yet shown and is triggered. This method only
    // reads the flag and does not set it.
    if (preferencesRepository_ && preferencesRepository_->isProbablePromoPopupShown()) return;
    router_.trigger(MatchDetailRoute::of(MatchDetailRoute::Kind::probablePromo));
}

} // namespace drovo
