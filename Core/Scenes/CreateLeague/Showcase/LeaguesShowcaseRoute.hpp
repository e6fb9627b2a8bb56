#pragma once
// Where the public-league showcase goes: the list, the filter form (on a copy
// of the applied filter, answering on the list's relay), a league's popup,
// team creation, and closing the form.
#include <memory>
#include <optional>

#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseFilterDataModel.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct CORE_EXPORT LeaguesShowcaseRoute {
    enum class Kind { filter, detail, list, createTeam, closeModal };
    Kind kind = Kind::list;
    std::optional<LeaguesShowcaseFilterDataModel> filterModel;                      // filter
    std::shared_ptr<const rx::BehaviorRelay<LeaguesShowcaseFilterDataModel>> relay; // filter: the list's relay
    std::optional<LeaguesShowcaseModel> model;                                      // detail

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

} // namespace drovo
