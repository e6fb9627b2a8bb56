#pragma once
// The "In corso" tab of a sealed-bid market: for the round in progress the
// user's envelopes with their amounts under "Le tue buste" and, when the
// market shows sealed bids, the other teams' envelopes without amounts under
// "Tutte le buste"; the round's deadline above; a tap opens the offer screen
// (a change of the user's envelope, a new one on another team's player).
// Loads only while a round runs in the user's division.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUnderBadge.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindRunningList.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

class MarketsPlaySealedBidListNetworkRepository;

struct CORE_EXPORT MarketsPlaySealedBidListCellViewModel {
    MarketsPlaySealedBid sealedBid;
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    std::string teamAbbreviation;
    bool isCurrentBidContainerHidden = false;
    std::string currentBid;
    bool isAddOfferIconHidden = false;
    std::optional<MarketsPlayUnderViewModel> underViewModel;

    // Another team's amount is never shown; the add icon marks exactly those envelopes.
    MarketsPlaySealedBidListCellViewModel(const MarketsPlaySealedBid& sealedBid, bool isVelandra,
                                          std::optional<std::int64_t> underAgeLimit);
};

enum class MarketsPlaySealedBidListSectionype { user, all };

struct MarketsPlaySealedBidListCellType {
    enum class Kind { bid, info };
    Kind kind = Kind::info;
    std::optional<MarketsPlaySealedBidListCellViewModel> bid;
    std::string info;
};

using MarketsPlaySealedBidListSection = ui::SectionModel<MarketsPlaySealedBidListSectionype, MarketsPlaySealedBidListCellType>;

class CORE_EXPORT MarketsPlaySealedBidListUseCases {
public:
    // The envelopes of the item's current round; without one the failure
    // "Nessun round corrente" (0) at once, nothing sent.
    rx::Observable<fnd::Result<std::vector<MarketsPlaySealedBidDTO>>> getSealedBids(const MarketsPlaySealedBidItem& item) const;
    // A change of the user's envelope, a new one for another team's; none when the player is not stored.
    std::optional<MarketsPlaySealedBidOffer> offer(const MarketsPlaySealedBid& sealedBid,
                                                   const MarketsCreateSealedBidRound& round, std::int64_t startingCredits) const;
    // "Le tue buste" (the user's team's records, or those without team for a
    // user without one), then "Tutte le buste" when the market shows them;
    // an info row for a section without envelopes; no sections for no records.
    std::vector<MarketsPlaySealedBidListSection> sections(const std::vector<MarketsPlaySealedBidDTO>& records,
                                                          const MarketsPlaySealedBidItem& item) const;

    const std::shared_ptr<MarketsPlaySealedBidListNetworkRepository> repository;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    const std::shared_ptr<MarketsPlayRepository> playersRepository;
    const std::shared_ptr<MarketsPlayRosterRepository> rosterRepository;
};

// The list's empty view: the failure's text, why no round can be played, no envelopes, or hidden.
CORE_EXPORT MarketsPlayEmptyViewModel marketsPlaySealedBidListEmptyViewModel(const std::optional<fnd::Error>& error,
                                                                             MarketsPlaySealedBidState state, bool isEmpty,
                                                                             bool otherDivision);

class CORE_EXPORT MarketsPlaySealedBidListCell : public MarketsPlayKindBidPlayerCell<TitleMedium, LabelMedium> {
public:
    static constexpr const char* typeName = "MarketsPlaySealedBidListCell";
    MarketsPlaySealedBidListCell();
    ~MarketsPlaySealedBidListCell() override;
    std::string className() const override { return typeName; }
    // Cancels the previous envelope's photo download.
    void prepareForReuse() override;
    void configure(const MarketsPlaySealedBidListCellViewModel& model);

    std::shared_ptr<ui::View> currentBidContainer;
    std::shared_ptr<LabelLarge> currentBidLabel;
    std::shared_ptr<ui::ImageView> addOfferIcon;
};

class CORE_EXPORT MarketsPlaySealedBidListViewModel {
public:
    MarketsPlaySealedBidListViewModel(rx::BehaviorRelay<MarketsPlaySealedBidItem> itemRelay, MarketsPlaySealedBidRouter router,
                                      std::shared_ptr<MarketsPlaySealedBidListUseCases> useCases);
    ~MarketsPlaySealedBidListViewModel();
    MarketsPlaySealedBidListViewModel(const MarketsPlaySealedBidListViewModel&) = delete;
    MarketsPlaySealedBidListViewModel& operator=(const MarketsPlaySealedBidListViewModel&) = delete;

    // Inputs.
    rx::PublishRelay<rx::Void>& refreshData() const;
    rx::PublishRelay<MarketsPlaySealedBid>& selectedBid() const;

    // Outputs (main thread, the latest value replayed).
    const MarketsPlaySealedBidOfferResultRelay& createResultRelay() const;
    rx::Observable<std::vector<MarketsPlaySealedBidListSection>> dataSource() const;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const;
    rx::Observable<bool> isRoundEndDateContainerHidden() const;
    rx::Observable<bool> isRefreshing() const;
    rx::Observable<bool> isRefreshControlEnabled() const;
    // The current round's end, "dd/MM - HH:mm" in the device's zone; "-" without one.
    rx::Observable<std::string> roundEndDate() const;
    rx::Observable<bool> showActivityIndicator() const;

    const rx::BehaviorRelay<MarketsPlaySealedBidItem> itemRelay;
    const std::shared_ptr<MarketsPlaySealedBidListUseCases> useCases;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
