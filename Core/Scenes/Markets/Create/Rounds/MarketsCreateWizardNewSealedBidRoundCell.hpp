/*
 * Shows the form that adds a sealed-bid round and ties its pickers, roles and button to the view
 * model's relays. Configuring drops the earlier bindings first, so a cell configured twice still
 * sends one event per tap.
 */
#pragma once
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardNewRoundCell.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardNewSealedBidRoundCellViewModel.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class DatePicker;
class TableViewDataSource;
} // namespace ui

namespace drovo {

// ---- sealed bid

class CORE_EXPORT MarketsCreateWizardNewSealedBidRoundCell : public MarketsCreateWizardNewRoundFormCell {
public:
    explicit MarketsCreateWizardNewSealedBidRoundCell(ui::Rect frame = {0, 0, 390, 360});
    std::string className() const override { return "MarketsCreateWizardNewSealedBidRoundCell"; }

    // The view tree owns the outlets; these weak pointers must be locked and checked before use.
    std::weak_ptr<ui::View> newRoundsContainerView;
    std::weak_ptr<ui::Label> startMarketLabel, descriptionLabel, startRoundTitle;
    std::weak_ptr<ui::DatePicker> startDatePicker;
    std::weak_ptr<ui::Label> endRoundTitle;
    std::weak_ptr<ui::DatePicker> endDatePicker;
    // Covers the end picker but takes no touches, so a tap reaches the picker beneath.
    std::weak_ptr<ui::View> endDatePlaceHolder;
    std::weak_ptr<LabelLarge> dayPlaceholder, hourPlaceholder;

    // What the wizard's screen does on dequeue: the market's start and the texts, then the bindings.
    void configure(const std::shared_ptr<MarketsCreateWizardNewSealedBidRoundCellViewModel>& model);
    void setupTexts();
    // Picker values set while binding are not choices.
    void bindInputs(MarketsCreateWizardNewSealedBidRoundCellViewModel& model);
    // With the latest round ending at 10:00, both pickers start from 10:15 and the end picker
    // shows 12:15.
    void bindOutputs(MarketsCreateWizardNewSealedBidRoundCellViewModel& model);
};

} // namespace drovo
