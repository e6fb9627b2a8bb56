/*
 * Turns raw movement records into display rows and pages further records in through a cursor. The
 * view model hands the already loaded response to the repository, builds the header from the
 * subject and shows the first rows; later a `loadNext` event reaches the State, whose hooks ask
 * the repository for a page and rebuild the rows. The cursor that decides whether more can be
 * loaded lives in the service, while `pages_` keeps a copy and reports changes through `onCursor`.
 */
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/CursorPages.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUnderBadge.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMovementsPaging.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

// A movement won at 25 by the user's team and closing on 5 March at 18:30 device time gives "05/03
// - 18:30", "25" and the "D" container; for another team the container is "primaryContainer".
MarketsPlayMovementDetailRowBadge::MarketsPlayMovementDetailRowBadge(const MarketsPlayMovement& movement, bool isUserTeam)
    : movementId(movement.id),
      endDate(movement.endingDate),
      endingTimeText(dateString(movement.endingDate, "dd/MM - HH:mm", fnd::TimeZone::current())) {
    // Cancellation wins over ownership: the early return keeps the price and team colours below
    // from overwriting the mark, so `isUserTeam` has no effect on it.
    if (movement.isDeleted) {
        winningBidContainerColor = assetColor("surface2");
        winningBidValue = "Annullata dall'admin";
        winningBidContentColor = assetColor("onSurface");
        isCreditsiconHidden = true;
        return;
    }
    winningBidContainerColor = assetColor(isUserTeam ? "D" : "primaryContainer");
    winningBidValue = std::to_string(movement.winningBid);
    winningBidContentColor = assetColor(isUserTeam ? "onPrimary" : "primary");
    isCreditsiconHidden = false;
}

std::optional<std::string> movementDetailAnalyticsName(MarketsType marketType, const MarketsPlayMovementDetailType& detailType) {
    const auto prefix = movementDetailAnalyticsPrefix(marketType);
    // Without this check a kind lacking a prefix would report the bare "ft" or "sp" as its name.
    if (prefix.empty()) return std::nullopt;
    return prefix + (std::holds_alternative<MarketsTeam>(detailType) ? "ft" : "sp");
}

std::vector<MarketsPlayMovementDetailSection> movementDetailSections(const std::vector<MarketsPlayMovementDTO>& movements,
                                                                     const MarketsPlayMovementDetailType& detailType,
                                                                     const MarketsPlayMovementDetailUseCases& useCases,
                                                                     const std::string& dateKey) {
    // The repositories are dereferenced without a check, so the league's and the user's must be
    // set for either subject; the play repository is read only for a team's detail.
    const auto& league = *useCases.leagueRepository;
    MarketsPlayMovementDetailSection section;
    if (std::holds_alternative<MarketsTeam>(detailType)) {
        section.type = MarketsPlayMovementDetailSectionType::players;
        // The winner lookup takes bare JSON values, so the records are unwrapped first. A record
        // it can't resolve gives no row, so there may be fewer rows than records.
        std::vector<fnd::Value> values;
        for (const auto& record : movements) values.push_back(record.json);
        for (const auto& [movement, winner] :
             marketsMovementsWithWinners(values, dateKey, *useCases.playRepository, league, *useCases.userRepository))
            section.items.push_back(MarketsPlayMovementDetailSectionCellType::player(
                MarketsPlayMovementDetailPlayerCellViewModel(movement, winner, winner.isUser, league.underLimit())));
    } else {
        section.type = MarketsPlayMovementDetailSectionType::teams;
        for (const auto& record : movements) {
            // Tested on the raw JSON, before conversion, so a record without the key is not looked
            // up at all. Of three records, one lacking "tid" and one naming a team outside the
            // league, a single row is left.
            if (!record.json.find("tid")) continue;
            const auto movement = toMovement(record.json, dateKey);
            const auto team = league.team(movement.teamId);
            if (!team) continue;
            section.items.push_back(MarketsPlayMovementDetailSectionCellType::team(
                MarketsPlayMovementDetailTeamCellViewModel(movement, *team, useCases.userRepository->teamId() == team->id)));
        }
    }
    // A section without rows is never returned, so callers can read an empty vector as nothing to
    // show.
    if (section.items.empty()) return {};
    return {std::move(section)};
}

MarketsPlayMovementDetailTeamCellViewModel::MarketsPlayMovementDetailTeamCellViewModel(const MarketsPlayMovement& movement,
                                                                                       const MarketsTeam& team, bool isUserTeam)
    : MarketsPlayMovementDetailRowBadge(movement, isUserTeam), teamName(team.name), logoURL(team.logoURL) {}

// The team text comes from the player's own record, not from the team that won the movement.
MarketsPlayMovementDetailPlayerCellViewModel::MarketsPlayMovementDetailPlayerCellViewModel(
    const MarketsPlayMovement& movement, const MarketsPlayMovementWinner& winner, bool isUserTeam,
    std::optional<std::int64_t> underLimit)
    : MarketsPlayMovementDetailRowBadge(movement, isUserTeam),
      playerViewModel(winner.player, winner.leagueType == LeagueType::velandra, assetColor("surface2")),
      playerName(winner.player.name),
      teamAbbreviation(winner.player.teamName),
      underViewModel(marketsPlayKindBidUnderBadge(underLimit, winner.player.age)) {}

// ---- repository

struct DefaultMarketsPlayMovementDetailNetworkRepository::Pages : CursorPages<MarketsPlayMovementDTO> {};

// The pages sit behind a shared pointer so that a pending request can hold them weakly and notice
// that the repository is gone.
DefaultMarketsPlayMovementDetailNetworkRepository::DefaultMarketsPlayMovementDetailNetworkRepository(
    std::shared_ptr<MarketsPlayMovementDetailService> service, std::string dateKey)
    : service(std::move(service)), dateKey_(std::move(dateKey)), pages_(std::make_shared<Pages>()) {
    // Written straight to the field, before `onCursor` is installed: the value has just come from
    // the service and needs no writing back.
    pages_->lastId = this->service->lastId();
    std::weak_ptr<MarketsPlayMovementDetailService> weakService = this->service;
    pages_->onCursor = [weakService](const std::optional<std::string>& cursor) {
        if (auto s = weakService.lock()) s->setLastId(cursor);
    };
}

DefaultMarketsPlayMovementDetailNetworkRepository::~DefaultMarketsPlayMovementDetailNetworkRepository() = default;

const DefaultMarketsPlayMovementDetailNetworkRepository::Movements& DefaultMarketsPlayMovementDetailNetworkRepository::items()
    const {
    return pages_->items;
}

// Asks the service rather than `pages_`, since the service's cursor is the one the next request
// uses; no cursor means no further page.
bool DefaultMarketsPlayMovementDetailNetworkRepository::hasMore() const { return service->lastId().has_value(); }

bool DefaultMarketsPlayMovementDetailNetworkRepository::isLoading() const { return pages_->isLoading; }

void DefaultMarketsPlayMovementDetailNetworkRepository::setFirstPage(const MarketsPlayMovementsResponse& response) {
    // Replaces the list instead of appending, so references into `items()` must not be kept across
    // this call. Missing items count as an empty list.
    pages_->items = response.items.value_or(Movements{});
    // A response without a key leaves the earlier cursor as it was.
    if (response.lastId) pages_->setCursor(response.lastId);
}

rx::Observable<DefaultMarketsPlayMovementDetailNetworkRepository::Movements>
DefaultMarketsPlayMovementDetailNetworkRepository::loadNextPage() {
    // Set at the call and not on subscription, so `isLoading` already holds before anyone
    // subscribes.
    pages_->isLoading = true;
    // Captured now and given back with the answer, so `appendPage` can tell which state of the
    // list the request belongs to.
    const auto generation = pages_->generation;
    std::weak_ptr<Pages> weak = pages_;
    std::weak_ptr<MarketsPlayMovementDetailService> weakService = service;
    // The request is sent on subscription, and each further subscription would send another, so
    // subscribe once per call.
    return rx::Observable<Movements>::create([weak, weakService, generation](const rx::Observer<Movements>& observer) {
        auto service = weakService.lock();
        if (!weak.lock() || !service) return rx::Disposable::empty();
        // The request runs to its end however the subscriber goes.
        service->requestPage(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                             [weak, observer, generation](fnd::Result<MarketsPlayMovementsResponse> page) {
                                 auto pages = weak.lock();
                                 // A failed page also arrives as a normal value through
                                 // `appendPage`, not as a stream error, so subscribers need no
                                 // error path for it.
                                 observer.onNext(pages ? pages->appendPage(generation, page) : Movements{});
                             });
        return rx::Disposable::empty();
    });
}

// ---- view model

struct MarketsPlayMovementDetailViewModel::State
    : MarketsPlayKindMovementPages<MarketsPlayMovementDetailViewModel::State, MarketsPlayMovementDetailViewModel::Sections,
                                   std::vector<MarketsPlayMovementDTO>> {
    MarketsPlayMovementDetailType type;
    std::shared_ptr<MarketsPlayMovementDetailNetworkRepository> repository;
    MarketsPlayMovementDetailUseCases useCases;
    std::optional<std::string> analyticsIdentifier;
    MarketsPlayMovementDetailHeaderViewModel header;

    rx::PublishRelay<rx::Void> loadNext;
    rx::DisposeBag disposeBag;

    // Rows are rebuilt from the records passed in, not patched; `type`, `useCases` and
    // `repository` must be set before this runs.
    Sections sectionsOf(const std::vector<MarketsPlayMovementDTO>& records) const {
        return movementDetailSections(records, type, useCases, repository->dateKey());
    }
    bool hasNextPage() const { return repository->hasMore(); }
    bool isLoading() const { return repository->isLoading(); }
    // Const, yet it marks the repository as loading as soon as it is called, so `isLoading` has to
    // be checked beforehand.
    auto nextPageRequest() const { return repository->loadNextPage(); }
    std::string noMovementsText() const { return localizedString("markets_play.no_movements_available"); }
};

// The State is created for the base and cast back to its concrete type, so `channels_` and
// `state_` share one object. The cast holds because this constructor made that object.
MarketsPlayMovementDetailViewModel::MarketsPlayMovementDetailViewModel(
    const MarketsPlayMovementsResponse& response, MarketsPlayMovementDetailType type,
    std::shared_ptr<MarketsPlayMovementDetailNetworkRepository> networkRepository, MarketsPlayMovementDetailUseCases useCases,
    MarketsType marketType)
    : MarketsPlayKindMovementsListViewModel(std::make_shared<State>()), state_(std::static_pointer_cast<State>(channels_)) {
    auto& s = *state_;
    s.type = std::move(type);
    s.repository = std::move(networkRepository);
    s.useCases = std::move(useCases);
    const bool team = std::holds_alternative<MarketsTeam>(s.type);
    s.analyticsIdentifier = movementDetailAnalyticsName(marketType, s.type);
    // Done before the rows are shown, so the repository already has the first records and their
    // key when paging can start.
    s.repository->setFirstPage(response);
    if (team) {
        const auto& subject = std::get<MarketsTeam>(s.type);
        // Filled by position: image, title, subtitle, under badge. Reordering the struct's string
        // fields would still compile but mix up the texts.
        s.header = {subject.logoURL, subject.name, subject.managerName, std::nullopt};
    } else {
        const auto& subject = std::get<MarketsPlayer>(s.type);
        s.header = {subject.imageURL, subject.name, subject.teamName,
                    marketsPlayKindBidUnderBadge(s.useCases.leagueRepository->underLimit(), subject.age)};
    }

    // The subscription lives in the State's own bag, so a callback owning the State would form a
    // cycle and keep it alive.
    s.loadNext.subscribe(s.whileAlive([](State& self, rx::Void) { self.next(); })).disposed(s.disposeBag);
    s.showActivityIndicator.onNext(false);
    // Missing items become an empty list, as in `setFirstPage`, so the screen and the repository
    // start from the same records.
    s.show(response.items.value_or(std::vector<MarketsPlayMovementDTO>{}));
}

MarketsPlayMovementDetailViewModel::~MarketsPlayMovementDetailViewModel() = default;

using MovementDetailVM = MarketsPlayMovementDetailViewModel;
rx::PublishRelay<rx::Void>& MovementDetailVM::loadNext() const { return state_->loadNext; }
const std::optional<std::string>& MovementDetailVM::analyticsIdentifier() const { return state_->analyticsIdentifier; }
rx::Observable<MovementDetailVM::Sections> MovementDetailVM::dataSource() const { return state_->dataSource.asObservable(); }
// Built once in the constructor and unchanged by later pages; the reference is valid as long as
// the State lives.
const MarketsPlayMovementDetailHeaderViewModel& MovementDetailVM::tableHeaderViewModel() const { return state_->header; }

} // namespace drovo
