#pragma once
// The public-league showcase on the join flow's navigation stack: `list`
// pushes the list (with the one-time tutorial over it the first time),
// `filter` presents the filter form full screen on a copy of the applied
// filter, `detail` presents a league's popup, `createTeam` closes the popup
// and starts team creation on the same stack, `closeModal` closes the form.
#include <memory>
#include <optional>

#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseFilterDataModel.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

struct CORE_EXPORT LeaguesShowcaseRoute {
    enum class Kind { filter, detail, list, createTeam, closeModal };
    Kind kind = Kind::list;
    std::optional<LeaguesShowcaseFilterDataModel> filterModel;                        // filter
    std::shared_ptr<const rx::BehaviorRelay<LeaguesShowcaseFilterDataModel>> relay; // filter: the list's relay
    std::optional<LeaguesShowcaseModel> model;                                        // detail

    static LeaguesShowcaseRoute filter(LeaguesShowcaseFilterDataModel model,
                                       const rx::BehaviorRelay<LeaguesShowcaseFilterDataModel>& relay);
    static LeaguesShowcaseRoute detail(LeaguesShowcaseModel model);
    static LeaguesShowcaseRoute list() { return of(Kind::list); }
    static LeaguesShowcaseRoute createTeam() { return of(Kind::createTeam); }
    static LeaguesShowcaseRoute closeModal() { return of(Kind::closeModal); }

private:
    static LeaguesShowcaseRoute of(Kind kind) {
        LeaguesShowcaseRoute route;
        route.kind = kind;
        return route;
    }
};

class CORE_EXPORT LeaguesShowcaseCoordinator : public ui::Coordinator<LeaguesShowcaseRoute> {
public:
    // The user default set once the tutorial has been shown.
    static constexpr const char* tutorialShownKey = "league_showcase_tutorial";

    explicit LeaguesShowcaseCoordinator(std::shared_ptr<ui::ViewController> root,
                                        std::optional<LeaguesShowcaseRoute> initialRoute = std::nullopt);
    ui::Transition prepareTransition(LeaguesShowcaseRoute route) override;
};

} // namespace drovo
