/*
 * Holds what the ended auction's screen displays: the table's sections and, where there is one,
 * the header's model. Both are exposed through const accessors with no setter, so a screen reads
 * them without asking for anything again. The factory below builds the same model from the league,
 * user and players repositories.
 */
#pragma once
// The ended auction detail's model, computed once from the detail.
#include <memory>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionAuctionDetail.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySmartAuctionMovementsAuctionDetailViewModel {
public:
    using Sections = std::vector<MarketsPlaySmartAuctionMovementsAuctionDetailSection>;
    // Neither the detail nor the use cases are kept as members, so later changes to them do not
    // reach the model; a new detail needs a new view model.
    MarketsPlaySmartAuctionMovementsAuctionDetailViewModel(
        const MarketsPlaySmartAuctionClosedDetail& closedDetail,
        std::shared_ptr<MarketsPlaySmartAuctionMovementsAuctionDetailUseCases> useCases);
    // Returns a reference into this object, so it must not outlive the view model.
    const Sections& dataSource() const { return dataSource_; }
    // Empty means there is no header to configure, so test it before use.
    const std::optional<MarketsPlaySmartAuctionMovementsAuctionDetailHeaderViewModel>& headerViewModel() const {
        return headerViewModel_;
    }

private:
    Sections dataSource_;
    std::optional<MarketsPlaySmartAuctionMovementsAuctionDetailHeaderViewModel> headerViewModel_;
};

// The view model over the three repositories, in the league's role mode.
CORE_EXPORT std::shared_ptr<MarketsPlaySmartAuctionMovementsAuctionDetailViewModel>
makeMarketsPlaySmartAuctionMovementsAuctionDetailViewModel(const MarketsPlaySmartAuctionClosedDetail& closedDetail,
                                                           std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                                           std::shared_ptr<MarketsUserRepository> userRepository,
                                                           std::shared_ptr<MarketsPlayRepository> playersRepository);

} // namespace drovo
