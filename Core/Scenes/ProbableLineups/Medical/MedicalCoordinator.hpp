#pragma once
// The list of the user's team's injured and unavailable players, entered from
// the side menu. Until the list lands, `list` shows a titled page.
#include <memory>
#include <optional>

#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

enum class MedicalRoute { list };

// Builds the medical screens; nothing to hold until they land.
class CORE_EXPORT MedicalDIContainer {};

class CORE_EXPORT MedicalCoordinator : public ui::Coordinator<MedicalRoute> {
public:
    MedicalCoordinator(std::shared_ptr<MedicalDIContainer> container, std::shared_ptr<ui::ViewController> root,
                       std::optional<MedicalRoute> initialRoute = std::nullopt);
    ui::Transition prepareTransition(MedicalRoute route) override;

    const std::shared_ptr<MedicalDIContainer> diContainer;
};

} // namespace drovo
