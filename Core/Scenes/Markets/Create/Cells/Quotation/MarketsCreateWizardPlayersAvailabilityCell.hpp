#pragma once
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/Quotation/MarketsCreateWizardPlayersAvailabilityCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

class MarketsCreateWizardSelectionPopupCellTextField;

class CORE_EXPORT MarketsCreateWizardPlayersAvailabilityCell
    : public MarketsCreateKindModelCell<std::shared_ptr<MarketsCreateWizardPlayersAvailabilityCellViewModel>,
                                        ui::CollectionViewCell> {
public:
    explicit MarketsCreateWizardPlayersAvailabilityCell(ui::Rect frame = {});
    std::string className() const override { return "MarketsCreateWizardPlayersAvailabilityCell"; }

    std::weak_ptr<ui::Label> playersAvailabilityDescriptionLabel, allPlayersDescriptionLabel, freePlayersDescriptionLabel,
        limitedRostersDescriptionLabel, errorLabel;
    std::weak_ptr<ui::Button> allPlayersButton, freePlayersButton, limitedRostersButton;
    std::weak_ptr<MarketsCheckView> allPlayersCheckView, freePlayersCheckView, limitedRostersCheckView;
    std::weak_ptr<MarketsCreateWizardSelectionPopupCellTextField> textField;
    // The limit is to start editing when the wizard shows the cell again.
    bool textFieldShouldBecomeFirstResponder = false;

    void configure(const std::shared_ptr<MarketsCreateWizardPlayersAvailabilityCellViewModel>& model);
    // A touch begins at a point of the cell: on the field it switches to a
    // limit (then edits on the rebuilt cell) or edits at once.
    void touchBegan(ui::Point point);
    // What the wizard does when the cell is about to show.
    void beginEditingIfRequested();

private:
    void bindAvailabilityButtons();
    std::shared_ptr<MarketsCreateNumberFieldLink> link_;
};

} // namespace drovo
