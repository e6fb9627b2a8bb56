#pragma once
// One list of a running market's operations (closed operations or released
// players): pages from the server, operations paired with their team and
// player, a local search of the league's teams and players from 3
// characters, the per-team and per-player detail through the kind's router,
// an administrator's cancellation, toasts and empty states. Inputs are
// relays; outputs are main-thread streams that replay their latest value.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidState.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementsSections.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

// One row of a market's movements list: the player, when the operation
// closed, a box with the fantasy team and the credits (or the cancellation
// mark), the delete button where the operation can still be cancelled, and
// the under-age badge, each constructor by one list's rule. Colours are
// resolved for the light appearance.
class MarketsPlaySealedBidMovement;

class CORE_EXPORT MarketsPlayMovementCellViewModel {
public:
    using DeleteRelay = std::shared_ptr<rx::PublishRelay<std::string>>;

    // The shared list's rule: the delete button only for an administrator on
    // the movements list of a market not closed, on an operation not
    // cancelled, and never in standard, player-quotation or roster markets.
    MarketsPlayMovementCellViewModel(const MarketsPlayMovement& movement, const MarketsPlayMovementWinner& winner,
                                     MarketsPlayMovementsListType listType, DeleteRelay deleteRelay,
                                     MarketsPlayGenericState state, MarketsType marketType,
                                     std::optional<std::int64_t> underAgeLimit);
    // Lists without deletion: the closing time always shows, no delete button.
    MarketsPlayMovementCellViewModel(const MarketsPlayMovement& movement, const MarketsPlayMovementWinner& winner,
                                     MarketsPlayMovementsListType listType, std::optional<std::int64_t> underAgeLimit);
    // A sealed-bid movement by round: no closing time, "Non assegnata" for an
    // unassigned or failed one, credits never with "+".
    MarketsPlayMovementCellViewModel(const MarketsPlaySealedBidMovement& sealedBidMovement, bool isVelandra,
                                     DeleteRelay deleteRelay, MarketsPlaySealedBidState state,
                                     std::optional<std::int64_t> underAgeLimit);
    // A pending hidden release: no team, "+" credits, deletable until the
    // market closes whoever the user is.
    MarketsPlayMovementCellViewModel(const MarketsPlayMovement& movement, const MarketsPlayer& player, bool isVelandra,
                                     DeleteRelay deleteRelay, MarketsPlayGenericState state,
                                     std::optional<std::int64_t> underAgeLimit);

    std::string movementId;
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    std::string teamAbbreviation;
    bool isEndingTimeHidden = true;
    std::string endingTimeText;
    ui::Color winningBidContainerColor;
    bool isWinningTeamNameHidden = false;
    std::string winningTeamName;
    bool isWinningBidHidden = true;
    std::string winningBidValue;
    bool isCreditsiconHidden = true;
    ui::Color winningBidContentColor;
    bool isDeleteButtonHidden = true;
    DeleteRelay deleteButtonRelay;
    std::optional<MarketsPlayUnderViewModel> underViewModel;

private:
    void setCancelled(std::string mark);
    void setWinning(bool isUser, std::string teamName, std::string credits);
};

// Where a movements list's rows come from: by default the shared records of
// the list's repository, paired with their teams and players; a kind with
// rows of its own (the sealed bid's rounds) brings its requests and rows.
struct MarketsPlayMovementsListSource {
    using Sections = std::vector<MarketsPlayMovementsListSectionModel>;
    // The first page's rows (the list started again), or the failure.
    std::function<rx::Observable<fnd::Result<Sections>>()> loadFirstPage;
    // Every row after the next page (the list as it was after a failure).
    std::function<rx::Observable<Sections>()> loadNextPage;
    std::function<bool()> hasNextPage;
    std::function<bool()> isLoading;
    // A team's (`isTeam`) or a player's first page.
    std::function<rx::Observable<fnd::Result<MarketsPlayMovementsResponse>>(
        const std::string& division, const std::string& marketId, bool isTeam, std::int64_t id)>
        subjectMovements;
    std::function<rx::Observable<fnd::VoidResult>(const std::string& division, const std::string& marketId,
                                                  const std::string& movementId)>
        deleteMovement;
    // A tapped movement's own page: its request, answered with the step that
    // opens it; none asks nothing.
    std::function<std::optional<rx::Observable<fnd::Result<std::function<void()>>>>(
        const std::string& division, const std::string& marketId, const std::string& movementId)>
        openMovement;
    // A failed request's toast, and a failed cancellation's.
    std::function<std::string(const fnd::Error&)> errorText;
    std::function<std::string(const fnd::Error&)> deletionErrorText;
    // The found players show their club's abbreviation rather than its name.
    bool searchShowsClubAbbreviation = false;
};

using MarketsPlayMovementsToast = std::optional<std::pair<ToastView::ToastType, std::string>>;

class CORE_EXPORT MarketsPlayMovementsListViewModel : public MarketsPlayKindMovementsListViewModel {
public:
    using Sections = std::vector<MarketsPlayMovementsListSectionModel>;
    using Item = std::shared_ptr<const MarketsPlayItem>;

    // `item` replays the market's current item; nothing is asked before `refreshData`.
    MarketsPlayMovementsListViewModel(rx::Observable<Item> item,
                                      std::shared_ptr<MarketsPlayMovementsListNetworkRepository> networkRepository,
                                      MarketsPlayMovementsListUseCases useCases, LeagueType leagueType,
                                      MarketsPlayMovementsListType listType);
    ~MarketsPlayMovementsListViewModel() override;

    // Inputs.
    const std::shared_ptr<rx::PublishRelay<std::string>>& deleteMovementRelay() const;
    rx::BehaviorRelay<bool>& isSearchBarActive() const;
    rx::PublishRelay<rx::Void>& loadNext() const;
    rx::PublishRelay<rx::Void>& refreshData() const;
    rx::PublishRelay<std::optional<std::string>>& searchText() const;
    rx::PublishRelay<std::string>& selectedMovementId() const;
    rx::PublishRelay<std::int64_t>& selectedPlayerId() const;
    rx::PublishRelay<std::int64_t>& selectedTeamId() const;

    // Outputs.
    rx::Observable<bool> allowsDetail() const;
    // "mkt_<kind>_mov_closed" / "..._freeagency"; none until the item is known or for kinds without one.
    std::optional<std::string> analyticsIdentifier() const;
    rx::Observable<Sections> dataSource() const;

protected:
    // A list of the kind's own rows: its source is set by `setSource` before use.
    MarketsPlayMovementsListViewModel(rx::Observable<Item> item, MarketsPlayMovementsListUseCases useCases, LeagueType leagueType,
                                      MarketsPlayMovementsListType listType);
    void setSource(MarketsPlayMovementsListSource source);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
