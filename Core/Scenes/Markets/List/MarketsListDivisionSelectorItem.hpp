#pragma once
// A league division as the markets screens show it: the code the markets
// back-end uses ("A") and its text ("division.selector" with the code); and
// the division selector's content: the league's divisions in order, and the
// relay holding the chosen one (the list's own, so a pick changes the list).
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

struct CORE_EXPORT MarketsListDivisionSelectorItem {
    std::string value;
    std::string description;
    // The item of a division code, its text localised.
    static MarketsListDivisionSelectorItem of(const std::string& value);
    bool operator==(const MarketsListDivisionSelectorItem&) const = default;
};

struct MarketsListDivisionSelectorViewModel {
    std::vector<MarketsListDivisionSelectorItem> items;
    rx::BehaviorRelay<MarketsListDivisionSelectorItem> relay;
};

} // namespace drovo
