#pragma once
#include <memory>

#include "Core/Scenes/Markets/List/MarketsCoordinator.hpp"
#include "Core/Scenes/Markets/List/NetworkMarketsListPlayRepository.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Platform/UI/Coordinator.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

// The repository's route of a tapped market, taken through the router.
struct MarketsListPlayUseCase {
    std::shared_ptr<MarketsListPlayRepository> repository;
    ui::StrongRouter<MarketsRoute> router;
};

} // namespace drovo
