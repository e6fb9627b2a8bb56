#pragma once
// The item request of this kind ("v1/playerquotation/action/" + division + "/" + market) and
// its record. Included by .cpp files only.
#include "Core/Scenes/Markets/Play/MarketsPlayItemRecord.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRecords.hpp"

namespace drovo {

class MarketsPlayQuotationItemService
    : public MarketsPlayItemEndpoint<MarketsPlayQuotationItemService, MarketsPlayQuotationItemDTO> {
public:
    static constexpr const char* pathPrefix = "v1/playerquotation/action/";
    using MarketsPlayItemEndpoint::MarketsPlayItemEndpoint;
};

} // namespace drovo
