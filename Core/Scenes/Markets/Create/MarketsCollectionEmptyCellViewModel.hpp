#pragma once
#include <string>

#include "Core/Scenes/Markets/List/MarketsListType.hpp"
#include "Core/ViewControllers/Base/BaseXIBCollectionCell.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MarketsCollectionEmptyCellViewModel {
    std::string text;
    std::string imageName;
    // "markets_list.type_empty" with the kind's localised name, "markets_placeholder_cart".
    static MarketsCollectionEmptyCellViewModel placeholder(MarketsListType type);
    // "markets_list.empty_description", "markets_placeholder_cart"; built on first use.
    static const MarketsCollectionEmptyCellViewModel& noMarkets();
    bool operator==(const MarketsCollectionEmptyCellViewModel&) const = default;
};

} // namespace drovo
