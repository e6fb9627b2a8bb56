/*
 * Plain value for one info cell: the caller gives only the label, and the constructor settles the
 * three colours.
 */
#pragma once
#include <string>

#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayTableInfoCellViewModel {
    std::string labelText;
    ui::Color labelTextColor;
    ui::Color containerColor;
    ui::Color borderColor;

    // "onSurface" on "surface5", bordered "inversePrimary", resolved for light.
    explicit MarketsPlayTableInfoCellViewModel(std::string labelText);
    // Compares the colours as well as the label, so cells with equal texts can still differ.
    bool operator==(const MarketsPlayTableInfoCellViewModel&) const = default;
};

} // namespace drovo
