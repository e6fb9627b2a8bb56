#pragma once
// The engine's answer codes. Callers compare them as texts, so the values are fixed.
#include <string_view>

namespace tresk {

inline constexpr std::string_view ERROR_CODE_EMPTY_BENCHWARMER_SOCCER_PLAYERS = "empty_benchwarmer_soccer_players";
inline constexpr std::string_view ERROR_CODE_EMPTY_AVAILABLE_TACTICS = "empty_available_tactics";
inline constexpr std::string_view ERROR_CODE_INVALID_ROLE = "invalid_role";
inline constexpr std::string_view ERROR_CODE_INVALID_TACTIC = "invalid_tactic";
inline constexpr std::string_view ERROR_CODE_SWITCH_FROM_NOT_FOUND = "switch_from_not_found";
inline constexpr std::string_view ERROR_CODE_INVALID_STARTING_SOCCER_PLAYERS = "invalid_starting_soccer_players";
inline constexpr std::string_view ERROR_CODE_BUILD_LINEUP_UNABLE_TO_BUILD = "unable_to_build";

} // namespace tresk
