/*
 * Wires one shared view model to a field and a list view model and records what comes out of them.
 * SetUp clears the saved preferences and seeds the scene, but builds no view model; open() does
 * that, so a test can still change stored data or set listSections first. After that, post() sends
 * actions into the shared relay, and the two drivers append each new section list to fieldBuilds
 * or listBuilds. loaded() waits on those lists, and compactRow() reads a flag out of one of them.
 * TearDown lets go of subscriptions first, then the tabs, then the shared view model they were
 * built on.
 */
#pragma once
// Fixture of the match-detail tab tests: the shared view model over a real
// database file and the loopback main host, both tabs' view models over it,
// every section list each tab built and every action on the scene's relay.
#include <gtest/gtest.h>

#include "Core/Manager/Session/UserDefaultRepository.hpp"
#include "Core/Manager/Timer/TimerDefaultRepository.hpp"
#include "Core/Persistence/Repositories/CompetitionRealmRepository.hpp"
#include "Core/Persistence/Repositories/LeagueRealmRepository.hpp"
#include "Core/Persistence/Repositories/PreferencesDefaultRepoitory.hpp"
#include "Core/Persistence/Repositories/TeamRealmRepository.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailSceneTestSupport.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailSharedActions.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailSharedViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/LiveRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailFormationRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailOptionsRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailTeamsRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldGetSectionsUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailNavigationBarCell.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailNavigationBarCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListGetSectionsUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetBenchSectionUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetFooterSectionUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetHeaderSectionUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetMatchStateUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetNavigationBarCellUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetOtherMatchInformationUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailObservePlayersDataUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailOpponentNotificationUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailSceneModelUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailSharedNavigationUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailSimulatorEntryUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailUpdateLivePlayersUseCase.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo::test {

class MatchDetailTabsTest : public MatchDetailSceneTest {
protected:
    void SetUp() override {
        MatchDetailSceneTest::SetUp();
        // The standard defaults are shared by the whole process, so a compact-mode or last-seen
        // flag saved by an earlier test could change the first build of the next one.
        for (const char* key :
             {PreferencesDefaultRepoitory::matchFieldCompressedKey, PreferencesDefaultRepoitory::matchListCompressedKey,
              PreferencesDefaultRepoitory::matchFieldLastSeenKey, PreferencesDefaultRepoitory::probablePromoPopupKey})
            fnd::UserDefaults::standard().removeObject(key);
        storeScene();
        serveLineups();
    }
    void TearDown() override {
        // Replacing the bag ends its subscriptions. Their callbacks capture this and write into
        // the vectors, so they stop before the view models are released.
        bag = rx::DisposeBag();
        field.reset();
        list.reset();
        shared.reset();
        // Work the view models had already queued runs here, while the base fixture is still up.
        dispatch::TestMode::runUntilIdle();
        MatchDetailSceneTest::TearDown();
    }

    // Builds the graph for match m1 without a battle royale team id; live is passed on to the
    // shared view model and used nowhere else here. Meant for one call per test: a second call
    // would add subscriptions to the same bag and leave the first graph's builds in the vectors.
    void open(bool live = false) {
        // teams and liveStore are created once and handed to several use cases. The one that
        // updates live players and the one that observes them have to share the same instances, or
        // a change written to one store would be looked for in another.
        auto teams = std::make_shared<MatchDetailTeamsDefaultRepository>();
        auto liveStore = std::make_shared<LiveNetworkRepository>();
        auto leagues = std::make_shared<LeagueRealmRepository>();
        auto competitions = std::make_shared<CompetitionRealmRepository>();
        auto preferences = std::make_shared<PreferencesDefaultRepoitory>();
        // Use cases passed as nullptr are absent from this graph, so a test that depends on one
        // has to supply it here.
        auto cases = std::make_shared<MatchDetailSharedViewModelUseCases>(
            std::make_shared<MatchDetailObserveStaticModelUseCase>(std::make_shared<MatchRealmRepository>(), competitions,
                                                                   leagues),
            std::make_shared<MatchDetailUpdateStaticModelUseCase>(std::make_shared<MatchDetailFormationNetworkRepository>()),
            std::make_shared<MatchDetailObservePlayersDataUseCase>(teams, liveStore, nullptr),
            std::make_shared<MatchDetailUpdateLivePlayersUseCase>(
                liveStore, std::make_shared<MatchDetailOptionsRealmRepository>(), leagues, teams),
            std::make_shared<MatchDetailSharedNavigationUseCase>(strongRouter()),
            std::make_shared<MatchDetailGetSimulatorActionUseCase>(liveStore), nullptr, nullptr,
            std::make_shared<MatchDetailObserveLiveButtonHiddenUseCase>(nullptr), std::make_shared<MatchDetailGoToLiveUseCase>(),
            nullptr, nullptr,
            std::make_shared<MatchDetailShowProbablePromoPopupUseCase>(preferences, std::make_shared<UserDefaultRepository>(),
                                                                       strongRouter()));
        shared = MatchDetailSharedViewModel::make({"m1", std::nullopt}, live, cases);
        // One builders object serves both tabs through common, so the bar, header, bench and
        // footer come from the same use cases in each.
        auto builders = std::make_shared<MatchDetailSectionsBuilders>();
        builders->navigationBarUseCase = std::make_shared<MatchDetailGetNavigationBarCellUseCase>(leagues, competitions);
        // The header as the container builds it: the teams' names and the result under the bar.
        builders->headerUseCase =
            std::make_shared<MatchDetailGetHeaderSectionUseCase>(std::make_shared<TeamRealmRepository>(), competitions, nullptr);
        builders->benchUseCase = std::make_shared<MatchDetailGetBenchSectionUseCase>();
        builders->footerUseCase = std::make_shared<MatchDetailGetFooterSectionUseCase>(competitions);
        MatchDetailTabUseCases common;
        common.matchStateUseCase = std::make_shared<MatchDetailGetMatchStateUseCase>(std::make_shared<TimerDefaultRepository>());
        common.builders = builders;
        common.getCompactModeUseCase = std::make_shared<MatchDetailGetCompactModeUseCase>(preferences);
        common.setCompactModeUseCase = std::make_shared<MatchDetailSetCompactModeUseCase>(preferences);
        common.setLastSeenUseCase = std::make_shared<MatchDetailSetLastSeenUseCase>(preferences);
        common.getOtherMatchInformationUseCase =
            std::make_shared<MatchDetailGetOtherMatchInformationUseCase>(leagues, std::make_shared<TimerDefaultRepository>());
        MatchDetailFieldUseCases fieldCases;
        // The cast selects the base part of fieldCases, so the assignment copies the common
        // members only and the field's own sectionsUseCase is set separately below. The list does
        // the same, which leaves both tabs reading and writing compact mode through one
        // preferences object.
        static_cast<MatchDetailTabUseCases&>(fieldCases) = common;
        fieldCases.sectionsUseCase = std::make_shared<MatchDetailFieldGetSectionsUseCases>(leagues);
        MatchDetailListUseCases listCases;
        static_cast<MatchDetailTabUseCases&>(listCases) = common;
        // Read once, here: setting listSections after open() has no effect on the list already
        // built. Left null, it means the real builder over the same leagues repository.
        listCases.sectionsUseCase = listSections ? listSections : std::make_shared<MatchDetailListGetSectionsUseCases>(leagues);
        field = std::make_shared<MatchDetailFieldViewModel>(shared, fieldCases);
        list = std::make_shared<MatchDetailListViewModel>(shared, listCases);
        // Each build is copied into the vector, so a test can compare an earlier list with the one
        // that replaced it.
        bag.insert(field->dataSource().drive([this](const MatchDetailTabViewModel::Sections& s) { fieldBuilds.push_back(s); }));
        bag.insert(list->dataSource().drive([this](const MatchDetailTabViewModel::Sections& s) { listBuilds.push_back(s); }));
        bag.insert(
            shared->actionsRelay().asObservable().subscribe([this](const MatchDetailSharedActions& a) { actions.push_back(a); }));
    }
    // Pumps until the newest build of both tabs has more than two sections. Two sections still
    // count as loading, three end the wait. Only back() is examined, so a tab that had a long list
    // and then shrank to two is not loaded.
    bool loaded() {
        return pumpUntil([&] {
            return !fieldBuilds.empty() && fieldBuilds.back().size() > 2 && !listBuilds.empty() && listBuilds.back().size() > 2;
        });
    }
    // The first item carrying a navigation bar model decides the answer. A list without a bar also
    // gives false, the same as a bar that is not compact, so wait for loaded() before relying on a
    // false.
    static bool compactRow(const MatchDetailTabViewModel::Sections& sections) {
        for (const auto& section : sections)
            for (const auto& item : section.items)
                if (auto bar = item.navigationBarModel) return bar->isCompact;
        return false;
    }
    // Settling before returning lets the rebuilds caused by the action reach the vectors. The
    // posted action itself is recorded in actions too, next to those the view models send.
    void post(const MatchDetailSharedActions& action) {
        shared->actionsRelay().accept(action);
        settle();
    }

    // The list's sections builder when a test brings its own.
    std::shared_ptr<const MatchDetailListGetSectionsUseCases> listSections;
    std::shared_ptr<MatchDetailSharedViewModel> shared;
    std::shared_ptr<MatchDetailFieldViewModel> field;
    std::shared_ptr<MatchDetailListViewModel> list;
    // Oldest first, one entry per emission; the vectors are not cleared between actions, so count
    // or index from a size taken beforehand.
    std::vector<MatchDetailTabViewModel::Sections> fieldBuilds, listBuilds;
    std::vector<MatchDetailSharedActions> actions;
    // Declared after the vectors, so it is destroyed before them and no callback can outlive what
    // it writes to.
    rx::DisposeBag bag;
};

} // namespace drovo::test
