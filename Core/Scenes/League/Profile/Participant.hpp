#pragma once
// One row of the participants list: a fantasy team's first manager and, when
// it has one, its second manager, paired on the device from the league's
// accepted invitations.
#include <optional>
#include <vector>

#include "Core/Network/Services/League/InviteRecords.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct Participant {
    AcceptedInvite firstParticipant;
    std::optional<AcceptedInvite> secondParticipant;
};

// Every first manager in the server's order with the first non-first manager
// of the same team; then ordered by team name (byte order, stable) with the
// first main administrator moved to the top.
CORE_EXPORT std::vector<Participant> buildParticipants(const std::vector<AcceptedInvite>& acceptedInvites);

} // namespace drovo
