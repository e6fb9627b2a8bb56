#pragma once
// The playing team's roster in a market of this kind (GET
// "v1/standard/action/roster/" + division + "/" + market). Included by .cpp files only.
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterServices.hpp"

namespace drovo {

class MarketsPlayStandardRosterInfoService : public MarketsPlayKindRosterEndpoint<MarketsPlayStandardRosterInfoService> {
public:
    using MarketsPlayKindRosterEndpoint::MarketsPlayKindRosterEndpoint;
    std::string path() const { return rosterPath(MarketsType::standard); }
};

} // namespace drovo
