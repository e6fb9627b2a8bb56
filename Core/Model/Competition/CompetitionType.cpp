/*
 * Maps a competition format to an asset name and looks up the picture under that name. Several
 * formats share one icon, so the name does not identify the format.
 */
#include "Core/Model/Competition/CompetitionType.hpp"

#include "Platform/UI/Image.hpp"

namespace drovo {

std::optional<std::string> competitionTypeIconName(CompetitionType t) {
    // There is no default label, so a compiler that checks switches can report a format without a
    // case. A value outside the enum drops to the last return.
    switch (t) {
    case CompetitionType::none: return std::nullopt;
    case CompetitionType::calendar: return "competition_calendar_icon";
    case CompetitionType::oneVersusAll: return "competition_one_versus_all_icon";
    case CompetitionType::formulaOne: return "competition_formula_one_icon";
    case CompetitionType::groups:
    case CompetitionType::roundTripGroups:
    case CompetitionType::roundTripGroupsWithDecisiveFinal: return "competition_groups_icon";
    case CompetitionType::directClash:
    case CompetitionType::roundTripDirectClash:
    case CompetitionType::roundTripDirectClashWithDecisiveFinal: return "competition_direct_icon";
    case CompetitionType::battleRoyale: return "competition_battle_royale_icon";
    case CompetitionType::highlander: return "competition_highlander_icon";
    }
    return std::nullopt;
}

std::shared_ptr<ui::Image> competitionTypeIcon(CompetitionType t) {
    auto name = competitionTypeIconName(t);
    // Without a name the image lookup is skipped and the result is null.
    return name ? ui::Image::named(*name) : nullptr;
}

} // namespace drovo
