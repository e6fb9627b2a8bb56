/*
 * Maps each calendar error to a localisation key and then to its text, and hands failed requests
 * to the shared error description.
 */
#include "Core/Scenes/Shared/Competitions/CompetitionError.hpp"

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"

namespace drovo {

std::string messageKey(CompetitionError error) {
    switch (error) {
    case CompetitionError::notParticipant: return "team_not_participant";
    case CompetitionError::noCompetition: return "dashboard.info_noCompetitionsAvailable";
    }
    // Only a value outside the enumeration gets here.
    return {};
}

std::string message(CompetitionError error) { return localizedString(messageKey(error)); }

std::string competitionRequestErrorText(const fnd::Error& error) { return errorToastText(error); }

} // namespace drovo
