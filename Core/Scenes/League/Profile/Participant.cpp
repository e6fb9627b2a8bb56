/*
 * Works in three steps whose order matters: managers are paired by team, the rows are sorted by
 * team name, and only then is the main administrator's row lifted, since a later sort would undo
 * the move.
 */
#include "Core/Scenes/League/Profile/Participant.hpp"

#include <algorithm>

namespace drovo {

std::vector<Participant> buildParticipants(const std::vector<AcceptedInvite>& acceptedInvites) {
    std::vector<Participant> participants;
    for (const auto& first : acceptedInvites) {
        // A second manager opens no row, so one whose team has no first manager in the list does
        // not appear.
        if (!first.firstManager) continue;
        Participant row{first, std::nullopt};
        auto second = std::find_if(acceptedInvites.begin(), acceptedInvites.end(), [&](const AcceptedInvite& other) {
            return !other.firstManager && other.teamId == first.teamId;
        });
        if (second != acceptedInvites.end()) row.secondParticipant = *second;
        participants.push_back(std::move(row));
    }
    // Names compare by code point: every upper-case initial before any lower-case one.
    std::stable_sort(participants.begin(), participants.end(), [](const Participant& a, const Participant& b) {
        return a.firstParticipant.teamName < b.firstParticipant.teamName;
    });
    auto admin = std::find_if(participants.begin(), participants.end(),
                              [](const Participant& p) { return p.firstParticipant.superAdmin; });
    // Rotating keeps the other rows sorted: Alfa, Beta, Gamma with Gamma's manager as
    // administrator becomes Gamma, Alfa, Beta, where a swap would give Gamma, Beta, Alfa.
    if (admin != participants.end()) std::rotate(participants.begin(), admin, admin + 1);
    return participants;
}

} // namespace drovo
