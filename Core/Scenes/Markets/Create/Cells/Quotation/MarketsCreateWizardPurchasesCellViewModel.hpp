/*
 * Turns a purchases type into the display state of its row and turns the row's input back into
 * wizard actions. The constructor fills the fields once; the const methods post to actionRelay or
 * routeRelay and leave the state as it is, so a change shows when the cell is configured with
 * another model.
 */
#pragma once
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRouteRelay.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateWizardPurchasesCellViewModel {
public:
    MarketsCreateWizardPurchasesCellViewModel(MarketsCreateQuotationPurchasesType purchasesType,
                                              MarketsCreateWizardActionRelay actionRelay,
                                              MarketsCreateWizardRouteRelay routeRelay,
                                              MarketsCreateWizardCellAvailability availability, bool isShowingErrors);

    MarketsCreateWizardActionRelay actionRelay;
    std::string purchaseTypeButtonTitle;
    bool isPurchaseButtonEnabled = false;
    double purchaseButtonAlpha = 1;
    bool isTextFieldEnabled = false;
    double textFiedlAlpha = 1;
    bool isFixedPurchasesHidden = true;
    // Empty for free purchases and for fixed purchases that still lack a number.
    std::optional<std::string> purchasesNumber;
    bool isCustomPlusImageHidden = true;
    bool isCustomTeamsNumberLabelContainerHidden = true;
    // For fixed purchases this is the number of entries as text, so "0" for an empty list, whose
    // box is hidden.
    std::optional<std::string> customTeamsNumber;
    bool isCustomTeamsEnabled = false;
    ui::Color customTeamsColor = ui::Color::clear();
    bool isErrorLabelHidden = true;
    // Set as soon as a fixed type lacks a number, even while isErrorLabelHidden keeps it off
    // screen.
    std::optional<std::string> errorMessage;
    ui::Color textFieldBorderColor = ui::Color::clear();
    MarketsCreateQuotationPurchasesType purchasesType;
    MarketsCreateWizardRouteRelay routeRelay;

    // "Libero": free purchases.
    void selectFreePurchases() const;
    // "Fisso": fixed, with no number and no per-team entries.
    void selectFixedPurchases() const;
    // The number field's end: fixed with the number and the current entries.
    void sendPurchasesNumber(const std::string& text) const;
    // The per-team button: the route, only while fixed with a number.
    void openCustomTeams() const;
};

} // namespace drovo
