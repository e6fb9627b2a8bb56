#pragma once
// The scene-wide actions that lead somewhere, turned into routes of the
// scene's coordinator (at most one per action, animated); every other action
// is someone else's and triggers nothing.
#include <memory>

#include "Core/Scenes/MatchDetail/New/MatchDetailRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class CORE_EXPORT MatchDetailSharedNavigationUseCase {
public:
    explicit MatchDetailSharedNavigationUseCase(ui::StrongRouter<MatchDetailRoute> router) : router_(std::move(router)) {}
    virtual ~MatchDetailSharedNavigationUseCase() = default;

    virtual void execute(const MatchDetailSharedActions& action, const std::shared_ptr<MatchDetailStaticModel>& staticModel,
                         const rx::PublishRelay<MatchDetailSharedActions>& actionsRelay);
    // The route an action leads to; none for actions handled elsewhere.
    static std::optional<MatchDetailRoute> route(const MatchDetailSharedActions& action,
                                                 const std::shared_ptr<MatchDetailStaticModel>& staticModel,
                                                 const rx::PublishRelay<MatchDetailSharedActions>& actionsRelay);

    const ui::StrongRouter<MatchDetailRoute>& router() const { return router_; }

private:
    ui::StrongRouter<MatchDetailRoute> router_;
};

} // namespace drovo
