#pragma once
// What the two what-if lists are made of. Results screen: the starters (with
// the header, always 11 rows), the bench when a team has more than eleven
// players, the final-result footer. Edit screen: the starters (11 rows) and
// the bench. Rows are one position in both teams.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorActions.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorBenchHeaderViewModel.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorEditPlayersCellViewModel.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorPlayersCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

class MatchDetailSimulatorHeaderViewModel;
struct MatchDetailSingleTeamFinalResultsCellViewModel;
struct MatchDetailDoubleTeamFinalResultsCellViewModel;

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
