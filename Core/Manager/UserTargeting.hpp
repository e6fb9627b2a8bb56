#pragma once
// What sponsor links and ad requests tell outside parties about the user: a
// user key made unique on every use, and the name of the user's favourite
// Serie A club. Everything runs on the caller's thread and keeps no state.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Services/AdServer.hpp"

namespace drovo {

class RLM_Squadre;
class RLM_Utenti;

inline constexpr std::string_view targetingAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// `count` characters of the alphabet (never empty), each drawn uniformly with
// the system's random source (a 64-bit draw reduced without bias).
CORE_EXPORT std::vector<char> randomCharacters(std::size_t count, std::string_view alphabet);

// The logged-in user's identifier in decimal followed by ten random capitals
// or digits; the ten characters alone when nobody is logged in. New on every call.
CORE_EXPORT std::string userTargetingKey();

// The first club whose name equals the profile's favourite team exactly.
CORE_EXPORT std::shared_ptr<RLM_Squadre> favouriteClub(const std::vector<std::shared_ptr<RLM_Squadre>>& clubs,
                                                       const RLM_Utenti& profile);
// With a current user profile: the name of its favourite club among the stored
// clubs, "" when none matches (or the database cannot be read); none without a profile.
CORE_EXPORT std::optional<std::string> favouriteClubName();

// A new request carrying "user_id" and, with a current user profile, "favourite_team".
CORE_EXPORT services::AdRequest makeTargetedAdRequest();

} // namespace drovo
