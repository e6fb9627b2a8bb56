// The include layers inside Core, read from the sources themselves. Every
// folder lies in one layer, bottom to top: Model, Helper, Persistence,
// Network, Manager, View, ViewControllers, Scenes/Shared, the features
// (Scenes/<Feature>, peers of one layer), then Shell and AppDelegate (the
// composition at the top). A file includes only its own layer and those below
// it; from outside a feature, only the feature's entry header
// (Scenes/<Feature>/<Feature>.hpp) is included. The logging facade and the
// configuration values (with their key type) may be included from every
// layer, so their headers include nothing above Helper.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/FixturesDir.hpp"

namespace {

// Bottom to top; a folder's layer is the longest prefix it starts with.
const std::vector<std::vector<std::string>> coreLayerOrder = {
    {"Model"},
    {"Helper"},
    {"Persistence"},
    {"Network"},
    {"Manager"},
    {"View"},
    {"ViewControllers"},
    {"Scenes/Shared"},
    {"Scenes"}, // each feature's folder
    {"Shell"},
    {"AppDelegate", ""}, // the library's own entry, Core/Drovo.hpp, sits with the delegate
};
const int coreFeatureLayer = 8;

const std::set<std::string> coreSharedManagers = {
    "Core/Manager/Logger.hpp",
    "Core/Manager/ConfigurationValues.hpp",
    "Core/Manager/ConfigurationKey.hpp",
};

// Includes still to fold, grouped by what they need: work left, not
// exceptions. An entry that no longer occurs must go too.
const std::set<std::pair<std::string, std::string>> coreIncludesToFold = {
    // The toast seam for the lower layers is still to come.
    {"Core/Helper/Rx/CatchShowingToast.cpp", "Core/View/Components/LegacyToastView.hpp"},
    {"Core/Manager/DynamicLinkManager.cpp", "Core/View/Components/LegacyToastView.hpp"},
    {"Core/Manager/DynamicLinkManager.cpp", "Core/View/Components/ToastView.hpp"},
    {"Core/View/Components/ToastView.cpp", "Core/ViewControllers/BottomSheet/BottomSheetController.hpp"},
    // The session's user token in the request headers; the timer reply setting the server clock.
    {"Core/Network/DrovoService.cpp", "Core/Manager/UserSessionManager.hpp"},
    {"Core/Network/Services/TimerService.cpp", "Core/Manager/TimerManager.hpp"},
    // Leaf helpers reaching the kit's views.
    {"Core/Helper/Rx/BindLoading.cpp", "Core/View/Components/ActivityIndicatorView.hpp"},
    {"Core/Manager/TimerDate.cpp", "Core/View/Components/AssetColor.hpp"},
    // The two filter views, still to fold into one.
    {"Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterAction.hpp", "Core/Scenes/Players/Filter/PlayersListFilterModel.hpp"},
    {"Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterView.cpp", "Core/Scenes/Players/Filter/PlayersListFilterView.hpp"},
    {"Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterViewModel.hpp", "Core/Scenes/Players/Filter/PlayersListFilterRecords.hpp"},
    {"Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterViewModel.hpp", "Core/Scenes/Players/Filter/PlayersListFilterViewModel.hpp"},
    {"Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterViews.hpp", "Core/Scenes/Players/Filter/PlayersListFilterRecords.hpp"},
    {"Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterViews.hpp", "Core/Scenes/Players/Filter/PlayersListFilterViewModel.hpp"},
    {"Core/Scenes/Players/Filter/PlayersListFilterView.cpp", "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterViews.hpp"},
    // The inbox opening market movements: still to go through the markets' entry header.
    {"Core/Scenes/Communications/AnnouncementsCenterTapOnMessageUseCase.cpp", "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"},
    {"Core/Scenes/Communications/AnnouncementsCenterTapOnMessageUseCase.cpp", "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesItemService.hpp"},
    {"Core/Scenes/Communications/AnnouncementsCenterTapOnMessageUseCase.cpp", "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesModule.hpp"},
    {"Core/Scenes/Communications/AnnouncementsCenterTapOnMessageUseCase.cpp", "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesRosterService.hpp"},
    {"Core/Scenes/Communications/AnnouncementsCenterTapOnMessageUseCase.cpp", "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"},
    {"Core/Scenes/Communications/AnnouncementsCenterTapOnMessageUseCase.cpp", "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"},
    {"Core/Scenes/Communications/AnnouncementsCenterTapOnMessageUseCase.cpp", "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetail.hpp"},
    {"Core/Scenes/Communications/AnnouncementsCenterTapOnMessageUseCase.cpp", "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetailController.hpp"},
    {"Core/Scenes/Communications/AnnouncementsCenterTapOnMessageUseCase.cpp", "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetailDTO.hpp"},
    {"Core/Scenes/Communications/AnnouncementsCenterTapOnMessageUseCase.cpp", "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionAuctionDetail.hpp"},
    {"Core/Scenes/Communications/AnnouncementsCenterTapOnMessageUseCase.cpp", "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"},
    {"Core/Scenes/Communications/AnnouncementsCenterTapOnMessageUseCase.cpp", "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionServices.hpp"},
    {"Core/Scenes/Communications/AnnouncementsCenterTapOnMessageUseCase.cpp", "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItemService.hpp"},
    {"Core/Scenes/Communications/AnnouncementsCenterTapOnMessageUseCase.cpp", "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesModule.hpp"},
    {"Core/Scenes/Communications/AnnouncementsCenterTapOnMessageUseCase.cpp", "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRosterService.hpp"},
    {"Core/Scenes/Communications/AnnouncementsCenterTapOnMessageUseCase.cpp", "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesServices.hpp"},
    {"Core/Scenes/Communications/AnnouncementsCenterTapOnMessageUseCase.cpp", "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesUseCases.hpp"},
    {"Core/Scenes/Communications/AnnouncementsCenterTapOnMessageUseCase.hpp", "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailUseCases.hpp"},
    {"Core/Scenes/Communications/AnnouncementsCenterViewModel.cpp", "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"},
    {"Core/Scenes/Communications/AnnouncementsCenterViewModel.cpp", "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesModule.hpp"},
    {"Core/Scenes/Communications/AnnouncementsCenterViewModel.cpp", "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesModule.hpp"},
    // Other features' screens and types, still to reach through their entry headers or Scenes/Shared.
    {"Core/Scenes/Calendar/Model/CalendarRows.cpp", "Core/Scenes/Dashboard/DashboardTeamCellViewModel.hpp"},
    {"Core/Scenes/Dashboard/DashboardTeamCellViewModel.cpp", "Core/Scenes/Calendar/Model/CalendarTeamCellViewModel.hpp"},
    {"Core/Scenes/League/JoinLeagueCoordinator.cpp", "Core/Scenes/CreateLeague/CreateLeagueCoordinator.hpp"},
    {"Core/Scenes/League/JoinLeagueCoordinator.cpp", "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseCoordinator.hpp"},
    {"Core/Scenes/League/JoinLeagueCoordinator.cpp", "Core/Scenes/OnBoarding/ConfirmationMailController.hpp"},
    {"Core/Scenes/League/LeagueProfileViewModel.cpp", "Core/Scenes/Teams/Logo/LogoEditorController.hpp"},
    {"Core/Scenes/League/LeagueProfileViewModel.cpp", "Core/Scenes/Teams/Logo/LogoEditorViewModel.hpp"},
    {"Core/Scenes/League/ParticipantsController.cpp", "Core/Scenes/CreateLeague/CreateLeagueCoordinator.hpp"},
    {"Core/Scenes/LiveSerieA/LiveSerieAViewModel.cpp", "Core/Scenes/MatchDetail/New/DataSources/LiveDataSource.hpp"},
    {"Core/Scenes/MatchDetail/New/MatchDetailCoordinator.cpp", "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorCoordinator.hpp"},
    {"Core/Scenes/MatchDetail/New/MatchDetailCoordinator.cpp", "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorDIContainer.hpp"},
    {"Core/Scenes/MatchDetail/New/MatchDetailDIContainer.cpp", "Core/Scenes/LiveSerieA/LiveSerieAController.hpp"},
    {"Core/Scenes/MatchDetail/New/MatchDetailDIContainer.cpp", "Core/Scenes/LiveSerieA/LiveSerieAViewModel.hpp"},
    {"Core/Scenes/MatchDetail/New/MatchDetailDIContainer.cpp", "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorDIContainer.hpp"},
    {"Core/Scenes/MatchDetail/New/MatchDetailDIContainer.cpp", "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorEditRepository.hpp"},
    {"Core/Scenes/MatchDetail/New/MatchDetailDIContainer.cpp", "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorRepository.hpp"},
    {"Core/Scenes/MatchDetail/New/UseCases/MatchDetailSimulatorEntryUseCases.cpp", "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorEditRepository.hpp"},
    {"Core/Scenes/MatchDetail/New/UseCases/MatchDetailSimulatorEntryUseCases.cpp", "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorRepository.hpp"},
    {"Core/Scenes/OnBoarding/OnBoardingCoordinator.cpp", "Core/Scenes/League/JoinLeagueCoordinator.hpp"},
    {"Core/Scenes/OnBoarding/OnBoardingRoute.hpp", "Core/Scenes/League/JoinLeagueRoute.hpp"},
    {"Core/Scenes/Players/List/PlayersListCell.cpp", "Core/Scenes/Markets/Play/MarketsPlayBadgeViews.hpp"},
    {"Core/Scenes/Players/List/PlayersListController.cpp", "Core/Scenes/Markets/Play/MarketsPlayBadgeViews.hpp"},
    {"Core/Scenes/Players/List/PlayersListController.cpp", "Core/Scenes/Markets/Play/MarketsPlayEmptyViewModel.hpp"},
    {"Core/Scenes/Players/List/PlayersListUseCases.hpp", "Core/Scenes/Markets/Play/MarketsPlayEmptyViewModel.hpp"},
    {"Core/Scenes/Players/Rows/PlayersListCellViewModel.hpp", "Core/Scenes/Markets/Play/MarketsPlayPlayerViewModel.hpp"},
    {"Core/Scenes/Players/SingleList/PlayerListController.cpp", "Core/Scenes/Teams/Detail/Roster/TeamRosterCell.hpp"},
    {"Core/Scenes/ProbableLineups/ProbableLineupsModels.cpp", "Core/Scenes/Players/Detail/PlayerDetailChartStyle.hpp"},
    {"Core/Scenes/Ranking/RankingController.cpp", "Core/Scenes/Teams/Detail/TeamDetailController.hpp"},
    {"Core/Scenes/SetLineup/VelandraSimSelectionViewModel.cpp", "Core/Scenes/Simulator/Velandra/VelandraSimResultController.hpp"},
    {"Core/Scenes/SetLineup/VelandraSimSelectionViewModel.cpp", "Core/Scenes/Simulator/Velandra/VelandraSimResultViewModel.hpp"},
    {"Core/Scenes/SetLineup/VelandraSimSelectionViewModel.hpp", "Core/Scenes/Simulator/Velandra/VelandraSimSelectionController.hpp"},
    {"Core/Scenes/Simulator/Velandra/VelandraSimSelectionController.cpp", "Core/Scenes/SetLineup/VelandraSimSelectionViewModel.hpp"},
    {"Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorControllers.cpp", "Core/Scenes/MatchDetail/FinalResults/MatchDetailFinalResultsCells.hpp"},
    {"Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorLayoutProviders.hpp", "Core/Scenes/MatchDetail/Layout/CollectionLayoutProvider.hpp"},
    {"Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorUseCases.cpp", "Core/Scenes/MatchDetail/FinalResults/MatchDetailFinalResultsCellViewModels.hpp"},
    {"Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorViews.cpp", "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldPlayerCell.hpp"},
    {"Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorViews.cpp", "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListPlayerCells.hpp"},
    {"Core/Scenes/Teams/Detail/Calendar/TeamCalendarController.cpp", "Core/Scenes/Calendar/Cells/CalendarCells.hpp"},
    {"Core/Scenes/Teams/Detail/Calendar/TeamCalendarController.cpp", "Core/Scenes/Calendar/Cells/CalendarTableFilling.hpp"},
    {"Core/Scenes/Teams/Detail/Calendar/TeamCalendarController.cpp", "Core/Scenes/Calendar/Model/CalendarCellType.hpp"},
    {"Core/Scenes/Teams/Detail/Calendar/TeamCalendarController.cpp", "Core/Scenes/Calendar/Model/CalendarSectionViewModel.hpp"},
    {"Core/Scenes/Teams/Detail/Calendar/TeamCalendarViewModel.cpp", "Core/Scenes/Calendar/CalendarViewModel.hpp"},
    {"Core/Scenes/Teams/Detail/Calendar/TeamCalendarViewModel.cpp", "Core/Scenes/Calendar/Model/CalendarCellType.hpp"},
    {"Core/Scenes/Teams/Detail/Calendar/TeamCalendarViewModel.cpp", "Core/Scenes/Calendar/Model/CalendarSectionViewModel.hpp"},
    {"Core/Scenes/Teams/Detail/Calendar/TeamCalendarViewModel.cpp", "Core/Scenes/Calendar/Model/CalendarTeamCellViewModel.hpp"},
};

struct CoreInclude {
    std::string file;   // relative to the source root, "Core/Helper/Formatting.cpp"
    int line = 0;
    std::string target; // "Core/Model/PlayerRole.hpp"
};

std::filesystem::path coreSourceRoot() {
    // The fixtures folder is tests/fixtures under the source root.
    return std::filesystem::path(drovo::test::fixturesDir()).parent_path().parent_path();
}

std::vector<std::string> coreSources() {
    std::vector<std::string> found;
    const auto root = coreSourceRoot();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Core")) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".hpp" || extension == ".cpp"))
            found.push_back(std::filesystem::relative(entry.path(), root).generic_string());
    }
    return found;
}

std::vector<CoreInclude> coreIncludes() {
    std::vector<CoreInclude> found;
    const auto root = coreSourceRoot();
    for (const auto& file : coreSources()) {
        std::ifstream in(root / file);
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            const std::string prefix = "#include \"Core/";
            if (text.rfind(prefix, 0) != 0) continue;
            const auto end = text.find('"', prefix.size());
            if (end == std::string::npos) continue;
            found.push_back({file, line, text.substr(prefix.size() - 5, end - (prefix.size() - 5))});
        }
    }
    return found;
}

// The position of the layer a path lies in, or -1 outside every layer.
int coreLayerOf(const std::string& path) {
    const std::string inCore = path.rfind("Core/", 0) == 0 ? path.substr(5) : path;
    int layer = -1;
    std::size_t longest = 0;
    for (std::size_t k = 0; k < coreLayerOrder.size(); ++k)
        for (const auto& folder : coreLayerOrder[k]) {
            const bool matches = folder.empty() ? inCore.find('/') == std::string::npos
                                                : inCore.rfind(folder + "/", 0) == 0;
            if (matches && (layer < 0 || folder.size() + 1 > longest)) {
                layer = static_cast<int>(k);
                longest = folder.size() + 1;
            }
        }
    return layer;
}

// The feature a path lies in ("Chat" for "Core/Scenes/Chat/ChatRoute.hpp").
std::optional<std::string> coreFeatureOf(const std::string& path) {
    if (coreLayerOf(path) != coreFeatureLayer) return std::nullopt;
    const std::string rest = path.substr(std::string("Core/Scenes/").size());
    const auto slash = rest.find('/');
    if (slash == std::string::npos) return std::nullopt;
    return rest.substr(0, slash);
}

std::string coreLayerName(int layer) {
    const auto& folder = coreLayerOrder[static_cast<std::size_t>(layer)].front();
    return layer == coreFeatureLayer ? "a feature" : folder;
}

} // namespace

TEST(CoreLayering, EveryFolderLiesInALayer) {
    const auto sources = coreSources();
    ASSERT_GT(sources.size(), 100u) << "the sources are read from " << coreSourceRoot();
    for (const auto& file : sources) {
        EXPECT_GE(coreLayerOf(file), 0) << file << " lies in no layer";
        if (coreLayerOf(file) == coreFeatureLayer) EXPECT_TRUE(coreFeatureOf(file)) << file << " lies in no feature's folder";
    }
}

TEST(CoreLayering, NoLayerIncludesALaterOneAndFeaturesMeetThroughTheirEntryHeaders) {
    const auto includes = coreIncludes();
    ASSERT_GT(includes.size(), 100u) << "the sources are read from " << coreSourceRoot();
    std::set<std::pair<std::string, std::string>> pending;
    for (const auto& include : includes) {
        const int from = coreLayerOf(include.file);
        const int to = coreLayerOf(include.target);
        if (from < 0 || to < 0 || coreSharedManagers.contains(include.target)) continue;
        std::string fault;
        if (to > from) {
            fault = "(" + coreLayerName(from) + ") includes a later layer: " + include.target;
        } else if (const auto feature = coreFeatureOf(include.target);
                   feature && coreFeatureOf(include.file) != feature &&
                   include.target != "Core/Scenes/" + *feature + "/" + *feature + ".hpp") {
            fault = "includes " + include.target + ", not the entry header of " + *feature;
        }
        if (fault.empty()) continue;
        if (coreIncludesToFold.contains({include.file, include.target})) {
            pending.insert({include.file, include.target});
            continue;
        }
        ADD_FAILURE() << include.file << ":" << include.line << " " << fault;
    }
    for (const auto& entry : coreIncludesToFold)
        if (!pending.contains(entry))
            ADD_FAILURE() << entry.first << " no longer includes " << entry.second << ": drop it from the list";
}

TEST(CoreLayering, EachFeatureHasItsEntryHeader) {
    const auto root = coreSourceRoot();
    for (const auto& entry : std::filesystem::directory_iterator(root / "Core" / "Scenes")) {
        if (!entry.is_directory() || entry.path().filename() == "Shared") continue;
        const auto name = entry.path().filename().string();
        EXPECT_TRUE(std::filesystem::exists(entry.path() / (name + ".hpp"))) << "Core/Scenes/" << name << " has no " << name
                                                                             << ".hpp";
    }
}

TEST(CoreLayering, TheManagersEveryLayerUsesIncludeNothingAboveHelper) {
    const int helper = coreLayerOf("Core/Helper/");
    for (const auto& include : coreIncludes()) {
        if (!coreSharedManagers.contains(include.file) || coreSharedManagers.contains(include.target)) continue;
        EXPECT_LE(coreLayerOf(include.target), helper) << include.file << ":" << include.line << " includes "
                                                       << include.target;
    }
}
