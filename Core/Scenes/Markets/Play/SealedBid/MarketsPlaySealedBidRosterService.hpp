#pragma once
// The playing team's roster in a market of this kind (GET
// "v1/sealedbid/action/roster/" + division + "/" + market). Included by .cpp files only.
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterServices.hpp"

namespace drovo {

class MarketsPlaySealedBidRosterService : public MarketsPlayKindRosterEndpoint<MarketsPlaySealedBidRosterService> {
public:
    using MarketsPlayKindRosterEndpoint::MarketsPlayKindRosterEndpoint;
    std::string path() const { return rosterPath(MarketsType::sealedBid); }
};

} // namespace drovo
