/*
 * Presents a team's logo, names and purchases from a view model held by value. That model contains
 * plain strings and an optional URL, with no streams, so the content is settled when the popup is
 * constructed.
 */
#pragma once
// The popup of one team's remaining purchases in a quotation market.
#include <memory>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationAvailablePurchases.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayQuotationRulesAvailablePurchasesPopupController : public BaseViewController {
public:
    static constexpr const char* typeName = "MarketsPlayQuotationRulesAvailablePurchasesPopupController";
    explicit MarketsPlayQuotationRulesAvailablePurchasesPopupController(
        MarketsPlayQuotationRulesAvailablePurchasesPopupViewModel viewModel);
    void loadView() override;
    void bindOutputs() override;

    std::shared_ptr<pictoran::DownloadableImageView> teamLogo;
    std::shared_ptr<ui::Label> teamNameLabel;
    std::shared_ptr<ui::Label> coachNameLabel;
    std::shared_ptr<ui::Label> purchasesLabel;
    std::shared_ptr<ui::Button> closeButton;
    // A const copy owned by the popup, so nothing outside has to outlive it or can alter its text.
    const MarketsPlayQuotationRulesAvailablePurchasesPopupViewModel viewModel;
};

} // namespace drovo
