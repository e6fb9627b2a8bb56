#pragma once
// A match's detail, as the shell, the push routes and other features open it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/MatchDetail/MatchDetailOpening.hpp"
#include "CoreExport.hpp"

namespace ui {
class NavigationController;
class ViewController;
} // namespace ui

namespace drovo {

// The detail of the match (by its key) in its own tab bar, routing in the
// navigation; the team of a battle royale when the league is one.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeMatchDetailScreen(const std::shared_ptr<ui::NavigationController>& navigation,
                                                                      const std::string& matchKey,
                                                                      std::optional<std::int64_t> battleRoyaleTeamId,
                                                                      bool isLive);
// Whether the screen is a match's detail.
CORE_EXPORT bool isMatchDetailScreen(const std::shared_ptr<ui::ViewController>& screen);

} // namespace drovo
