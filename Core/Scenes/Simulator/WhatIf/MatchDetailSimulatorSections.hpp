#pragma once
// What the two what-if lists are made of. Results screen: the starters (with
// the header, always 11 rows), the bench when a team has more than eleven
// players, the final-result footer. Edit screen: the starters (11 rows) and
// the bench. Rows are one position in both teams.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Shared/Players/RolesViewModel.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorActions.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

class MatchDetailSimulatorHeaderViewModel;
struct MatchDetailSingleTeamFinalResultsCellViewModel;
struct MatchDetailDoubleTeamFinalResultsCellViewModel;
struct ProjectionsInfoResultPlayer;

struct CORE_EXPORT MatchDetailSimulatorBenchHeaderViewModel {
    ui::Color containerColor;
    ui::Color textColor;
    // "surface3" on "onSurface" text: the results screen's.
    static const MatchDetailSimulatorBenchHeaderViewModel& results();
    // "primary" on "onPrimary" text: the edit screen's.
    static const MatchDetailSimulatorBenchHeaderViewModel& edit();
    bool operator==(const MatchDetailSimulatorBenchHeaderViewModel&) const = default;
};

// One player of a results row.
struct CORE_EXPORT MatchDetailSimulatorPlayerCellViewModel {
    std::string name;
    std::int64_t id = 0;
    std::string vote;
    double alpha = 1;
    ui::Color voteColor;
    RolesViewModel playerRolesViewModel{{}, false};
    bool isMalusHidden = true;
    bool isCaptain = false;
    bool isViceCaptain = false;

    // The stored player's short name and roles ("-" and none when not
    // stored); "-" for a rank of 100; dimmed when he did not play.
    MatchDetailSimulatorPlayerCellViewModel(const ProjectionsInfoResultPlayer& player,
                                            const std::vector<std::int64_t>& captainIds);
    bool operator==(const MatchDetailSimulatorPlayerCellViewModel&) const = default;
};

struct MatchDetailSimulatorPlayersCellViewModel {
    // How a half without a player looks: `unavailable` a placeholder,
    // `notRequired` hidden (the side is not used).
    enum class PlayerState { available, unavailable, notRequired };
    std::optional<MatchDetailSimulatorPlayerCellViewModel> homePlayer;
    std::optional<MatchDetailSimulatorPlayerCellViewModel> awayPlayer;
    PlayerState homePlayerState = PlayerState::available;
    PlayerState awayPlayerState = PlayerState::available;
    bool operator==(const MatchDetailSimulatorPlayersCellViewModel&) const = default;
};

struct MatchDetailSimulatorSectionType {
    enum class Kind { startersList, benchList, footer };
    Kind kind = Kind::footer;
    // `startersList`.
    std::shared_ptr<const MatchDetailSimulatorHeaderViewModel> header;
    // `benchList`.
    std::optional<MatchDetailSimulatorBenchHeaderViewModel> benchHeader;
    bool operator==(const MatchDetailSimulatorSectionType& other) const {
        return kind == other.kind && header == other.header && benchHeader == other.benchHeader;
    }
};

struct MatchDetailSimulatorCellType {
    enum class Kind { player, finalSingleFooter, finalDoubleFooter };
    Kind kind = Kind::player;
    std::optional<MatchDetailSimulatorPlayersCellViewModel> players;
    std::shared_ptr<const MatchDetailSingleTeamFinalResultsCellViewModel> singleFooter;
    std::shared_ptr<const MatchDetailDoubleTeamFinalResultsCellViewModel> doubleFooter;
    bool operator==(const MatchDetailSimulatorCellType& other) const {
        return kind == other.kind && players == other.players && singleFooter == other.singleFooter &&
               doubleFooter == other.doubleFooter;
    }
};

using MatchDetailSimulatorSection = ui::SectionModel<MatchDetailSimulatorSectionType, MatchDetailSimulatorCellType>;

// One player of an edit row, or the placeholder ("-", identifier 0).
struct CORE_EXPORT MatchDetailSimulatorEditPlayerViewModel {
    std::string name = "-";
    std::int64_t id = 0;
    std::string vote = "-";
    double alpha = 1;
    ui::Color voteColor;
    ui::Color voteContainerColor;
    RolesViewModel playerRolesViewModel{{}, false};
    bool isCapitan = false;
    bool isViceCapitan = false;

    MatchDetailSimulatorEditPlayerViewModel(const std::optional<ProjectionsInfoPlayer>& player,
                                            const std::vector<PlayerRole>& roles,
                                            const std::vector<std::int64_t>& captainIds);
    bool operator==(const MatchDetailSimulatorEditPlayerViewModel&) const = default;
};

struct MatchDetailSimulatorEditPlayersCellViewModel {
    MatchDetailSimulatorEditPlayerViewModel homePlayer;
    // None hides the right half.
    std::optional<MatchDetailSimulatorEditPlayerViewModel> awayPlayer;
    rx::PublishRelay<MatchDetailSimulatorEditActions> actionsRelay;
    bool operator==(const MatchDetailSimulatorEditPlayersCellViewModel& other) const {
        return homePlayer == other.homePlayer && awayPlayer == other.awayPlayer;
    }
};

struct MatchDetailSimulatorEditSectionType {
    enum class Kind { starters, bench };
    Kind kind = Kind::starters;
    std::shared_ptr<const MatchDetailSimulatorHeaderViewModel> header;
    std::optional<MatchDetailSimulatorBenchHeaderViewModel> benchHeader;
    bool operator==(const MatchDetailSimulatorEditSectionType& other) const {
        return kind == other.kind && header == other.header && benchHeader == other.benchHeader;
    }
};

using MatchDetailSimulatorEditSection =
    ui::SectionModel<MatchDetailSimulatorEditSectionType, MatchDetailSimulatorEditPlayersCellViewModel>;

// A grade or points figure: "%.0f" when whole, else the shortest decimal.
CORE_EXPORT std::string simulatorNumberText(double value);

} // namespace drovo
