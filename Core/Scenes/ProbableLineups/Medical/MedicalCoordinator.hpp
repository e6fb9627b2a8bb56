#pragma once
// The medical list of the user's own players who are unavailable, in doubt or
// banned, entered from the side menu, the dashboard and the line-up editor:
// `list` pushes the list (its use cases hold this coordinator through a
// strong router), `detail` pushes a stored player's card, `back` pops.
#include <cstdint>
#include <memory>
#include <optional>

#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

struct MedicalListUseCases;

struct MedicalRoute {
    enum class Kind { detail, list, back };
    Kind kind = Kind::list;
    std::int64_t playerId = 0;

    static MedicalRoute detail(std::int64_t playerId) { return {Kind::detail, playerId}; }
    static const MedicalRoute list;
    static const MedicalRoute back;
    bool operator==(const MedicalRoute&) const = default;
};
inline const MedicalRoute MedicalRoute::list{MedicalRoute::Kind::list, 0};
inline const MedicalRoute MedicalRoute::back{MedicalRoute::Kind::back, 0};

// Builds the medical list's use cases; holds nothing.
class CORE_EXPORT MedicalDIContainer {
public:
    // The feed of `TimerManager`'s matchday and season read now.
    std::shared_ptr<MedicalListUseCases> makeMedicalListUseCases(ui::StrongRouter<MedicalRoute> router) const;
};

class CORE_EXPORT MedicalCoordinator : public ui::Coordinator<MedicalRoute> {
public:
    MedicalCoordinator(std::shared_ptr<MedicalDIContainer> container, std::shared_ptr<ui::ViewController> root,
                       std::optional<MedicalRoute> initialRoute = std::nullopt);
    ui::Transition prepareTransition(MedicalRoute route) override;

    const std::shared_ptr<MedicalDIContainer> diContainer;
};

} // namespace drovo
