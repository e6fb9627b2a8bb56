#pragma once
// A league division as the markets screens show it: the code the markets
// back-end uses ("A") and its text ("division.selector" with the code).
#include <string>

#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MarketsListDivisionSelectorItem {
    std::string value;
    std::string description;
    // The item of a division code, its text localised.
    static MarketsListDivisionSelectorItem of(const std::string& value);
    bool operator==(const MarketsListDivisionSelectorItem&) const = default;
};

} // namespace drovo
