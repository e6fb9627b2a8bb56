#pragma once
// The movement detail's data: the kinds' detail endpoint (a cursor and one
// page request), the paged repository over it, whose first page is the one
// the movements list already loaded, and the view model turning the records
// into rows. Everything runs on the main thread; requests are processed on a
// utility queue and answered on main.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Color.hpp"

namespace dispatch {
class Queue;
using QueuePtr = std::shared_ptr<Queue>;
} // namespace dispatch

namespace drovo {

struct MarketsPlayMovementDetailHeaderViewModel {
    std::string imageURL;
    std::string header;
    std::string subHeader;
    std::optional<MarketsPlayUnderViewModel> underViewModel;
};

// The repositories a movement detail reads: the league's teams, the user's
// rights and the championship players.
struct MarketsPlayMovementDetailUseCases {
    std::shared_ptr<const MarketsLeagueRepository> leagueRepository;
    std::shared_ptr<const MarketsUserRepository> userRepository;
    std::shared_ptr<const MarketsPlayRepository> playRepository;
};

// What both rows show of their movement: when it closed ("dd/MM - HH:mm" in the device's zone) and the price badge,
// the cancellation mark ("Annullata dall'admin") or the credits on the user's or another team's colours.
struct CORE_EXPORT MarketsPlayMovementDetailRowBadge {
    std::string movementId;
    fnd::Date endDate;
    std::string endingTimeText;
    ui::Color winningBidContainerColor;
    std::string winningBidValue;
    bool isCreditsiconHidden = false;
    ui::Color winningBidContentColor;

    MarketsPlayMovementDetailRowBadge(const MarketsPlayMovement& movement, bool isUserTeam);
};

struct CORE_EXPORT MarketsPlayMovementDetailPlayerCellViewModel : MarketsPlayMovementDetailRowBadge {
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    std::string teamAbbreviation;
    std::optional<MarketsPlayUnderViewModel> underViewModel;

    MarketsPlayMovementDetailPlayerCellViewModel(const MarketsPlayMovement& movement, const MarketsPlayMovementWinner& winner,
                                                 bool isUserTeam, std::optional<std::int64_t> underLimit);
};

struct CORE_EXPORT MarketsPlayMovementDetailTeamCellViewModel : MarketsPlayMovementDetailRowBadge {
    std::string teamName;
    std::string logoURL;

    MarketsPlayMovementDetailTeamCellViewModel(const MarketsPlayMovement& movement, const MarketsTeam& team, bool isUserTeam);
};

// What the movement detail shows: its subject (one player or one fantasy
// team), the header above the rows, and one row per movement naming the team
// (a player's detail) or the player (a team's detail). Colours are resolved
// for the light appearance.
using MarketsPlayMovementDetailType = std::variant<MarketsPlayer, MarketsTeam>;

enum class MarketsPlayMovementDetailSectionType { teams, players };

using MarketsPlayMovementDetailSectionCellType =
    std::variant<MarketsPlayMovementDetailTeamCellViewModel, MarketsPlayMovementDetailPlayerCellViewModel>;

struct MarketsPlayMovementDetailSection {
    using ItemType = MarketsPlayMovementDetailSectionCellType;
    MarketsPlayMovementDetailSectionType type = MarketsPlayMovementDetailSectionType::players;
    std::vector<MarketsPlayMovementDetailSectionCellType> items;
};

// The detail screen's analytics name for a market kind and subject:
// "mkt_<kind>_mov_closed_by_ft" (a team) / "..._by_sp" (a player), hidden
// releases saying "freeagency"; none for the kinds without one.
CORE_EXPORT std::optional<std::string> movementDetailAnalyticsName(MarketsType marketType,
                                                                   const MarketsPlayMovementDetailType& detailType);
// The detail's rows from the records loaded so far, in their order: a team's
// players (records resolving to a stored player and a team of the league) or
// a player's teams (records naming a team of the league); no section when
// none is left. The user's team is marked in a player's rows.
CORE_EXPORT std::vector<MarketsPlayMovementDetailSection> movementDetailSections(
    const std::vector<MarketsPlayMovementDTO>& movements, const MarketsPlayMovementDetailType& detailType,
    const MarketsPlayMovementDetailUseCases& useCases, const std::string& dateKey = "date");

class MarketsPlayMovementDetailService {
public:
    using Completion = std::function<void(fnd::Result<MarketsPlayMovementsResponse>)>;
    virtual ~MarketsPlayMovementDetailService() = default;
    virtual const std::optional<std::string>& lastId() const = 0;
    virtual void setLastId(std::optional<std::string> cursor) = 0;
    // The page after the cursor as it is now; the completion once, on `completionQueue`.
    virtual void requestPage(const dispatch::QueuePtr& queue, const dispatch::QueuePtr& completionQueue,
                             Completion completion) const = 0;
};

class MarketsPlayMovementDetailNetworkRepository {
public:
    using Movements = std::vector<MarketsPlayMovementDTO>;
    virtual ~MarketsPlayMovementDetailNetworkRepository() = default;
    virtual const Movements& items() const = 0;
    virtual bool hasMore() const = 0;
    virtual bool isLoading() const = 0;
    // Loading from the call on; the page appended (a failure keeps list and
    // cursor), then every record so far; empty once the repository is gone.
    virtual rx::Observable<Movements> loadNextPage() = 0;
    // The first page loaded elsewhere; its key, when it has one, becomes the cursor.
    virtual void setFirstPage(const MarketsPlayMovementsResponse& response) = 0;
    // The key of the records' closing moment: "date", or "eDate" for the kinds that send it.
    virtual std::string dateKey() const { return "date"; }
};

class CORE_EXPORT DefaultMarketsPlayMovementDetailNetworkRepository
    : public MarketsPlayMovementDetailNetworkRepository,
      public std::enable_shared_from_this<DefaultMarketsPlayMovementDetailNetworkRepository> {
public:
    explicit DefaultMarketsPlayMovementDetailNetworkRepository(std::shared_ptr<MarketsPlayMovementDetailService> service,
                                                               std::string dateKey = "date");

    ~DefaultMarketsPlayMovementDetailNetworkRepository() override;
    const Movements& items() const override;
    bool hasMore() const override;
    bool isLoading() const override;
    rx::Observable<Movements> loadNextPage() override;
    void setFirstPage(const MarketsPlayMovementsResponse& response) override;
    std::string dateKey() const override { return dateKey_; }

    const std::shared_ptr<MarketsPlayMovementDetailService> service;

private:
    struct Pages;
    std::string dateKey_;
    // The records and the cursor, which the service keeps too.
    std::shared_ptr<Pages> pages_;
};

class CORE_EXPORT MarketsPlayMovementDetailViewModel : public MarketsPlayKindMovementsListViewModel {
public:
    using Sections = std::vector<MarketsPlayMovementDetailSection>;

    MarketsPlayMovementDetailViewModel(const MarketsPlayMovementsResponse& response, MarketsPlayMovementDetailType type,
                                       std::shared_ptr<MarketsPlayMovementDetailNetworkRepository> networkRepository,
                                       MarketsPlayMovementDetailUseCases useCases, MarketsType marketType);
    ~MarketsPlayMovementDetailViewModel() override;

    // Input: the table reached its bottom.
    rx::PublishRelay<rx::Void>& loadNext() const;

    // `movementDetailAnalyticsName` of the market's kind and the subject.
    const std::optional<std::string>& analyticsIdentifier() const;
    rx::Observable<Sections> dataSource() const;
    const MarketsPlayMovementDetailHeaderViewModel& tableHeaderViewModel() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// One team's or player's page of a cursor-paged movement list, whose path the kinds give (its query:
// `marketsCursorQuery`), processed on a utility queue and answered on main. Included by .cpp files only.
template <class Service>
rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> marketsPlayMovementsPage(const Service& service) {
    return service.requestResultObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
        .map([](const fnd::Result<MarketsPlayMovementsPageDTO>& page) -> fnd::Result<MarketsPlayMovementsResponse> {
            if (page.isFailure()) return page.error();
            return page.value().asMovementsResponse();
        });
}

// `Derived` gives `path()`, built from the fields below.
template <class Derived>
class MarketsPlayMovementDetailEndpoint : public MarketsService<Derived, MarketsPlayMovementsPageDTO>,
                                          public MarketsPlayMovementDetailService {
public:
    MarketsPlayMovementDetailEndpoint(std::string marketId, std::string division, std::int64_t ownerId,
                                      MarketsPlayMovementsListType listType, std::optional<std::string> lastId = std::nullopt)
        : marketId(std::move(marketId)),
          division(std::move(division)),
          ownerId(ownerId),
          listType(listType),
          cursor(std::move(lastId)) {}
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    const std::optional<std::string>& lastId() const override { return cursor; }
    void setLastId(std::optional<std::string> value) override { cursor = std::move(value); }
    void requestPage(const dispatch::QueuePtr& queue, const dispatch::QueuePtr& completionQueue,
                     MarketsPlayMovementDetailService::Completion completion) const override {
        this->request(queue, completionQueue, [completion](fnd::Result<MarketsPlayMovementsPageDTO> page) {
            if (page.isFailure()) return completion(page.error());
            completion(page.value().asMovementsResponse());
        });
    }
    using MarketsService<Derived, MarketsPlayMovementsPageDTO>::request;

    std::string marketId;
    std::string division;
    std::int64_t ownerId;
    MarketsPlayMovementsListType listType;
    std::optional<std::string> cursor;
};

} // namespace drovo
