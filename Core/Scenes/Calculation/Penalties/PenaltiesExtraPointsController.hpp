#pragma once
// The administrator's penalties and extra points of the current competition.
// Until the screen lands it shows its title.
#include <memory>

#include "Core/ViewControllers/Base/FeaturePlaceholderController.hpp"

namespace drovo {

class CORE_EXPORT PenaltiesExtraPointsViewModel {
public:
    PenaltiesExtraPointsViewModel() = default;
};

class CORE_EXPORT PenaltiesExtraPointsController : public FeaturePlaceholderController {
public:
    explicit PenaltiesExtraPointsController(std::shared_ptr<PenaltiesExtraPointsViewModel> viewModel)
        : FeaturePlaceholderController("PenaltiesExtraPoints"), viewModel(std::move(viewModel)) {}
    const std::shared_ptr<PenaltiesExtraPointsViewModel> viewModel;
};

} // namespace drovo
