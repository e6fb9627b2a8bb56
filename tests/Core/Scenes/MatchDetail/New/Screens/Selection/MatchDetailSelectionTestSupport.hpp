/*
 * Wires the selection sheet's view model to database-backed repositories and keeps everything it
 * emits, so a test stores its data, calls open() and reads the newest sections. The parts built
 * here share one users object, one favourites store and one relay of shared actions, which lets a
 * test reach the same objects as the view model. A replacement such as changeLeagues has to be set
 * before open(), because makeUseCases() reads it at that moment. Actions on the relay are kept
 * only once recordShared() has subscribed. TearDown drops the subscriptions and the view model
 * before the base fixture goes down.
 */
#pragma once
// Fixture of the match-selection tests: the scene fixture (real database file,
// loopback host, virtual time, competition 7 of league 12 on Serie A day 20)
// with a user repository whose user a test chooses, the favourites store over
// it, the sheet's use cases over the real stores and a recording router, and
// builders of scene models and league profiles.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Manager/Session/UserRepository.hpp"
#include "Core/Manager/Timer/TimerDefaultRepository.hpp"
#include "Core/Persistence/Objects/MatchDetailFavouriteObject.hpp"
#include "Core/Persistence/Repositories/CompetitionRealmRepository.hpp"
#include "Core/Persistence/Repositories/LeagueRealmRepository.hpp"
#include "Core/Persistence/Repositories/ProfileLeagueRealmRepository.hpp"
#include "Core/Persistence/Repositories/TeamRealmRepository.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailSceneTestSupport.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionModels.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/UseCases/MatchDetailSelectionChangeMatchUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/UseCases/MatchDetailSelectionFavouritesRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/UseCases/MatchDetailSelectionSectionsUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/UseCases/MatchDetailSelectionStateUseCases.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo::test {

// Answers with whatever id holds at the time of the call, so a test can change the user midway
// through users->id without rebuilding the use cases.
class SelectionTestUsers : public UserRepository {
public:
    std::int64_t userIdentifier() const override { return id; }
    std::int64_t id = 3;
};

// Refreshes nothing and answers at once.
class SelectionTestRefresh : public MatchDetailSelectionLeagueRefreshRepository {
public:
    // Notes the league before completing, so a completion that looks at refreshed already finds
    // its entry. The completion runs inside this call; an empty one is skipped, since calling an
    // empty std::function throws.
    void refresh(const RLM_Drovo& league, std::function<void()> completion) override {
        refreshed.push_back(league.id());
        if (completion) completion();
    }
    // League ids in the order of the calls, repeats kept, so the size is the number of refreshes
    // asked for.
    std::vector<std::int64_t> refreshed;
};

class MatchDetailSelectionTest : public MatchDetailSceneTest {
protected:
    void SetUp() override {
        // The base goes first, so the favourites repository is created only once the environment
        // of the scene fixture stands.
        MatchDetailSceneTest::SetUp();
        favourites = std::make_shared<MatchDetailSelectionFavouritesRealmRepository>(users);
    }
    void TearDown() override {
        // The subscriptions in the bag call back into this fixture, so they go first, then the
        // view model they watch, and only then the base.
        bag = rx::DisposeBag();
        viewModel.reset();
        MatchDetailSceneTest::TearDown();
    }

    // Puts the competition into both the match and the scene model, so the two agree:
    // sceneModel("m1", 9) reads 9 in either place. The Serie A day is 20 and the league day 12, so
    // code that mixes the two up gives a visibly different day.
    static std::shared_ptr<MatchDetailStaticModel> sceneModel(const std::string& matchPK, std::int64_t competition = 7,
                                                              bool live = false, MatchDetailBattleRoyalState state = {}) {
        auto model = std::make_shared<MatchDetailStaticModel>();
        model->match.primaryIdentifier = matchPK;
        model->match.championshipDay = 20;
        model->match.competitionId = competition;
        model->competitionId = competition;
        model->leagueId = 12;
        model->leagueDay = 12;
        model->isLive = live;
        model->battleRoyaleState = state;
        return model;
    }

    // The stored profile of a league (replacing one stored before).
    static void storeLeague(std::int64_t id, const std::string& name, const std::string& logo = "") {
        auto realm = RealmManager::shared().realm();
        auto stored = realm->object<RLM_Lega>(odb::PropertyValue(id));
        // A row already there is edited in place inside a write, so only the name and the logo
        // change and its other fields stay. The logo is written each time, so a call that leaves
        // it out puts the default there.
        if (stored) {
            RealmManager::updateFields(*realm, [&] {
                stored->nome = name;
                stored->logo = logo;
            });
            return;
        }
        auto league = std::make_shared<RLM_Lega>();
        league->id = id;
        league->nome = name;
        league->logo = logo;
        RealmManager::shared().saveObject(league);
    }

    // Gives a new set of use cases per call, but over the fixture's own users and favourites, so
    // what one use case adds to the favourites is there for the others.
    std::shared_ptr<MatchDetailSelectionUseCases> makeUseCases() {
        auto cases = std::make_shared<MatchDetailSelectionUseCases>();
        auto competitions = std::make_shared<CompetitionRealmRepository>();
        auto timer = std::make_shared<TimerDefaultRepository>();
        // Both menu use cases get the same recording router, cast up to its Router base because
        // the weak wrapper is built from that type.
        auto weakRouter = ui::WeakRouter<MatchDetailRoute>(std::static_pointer_cast<ui::Router<MatchDetailRoute>>(router));
        cases->stateUseCase = std::make_shared<MatchDetailSelectionGetStateUseCase>(std::make_shared<LeagueRealmRepository>(),
                                                                                    competitions, users, timer, favourites);
        cases->matchesUseCase = std::make_shared<MatchDetailSelectionGetCompetitionMatchesUseCase>(
            std::make_shared<MatchRealmRepository>(), std::make_shared<TeamRealmRepository>(), favourites, users);
        cases->sectionsUseCase = std::make_shared<MatchDetailSelectionGetSectionsUseCase>();
        cases->leaguesMenuUseCase = std::make_shared<MatchDetailSelectionShowLeaguesMenuUseCase>(
            std::make_shared<ProfileLeagueRealmRepository>(), weakRouter);
        // Takes the refresh stub, so a refresh it asks for ends at once and leaves the league's id
        // in refreshed.
        cases->selectLeagueUseCase = std::make_shared<MatchDetailSelectionSelectLeagueUseCase>(competitions, refresh);
        cases->competitionsMenuCase =
            std::make_shared<MatchDetailSelectionShowCompetitionsMenuUseCase>(competitions, timer, weakRouter);
        // The league step set by a test wins, otherwise the default one is made. Both change-match
        // use cases below share the choice, so one replacement covers plain and favourite matches
        // alike.
        std::shared_ptr<MatchDetailSelectionChangeLeagueRepository> leagues = changeLeagues;
        if (!leagues) leagues = std::make_shared<MatchDetailSelectionChangeLeagueDefaultRepository>();
        auto competition = std::make_shared<MatchDetailSelectionChangeCompetitionDefaultRepository>();
        cases->changeMatchUseCase = std::make_shared<MatchDetailSelectionChangeMatchUseCase>(leagues, competition);
        cases->changeFavouriteMatchUseCase =
            std::make_shared<MatchDetailSelectionChangeFavouriteMatchUseCase>(leagues, competition, favourites);
        cases->addFavouriteUseCase = std::make_shared<MatchDetailSelectionAddFavouriteUseCase>(favourites);
        cases->removeFavouriteUseCase = std::make_shared<MatchDetailSelectionRemoveFavouriteUseCase>(favourites);
        cases->favouritesRepository = favourites;
        return cases;
    }

    // A sheet's view model for the scene model, with the states it built.
    void open(const std::shared_ptr<MatchDetailStaticModel>& model) {
        viewModel = std::make_shared<MatchDetailSelectionViewModel>(model, sharedActions, makeUseCases());
        // Clears what an earlier open() gathered, before the new subscription can add its first
        // state.
        sections.clear();
        bag.insert(viewModel->dataSource().drive(
            [this](const std::vector<MatchDetailSelectionSection>& value) { sections.push_back(value); }));
        // Runs the queued work to its end, so sections holds the states built so far when open()
        // returns.
        dispatch::TestMode::runUntilIdle();
    }

    // Needs at least one recorded state, as back() on an empty vector is undefined, so open() has
    // to come first.
    const std::vector<MatchDetailSelectionSection>& latestSections() const { return sections.back(); }

    // The match rows' left-hand names of a section kind.
    std::vector<std::string> rowNames(MatchDetailSelectionSectionType::Kind kind) const {
        // Sections of the same kind are joined in sheet order and items without a match add
        // nothing, so an empty result means no match row of that kind.
        std::vector<std::string> out;
        for (const auto& section : latestSections())
            if (section.model.kind == kind)
                for (const auto& item : section.items)
                    if (item.match) out.push_back(item.match->homeTeamName);
        return out;
    }

    // The deadline with closing passed (or not) for the stored timer on the virtual clock.
    static void setDeadline(double secondsFromNow, const std::string& matchdayEnd = "") {
        // Puts the timer row in place, which the lookup below then finds and edits.
        storeTimer(20, 19);
        auto realm = RealmManager::shared().realm();
        RealmManager::updateFields(*realm, [&] {
            auto timer = RLM_Timer::latest(realm);
            // Kept as an offset in milliseconds and not as a date: 90 seconds become 90000, and -1
            // becomes -1000, a deadline already passed.
            timer->termine_inserimento = static_cast<std::int64_t>(secondsFromNow * 1000);
            timer->data_fine_turno = matchdayEnd;
        });
        // Fixes the server's time, so a test can place matchdayEnd before or after a known moment.
        setServerNow("2024-03-09T12:00:00");
    }

    std::vector<MatchDetailSharedActions> sentSharedActions() { return recordedShared; }
    // Call it once, before the step whose actions matter: a publish relay replays nothing to a
    // late subscriber, and a second call would record each action twice.
    void recordShared() {
        bag.insert(sharedActions.asObservable().subscribe(
            [this](const MatchDetailSharedActions& action) { recordedShared.push_back(action); }));
    }

    std::shared_ptr<SelectionTestUsers> users = std::make_shared<SelectionTestUsers>();
    std::shared_ptr<SelectionTestRefresh> refresh = std::make_shared<SelectionTestRefresh>();
    // The league step when a test replaces the real one.
    std::shared_ptr<MatchDetailSelectionChangeLeagueRepository> changeLeagues;
    std::shared_ptr<MatchDetailSelectionFavouritesRealmRepository> favourites;
    rx::PublishRelay<MatchDetailSharedActions> sharedActions;
    std::shared_ptr<MatchDetailSelectionViewModel> viewModel;
    // Each entry is one whole emission of the data source, oldest first, so a test can also check
    // the states passed through on the way.
    std::vector<std::vector<MatchDetailSelectionSection>> sections;
    std::vector<MatchDetailSharedActions> recordedShared;
    rx::DisposeBag bag;
};

} // namespace drovo::test
