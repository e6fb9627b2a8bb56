/*
 * Backs the page of one team's purchases. The constructor takes the team, a response already
 * received and a repository positioned after it, so paging can go on from that cursor instead of
 * starting over. It shares the repository and use-case types with the movements tab.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/Token/Movements/MarketsPlayTokenMovementsListNetworkRepository.hpp"
#include "Core/Scenes/Markets/Play/Token/Movements/MarketsPlayTokenMovementsListUseCases.hpp"
#include "Core/Scenes/Markets/Play/Token/Movements/MarketsPlayTokenTeamMovementsListHeaderViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

// A declaration is enough for the reference parameter below; code that reads a response's fields
// needs the full definition.
struct MarketsPlayTokenMovementsResponse;

// The rows (`rows()`) hold MarketsPlayTokenMovementCellViewModel.
class CORE_EXPORT MarketsPlayTokenTeamMovementsListViewModel : public MarketsPlayKindTeamPageViewModel {
public:
    // `networkRepository` holds the response's purchases and cursor already.
    MarketsPlayTokenTeamMovementsListViewModel(const MarketsPlayTokenMovementsResponse& response, const MarketsTeam& team,
                                               std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> networkRepository,
                                               std::shared_ptr<MarketsPlayTokenMovementsListUseCases> useCases, bool isVelandra);

    // Const, so the header is fixed at construction and pages loaded later cannot change it.
    const MarketsPlayTokenTeamMovementsListHeaderViewModel tableHeaderViewModel;
};

} // namespace drovo
