#pragma once
#include <memory>
#include <string>

#include "Core/Scenes/Dashboard/Cards/DashboardActions.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct CORE_EXPORT DashboardNewsHeaderViewModel {
    // The current league and competition are read once, here.
    explicit DashboardNewsHeaderViewModel(rx::PublishRelay<DashboardHeaderAction> headerAction);

    // "<league>_<competition>" of the context at creation.
    std::string id;
    rx::PublishRelay<rx::Void> showAllButtonTapped;
    std::shared_ptr<rx::DisposeBag> disposeBag = std::make_shared<rx::DisposeBag>();
};

} // namespace drovo
