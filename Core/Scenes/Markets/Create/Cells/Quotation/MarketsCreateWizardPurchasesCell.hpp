/*
 * Declares the row that chooses between free and fixed purchases and, when fixed, takes a number
 * and leads to the per-team entries. The views are built once in the constructor, and configure
 * then copies a view model's state into them.
 */
#pragma once
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/Quotation/MarketsCreateWizardPurchasesCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

class BodyMedium;

// ---- the screens, built in code; outlets "<View>.<outlet>"

class CORE_EXPORT MarketsCreateWizardPurchasesCell
    : public MarketsCreateKindModelCell<std::shared_ptr<MarketsCreateWizardPurchasesCellViewModel>, ui::CollectionViewCell> {
public:
    explicit MarketsCreateWizardPurchasesCell(ui::Rect frame = {});
    std::string className() const override { return "MarketsCreateWizardPurchasesCell"; }

    // The view tree owns these views, so each use locks the handle first and skips a view that is
    // gone.
    std::weak_ptr<TitleMedium> purchasesNumberTypeDescriptionLabel;
    std::weak_ptr<TitleMedium> purchasesNumberDescriptionLabel;
    std::weak_ptr<BodyMedium> customTeamsDescriptionLabel;
    std::weak_ptr<ui::MenuButton> purchaseTypeButton;
    std::weak_ptr<ui::View> purchaseTypeButtonContainer;
    std::weak_ptr<ui::Button> customTeamsButton;
    std::weak_ptr<ui::TextField> textField;
    std::weak_ptr<ui::View> textFieldContainer;
    std::weak_ptr<LabelSmall> errorLabel;
    std::weak_ptr<LabelLarge> customTeamsNumberLabel;
    std::weak_ptr<ui::View> customTeamsNumberLabelContainer;
    std::weak_ptr<ui::ImageView> customPlusImage;
    std::weak_ptr<ui::View> fixedPurchasesContainer;
    std::weak_ptr<ui::View> customTeamsContainer;

    void configure(const std::shared_ptr<MarketsCreateWizardPurchasesCellViewModel>& model);

private:
    // Holds the callbacks given to the number field; the one for the end of editing reads the
    // viewModel that is current at that moment.
    std::shared_ptr<MarketsCreateNumberFieldLink> link_;
};

} // namespace drovo
