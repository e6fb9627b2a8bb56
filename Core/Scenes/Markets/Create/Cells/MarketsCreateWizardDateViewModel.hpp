/*
 * Carries the plain values one date row shows, handed to `MarketsCreateWizardDateView::configure`;
 * with nothing set there is no date, no lower limit, a shown placeholder and an opaque picker.
 */
#pragma once
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardOptions.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace drovo {

struct MarketsCreateWizardDateViewModel {
    std::optional<fnd::Date> date;
    std::optional<fnd::Date> minimumDate;
    std::string title;
    bool isPlaceHolderHidden = false;
    double datePickerAlpha = 1;
};

} // namespace drovo
