#pragma once
// What a dashboard card hands to the dashboard's footer: the share of a won
// match (which opens the match-win screen) or one of the two footer sheets.
#include <memory>

namespace drovo {

class RLM_Calendario_Incontri_Incontri;

struct DashboardFooterAction {
    enum class Kind { shareWinCard, probables, votes };
    Kind kind = Kind::shareWinCard;
    // The match of the card that asked (share only).
    std::shared_ptr<const RLM_Calendario_Incontri_Incontri> match;

    // The same case and, for a share, both matches absent or the same stored match.
    bool operator==(const DashboardFooterAction& other) const { return kind == other.kind && match == other.match; }
};

} // namespace drovo
