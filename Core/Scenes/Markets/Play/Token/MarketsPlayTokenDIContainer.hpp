#pragma once
// The token market's module: its container, which builds every screen of a
// running token market over one shared item relay, and its coordinator,
// whose `main` pushes the tab bar "Hub", "Acquista", "Movimenti" (its own new
// sponsor use case, section `tokenMarket`) on every device, which pushes a
// fantasy team's purchases, and which presents the purchase popup and
// generic popups. Included by .cpp files only.
#include <cstdint>
#include <memory>
#include <optional>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCoordinator.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindFlow.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayKindDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenRepository.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsPlayTokenMovementsListNetworkRepository;
class MarketsPlayTokenMovementsListUseCases;
struct MarketsPlayTokenMovementsResponse;

// The token market has no roster screens of its own: no players or roster
// repository, and its tab bar asks a sponsor use case of its own.
class CORE_EXPORT MarketsPlayTokenDIContainer
    : public MarketsPlayKindDIContainer<MarketsPlayTokenItem, MarketsPlayTokenRepository> {
public:
    MarketsPlayTokenDIContainer(std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                std::shared_ptr<MarketsUserRepository> userRepository,
                                std::shared_ptr<MarketsPlayTokenRepository> repository, const MarketsPlayTokenItem& item)
        : MarketsPlayKindDIContainer(std::move(leagueRepository), std::move(userRepository), std::move(repository), nullptr,
                                     nullptr, nullptr, item) {}
    virtual ~MarketsPlayTokenDIContainer() = default;

    std::shared_ptr<MarketsPlayTokenMovementsListUseCases> makeMovementsListUseCases(
        ui::StrongRouter<MarketsPlayTokenRoute> router) const;
    // Bound to the market and division of the item current now; a fantasy team's is positioned after the
    // team's first page: its purchases and its cursor.
    std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> makeMovementsRepository(
        const MarketsPlayTokenMovementsResponse* teamPage = nullptr, std::optional<std::int64_t> teamId = {}) const;
    // The shared screens of this market.
    MarketsPlayKindFlow flow() const;
    // The tab bar over the hub, the purchase tab (all five sortings, XEVp first and chosen; teams, roles of the
    // league's system, age, purchasable only) and the movements, in this order.
    std::shared_ptr<ui::TabBarController> makeTabs(ui::StrongRouter<MarketsPlayTokenRoute> router) const;
};

// The tabs are pushed as they are on every device; the purchase popup, a
// team's purchases and leaving are the market's own.
class CORE_EXPORT MarketsPlayTokenCoordinator
    : public MarketsPlayKindContainerCoordinatorBase<MarketsPlayTokenRoute, MarketsPlayTokenDIContainer> {
public:
    using MarketsPlayKindContainerCoordinatorBase::MarketsPlayKindContainerCoordinatorBase;

protected:
    std::optional<ui::Transition> kindTransition(const MarketsPlayTokenRoute& route) override { return ownTransition(route); }
    std::optional<ui::Transition> ownTransition(const MarketsPlayTokenRoute& route) override;
};

} // namespace drovo
