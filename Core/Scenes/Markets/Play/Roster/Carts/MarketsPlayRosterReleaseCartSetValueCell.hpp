/*
 * Shows one release preset as a chip, a collection cell with a single label filled from a small
 * view model. The measuring members are static, so a chip can be sized from its text before any
 * cell exists. The label must keep the same font and padding as the measurement, or the text no
 * longer fits the computed size.
 */
#pragma once
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCart.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterReleaseCartPreset.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterDIContainer.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TextField.hpp"

namespace ui {
// Enough to declare chipFont(), which returns a Font by value; code that calls it needs the full
// class.
class Font;
} // namespace ui

namespace drovo {

// A preset's chip in the release cart.
struct CORE_EXPORT MarketsPlayRosterReleaseCartSetValueCellViewModel {
    std::string description;
    bool operator==(const MarketsPlayRosterReleaseCartSetValueCellViewModel&) const = default;
};

class CORE_EXPORT MarketsPlayRosterReleaseCartSetValueCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayRosterReleaseCartSetValueCell";
    MarketsPlayRosterReleaseCartSetValueCell();
    std::string className() const override { return typeName; }
    void configure(const MarketsPlayRosterReleaseCartSetValueCellViewModel& model);
    // A chip's size: its text whole, between the chip's padding.
    static ui::Size fittingSize(const std::string& text);
    static constexpr double chipPadding = 12;
    static ui::Font chipFont();
    std::shared_ptr<ui::Label> label;
};

} // namespace drovo
