#pragma once
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "Core/Scenes/Markets/Create/Items/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardNewRoundCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRoundsRolesView.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class DatePicker;
class TableViewDataSource;
} // namespace ui

namespace drovo {

class PrimaryLargeButton;

// A form that adds a round: its roles (caption, badges, the edit button in
// their container) and the create button; the forms add their dates.
class CORE_EXPORT MarketsCreateWizardNewRoundFormCell : public MarketsCreateKindBoundCell<ui::CollectionViewCell> {
public:
    std::weak_ptr<ui::Label> rolesDescriptionLabel;
    std::weak_ptr<MarketsCreateWizardRoundsRolesView> rolesView;
    std::weak_ptr<ui::Button> rolesButton;
    std::weak_ptr<ui::View> rolesContainer;
    std::weak_ptr<PrimaryLargeButton> button;

protected:
    using MarketsCreateKindBoundCell::MarketsCreateKindBoundCell;
    // The form's roles area and create button, made in `holder`.
    std::pair<std::shared_ptr<ui::View>, std::shared_ptr<PrimaryLargeButton>> makeRolesAndButton(ui::View& holder);
    // The badges follow the roles chosen.
    void showRoles(const rx::BehaviorRelay<std::set<MarketsPlayerRole>>& roles);
};

// ---- smart auction

class CORE_EXPORT MarketsCreateWizardNewRoundCell : public MarketsCreateWizardNewRoundFormCell {
public:
    explicit MarketsCreateWizardNewRoundCell(ui::Rect frame = {0, 0, 390, 300});
    std::string className() const override { return "MarketsCreateWizardNewRoundCell"; }

    std::weak_ptr<ui::Label> startDateLabel, descriptionLabel, roundEndDescriptionLabel;
    std::weak_ptr<ui::DatePicker> datePicker;

    // What the wizard's screen does on dequeue: the market's start, then the bindings.
    void configure(const std::shared_ptr<MarketsCreateWizardNewRoundCellViewModel>& model);
    // The view model may go with the page: bindings hold only its relays.
    void bindOutputs(MarketsCreateWizardNewRoundCellViewModel& model);
    void bindInputs(MarketsCreateWizardNewRoundCellViewModel& model);
    void setupTexts();
};

} // namespace drovo
