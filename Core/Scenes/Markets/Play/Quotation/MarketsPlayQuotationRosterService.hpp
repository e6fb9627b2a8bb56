#pragma once
// The playing team's roster in a market of this kind (GET
// "v1/playerquotation/action/roster/" + division + "/" + market). Included by .cpp files only.
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterServices.hpp"

namespace drovo {

class MarketsPlayQuotationRosterService : public MarketsPlayKindRosterEndpoint<MarketsPlayQuotationRosterService> {
public:
    using MarketsPlayKindRosterEndpoint::MarketsPlayKindRosterEndpoint;
    std::string path() const { return rosterPath(MarketsType::playerQuotation); }
};

} // namespace drovo
