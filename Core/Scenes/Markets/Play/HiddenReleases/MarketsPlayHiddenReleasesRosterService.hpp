/*
 * Names the roster service of the hidden-releases kind and gathers the path parts of its release
 * lists into one constant. Two functions turn a list type into a path word, and
 * `marketsHiddenReleasesLists` holds them beside the prefix, so that a service template can take
 * the whole set as a compile-time argument.
 */
#pragma once
#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

using MarketsPlayHiddenReleasesRosterService = MarketsPlayKindRosterService<MarketsType::hiddenReleases>;

// The pending ("releasedPlayers": "releases/open/") or executed ("movements":
// "releases/closed/") releases, page by page; one team's or player's page only
// of the executed ones.
inline constexpr MarketsCreateKeyText marketsHiddenReleasesPrefix = "v1/hiddenrelease/";
// Tests for `releasedPlayers` alone: a list type added later would read the executed releases
// until it gets a case here.
inline const char* marketsHiddenReleasesListWord(MarketsPlayMovementsListType listType) {
    return listType == MarketsPlayMovementsListType::releasedPlayers ? "releases/open/" : "releases/closed/";
}
// Gives null, not an empty string, for `releasedPlayers`, so the word has to be tested before it
// is joined to a path.
inline const char* marketsHiddenReleasesPageWord(MarketsPlayMovementsListType listType) {
    return listType == MarketsPlayMovementsListType::movements ? "releases/closed/" : nullptr;
}
inline constexpr MarketsPlayKindListPaths marketsHiddenReleasesLists{
    marketsHiddenReleasesPrefix.text, &marketsHiddenReleasesListWord, &marketsHiddenReleasesPageWord};

} // namespace drovo
