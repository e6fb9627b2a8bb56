#pragma once
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsRoleSelectorCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsRoleSelectorController.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsRoleSelectorViewModel.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

class CORE_EXPORT MarketsRoleSelectorCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MarketsRoleSelectorCell";
    explicit MarketsRoleSelectorCell(ui::Rect frame = {0, 0, 240, 32});
    std::string className() const override { return typeName; }
    // Selected: a filled badge with "onPrimary" text; otherwise outlined in the role's colour.
    void configure(const MarketsRoleSelectorCellViewModel& model);

    std::weak_ptr<ui::View> roleView;
    std::weak_ptr<LabelLarge> roleViewLabel;
    std::weak_ptr<TitleMedium> mainLabel;
};

// The selector as a popover under the anchor: the source rectangle is the
// anchor's bounds moved down to its bottom edge plus half the selector's
// height. None without a view model or an anchor.
CORE_EXPORT std::shared_ptr<MarketsRoleSelectorController> marketsRoleSelectorPopover(
    std::shared_ptr<MarketsRoleSelectorViewModel> viewModel, const std::shared_ptr<ui::View>& anchor);

} // namespace drovo
