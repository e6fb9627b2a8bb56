#pragma once
// The public-league showcase on the join flow's navigation stack: `list`
// pushes the list (with the one-time tutorial over it the first time),
// `filter` presents the filter form full screen on a copy of the applied
// filter, `detail` presents a league's popup, `createTeam` closes the popup
// and starts team creation on the same stack, `closeModal` closes the form.
#include <memory>
#include <optional>

#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/OpenersStackCoordinator.hpp"

namespace drovo {

class CORE_EXPORT LeaguesShowcaseCoordinator : public ui::OpenersStackCoordinator<LeaguesShowcaseRoute> {
public:
    // The user default set once the tutorial has been shown.
    static constexpr const char* tutorialShownKey = "league_showcase_tutorial";

    explicit LeaguesShowcaseCoordinator(std::shared_ptr<ui::ViewController> root,
                                        std::optional<LeaguesShowcaseRoute> initialRoute = std::nullopt);
    ui::Transition prepareTransition(LeaguesShowcaseRoute route) override;
};

} // namespace drovo
