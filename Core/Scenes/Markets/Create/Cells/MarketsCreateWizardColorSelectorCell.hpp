#pragma once
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardColorCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Menu.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class RoundedView;

// ---- colour

class CORE_EXPORT MarketsCreateWizardColorSelectorCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MarketsCreateWizardColorSelectorCell";
    explicit MarketsCreateWizardColorSelectorCell(ui::Rect frame = {0, 0, 28, 28});
    std::string className() const override { return typeName; }

    std::weak_ptr<RoundedView> selectionView;
    std::weak_ptr<RoundedView> colorView;

    // The swatch in its colour (lenient hex, white when not six digits); a
    // selected one ringed 2 points in that colour.
    void configure(const MarketsCreateWizardColorSelectorCellViewModel& model);
};

} // namespace drovo
