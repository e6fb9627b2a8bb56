#pragma once
// The shirt popup: the user's team shirt (the sponsored one when set) and
// three buttons: buy the shirt and go to the shop, both handed to the
// dashboard, which closes the popup; decline closes it. Each tap is counted.
#include <memory>
#include <string>

#include "Core/Scenes/Shared/Views/DashboardShirtAction.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace ui {
class Button;
}
namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

class CORE_EXPORT DashboardShirtPopupViewModel {
public:
    explicit DashboardShirtPopupViewModel(rx::PublishRelay<DashboardShirtAction> buyButtonTapped);

    // The stored login's team shirt; none without login, team or a usable address.
    std::optional<fnd::URL> shirtURL;
    rx::PublishRelay<DashboardShirtAction> buyButtonTapped;
    std::weak_ptr<ui::ViewController> referenceController;
};

class CORE_EXPORT DashboardShirtPopupController : public BaseXIBController {
public:
    static constexpr const char* typeName = "DashboardShirtPopupController";
    // Over full screen, cross-dissolving.
    explicit DashboardShirtPopupController(std::shared_ptr<DashboardShirtPopupViewModel> viewModel);
    ~DashboardShirtPopupController() override;

    std::weak_ptr<pictoran::DownloadableImageView> shirtImageView;
    std::weak_ptr<ui::Button> buyButton;
    std::weak_ptr<ui::Button> goToStoreButton;
    std::weak_ptr<ui::Button> noBuyButton;
    const std::shared_ptr<DashboardShirtPopupViewModel> viewModel;

    void bindOutputs() override;
    void bindInputs() override;

    static void registerLayout();
};

} // namespace drovo
