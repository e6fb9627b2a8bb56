/*
 * Shows the wizard's cell for excluding players: a switch, two thresholds with a box and a number
 * field, and a button to the players excluded one by one. configure draws a model and then binds
 * the controls, whose input is turned into a new option and sent through that model.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardPlayersToExcludeCellViewModel.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class BarButtonItem;
class SearchController;
class Switch;
} // namespace ui

namespace drovo {

// ---- the screens, built in code; outlets "<class>.<outlet>"

class CORE_EXPORT MarketsCreateWizardPlayersToExcludeCell
    : public MarketsCreateKindModelCell<std::shared_ptr<MarketsCreateWizardPlayersToExcludeCellViewModel>,
                                        ui::CollectionViewCell> {
public:
    explicit MarketsCreateWizardPlayersToExcludeCell(ui::Rect frame = {});
    std::string className() const override { return "MarketsCreateWizardPlayersToExcludeCell"; }

    // The outlets are weak, as the view tree owns the views; each use has to lock them first.
    std::weak_ptr<ui::View> container;
    std::weak_ptr<ui::Label> title;
    std::weak_ptr<ui::Switch> toggle;
    std::weak_ptr<ui::StackView> checkBoxStackView;
    // The first threshold is the quotation's and the second the XEVp's, a pairing that the
    // closures and configure both rely on.
    std::weak_ptr<TitleMedium> firstCheckBoxTitle;
    std::weak_ptr<CheckBoxButton> firstCheckBoxButton;
    std::weak_ptr<ui::TextField> firstCheckBoxTextField;
    std::weak_ptr<LabelSmall> firstCheckBoxErrorLabel;
    std::weak_ptr<CheckBoxButton> secondCheckBoxButton;
    std::weak_ptr<TitleMedium> secondCheckBoxTitle;
    std::weak_ptr<ui::TextField> secondCheckBoxTextField;
    std::weak_ptr<LabelSmall> secondCheckBoxErrorLabel;
    std::weak_ptr<ui::ImageView> plusIconImage;
    std::weak_ptr<ui::View> customPlayerContainer;
    std::weak_ptr<LabelLarge> customPlayerCounterLabel;
    std::weak_ptr<ui::Button> excludePlayerButton;
    std::weak_ptr<ui::View> excludeSpecificPlayerContainer;
    std::weak_ptr<LabelLarge> excludeSpecificPlayerLabel;
    // The limits handed to the typing check: 1 to 99 for a quotation, and 0 to 9999 for an XEVp
    // value below.
    static constexpr std::int64_t quotationLower = 1, quotationUpper = 99;
    static constexpr std::int64_t xevpLower = 0, xevpUpper = 9999;

    void configure(const std::shared_ptr<MarketsCreateWizardPlayersToExcludeCellViewModel>& model);

private:
    // Adds subscriptions to the cell's dispose bag and holds the model weakly.
    void bind(const std::shared_ptr<MarketsCreateWizardPlayersToExcludeCellViewModel>& model);
    // Shared with both number fields; its closures refer back to this cell.
    std::shared_ptr<MarketsCreateNumberFieldLink> link_;
};

} // namespace drovo
