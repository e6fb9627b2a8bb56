#pragma once
// Opening the match detail of a stored match from a screen: a new container
// and coordinator per opening, rooted on the screen's navigation stack, and
// the scene's tab bar pushed, animated.
#include <cstdint>
#include <optional>

#include "CoreExport.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

class RLM_Calendario_Incontri_Incontri;

// Nothing without a navigation stack around `from` (every caller has one).
CORE_EXPORT void showMatchDetail(ui::ViewController& from, const RLM_Calendario_Incontri_Incontri& match,
                                 std::optional<std::int64_t> battleRoyaleTeamId, bool isLive);

} // namespace drovo
