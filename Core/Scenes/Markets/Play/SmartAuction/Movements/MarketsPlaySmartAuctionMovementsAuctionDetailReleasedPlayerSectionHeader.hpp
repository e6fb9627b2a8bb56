#pragma once
// The section title over an ended auction's offers.
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

// "Riepilogo offerte" over the offers (the sealed-bid detail shows it too).
class CORE_EXPORT MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerSectionHeader
    : public ui::TableViewHeaderFooterView {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerSectionHeader";
    MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerSectionHeader();
    std::string className() const override { return typeName; }
    std::shared_ptr<ui::Label> label;
};

} // namespace drovo
