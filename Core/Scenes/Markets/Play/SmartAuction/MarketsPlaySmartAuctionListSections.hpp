#pragma once
// The rows of the running auctions ("In corso") and the rule that puts them
// into the followed and the other auctions, filtered by the searched player
// and ordered by end; the clock text above the list; the row of the player
// released with a winning bid on the ended-auction screens. Colours are
// named colours resolved for light.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionListCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace fnd {
}

namespace drovo {

class MarketsLeagueRepository;

// The stored players of a list that rebuilds every second: each found player
// is read from the store once (a stored player does not change while the
// list is open); a player not found is asked again at the next rebuild.
class CORE_EXPORT MarketsPlaySmartAuctionListPlayers : public MarketsPlayRepository {
public:
    explicit MarketsPlaySmartAuctionListPlayers(std::shared_ptr<MarketsPlayRepository> repository)
        : repository_(std::move(repository)) {}
    std::optional<MarketsPlayer> player(std::int64_t id) const override;
    std::optional<MarketsPlayGenericFreeAgent> freeAgent(std::int64_t id, bool isVelandra) const override;
    std::vector<std::optional<MarketsPlayer>> players(const std::vector<std::int64_t>& ids) const override;

private:
    std::shared_ptr<MarketsPlayRepository> repository_;
    mutable std::unordered_map<std::int64_t, MarketsPlayer> known_;
};

enum class MarketsPlaySmartAuctionListSectionType { favourites, all };
// "Aste seguite", "Tutte le aste".
CORE_EXPORT std::string title(MarketsPlaySmartAuctionListSectionType type);

// A row: an auction, or the placeholder of a followed section without one.
// Identity: the auction's identifier, "EmptyCell" for the placeholder.
// Equal only when both are auctions with equal auction values: the
// placeholder is redrawn at every update.
struct CORE_EXPORT MarketsPlaySmartAuctionListCellType {
    enum class Kind { auction, empty };
    Kind kind = Kind::empty;
    std::optional<MarketsPlaySmartAuctionListCellViewModel> model;

    static MarketsPlaySmartAuctionListCellType auctionRow(MarketsPlaySmartAuctionListCellViewModel model) {
        return {Kind::auction, std::move(model)};
    }
    static MarketsPlaySmartAuctionListCellType empty() { return {Kind::empty, std::nullopt}; }
    std::string identity() const { return model ? model->auctionId : "EmptyCell"; }
    bool operator==(const MarketsPlaySmartAuctionListCellType& other) const {
        return model && other.model && model->auction == other.model->auction;
    }
};

using MarketsPlaySmartAuctionListSection =
    ui::AnimatableSectionModel<MarketsPlaySmartAuctionListSectionType, MarketsPlaySmartAuctionListCellType>;

// None without auctions. Otherwise the followed auctions (always, with the
// placeholder when none is left) and the others (only when some are left):
// auctions of stored players only, whose name holds the search text
// ignoring case and diacritics, ordered by end (stable).
CORE_EXPORT std::vector<MarketsPlaySmartAuctionListSection> marketsPlaySmartAuctionListSections(
    const std::vector<MarketsPlaySmartAuction>& auctions, const std::vector<std::string>& favouriteIds,
    const std::string& searchText, const MarketsPlayRepository& players, const MarketsLeagueRepository& league);

// The server time above the list: "dd/MM/yyyy - HH:mm:ss" in the device's zone.
CORE_EXPORT std::string marketsPlaySmartAuctionClockText(fnd::Date date);

} // namespace drovo
