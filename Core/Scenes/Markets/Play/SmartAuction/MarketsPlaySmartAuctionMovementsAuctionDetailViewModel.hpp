/*
 * Keeps the sections and the optional header of an ended auction's detail screen. It is given the
 * closed detail, the league's kind and the use cases at construction, and offers no setter
 * afterwards, so a screen for another auction needs a new view model.
 */
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementsAuctionDetailHeaderViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementsAuctionDetailSection.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementsAuctionDetailUseCases.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySmartAuctionMovementsAuctionDetailViewModel {
public:
    using Sections = std::vector<MarketsPlaySmartAuctionMovementsAuctionDetailSection>;
    MarketsPlaySmartAuctionMovementsAuctionDetailViewModel(const MarketsPlaySmartAuctionClosedDetail& closedDetail,
                                                           bool isVelandra,
                                                           std::shared_ptr<MarketsPlaySmartAuctionMovementsAuctionDetailUseCases> useCases);
    // Returns a reference into this object, so it must not be kept longer than the view model
    // itself.
    const Sections& dataSource() const { return dataSource_; }
    // Can be empty, in keeping with use cases that give no header data for a player that is not
    // stored; test it before dereferencing.
    const std::optional<MarketsPlaySmartAuctionMovementsAuctionDetailHeaderViewModel>& headerViewModel() const {
        return headerViewModel_;
    }
    const std::shared_ptr<MarketsPlaySmartAuctionMovementsAuctionDetailUseCases> useCases;

private:
    Sections dataSource_;
    std::optional<MarketsPlaySmartAuctionMovementsAuctionDetailHeaderViewModel> headerViewModel_;
};

} // namespace drovo
