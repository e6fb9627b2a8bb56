#pragma once
#include <memory>

#include "Core/Scenes/ProbableLineups/Medical/MedicalRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

struct MedicalListUseCases;

// Builds the medical list's use cases; holds nothing.
class CORE_EXPORT MedicalDIContainer {
public:
    // The feed of `TimerManager`'s matchday and season read now.
    std::shared_ptr<MedicalListUseCases> makeMedicalListUseCases(ui::StrongRouter<MedicalRoute> router) const;
};

} // namespace drovo
