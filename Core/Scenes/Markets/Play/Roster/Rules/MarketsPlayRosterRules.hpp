#pragma once
// The roster rules overlay: the team's roster against a running market's
// roster rules, in one section "Players": the whole roster against its size,
// one row per role of the league's system (classic P, D, C, A; Velandra Por,
// MOV) with the players being won in auction kinds, the under-age rule and
// the team cap when set. Built once, from the roster and the options; the
// screen only shows.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Helper/TaggedCases.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

struct MarketsPlayRosterOptions;

// The rows: a role's count against its rule, the under-age rule, the team cap.
struct MarketsPlayRosterRulesRoleCellViewModel {
    ui::Color currentPlayersContainerColor;
    std::string currentPlayers;
    ui::Color currentPlayersTextColor;
    std::string roleText;
    bool isPlayersInAuctionContainerHidden = true;
    std::string playersInAuction = "-";
    bool isRulesContainerHidden = true;
    ui::AttributedString rulesAttributedText;
    bool isSeparatorHidden = true;
};

struct MarketsPlayRosterRulesUnderCellViewModel {
    std::string numberOfPlayers;
    ui::Color numberOfPlayersTextColor;
    std::string description;
};

struct MarketsPlayRosterRulesTeamCapCellViewModel {
    std::string description;
};

struct MarketsPlayRosterRulesCellType : TaggedCases<MarketsPlayRosterRulesCellType> {
    enum class Kind { players, under, teamCap };
    Kind kind = Kind::players;
    MarketsPlayRosterRulesRoleCellViewModel players;
    MarketsPlayRosterRulesUnderCellViewModel under;
    MarketsPlayRosterRulesTeamCapCellViewModel teamCap;

    // Which member each kind's value goes in.
    using Cases = TaggedCaseList<TaggedCase<Kind::teamCap, &MarketsPlayRosterRulesCellType::teamCap>>;
};

using MarketsPlayRosterRulesSection = ui::SectionModel<std::string, MarketsPlayRosterRulesCellType>;

// The localised role name ("markets.goalkeeper_role_description", ...); "-"
// for a role without one.
CORE_EXPORT std::string roleDescription(MarketsPlayerRole role);

class CORE_EXPORT MarketsPlayRosterRulesGetSectionsUseCase {
public:
    std::vector<MarketsPlayRosterRulesSection> execute(const MarketsPlayRosterInfo& rosterInfo,
                                                       const MarketsPlayRosterOptions& rosterOptions,
                                                       MarketsType marketType) const;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
};

struct MarketsPlayRosterRulesUseCases {
    std::shared_ptr<MarketsPlayRosterRulesGetSectionsUseCase> getSectionsUseCase;
};

} // namespace drovo
