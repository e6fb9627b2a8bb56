#pragma once
// The destination a push names by its "type": a text holding 1 to 7, in this
// order. Any other number, or a text that is not one, names none (the push
// gets the default handling).
#include <optional>
#include <string_view>

#include "CoreExport.hpp"

namespace drovo {

enum class PushKind {
    news = 1,           // a news page
    liveMatch = 2,      // the live match detail of the player's team
    page = 3,           // an in-application page
    externalLink = 4,   // a link opened outside the application
    announcements = 5,  // the league's announcements inbox
    silent = 6,         // nothing opens
    opponentPlayer = 7, // the live match detail of an opposing player the user follows
};

CORE_EXPORT std::optional<PushKind> pushKindFromType(std::string_view type);

} // namespace drovo
