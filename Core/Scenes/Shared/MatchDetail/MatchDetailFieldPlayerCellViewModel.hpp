#pragma once
// One starter as the pitch draws him: picture, name, the horizontal pill (or
// the compact one on a compressed pitch), the captain and switch badges, up
// to three event icons with a "+N" count, and his events in groups of four
// for the grid a long press opens. Plain values built by pure functions.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFieldCompactPillViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailPillViewStates.hpp"
#include "CoreExport.hpp"

namespace drovo {

// A section of the event grid: an (empty) title and up to four events.
struct MatchDetailFieldPlayerEventsSection {
    std::string title{};
    std::vector<LiveSerieAPlayerEventType> events{};
    bool operator==(const MatchDetailFieldPlayerEventsSection&) const = default;
};

struct CORE_EXPORT MatchDetailFieldPlayerCellViewModel {
    static constexpr const char* ghostImagePrefix = "match_detail_ghost_player_";
    static constexpr double compactImageHeight = 10;
    static constexpr double imageHeight = -2;

    bool isGhost = false;
    std::int64_t id = 0;
    std::string name{};
    // The picture's address; a ghost's is the name of a local image.
    std::optional<std::string> imageURL{};
    std::string captainImageName{};
    bool isCaptainImageHidden = true;
    std::string switchImageName{};
    bool isSwitchImageHidden = true;
    MatchDetailHorizontalPillViewState pillState{};
    MatchDetailFieldCompactPillViewModel compactPillViewModel{};
    bool isTransparent = false;
    bool areVerticalEventsHidden = false;
    std::vector<std::string> verticalEventsImageNames{};
    std::int64_t extraEvents = 0;
    double playerImageHeight = imageHeight;
    std::vector<MatchDetailFieldPlayerEventsSection> events{};
    bool shouldShowEventsCollection = false;

    static MatchDetailFieldPlayerCellViewModel player(const MatchDetailPlayerData& player, bool isCompact, bool isLive);
    static MatchDetailFieldPlayerCellViewModel ghost(const MatchDetailGhostPlayer& player);
    // The pill of a player's state and grades.
    static MatchDetailHorizontalPillViewState pill(const MatchDetailPlayerData& player);
};

} // namespace drovo
