/*
 * A plain value for one titled row, compared member by member, whose description stays hidden
 * unless the flag is cleared.
 */
#pragma once
#include <optional>
#include <string>

#include "Platform/UI/Color.hpp"

namespace drovo {

struct MarketsPlayRulesBasicCellViewModel {
    std::string title;
    std::string value;
    bool isDescriptionHidden = true;
    std::optional<std::string> description;
    bool operator==(const MarketsPlayRulesBasicCellViewModel&) const = default;
};

} // namespace drovo
