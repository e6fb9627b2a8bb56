/*
 * Opens the medical list by triggering its route on a coordinator built for that one call.
 */
#include "Core/Scenes/ProbableLineups/ProbableLineups.hpp"

#include "Core/Scenes/ProbableLineups/Medical/MedicalCoordinator.hpp"

namespace drovo {

void openMedicalList(const std::shared_ptr<ui::NavigationController>& navigation) {
    std::make_shared<MedicalCoordinator>(std::make_shared<MedicalDIContainer>(), navigation)->trigger(MedicalRoute::list);
}

} // namespace drovo
