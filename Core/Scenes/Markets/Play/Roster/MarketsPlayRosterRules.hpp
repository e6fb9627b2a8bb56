#pragma once
// The roster rules overlay: the team's roster against a running market's
// roster rules, in one section "Players": the whole roster against its size,
// one row per role of the league's system (classic P, D, C, A; Velandra Por,
// MOV) with the players being won in auction kinds, the under-age rule and
// the team cap when set. Built once, from the roster and the options; the
// screen only shows.
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRulesRoleCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRulesTeamCapCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRulesUnderCellViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

class MarketsLeagueRepository;
struct MarketsPlayRosterInfo;
struct MarketsPlayRosterOptions;

struct MarketsPlayRosterRulesCellType {
    enum class Kind { players, under, teamCap };
    Kind kind = Kind::players;
    MarketsPlayRosterRulesRoleCellViewModel players;
    MarketsPlayRosterRulesUnderCellViewModel under;
    MarketsPlayRosterRulesTeamCapCellViewModel teamCap;
};

using MarketsPlayRosterRulesSection = ui::SectionModel<std::string, MarketsPlayRosterRulesCellType>;

// The localised role name ("markets.goalkeeper_role_description", ...); "-"
// for a role without one.
CORE_EXPORT std::string roleDescription(MarketsPlayerRole role);

class CORE_EXPORT MarketsPlayRosterRulesGetSectionsUseCase {
public:
    explicit MarketsPlayRosterRulesGetSectionsUseCase(std::shared_ptr<MarketsLeagueRepository> leagueRepository);
    std::vector<MarketsPlayRosterRulesSection> execute(const MarketsPlayRosterInfo& rosterInfo,
                                                       const MarketsPlayRosterOptions& rosterOptions,
                                                       MarketsType marketType) const;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
};

struct MarketsPlayRosterRulesUseCases {
    std::shared_ptr<MarketsPlayRosterRulesGetSectionsUseCase> getSectionsUseCase;
};

} // namespace drovo
