/*
 * Pairs a division's code with the localised text that the code itself is inserted into.
 */
#include "Core/Scenes/Markets/List/MarketsListDivisionSelectorItem.hpp"

#include "Core/Helper/LocalizedString.hpp"

namespace drovo {

MarketsListDivisionSelectorItem MarketsListDivisionSelectorItem::of(const std::string& value) {
    return {value, localizedString("division.selector", {value})};
}

} // namespace drovo
