#pragma once
// Why a team's calendar in the current competition cannot be shown.
#include <string>

#include "CoreExport.hpp"

namespace fnd {
class Error;
}

namespace drovo {

enum class CompetitionError { notParticipant, noCompetition };

// The localised text of the case's key: "team_not_participant" and
// "dashboard.info_noCompetitionsAvailable".
CORE_EXPORT std::string messageKey(CompetitionError error);
CORE_EXPORT std::string message(CompetitionError error);

// The text a failed administration request toasts: the system's description
// of a transport error, else the error's domain (the server's message).
CORE_EXPORT std::string competitionRequestErrorText(const fnd::Error& error);

} // namespace drovo
