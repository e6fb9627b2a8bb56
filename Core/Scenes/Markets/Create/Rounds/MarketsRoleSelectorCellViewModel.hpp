#pragma once
#include <string>

#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Platform/Foundation/UUID.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace drovo {

struct MarketsRoleSelectorCellViewModel {
    fnd::UUID id;
    bool isSelected = false;
    // "#" and six lower-case hexadecimal digits.
    std::string hexColorString;
    std::string abbreviation;
    std::string title;
    MarketsPlayerRole role = MarketsPlayerRole::Portiere;
    bool operator==(const MarketsRoleSelectorCellViewModel& other) const { return title == other.title; }
};

} // namespace drovo
