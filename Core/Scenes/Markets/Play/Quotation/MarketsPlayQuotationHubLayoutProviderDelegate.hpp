#pragma once
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHubSectionType.hpp"

namespace drovo {

class MarketsPlayQuotationHubLayoutProviderDelegate {
public:
    virtual ~MarketsPlayQuotationHubLayoutProviderDelegate() = default;
    virtual MarketsPlayQuotationHubSectionType sectionType(int index) const = 0;
};

} // namespace drovo
