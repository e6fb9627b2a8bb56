/*
 * Requests a message's market and its trade proposal side by side and, once both have answered,
 * pairs a coordinator for the market with the proposal to show. The opener, its proposal use case
 * and the navigation stack are all held weakly in the meantime, so the caller must keep them alive
 * for the pair to come out. The coordinator is returned untriggered: the caller starts the route
 * with the second half of the pair.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterGetTradesCoordinatorUseCase.hpp"
#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterGetTradesProposalUseCase.hpp"
#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterTradesRepository.hpp"
#include "Core/Scenes/Markets/Markets.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class MarketsPlayTradesCoordinator;
struct MarketsPlayTradesProposal;

class CORE_EXPORT AnnouncementsCenterOpenTradeProposalUseCase
    : public std::enable_shared_from_this<AnnouncementsCenterOpenTradeProposalUseCase> {
public:
    using Opened = std::pair<std::shared_ptr<MarketsPlayTradesCoordinator>, MarketsPlayTradesProposal>;
    AnnouncementsCenterOpenTradeProposalUseCase(
        std::shared_ptr<AnnouncementsCenterGetTradesProposalUseCase> getProposalUseCase,
        std::shared_ptr<AnnouncementsCenterGetTradesCoordinatorUseCase> getCoordinatorUseCase,
        std::shared_ptr<const AnnouncementsCenterTradesRepository> repository);
    // Both requests together; either failing gives "Impossbile mostrare proposta di scambio" 0.
    rx::Observable<fnd::Result<Opened>> execute(const Announcement& announcement,
                                                std::shared_ptr<ui::NavigationController> navigationController) const;

    // Looked up only when execute's observable is subscribed to; if it is null or gone by then,
    // the proposal counts as failed.
    std::shared_ptr<AnnouncementsCenterGetTradesProposalUseCase> getProposalUseCase;
    std::shared_ptr<AnnouncementsCenterGetTradesCoordinatorUseCase> getCoordinatorUseCase;
    std::shared_ptr<const AnnouncementsCenterTradesRepository> repository;
};

} // namespace drovo
