#pragma once
// The role selector of a new round: a popover, without arrow, of the
// league's role system (the four classic roles, or the Velandra goalkeepers
// and outfield players), each a badge and a title. A tap toggles the role in
// the form's own relay, so the form redraws at once and closing the popover
// commits nothing.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Create/Rounds/MarketsRoleSelectorCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsRoleSelectorViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace ui {
}

namespace drovo {

class LabelLarge;
class TitleMedium;

class CORE_EXPORT MarketsRoleSelectorCell : public ui::CollectionViewCell {
public:
    explicit MarketsRoleSelectorCell(ui::Rect frame = {0, 0, 240, 32});
    std::string className() const override { return "MarketsRoleSelectorCell"; }
    // Selected: a filled badge with "onPrimary" text; otherwise outlined in the role's colour.
    void configure(const MarketsRoleSelectorCellViewModel& model);

    std::weak_ptr<ui::View> roleView;
    std::weak_ptr<LabelLarge> roleViewLabel;
    std::weak_ptr<TitleMedium> mainLabel;
    rx::DisposeBag disposeBag;
};

// Presents the selector as a popover under the anchor: the source rectangle
// is the anchor's bounds moved down to its bottom edge plus half the
// selector's height.
CORE_EXPORT void presentMarketsRoleSelector(ui::ViewController& presenter,
                                            std::shared_ptr<MarketsRoleSelectorViewModel> viewModel,
                                            const std::shared_ptr<ui::View>& anchor);

} // namespace drovo
