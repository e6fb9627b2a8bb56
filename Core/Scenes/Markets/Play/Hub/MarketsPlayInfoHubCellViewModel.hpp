#pragma once
#include <string>

#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayInfoHubCellViewModel {
    std::string labelText;
    ui::Color labelTextColor;
    ui::Color containerColor;
    ui::Color borderColor;
    // "onSurface" on "surface5", bordered "inversePrimary".
    explicit MarketsPlayInfoHubCellViewModel(std::string labelText);
};

} // namespace drovo
