#pragma once
// The model of the dashboard's shirt popup.
#include <memory>
#include <optional>

#include "Core/Scenes/Shared/Views/DashboardShirtAction.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace ui {
class ViewController;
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

} // namespace drovo
