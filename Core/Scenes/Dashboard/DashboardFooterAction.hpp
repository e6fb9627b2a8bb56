#pragma once
// What a dashboard card hands to the dashboard's footer.
#include <memory>

namespace drovo {

class RLM_Calendario_Incontri_Incontri;

struct DashboardFooterAction {
    enum class Kind { shareWinCard };
    Kind kind = Kind::shareWinCard;
    // The match of the card that asked.
    std::shared_ptr<const RLM_Calendario_Incontri_Incontri> match;
};

} // namespace drovo
