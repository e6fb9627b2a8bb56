#pragma once
// The shared screens' navigation carried onto a kind's route: the release
// picker's popups, and the movements lists' team and player pages (with their
// popups where the kind shows them). `Route` has the shared cases of
// MarketsPlayRouteCases and MarketsPlayMovementRouteCases.
#include <memory>
#include <optional>
#include <type_traits>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

template <class Route>
class MarketsPlayKindReleaseRouter : public MarketsPlayReleasePlayersRouter {
public:
    explicit MarketsPlayKindReleaseRouter(ui::StrongRouter<Route> router) : router_(std::move(router)) {}
    void showPopup(const std::shared_ptr<PopupViewModel>& popup) override { router_.trigger(Route::popup(popup)); }

private:
    ui::StrongRouter<Route> router_;
};

enum class MarketsPlayKindMovementsPopups { unrouted, routed };

template <class Route, MarketsPlayKindMovementsPopups popups = MarketsPlayKindMovementsPopups::unrouted>
class MarketsPlayKindMovementsRouter : public MarketsPlayMovementsRouter {
public:
    explicit MarketsPlayKindMovementsRouter(ui::StrongRouter<Route> router) : router_(std::move(router)) {}
    void popup(const std::shared_ptr<PopupViewModel>& popup) override {
        if constexpr (popups == MarketsPlayKindMovementsPopups::routed) router_.trigger(Route::popup(popup));
        else MarketsPlayMovementsRouter::popup(popup);
    }
    void teamDetail(const MarketsPlayMovementsResponse& response, const MarketsTeam& team,
                    MarketsPlayMovementsListType listType) override {
        router_.trigger(Route::teamDetail(page(response), team, listType));
    }
    void playerDetail(const MarketsPlayMovementsResponse& response, const MarketsPlayer& player,
                      MarketsPlayMovementsListType listType) override {
        router_.trigger(Route::playerDetail(page(response), player, listType));
    }

protected:
    // The route keeps the page as an optional or a shared pointer.
    static typename Route::MovementsPage page(const MarketsPlayMovementsResponse& response) {
        using Page = typename Route::MovementsPage;
        if constexpr (std::is_same_v<Page, std::optional<MarketsPlayMovementsResponse>>) return response;
        else return std::make_shared<const MarketsPlayMovementsResponse>(response);
    }
    ui::StrongRouter<Route> router_;
};

} // namespace drovo
