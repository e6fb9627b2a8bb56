#pragma once
// Team creation on a navigation stack, as far as the league entry needs it:
// `main` pushes the team-creation screen of the current league. The teams
// feature builds the screen itself.
#include <memory>
#include <optional>

#include "CoreExport.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

struct CreateTeamRoute {
    enum class Kind { main };
    Kind kind = Kind::main;
    bool modal = false;
    static CreateTeamRoute main(bool modal) { return {Kind::main, modal}; }
};

// The team-creation screen until the teams feature lands: the current league's name.
class CORE_EXPORT CreateTeamController : public BaseViewController {
public:
    std::optional<std::string> screenName() const override { return "team_creation"; }
    void loadView() override;
};

class CORE_EXPORT CreateTeamCoordinator : public ui::Coordinator<CreateTeamRoute> {
public:
    explicit CreateTeamCoordinator(std::shared_ptr<ui::ViewController> root,
                                   std::optional<CreateTeamRoute> initialRoute = std::nullopt);
    ui::Transition prepareTransition(CreateTeamRoute route) override;

    bool isModal = false;
};

} // namespace drovo
