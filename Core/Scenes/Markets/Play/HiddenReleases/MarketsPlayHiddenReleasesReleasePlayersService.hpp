#pragma once
#include <vector>

#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesReleasePlayerResponseItem.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesRosterService.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"

namespace drovo {

using MarketsPlayHiddenReleasesReleasePlayersService =
    MarketsPlayKindRecordSend<marketsHiddenReleasesPrefix, "action/release/",
                              std::vector<MarketsPlayQuotationReleasePlayerRequestItem>,
                              std::vector<MarketsPlayHiddenReleasesReleasePlayerResponseItem>>;

} // namespace drovo
