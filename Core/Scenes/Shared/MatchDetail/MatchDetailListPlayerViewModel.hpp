#pragma once
// One player as a row of the list tab (and the bench of both tabs) draws
// him: name, role badges, captain badge, grade pill, event icons and,
// on request, the picture; the row models pair one or two such players.
// Plain values built by pure functions of their arguments.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Helper/TaggedCases.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailPillViewStates.hpp"
#include "Core/Scenes/Shared/Players/RolesStackViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MatchDetailListPlayerViewModel {
    static constexpr const char* captainImage = "match_detail_captain_icon";
    static constexpr const char* viceCaptainImage = "match_detail_vice_captain_icon";

    std::int64_t id = 0;
    bool isGhost = false;
    std::string name{};
    RolesStackViewModel rolesViewModel{{}, false};
    // None when the player's address does not parse.
    std::optional<std::string> playerImageURL{};
    std::string captainImageName{};
    bool isCaptainImageHidden = true;
    // Drawn at alpha 0.5.
    bool isTransparent = false;
    // The player's events, then one for a decided or pending switch.
    std::vector<LiveSerieAPlayerEventType> events{};
    std::int64_t numberOfEvents = 0;
    MatchDetailVerticalPillViewState pillState{};
    std::optional<double> lastUpdated{};

    static MatchDetailListPlayerViewModel player(const MatchDetailPlayerData& player, bool isCompact,
                                                 MatchDetailMatchState matchState);
    static MatchDetailListPlayerViewModel ghost(const MatchDetailGhostPlayer& player, bool isCompact);
    // The pill of a player's state and grades.
    static MatchDetailVerticalPillViewState pill(const MatchDetailPlayerData& player, bool isCompact,
                                                 MatchDetailMatchState matchState);
};

// One side of a double row: a line-up slot (empty without a player) or a ghost.
struct MatchDetailListPlayerViewModelType : TaggedCases<MatchDetailListPlayerViewModelType> {
    enum class Kind { normal, ghost };
    Kind kind = Kind::normal;
    // A slot's player; none for an empty slot.
    std::optional<MatchDetailPlayerData> player;
    std::optional<MatchDetailGhostPlayer> ghostPlayer;

    static MatchDetailListPlayerViewModelType normal(std::optional<MatchDetailPlayerData> player) {
        return with<Kind::normal, &MatchDetailListPlayerViewModelType::player>(std::move(player));
    }
    static MatchDetailListPlayerViewModelType ghost(MatchDetailGhostPlayer player) {
        return with<Kind::ghost, &MatchDetailListPlayerViewModelType::ghostPlayer>(std::move(player));
    }

    // Which member each kind's value goes in.
    using Cases = TaggedCaseList<TaggedCase<Kind::normal, &MatchDetailListPlayerViewModelType::player>,
                                 TaggedCase<Kind::ghost, &MatchDetailListPlayerViewModelType::ghostPlayer>>;
};

} // namespace drovo
