// One poll's rebuild of both match-detail tabs: the pitch's and the list's
// sections for two teams of fourteen (with the navigation bar, bench and
// footer builders), each laid out by its tab's layout at width 390, next to
// the decode of a full live file (10 matches, 600 players with events) in the
// same run. Target: the rebuild at most half the decode.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Model/League/League.hpp"
#include "Core/Persistence/Repositories/LeagueRepository.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailSharedActions.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldGetSectionsUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldLayoutProvider.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListGetSectionsUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListLayoutProvider.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailSceneResources.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetBenchSectionUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetFooterSectionUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetMatchStateUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetNavigationBarCellUseCase.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Core/Scenes/Shared/Live/LiveService.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "support/LiveFileJson.hpp"

namespace {

using namespace drovo;

// Answers a default League for any id, so the section builders get a league without a store or a
// login behind them.
class TabsBenchLeagues : public LeagueRepository {
public:
    std::optional<League> currentLeague() const override { return League{}; }
    std::optional<League> league(std::int64_t) const override { return League{}; }
    std::optional<League> storedLeague(std::int64_t) const override { return League{}; }
};

// A tab's shown sections, as its screen answers its layout.
class TabsBenchSections : public MatchDetailFieldLayoutProviderDelegate,
                          public MatchDetailListLayoutProviderDelegate,
                          public ui::CollectionViewDataSource {
public:
    // Replaced whole by each poll. The layout's questions and the collection view's counts are all
    // answered from this one list, so they can't disagree about how many sections there are.
    std::vector<MatchDetailSharedSection> sections;
    MatchDetailSharedSectionType sectionType(int section) const override {
        // The checked access throws for a section outside the list; a negative number turns into a
        // huge index and throws as well.
        return sections.at(static_cast<std::size_t>(section)).model;
    }
    // This and the next two answers are fixed to true, so the layout is asked to work with the
    // header background, the bench legend and the sponsor all shown.
    bool showsHeaderBackground() const override { return true; }
    bool showsBenchLegend() const override { return true; }
    bool showsStartersSponsor() const override { return true; }
    int numberOfSections(ui::CollectionView&) override { return static_cast<int>(sections.size()); }
    int numberOfItems(ui::CollectionView&, int section) override {
        return static_cast<int>(sections.at(static_cast<std::size_t>(section)).items.size());
    }
    // No cell is ever supplied, so the measured work is building the sections and laying them out,
    // without making or filling cells.
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView&, ui::IndexPath) override { return nullptr; }
};

std::string tabsBenchLiveFile() {
    std::string matches, players;
    for (int m = 0; m < 10; ++m) {
        test::LiveMatchJson match;
        // Match 0 pairs clubs 1 and 2 and match 9 pairs 19 and 20, so the clubs 1 to 20 that the
        // players below use each have exactly one match.
        match.home = 2 * m + 1;
        match.away = 2 * m + 2;
        match.status = static_cast<int>(LiveSerieAStatus::endedGame);
        if (m) matches += ",";
        matches += match.json();
    }
    for (int p = 0; p < 600; ++p) {
        // Clubs repeat every twenty players: 1000 and 1020 both belong to club 1, which gives 30
        // players to a club.
        auto json = test::livePlayerJson(1000 + p, p % 20 + 1, ",\"r\":\"C\"");
        // The lengths 8 and 7 are those of the quoted empty arrays being replaced. This relies on
        // the helper writing them exactly so; if the text were absent, find would return npos and
        // replace would throw. Both lists get three entries, one minute for each event.
        json.replace(json.find("\"min\":[]"), 8, "\"min\":[12,30,75]");
        json.replace(json.find("\"bm\":[]"), 7, "\"bm\":[1,22,1]");
        if (p) players += ",";
        players += json;
    }
    return test::liveFileJson(players, matches);
}

// Builds ids upward from the given first one: 1000 gives 1000 to 1013, and 1100 gives 1100 to
// 1113, so the two teams share no player.
MatchDetailTeamState tabsBenchTeam(std::int64_t first, const std::string& formation) {
    using R = PlayerRole;
    // The order carries meaning: the first eleven are the starters and the last three (D, C, A)
    // the reserves. Adding or removing an entry before the twelfth shifts that border and breaks
    // the counts poll checks.
    const std::vector<R> roles{R::P, R::D, R::D, R::D, R::C, R::C, R::C, R::C, R::A, R::A, R::A, R::D, R::C, R::A};
    MatchDetailTeamState out;
    out.state = MatchDetailTeamState::State::available;
    out.formation = formation;
    for (std::size_t i = 0; i < roles.size(); ++i) {
        MatchDetailPlayerData p;
        p.id = first + static_cast<std::int64_t>(i);
        p.name = "Giocatore " + std::to_string(p.id);
        p.roles = {roles[i]};
        // Indices 11, 12 and 13 are the bench, leaving eleven starters per team.
        p.isBenchPlayer = i >= 11;
        p.grade = 6;
        p.fantaGrade = 7;
        // Every player has played and has both grades and two events, so no player takes a shorter
        // path than another through the builders.
        p.state = MatchDetailPlayerState::of(MatchDetailPlayerState::Kind::hasPlayed);
        p.events = {LiveSerieAPlayerEventType::goalScored, LiveSerieAPlayerEventType::yellowCard};
        p.lastUpdated = 1;
        out.players.push_back(std::move(p));
    }
    return out;
}

// Holds both tabs with their providers, sections and collection views, so that a poll only
// replaces the sections and lays them out again, as on a screen that stays open.
struct TabsBenchScene {
    TabsBenchScene() {
        // The colours and pictures the cell models name, as the application registers them.
        registerUIKitResources();
        registerMatchDetailSceneResources();
        model.teamIdentifiers = {1, 2};
        model.competitionId = 7;
        model.match.leagueDay = 1;
        model.dataState = MatchDetailDataState::loaded;
        builders.navigationBarUseCase = std::make_shared<MatchDetailGetNavigationBarCellUseCase>(nullptr, nullptr);
        builders.benchUseCase = std::make_shared<MatchDetailGetBenchSectionUseCase>();
        builders.footerUseCase = std::make_shared<MatchDetailGetFooterSectionUseCase>();
        // The delegates are set before layout is called on the providers below, so a layout has
        // someone to ask from the start.
        fieldProvider->delegate = fieldSections;
        listProvider->delegate = listSections;
        // The collection views are made here and not beside their declarations because each needs
        // its provider's layout, which should come after the delegate is set.
        fieldCollection = std::make_shared<ui::CollectionView>(ui::Rect{0, 0, 390, 844}, fieldProvider->layout());
        fieldCollection->setDataSource(fieldSections);
        listCollection = std::make_shared<ui::CollectionView>(ui::Rect{0, 0, 390, 844}, listProvider->layout());
        listCollection->setDataSource(listSections);
    }
    // Both tabs rebuilt and laid out; false when a tab lost its starters.
    bool poll() {
        // The new sections must be in place before the reload, since the data source counts from
        // this list. Reloading first would lay out the previous poll's sections.
        fieldSections->sections = field.sections(model, MatchDetailMatchState::live, home, away, false, relay, builders);
        listSections->sections = list.sections(model, MatchDetailMatchState::live, home, away, false, relay, builders);
        fieldCollection->reloadData();
        // Asking for the layout explicitly keeps its cost inside the poll, and the content size
        // tested below is read after it.
        fieldCollection->layoutIfNeeded();
        listCollection->reloadData();
        listCollection->layoutIfNeeded();
        // The size tests come first because section 1 is then indexed without a check. The pitch
        // has an item per starter, 2 × 11 = 22, while the list has 11, one row for a pair of
        // starters.
        return fieldSections->sections.size() > 2 && fieldSections->sections[1].items.size() == 22 &&
               listSections->sections.size() > 2 && listSections->sections[1].items.size() == 11 &&
               fieldCollection->contentSize().height > 1014;
    }

    // Must stay above the two section builders: members are initialised in declaration order and
    // both take this pointer.
    std::shared_ptr<TabsBenchLeagues> leagues = std::make_shared<TabsBenchLeagues>();
    MatchDetailFieldGetSectionsUseCases field{leagues};
    MatchDetailListGetSectionsUseCases list{leagues};
    MatchDetailSectionsBuilders builders;
    MatchDetailStaticModel model;
    rx::PublishRelay<MatchDetailSharedActions> relay;
    // Both teams are constant, so each poll rebuilds from equal input and the iterations are
    // comparable.
    const MatchDetailTeamState home = tabsBenchTeam(1000, "442");
    const MatchDetailTeamState away = tabsBenchTeam(1100, "343");
    std::shared_ptr<MatchDetailFieldLayoutProvider> fieldProvider = std::make_shared<MatchDetailFieldLayoutProvider>();
    std::shared_ptr<MatchDetailListLayoutProvider> listProvider = std::make_shared<MatchDetailListLayoutProvider>();
    // Each tab has its own sections object, because the two builders return different lists and a
    // shared one would be overwritten by the second.
    std::shared_ptr<TabsBenchSections> fieldSections = std::make_shared<TabsBenchSections>();
    std::shared_ptr<TabsBenchSections> listSections = std::make_shared<TabsBenchSections>();
    // Empty until the constructor body fills them. Being declared last they are destroyed first,
    // while the providers and sections they work with still exist.
    std::shared_ptr<ui::CollectionView> fieldCollection, listCollection;
};

void BM_MatchDetailTabsLiveDecode(benchmark::State& state) {
    // Built once before the loop, so only the decoding is timed and not the assembling of the
    // text.
    const std::string text = tabsBenchLiveFile();
    const LiveService service;
    auto check = service.decodeResponse(text);
    // Success, then the presence of data, then the count: each test makes the next one valid. The
    // 600 must match the loop that writes the players.
    if (!check.isSuccess() || !check.value().data || check.value().data->players.size() != 600) {
        state.SkipWithError("the live file does not decode");
        return;
    }
    for (auto _ : state) {
        auto decoded = service.decodeResponse(text);
        benchmark::DoNotOptimize(decoded);
    }
}
BENCHMARK(BM_MatchDetailTabsLiveDecode)->Unit(benchmark::kMicrosecond);

void BM_MatchDetailTabsRebuild(benchmark::State& state) {
    // A new scene for each call of the function. Registering the resources and the first poll,
    // which starts from empty views, both happen before timing.
    TabsBenchScene scene;
    if (!scene.poll()) {
        state.SkipWithError("the tabs did not build their starters");
        return;
    }
    // Consuming the result keeps the poll from being optimised away; its few comparisons are timed
    // too, but are small next to two rebuilds.
    for (auto _ : state) benchmark::DoNotOptimize(scene.poll());
}
BENCHMARK(BM_MatchDetailTabsRebuild)->Unit(benchmark::kMicrosecond);

} // namespace
