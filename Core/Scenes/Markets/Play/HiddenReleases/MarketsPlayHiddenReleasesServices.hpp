#pragma once
// The hidden-releases endpoints beside the item and the roster: the release
// (POST of [{"id","cost"}]), the withdrawal of a pending release (DELETE,
// no body), the pending ("open") and executed ("closed") lists, and one
// team's or player's executed releases. Identifiers are single path segments
// and the cursor a query value, all percent-encoded; the first page sends an
// empty "lastId=". Changes never use a stored reply (MarketsService).
// Included by .cpp files only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayItemRecord.hpp"
#include "Core/Scenes/Markets/List/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterServices.hpp"

namespace drovo {

// The item request ("v1/hiddenrelease/action/" + division + "/" + market) and its record.
using MarketsPlayHiddenReleasesItemService =
    MarketsPlayKindItemService<"v1/hiddenrelease/action/", MarketsPlayHiddenReleasesItemDTO>;
// The playing team's roster in a market of this kind (GET "v1/hiddenrelease/action/roster/" + division + "/" + market).
using MarketsPlayHiddenReleasesRosterService = MarketsPlayKindRosterService<MarketsType::hiddenReleases>;

// The pending ("releasedPlayers": "releases/open/") or executed ("movements":
// "releases/closed/") releases, page by page; one team's or player's page only
// of the executed ones.
inline constexpr MarketsCreateKeyText marketsHiddenReleasesPrefix = "v1/hiddenrelease/";
inline const char* marketsHiddenReleasesListWord(MarketsPlayMovementsListType listType) {
    return listType == MarketsPlayMovementsListType::releasedPlayers ? "releases/open/" : "releases/closed/";
}
inline const char* marketsHiddenReleasesPageWord(MarketsPlayMovementsListType listType) {
    return listType == MarketsPlayMovementsListType::movements ? "releases/closed/" : nullptr;
}
inline constexpr MarketsPlayKindListPaths marketsHiddenReleasesLists{marketsHiddenReleasesPrefix.text,
                                                                     &marketsHiddenReleasesListWord,
                                                                     &marketsHiddenReleasesPageWord};

using MarketsPlayHiddenReleasesReleasePlayersService =
    MarketsPlayKindRecSend<marketsHiddenReleasesPrefix, "action/release/",
                           std::vector<MarketsPlayQuotationReleasePlayerRequestItem>,
                           std::vector<MarketsPlayHiddenReleasesReleasePlayerResponseItem>>;
using MarketsPlayHiddenReleasesDeleteMovementService =
    MarketsPlayKindRecRecord<marketsHiddenReleasesPrefix, "action/release/", bool, http::HTTPMethod::delete_>;

using MarketsPlayHiddenReleasesMovementsService = MarketsPlayKindMovementsServiceOf<marketsHiddenReleasesLists>;
using MarketsPlayHiddenReleasesTeamMovementsService =
    MarketsPlayKindPageMovementsServiceOf<marketsHiddenReleasesLists, MarketsPlayKindPageOwner::team>;
using MarketsPlayHiddenReleasesPlayerMovementsService =
    MarketsPlayKindPageMovementsServiceOf<marketsHiddenReleasesLists, MarketsPlayKindPageOwner::player>;

} // namespace drovo
