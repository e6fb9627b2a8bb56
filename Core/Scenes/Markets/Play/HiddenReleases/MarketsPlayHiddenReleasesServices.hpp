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
#include <tuple>
#include <vector>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterServices.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct MarketsPlayHiddenReleasesItemDTO : MarketsPlayKindRecordItem<MarketsHiddenReleasesDTO> {
    std::optional<std::int64_t> prchs;
    std::optional<std::vector<MarketsPlayQuotationItemPlayerDTO>> plyrs;
    std::optional<std::int64_t> tpops;
    std::optional<std::int64_t> rmops;
    DROVO_MARKETS_FIELDS_THEN(MarketsPlayHiddenReleasesItemDTO, MarketsPlayKindRecordItem, optional("prchs", &Self::prchs),
                              optional("plyrs", &Self::plyrs), optional("tpops", &Self::tpops), optional("rmops", &Self::rmops))
};

// One page: the releases ("id", "pid", "tid", "cost", "eDate" as
// "yyyyMMddHHmmss" in UTC, "del") kept as the objects they arrived as (the
// shared lists read them), and the next page's cursor.
using MarketsPlayHiddenReleasesMovementsResponse = MarketsPlayMovementsPageDTO;

// One element of a release's answer ("id", "cost", both required).
using MarketsPlayHiddenReleasesReleasePlayerResponseItem = MarketsPlayKindPlayerValueAnswer;

using MarketsPlayHiddenReleasesItemService =
    MarketsPlayKindItemService<"v1/hiddenrelease/action/", MarketsPlayHiddenReleasesItemDTO>;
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
inline constexpr MarketsPlayKindListPaths marketsHiddenReleasesLists{
    marketsHiddenReleasesPrefix.text, &marketsHiddenReleasesListWord, &marketsHiddenReleasesPageWord};

using MarketsPlayHiddenReleasesReleasePlayersService =
    MarketsPlayKindRecordSend<marketsHiddenReleasesPrefix, "action/release/",
                              std::vector<MarketsPlayQuotationReleasePlayerRequestItem>,
                              std::vector<MarketsPlayHiddenReleasesReleasePlayerResponseItem>>;
using MarketsPlayHiddenReleasesDeleteMovementService =
    MarketsPlayKindRecord<marketsHiddenReleasesPrefix, "action/release/", bool, http::HTTPMethod::delete_>;

using MarketsPlayHiddenReleasesMovementsService = MarketsPlayKindMovementsServiceOf<marketsHiddenReleasesLists>;
using MarketsPlayHiddenReleasesTeamMovementsService =
    MarketsPlayKindPageMovementsServiceOf<marketsHiddenReleasesLists, MarketsPlayKindPageOwner::team>;
using MarketsPlayHiddenReleasesPlayerMovementsService =
    MarketsPlayKindPageMovementsServiceOf<marketsHiddenReleasesLists, MarketsPlayKindPageOwner::player>;

} // namespace drovo
