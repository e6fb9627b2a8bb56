#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRulesAvailablePurchasesPopupViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace pictoran {
class DownloadableImageView;
} // namespace pictoran

namespace ui {
class Button;
class Label;
} // namespace ui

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
    const MarketsPlayQuotationRulesAvailablePurchasesPopupViewModel viewModel;
};

} // namespace drovo
