/*
 * Shows a market's running auctions, followed ones first, and keeps them current. The refresher
 * decides when to load: signals from the user or the clock pass one gate, and the view model
 * answers each with a network load whose result goes back to the refresher and, on success, into
 * the list. Auctions, followed ids and search text are then combined into sections for the table.
 * Swipes write to the local store, whose stream rebuilds the sections. A tap loads the detail and
 * opens the raise screen, which reports back through the completion relay and so causes another
 * refresh.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/List/MarketsPlaySmartAuctionList.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/List/MarketsPlaySmartAuctionListCell.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/List/MarketsPlaySmartAuctionListController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/List/MarketsPlaySmartAuctionListRefresher.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/List/MarketsPlaySmartAuctionListViewModel.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_set>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/DateFormat.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Helper/ToastPresenter.hpp"
#include "Core/Manager/Timer/ServerClockTicker.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Persistence/Objects/MarketsPlaySmartAuctionObject.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidRoutes.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUnderBadge.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMixedRows.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindRunningListController.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionAuctionDetail.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Foundation/DateFormatter.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/ObjectStore/RxChanges.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"
#include "Platform/UI/TableViewSwipeActions.hpp"

namespace drovo {

// Relies on players() answering with one entry per identifier, so front() exists even for an
// unknown player, where it is empty.
std::optional<MarketsPlayer> MarketsPlaySmartAuctionListPlayers::player(std::int64_t id) const { return players({id}).front(); }

// Goes straight to the repository at each call; the cache used by players() holds no free agents.
std::optional<MarketsPlayGenericFreeAgent> MarketsPlaySmartAuctionListPlayers::freeAgent(std::int64_t id, bool isVelandra) const {
    return repository_ ? repository_->freeAgent(id, isVelandra) : std::nullopt;
}

// Answers in the order of the identifiers, one entry each, empty where no player is found. With 7
// already known, {7, 9, 7} reads just 9 and still returns three entries. Callers match the answer
// to their own list by index, so an unknown player must never shorten it.
std::vector<std::optional<MarketsPlayer>> MarketsPlaySmartAuctionListPlayers::players(
    const std::vector<std::int64_t>& ids) const {
    // Collects what the cache lacks so that the repository is asked once for the whole group, and
    // not at all when everything is known.
    std::vector<std::int64_t> missing;
    for (auto id : ids)
        if (!known_.contains(id)) missing.push_back(id);
    if (!missing.empty() && repository_) {
        // The loop stops at the shorter of the two lists. A player the repository does not find is
        // not cached, so he is asked for again at the next call and can appear once he has been
        // stored.
        const auto read = repository_->players(missing);
        for (std::size_t i = 0; i < missing.size() && i < read.size(); ++i)
            if (read[i]) known_.insert_or_assign(missing[i], *read[i]);
    }
    std::vector<std::optional<MarketsPlayer>> out;
    out.reserve(ids.size());
    for (auto id : ids) {
        auto it = known_.find(id);
        // Hands out a copy, so the caller may move the player out of the answer without emptying
        // the cache.
        out.push_back(it == known_.end() ? std::nullopt : std::optional(it->second));
    }
    return out;
}

std::string title(MarketsPlaySmartAuctionListSectionType type) {
    return type == MarketsPlaySmartAuctionListSectionType::favourites ? "Aste seguite" : "Tutte le aste";
}

// Turns one auction and its player into ready texts and colours. The formatter is used only while
// constructing, so the pointer need not outlive the call; with null the same pattern and time zone
// go through dateString. When the user's team leads, the bid box is "D" with "onPrimary",
// otherwise "primaryContainer" with "primary". Without a team name the label is hidden and its
// text empty.
MarketsPlaySmartAuctionListCellViewModel::MarketsPlaySmartAuctionListCellViewModel(
    const MarketsPlaySmartAuction& auction, const MarketsPlayer& player, std::optional<std::int64_t> underAgeLimit,
    bool isVelandra, std::optional<std::string> teamName, bool isFavourite, bool isOwnTeam,
    const fnd::DateFormatter* endingFormatter)
    : auction(auction),
      playerViewModel(player, isVelandra, assetColor("surface2")),
      playerName(player.name),
      teamAbbreviation(player.teamName),
      endingTimeText(endingFormatter ? endingFormatter->string(auction.endingDate)
                                     : dateString(auction.endingDate, dateFormatPattern(DateFormat::slashedDayMonthTime),
                                                  fnd::TimeZone::current())),
      winningBidContainerColor(assetColor(isOwnTeam ? "D" : "primaryContainer")),
      isWinningTeamNameHidden(!teamName),
      winningTeamName(teamName.value_or("")),
      winningBidValue(std::to_string(auction.winningBid)),
      winningBidContentColor(assetColor(isOwnTeam ? "onPrimary" : "primary")),
      isFavourite(isFavourite),
      underViewModel(marketsPlayKindBidUnderBadge(underAgeLimit, player.age)) {}

// Filters by search text, splits into followed and other auctions, and sorts each group by ending
// time. With A ending at 10:05, B at 10:01, C at 10:03 and only C followed, the result is the
// followed section {C} and then the other section {B, A}.
std::vector<MarketsPlaySmartAuctionListSection> marketsPlaySmartAuctionListSections(
    const std::vector<MarketsPlaySmartAuction>& auctions, const std::vector<std::string>& favouriteIds,
    const std::string& searchText, const MarketsPlayRepository& players, const MarketsLeagueRepository& league) {
    // No sections at all means that the market has no auctions, and the view model shows its empty
    // message on that. A search without matches is different: it still returns the followed
    // section with its placeholder row.
    if (auctions.empty()) return {};
    // What every row asks the league, asked once per rebuild.
    std::optional<std::int64_t> userTeamId;
    if (auto team = league.userTeam()) userTeamId = team->id;
    const auto limit = league.underLimit();
    const bool isVelandra = league.leagueType() == LeagueType::velandra;
    // A set, because each auction is looked up in it once.
    const std::unordered_set<std::string> followed(favouriteIds.begin(), favouriteIds.end());
    // The search text and the player names must go through the same folding, or the comparison
    // below would miss matches. The text is folded once here, outside the loop.
    const auto query = fnd::foldedForSearch(searchText);
    const fnd::DateFormatter ending(dateFormatPattern(DateFormat::slashedDayMonthTime), fnd::TimeZone::current(),
                                    fnd::Locale::posix());

    using Pair = std::pair<const MarketsPlaySmartAuction*, MarketsPlayer>;
    // The pairs point into the caller's auctions and own their players. The pointers hold because
    // the rows are built, with a copy of each auction, before this function returns.
    std::vector<Pair> favourites, others;
    std::vector<std::int64_t> playerIds;
    playerIds.reserve(auctions.size());
    for (const auto& auction : auctions) playerIds.push_back(auction.playerId);
    // One read for all players; entry i belongs to auction i.
    auto stored = players.players(playerIds);
    for (std::size_t i = 0; i < auctions.size(); ++i) {
        const auto& auction = auctions[i];
        auto& player = stored[i];
        // An auction whose player is not stored has no name or picture to show, so it is left out
        // until a later rebuild finds him.
        if (!player) continue;
        if (!query.empty() && fnd::foldedForSearch(player->name).find(query) == std::string::npos) continue;
        (followed.contains(auction.id) ? favourites : others).emplace_back(&auction, std::move(*player));
    }
    // A league has a handful of teams: each asked once per rebuild.
    std::unordered_map<std::int64_t, std::optional<std::string>> teamNames;
    // Zero means that no team holds the best offer; the row then hides the team label.
    auto teamName = [&](std::int64_t id) -> std::optional<std::string> {
        if (id == 0) return std::nullopt;
        // The empty entry goes in before the league is asked, so a team the league does not know
        // is remembered as well and not asked for again in this rebuild.
        auto [it, isNew] = teamNames.try_emplace(id);
        if (isNew)
            if (auto team = league.team(id)) it->second = team->name;
        return it->second;
    };
    auto rows = [&](std::vector<Pair>& pairs, bool isFavourite) {
        // Soonest ending first. The sort is stable, so auctions ending at the same instant keep
        // the order in which they were loaded and do not swap places between rebuilds.
        std::stable_sort(pairs.begin(), pairs.end(),
                         [](const Pair& a, const Pair& b) { return a.first->endingDate < b.first->endingDate; });
        std::vector<MarketsPlaySmartAuctionListCellType> out;
        out.reserve(pairs.size());
        for (const auto& [auction, player] : pairs) {
            out.push_back(MarketsPlaySmartAuctionListCellType::auctionRow(
                {*auction, player, limit, isVelandra, teamName(auction->teamId), isFavourite,
                 userTeamId && *userTeamId == auction->teamId, &ending}));
        }
        return out;
    };
    std::vector<MarketsPlaySmartAuctionListSection> sections;
    auto followedRows = rows(favourites, true);
    // The followed section stays visible with a placeholder row when it has no auctions, whereas
    // the other section is left out when empty.
    if (followedRows.empty()) followedRows.push_back(MarketsPlaySmartAuctionListCellType::empty());
    sections.push_back({MarketsPlaySmartAuctionListSectionType::favourites, std::move(followedRows)});
    auto otherRows = rows(others, false);
    if (!otherRows.empty()) sections.push_back({MarketsPlaySmartAuctionListSectionType::all, std::move(otherRows)});
    return sections;
}

std::string marketsPlaySmartAuctionClockText(fnd::Date date) {
    return dateString(date, dateFormatPattern(DateFormat::slashedDateDashTimeSeconds), fnd::TimeZone::current());
}

// The release value is shown as a gain: 12 becomes "+ 12". The under badge comes from the same
// helper as in the auction rows, with the league's limit and the player's age.
MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCellViewModel::
    MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCellViewModel(const MarketsPlayReleasablePlayer& player,
                                                                             std::optional<std::int64_t> underAgeLimit,
                                                                             bool isVelandra)
    : playerViewModel(player.playerModel, isVelandra, assetColor("onSurface").withAlpha(0.05)),
      playerName(player.playerModel.name),
      teamAbbreviation(player.playerModel.teamName),
      releaseValue("+ " + std::to_string(player.releaseValue)),
      underViewModel(marketsPlayKindBidUnderBadge(underAgeLimit, player.playerModel.age)) {}

namespace {

// The four placeholders are filled by position, so their order must match the values returned by
// marketsPlaySmartAuctionScope.
constexpr const char* marketsPlaySmartAuctionScopeFilter = "userId = %@ AND leagueId = %@ AND marketId = %@ AND division = %@";

// A followed auction belongs to one user, league, market and division. The integers are cast
// because int64_t is long on some platforms and long long on others, while the property value
// should get the same type on both.
std::vector<odb::PropertyValue> marketsPlaySmartAuctionScope(std::int64_t userId, std::int64_t leagueId,
                                                             const std::string& marketId, const std::string& division) {
    return {odb::PropertyValue(static_cast<long long>(userId)), odb::PropertyValue(static_cast<long long>(leagueId)),
            odb::PropertyValue(marketId), odb::PropertyValue(division)};
}

} // namespace

// Following and unfollowing only write to the store, so the list learns of either through this
// stream. The records are reduced to their auction ids, since the rows take everything else from
// the loaded auctions.
rx::Observable<std::vector<std::string>> RealmMarketsPlaySmartAuctionListPersistanceRepository::favouriteAuctionIds(
    std::int64_t userId, std::int64_t leagueId, const std::string& marketId, const std::string& division) const {
    using Ids = std::vector<std::string>;
    auto realm = RealmManager::shared().realm();
    // A single empty list rather than an empty stream: the sections combine this with the auctions
    // and would never be built without a first value. The failed filter below answers in the same
    // way.
    if (!realm) return rx::Observable<Ids>::just(Ids{});
    auto scoped = realm->objects<MarketsPlaySmartAuctionObject>().filter(
        marketsPlaySmartAuctionScopeFilter, marketsPlaySmartAuctionScope(userId, leagueId, marketId, division));
    if (scoped.isFailure()) {
        RealmManager::logError(scoped.error());
        return rx::Observable<Ids>::just(Ids{});
    }
    return odb::RxChanges::collection(scoped.value()).map([](const odb::TypedResults<MarketsPlaySmartAuctionObject>& all) {
        Ids ids;
        ids.reserve(all.size());
        for (const auto& record : all) ids.push_back(record->auctionId());
        return ids;
    });
}

// Stores the auction as it stood when followed. The list reads back only the auction id, so a
// later change of leader or ending time does not have to be written here.
void RealmMarketsPlaySmartAuctionListPersistanceRepository::addFavourite(const MarketsPlaySmartAuction& auction,
                                                                         std::int64_t userId, std::int64_t leagueId,
                                                                         const std::string& marketId,
                                                                         const std::string& division) const {
    auto record = std::make_shared<MarketsPlaySmartAuctionObject>();
    record->auctionId = auction.id;
    record->playerId = auction.playerId;
    record->teamId = auction.teamId;
    record->endingDate = auction.endingDate;
    record->userId = userId;
    record->leagueId = leagueId;
    record->marketId = marketId;
    record->division = division;
    // The key covers the auction and its whole scope, so the same auction followed under another
    // user or league has a key of its own.
    record->id = MarketsPlaySmartAuctionObject::key(auction.id, userId, leagueId, marketId, division);
    auto realm = RealmManager::shared().realm();
    // Without a store nothing is written and the caller is not told; the row simply stays in its
    // section.
    if (!realm) return;
    // The closure shares ownership of the record, which therefore lives as long as the write needs
    // it.
    RealmManager::writeTransaction(*realm, [record](odb::Database& db) { return RealmManager::save(db, record); });
}

// Looks the record up by auction and scope and deletes the first match; if there is none, nothing
// changes.
void RealmMarketsPlaySmartAuctionListPersistanceRepository::removeFavourite(const MarketsPlaySmartAuction& auction,
                                                                            std::int64_t userId, std::int64_t leagueId,
                                                                            const std::string& marketId,
                                                                            const std::string& division) const {
    auto realm = RealmManager::shared().realm();
    if (!realm) return;
    auto arguments = marketsPlaySmartAuctionScope(userId, leagueId, marketId, division);
    // The auction id goes first because its condition is put in front of the scope filter below;
    // appended at the end, every value would fill the wrong placeholder.
    arguments.insert(arguments.begin(), odb::PropertyValue(auction.id));
    auto found = realm->objects<MarketsPlaySmartAuctionObject>().filter(
        std::string("auctionId = %@ AND ") + marketsPlaySmartAuctionScopeFilter, std::move(arguments));
    if (found.isFailure()) {
        RealmManager::logError(found.error());
        return;
    }
    if (auto record = found.value().first()) RealmManager::shared().deleteObject(record, realm);
}

// Joins two requests into one answer, which comes when both have replied. The auction decides the
// outcome: its failure is the failure of the whole, while a failed roster request only leaves the
// roster empty and the raise screen can still open.
rx::Observable<fnd::Result<MarketsPlaySmartAuctionListUseCases::AuctionDetail>>
MarketsPlaySmartAuctionListUseCases::auctionDetail(const std::string& division, const std::string& marketId,
                                                   const std::string& auctionId) const {
    using Answer = fnd::Result<AuctionDetail>;
    // One value is taken from each side, so the pair is formed once and later roster changes do
    // not open the screen again.
    auto detail = networkRepository->auctionDetail(division, marketId, auctionId).take(1);
    auto roster = rosterRepository->getRosterInfo().take(1);
    return rx::zip(detail, roster)
        .map(
            [](const std::tuple<fnd::Result<MarketsPlaySmartAuctionDetail>, fnd::Result<MarketsPlayRosterInfo>>& both) -> Answer {
                const auto& [auction, info] = both;
                if (auction.isFailure()) return auction.error();
                std::optional<MarketsPlayRosterInfo> rosterInfo;
                if (info.isSuccess()) rosterInfo = info.value();
                return AuctionDetail{auction.value(), rosterInfo};
            });
}

namespace {

// The distant future of the platform: year 4001.
constexpr double marketsPlaySmartAuctionDistantFuture = 63113904000.0;

} // namespace

// The earliest end that has not passed yet, which sets the pace of the timed refreshes. A failed
// load, an empty list or a list of ended auctions gives the distant future, and so the slowest
// pace.
fnd::Date MarketsPlaySmartAuctionListRefresher::nextEnd(const fnd::Result<std::vector<MarketsPlaySmartAuction>>& result,
                                                        fnd::Date now) {
    const auto distant = fnd::Date::fromTimeIntervalSinceReferenceDate(marketsPlaySmartAuctionDistantFuture);
    if (result.isFailure()) return distant;
    std::optional<fnd::Date> earliest;
    // An auction ending exactly now still counts; one that ended earlier is skipped, or it would
    // hold the interval at one second.
    for (const auto& auction : result.value())
        if (!(auction.endingDate < now) && (!earliest || auction.endingDate < *earliest)) earliest = auction.endingDate;
    return earliest.value_or(distant);
}

// Seconds to wait between loads, shorter as the next end approaches. 59.6 seconds round to 60 and
// give 30, 45 give 10, 29.4 round to 29 and give 5, and 5.4 round to 5 and give 1. An end already
// passed is negative and also gives 1.
std::int64_t MarketsPlaySmartAuctionListRefresher::refreshInterval(double secondsLeft) {
    const double rounded = std::round(secondsLeft);
    if (rounded >= 60) return 30;
    if (rounded >= 30) return 10;
    if (rounded >= 6) return 5;
    return 1;
}

// Wires the relays into a loop: a signal passes the gate and becomes refreshData, the view model
// loads and puts the result into data, and the result reopens the gate and sets the time of the
// next refresh. The closures hold copies of the relays instead of this object.
MarketsPlaySmartAuctionListRefresher::MarketsPlaySmartAuctionListRefresher() : clock(serverClockTicker()) {
    // 1. The gate: purchase enabled, no fetch running, one signal per 500 ms.
    auto refreshing = isRefreshing;
    // Manual and timed signals share the gate, so neither kind can start a load in a paused market
    // or on top of a running one.
    rx::merge(externalRefresh.asObservable(), timeRefresh.asObservable())
        .withLatestFrom(isPurchaseEnabled.asObservable())
        .filter([](bool enabled) { return enabled; })
        .filter([refreshing](bool) { return !refreshing.value(); })
        .map([](bool) { return rx::Void{}; })
        .throttle(rx::Duration(0.5), rx::MainScheduler::instance(), true)
        .bind(refreshData)
        .disposed(disposeBag);

    // 2. Refreshing from the signal to the result.
    refreshData.asObservable().map([](const rx::Void&) { return true; }).bind(isRefreshing).disposed(disposeBag);
    // A failure clears the flag just as a success does. Every load must therefore end in a value
    // on data, or the gate would stay shut.
    data.asObservable()
        .map([](const fnd::Result<std::vector<MarketsPlaySmartAuction>>&) { return false; })
        .bind(isRefreshing)
        .disposed(disposeBag);

    // 3. The clock's time of each result.
    data.asObservable()
        .withLatestFrom(clock)
        .map([](fnd::Date date) { return std::optional<fnd::Date>(date); })
        .bind(lastRefreshDate)
        .disposed(disposeBag);

    // 4. and 5. The next end of each result, and the interval at every tick.
    auto nextEnds = data.asObservable()
                        .map([](const fnd::Result<std::vector<MarketsPlaySmartAuction>>& result) {
                            // Ends are compared with the server's time, and with the device's own
                            // only while the server's is not known.
                            return nextEnd(result, TimerManager::shared().serverNow().value_or(fnd::Date::now()));
                        })
                        .share(1);
    // The end stays the same until the next result, but the interval is worked out anew at each
    // tick, so the pace quickens while the end draws near without a new load.
    auto intervals =
        clock.withLatestFrom(nextEnds, [](fnd::Date tick, fnd::Date end) { return refreshInterval(end - tick); }).share(1);

    // 6. A timed refresh once the interval is shorter than the time since the last result.
    auto last = lastRefreshDate;
    // Compares the interval with the age of the last result. With an interval of 5 and a result at
    // second 100, the tick at 105 does nothing and the one at 106 asks for a refresh.
    clock.withLatestFrom(intervals, [](fnd::Date tick, std::int64_t interval) { return std::make_pair(tick, interval); })
        .filter([last](const std::pair<fnd::Date, std::int64_t>& tick) {
            const auto refreshed = last.value();
            // Before the first result there is no date and no timed refresh, so the first load has
            // to come from an external signal.
            return refreshed && static_cast<double>(tick.second) < tick.first - *refreshed;
        })
        .map([](const std::pair<fnd::Date, std::int64_t>&) { return rx::Void{}; })
        .bind(timeRefresh)
        .disposed(disposeBag);
}

namespace {

using SmartAuctionList = std::vector<MarketsPlaySmartAuction>;
using SmartAuctionSections = std::vector<MarketsPlaySmartAuctionListSection>;

// While running, the message depends on whether there are auctions. When paused or closed, isEmpty
// is ignored and the message is shown even if rows were loaded earlier.
MarketsPlayEmptyViewModel smartAuctionListEmpty(MarketsPlayGenericState state, bool isEmpty, bool otherDivision) {
    if (state == MarketsPlayGenericState::running) {
        if (!isEmpty) return {};
        return {"Nessuna asta in corso", "markets_placeholder_cart", false};
    }
    auto model = MarketsPlayEmptyViewModel::cart(state, otherDivision, localizedString("markets_play.empty.closed_generic"));
    // Set after the model is made, so that paused and closed markets use the same picture as a
    // running one without auctions.
    model.imageName = "markets_placeholder_cart";
    return model;
}

} // namespace

// The state that the view model's subscriptions share. They reach it through weak pointers, since
// the bag holding them lives in here and a strong pointer would keep the state alive forever.
struct MarketsPlaySmartAuctionListViewModel::Impl {
    // The first three fields are filled by position when the view model creates this struct, so
    // their order must match the arguments there.
    std::shared_ptr<MarketsPlaySmartAuctionListRefresher> refresher;
    ui::StrongRouter<MarketsPlaySmartAuctionRoute> router;
    std::shared_ptr<MarketsPlaySmartAuctionListUseCases> useCases;
    std::string division;
    std::string marketId;
    // The scope of the followed auctions.
    std::int64_t userId = 0;
    std::int64_t leagueId = 0;

    // Empty until the first successful load, which keeps "not loaded yet" apart from "loaded, no
    // auctions".
    rx::BehaviorRelay<std::optional<SmartAuctionList>> auctions{std::nullopt};
    rx::PublishRelay<bool> refreshing;
    rx::PublishRelay<bool> activity;
    rx::PublishRelay<std::optional<MarketsPlaySmartAuctionListToast>> toast;
    // Declared last and therefore destroyed first: the subscriptions end before the relays above
    // go away.
    rx::DisposeBag disposeBag;

    // The first auction of the current list with that identifier.
    std::optional<MarketsPlaySmartAuction> auction(const std::string& id) const {
        const auto list = auctions.value();
        if (!list) return std::nullopt;
        for (const auto& a : *list)
            if (a.id == id) return a;
        return std::nullopt;
    }
    // Looks the auction up in the current list because the store needs the whole auction while the
    // swipe sends just its id. If a reload has removed it in the meantime, nothing is written.
    void follow(const std::string& id, bool add) const {
        const auto found = auction(id);
        if (!found || !useCases->persistanceRepository) return;
        if (add) useCases->persistanceRepository->addFavourite(*found, userId, leagueId, marketId, division);
        else useCases->persistanceRepository->removeFavourite(*found, userId, leagueId, marketId, division);
    }
};

// Builds the outputs and connects the inputs. The division and market id are read once from the
// first item; later items only change the state and the division check.
MarketsPlaySmartAuctionListViewModel::MarketsPlaySmartAuctionListViewModel(
    rx::BehaviorRelay<MarketsPlaySmartAuctionItem> itemRelay, std::shared_ptr<MarketsPlaySmartAuctionListRefresher> refresher,
    ui::StrongRouter<MarketsPlaySmartAuctionRoute> router, std::shared_ptr<MarketsPlaySmartAuctionListUseCases> useCases)
    : impl_(std::make_shared<Impl>(std::move(refresher), std::move(router), std::move(useCases))) {
    auto& s = *impl_;
    const auto first = itemRelay.value();
    s.division = first.division;
    s.marketId = first.id;
    // Zero is used when a repository is absent; both values then serve as the scope of the
    // followed auctions.
    s.userId = s.useCases->userRepository ? s.useCases->userRepository->userId() : 0;
    s.leagueId = s.useCases->leagueRepository ? s.useCases->leagueRepository->leagueId() : 0;
    std::weak_ptr<Impl> weak = impl_;

    // The generic rule: closed at the end, then paused, else running.
    const auto states =
        itemRelay.asObservable()
            .map([](const MarketsPlaySmartAuctionItem& item) { return static_cast<const MarketsPlayItem&>(item).state(); })
            .share(1);
    auto users = s.useCases->userRepository;
    const auto otherDivision =
        itemRelay.asObservable()
            .map([users](const MarketsPlaySmartAuctionItem& item) { return users && users->isOtherDivision(item); })
            .share(1);
    // True when the market is running and is not in another division for this user. It governs
    // pull-to-refresh, the refresher's gate and the visibility of the clock.
    const auto permission = rx::combineLatest(states, otherDivision)
                                .map([](const std::tuple<MarketsPlayGenericState, bool>& v) {
                                    return std::get<0>(v) == MarketsPlayGenericState::running && !std::get<1>(v);
                                })
                                .share(1);
    isRefreshControlEnabled = permission.asDriver(true);
    isRefreshing = s.refreshing.asObservable().asDriver(false);
    showActivityIndicator = s.activity.asObservable().asDriver(false);
    toastMessage = s.toast.asObservable().asDriver(std::nullopt);
    auto purchase = s.refresher->isPurchaseEnabled;
    // Opening the gate does not load anything by itself; the value is looked at when the next
    // refresh signal arrives.
    permission.subscribe([purchase](bool enabled) { purchase.accept(enabled); }).disposed(s.disposeBag);

    // Loads: only the latest counts; every result goes to the refresher.
    auto network = s.useCases->networkRepository;
    const auto division = s.division, marketId = s.marketId;
    // A new signal drops the answer of a load still under way, so an older list cannot overwrite a
    // newer one.
    s.refresher->refreshData.asObservable()
        .flatMapLatest([network, division, marketId](const rx::Void&) { return network->auctions(division, marketId); })
        .subscribe([weak](const fnd::Result<SmartAuctionList>& result) {
            auto self = weak.lock();
            if (!self) return;
            // The refresher gets failures too, since it needs them to reopen its gate. The list
            // changes only on success, so a failed load leaves the rows on screen as they were.
            self->refresher->data.accept(result);
            self->refreshing.accept(false);
            if (result.isSuccess()) self->auctions.accept(result.value());
        })
        .disposed(s.disposeBag);
    // A manual refresh does not call the network directly; it enters the same gate as the timed
    // ones.
    auto external = s.refresher->externalRefresh;
    refreshData.subscribe([external](const rx::Void&) { external.accept({}); }).disposed(s.disposeBag);

    // Without a local store the list still needs a first value here, hence one empty list: every
    // auction then falls into the second section.
    const auto favourites = s.useCases->persistanceRepository ? s.useCases->persistanceRepository->favouriteAuctionIds(
                                                                    s.userId, s.leagueId, s.marketId, s.division)
                                                              : rx::Observable<std::vector<std::string>>::just({});
    // Rebuilt every second: the list reads each stored player once.
    auto players = std::make_shared<MarketsPlaySmartAuctionListPlayers>(s.useCases->playersRepository);
    auto league = s.useCases->leagueRepository;
    // A new list, a follow or unfollow, and a change of the search text each rebuild all sections.
    // The unwrap holds everything back until the first list is loaded. The result is shared, so
    // the table and the empty checks below use one computation.
    const auto sections =
        rx::combineLatest(s.auctions.asObservable().unwrap(), favourites, searchedText.asObservable())
            .map([players, league](const std::tuple<SmartAuctionList, std::vector<std::string>, std::optional<std::string>>& v) {
                if (!league) return SmartAuctionSections{};
                return marketsPlaySmartAuctionListSections(std::get<0>(v), std::get<1>(v), std::get<2>(v).value_or(""), *players,
                                                           *league);
            })
            .share(1);
    dataSource = sections.asDriver(SmartAuctionSections{});

    // Ticks are dropped while the market is not running, so the text stops at the last time shown.
    clock = rx::combineLatest(s.refresher->clock, states)
                .filter([](const std::tuple<fnd::Date, MarketsPlayGenericState>& v) {
                    return std::get<1>(v) == MarketsPlayGenericState::running;
                })
                .map([](const std::tuple<fnd::Date, MarketsPlayGenericState>& v) {
                    return marketsPlaySmartAuctionClockText(std::get<0>(v));
                })
                .asDriver(std::string("-"));
    const auto isEmpty = sections.map([](const SmartAuctionSections& list) { return list.empty(); });
    // Waits for the first sections, since the empty check has no starting value here.
    isClockHidden = rx::combineLatest(permission, isEmpty)
                        .map([](const std::tuple<bool, bool>& v) { return !std::get<0>(v) || std::get<1>(v); })
                        .asDriver(true);
    // Starting from "not empty" gives this a value before any load. A paused or closed market,
    // whose gate lets no load through, can thus show its message, and a running one does not
    // announce that there are no auctions before it knows.
    emptyViewModel = rx::combineLatest(states, isEmpty.startWith(false), otherDivision)
                         .map([](const std::tuple<MarketsPlayGenericState, bool, bool>& v) {
                             return smartAuctionListEmpty(std::get<0>(v), std::get<1>(v), std::get<2>(v));
                         })
                         .asDriver(MarketsPlayEmptyViewModel{});

    // The store's stream moves the row to its new section afterwards; nothing is changed in the
    // list here.
    addAuctionToFavourites
        .subscribe([weak](const std::string& id) {
            if (auto self = weak.lock()) self->follow(id, true);
        })
        .disposed(s.disposeBag);
    removeAuctionFromFavourites
        .subscribe([weak](const std::string& id) {
            if (auto self = weak.lock()) self->follow(id, false);
        })
        .disposed(s.disposeBag);

    // Opening: a newer tap replaces a detail still loading.
    auto listUseCases = s.useCases;
    // The activity indicator goes on before the request starts, and goes off below for success and
    // failure alike.
    selectedAuction.asObservable()
        .doOnNext([weak](const std::string&) {
            if (auto self = weak.lock()) self->activity.accept(true);
        })
        .flatMapLatest([listUseCases, division, marketId](const std::string& id) {
            return listUseCases->auctionDetail(division, marketId, id);
        })
        .subscribe(
            [weak, complete = completeRelay](const fnd::Result<MarketsPlaySmartAuctionListUseCases::AuctionDetail>& result) {
                auto self = weak.lock();
                if (!self) return;
                self->activity.accept(false);
                if (!result.isSuccess()) {
                    self->toast.accept(MarketsPlaySmartAuctionListToast{ToastView::ToastType::marketsError,
                                                                        marketsErrorMessage(result.error())});
                    return;
                }
                // The route carries the auction, the roster if it was read, and the completion
                // relay through which the raise screen reports back to the subscription below.
                marketsPlayRouteOnMain(weak, [detail = result.value(), complete](const auto&) {
                    return MarketsPlaySmartAuctionRoute::raise({detail.first, detail.second, complete});
                });
            })
        .disposed(s.disposeBag);

    // Handles the raise screen's closing: success when the raise is done, an error toast when the
    // auction ended first. The list is refreshed in both cases, because either way the rows shown
    // are out of date.
    completeRelay
        .subscribe([weak, refresh = refreshData](MarketsPlaySmartAuctionRaiseCompleteReason reason) {
            auto self = weak.lock();
            if (!self) return;
            const bool done = reason == MarketsPlaySmartAuctionRaiseCompleteReason::done;
            self->toast.accept(MarketsPlaySmartAuctionListToast{
                done ? ToastView::ToastType::marketsSuccess : ToastView::ToastType::marketsError,
                localizedString(done ? "markets.toast_success_message" : "markets.smart_auction.auction_ended")});
            refresh.accept({});
        })
        .disposed(s.disposeBag);
}

MarketsPlaySmartAuctionListViewModel::~MarketsPlaySmartAuctionListViewModel() = default;

// Takes the views from the layout by name and then sets fonts, colours and positions in code. The
// two bid labels are looked up inside their container, which has to be found before them.
MarketsPlaySmartAuctionListCell::MarketsPlaySmartAuctionListCell() {
    auto& content = *contentView();
    playerView = marketsPlayOutlet<MarketsPlayPlayerView>(content, typeName, "playerView");
    playerNameLabel = marketsPlayOutlet<ui::Label>(content, typeName, "playerNameLabel");
    playerNameLabel->font = ui::Font::system(16, ui::FontWeight::semibold);
    teamAbbreviationLabel = marketsPlayOutlet<ui::Label>(content, typeName, "teamAbbreviationLabel");
    endingTimeLabel = marketsPlayOutlet<ui::Label>(content, typeName, "endingTimeLabel");
    for (const auto& label : {playerNameLabel, teamAbbreviationLabel, endingTimeLabel}) {
        label->textColor = assetColor("onSurface");
        label->numberOfLines = 0;
    }
    teamAbbreviationLabel->font = endingTimeLabel->font = ui::Font::system(13);
    underView = marketsPlayOutlet<MarketsPlayUnderView>(content, typeName, "underView");
    winningBidContainer = marketsPlayOutlet<ui::View>(content, typeName, "winningBidContainer");
    winningTeamNameLabel = marketsPlayOutlet<ui::Label>(*winningBidContainer, typeName, "winningTeamNameLabel");
    winningTeamNameLabel->font = ui::Font::system(11);
    winningBidLabel = marketsPlayOutlet<ui::Label>(*winningBidContainer, typeName, "winningBidLabel");
    winningBidLabel->font = ui::Font::system(16, ui::FontWeight::semibold);
    winningTeamNameLabel->textAlignment = winningBidLabel->textAlignment = ui::TextAlignment::center;
    auto bid = layout::column(2, {winningTeamNameLabel, winningBidLabel});
    layout::pin(bid, *winningBidContainer, {6, 8, 6, 8});
    winningBidContainer->layer().cornerRadius = 8;
    // A fixed width of 96 keeps the bid boxes equal from row to row, whatever the length of the
    // team name or the bid.
    layout::fixSize(*winningBidContainer, 96, -1);
    favouriteButton = marketsPlayOutlet<ui::Button>(content, typeName, "favouriteButton");
    markets_layout::placeRow(content, playerView, 64, {playerNameLabel, teamAbbreviationLabel, underView, endingTimeLabel},
                             {winningBidContainer});
    // Following is the row's swipe; the star stays out of sight.
    favouriteButton->setHidden(true);
}

MarketsPlaySmartAuctionListCell::~MarketsPlaySmartAuctionListCell() = default;

// Only the picture needs a reset; configure() overwrites everything else the row shows.
void MarketsPlaySmartAuctionListCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    playerView->playerImageView->prepareForReuse();
}

void MarketsPlaySmartAuctionListCell::configure(const MarketsPlaySmartAuctionListCellType& row) {
    // A row without a model is the followed section's placeholder, which the data source draws in
    // another cell.
    if (!row.model) return;
    const auto& model = *row.model;
    playerView->configure(model.playerViewModel);
    playerNameLabel->setText(model.playerName);
    teamAbbreviationLabel->setText(model.teamAbbreviation);
    endingTimeLabel->setText(model.endingTimeText);
    winningBidContainer->setBackgroundColor(model.winningBidContainerColor);
    // Set for each row in both directions, because a reused cell may still have the label hidden
    // from an auction without a leader.
    winningTeamNameLabel->setHidden(model.isWinningTeamNameHidden);
    winningTeamNameLabel->setText(model.winningTeamName);
    // White on the leader's green cannot be read: dark letters there.
    const auto ink = readableInk(model.winningBidContainerColor, model.winningBidContentColor);
    winningTeamNameLabel->textColor = ink;
    winningBidLabel->setText(model.winningBidValue);
    winningBidLabel->textColor = ink;
    marketsPlayKindBidShowUnder(*underView, model.underViewModel);
}

namespace {

// The swipe's image redrawn to fit a 30-point box, keeping its proportions.
ui::ImagePtr runningListSwipeImage(const std::string& name) {
    auto image = ui::Image::named(name);
    if (!image) return nullptr;
    const auto size = image->size();
    // Guards the divisions below: an image without a width or height is returned as it is.
    if (size.width <= 0 || size.height <= 0) return image;
    const double box = 30;
    // Fits the width first and falls back to the height if the result would be too tall. 60 by 40
    // would be 20 high at full width, so the factor is 0.5 and the result 30 by 20; 40 by 60 would
    // be 45 high, so the height decides and the result is 20 by 30. Smaller images are enlarged.
    const double factor = size.height * box / size.width <= box ? box / size.width : box / size.height;
    return std::make_shared<ui::Image>(image->name(), ui::Size{size.width * factor, size.height * factor}, image->scale());
}

} // namespace

using SmartListSource = ui::TableViewSectionedReloadDataSource<MarketsPlaySmartAuctionListSection>;

// An auction in its cell; the followed section's placeholder row in the info cell.
struct MarketsPlaySmartAuctionListController::Rows : SmartListSource,
                                                     ui::TableViewDelegate,
                                                     ui::TableViewSwipeActionsDelegate,
                                                     ui::SearchBarDelegate {
    // Held weakly: the rows do not keep the view model alive, and taps after its end do nothing.
    std::weak_ptr<MarketsPlaySmartAuctionListViewModel> model;

    Rows()
        : SmartListSource([](SmartListSource&, ui::TableView& table, ui::IndexPath path,
                             const MarketsPlaySmartAuctionListCellType& item) -> std::shared_ptr<ui::TableViewCell> {
              if (!item.model)
                  return marketsPlayConfiguredRow<MarketsPlayTableInfoCell>(
                      table, path,
                      MarketsPlayTableInfoCellViewModel(localizedString("markets.smart_auction.list.no_favourities")));
              return marketsPlayConfiguredRow<MarketsPlaySmartAuctionListCell>(table, path, item);
          }) {
        // Every row offers its swipe (the delegate says which one, or none).
        canEditRowAtIndexPath = [](SmartListSource&, ui::IndexPath) { return true; };
    }
    // Null for a path outside the current sections. The pointer refers to the data source's own
    // rows, so it must not be kept past a reload.
    const MarketsPlaySmartAuctionListCellType* row(ui::IndexPath path) const { return contains(path) ? &(*this)[path] : nullptr; }
    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override {
        if (section < 0 || section >= static_cast<int>(sections_.size())) return nullptr;
        return runningListHeader(table, drovo::title(sections_[static_cast<std::size_t>(section)].model));
    }
    std::optional<double> heightForHeader(ui::TableView&, int) override { return ui::TableView::automaticDimension; }
    std::optional<double> heightForFooter(ui::TableView&, int) override { return 1; }
    // The highlight is removed first, so the placeholder row does not stay selected although its
    // tap leads nowhere.
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override {
        table.deselectRow(path, true);
        const auto* item = row(path);
        if (!item || !item->model) return;
        if (auto m = model.lock()) m->selectedAuction.accept(item->model->auction.id);
    }
    // Follow or stop following: one action, by the row's current state.
    std::optional<ui::SwipeActionsConfiguration> trailingSwipeActionsConfiguration(ui::TableView&, ui::IndexPath path) override {
        const auto* item = row(path);
        // No configuration means no swipe, which is how the placeholder row opts out although all
        // rows are declared editable.
        if (!item || !item->model) return std::nullopt;
        // The state and the id are copied because the action runs later, when a reload may already
        // have replaced the row.
        const bool followed = item->model->isFavourite;
        const std::string auctionId = item->model->auction.id;
        std::weak_ptr<MarketsPlaySmartAuctionListViewModel> weak = model;
        auto action = std::make_shared<ui::ContextualAction>(
            ui::ContextualActionStyle::normal, std::string(),
            [weak, followed, auctionId](ui::ContextualAction&, ui::View&, ui::ContextualAction::Completion done) {
                if (auto m = weak.lock()) {
                    if (followed) m->removeAuctionFromFavourites.accept(auctionId);
                    else m->addAuctionToFavourites.accept(auctionId);
                }
                // Called even when the view model is gone, so the table learns that the action has
                // ended and can close the swipe.
                done(true);
            });
        action->image = runningListSwipeImage(followed ? "markets_play_smart_auction_favourite_remove"
                                                       : "markets_play_smart_auction_favourite_add");
        action->backgroundColor = assetColor("secondary");
        return ui::SwipeActionsConfiguration{{action}};
    }
    // The cancel button appears with editing and goes away only through cancel; the search key
    // leaves it in place so the filter can still be cleared.
    void searchBarTextDidBeginEditing(ui::SearchBar& bar) override { bar.setShowsCancelButton(true, true); }
    void searchBarCancelButtonClicked(ui::SearchBar& bar) override {
        // Through the bar's text stream: after the search key nothing is editing, so setting the text would tell nobody.
        bar.clearOnCancel();
        bar.resignFirstResponder();
        bar.setShowsCancelButton(false, true);
    }
    // The list is already filtered while typing, so the search key just puts the keyboard away.
    void searchBarSearchButtonClicked(ui::SearchBar& bar) override { bar.resignFirstResponder(); }
};

// The base is constructed before the members, so the refresh closure copies its relay from the
// model before the model is moved into viewModel.
MarketsPlaySmartAuctionListController::MarketsPlaySmartAuctionListController(
    std::shared_ptr<MarketsPlaySmartAuctionListViewModel> model)
    : MarketsPlayKindRunningListController(
          typeName, [refresh = model->refreshData] { refresh.accept(rx::Void{}); }, ui::Notifications::didBecomeActive),
      viewModel(std::move(model)),
      rows_(std::make_shared<Rows>()) {
    rows_->model = viewModel;
}

MarketsPlaySmartAuctionListController::~MarketsPlaySmartAuctionListController() = default;

void MarketsPlaySmartAuctionListController::loadView() {
    // The search bar and the clock go above the base's table in one column within the safe area.
    // The text field belongs to the search bar and can be fetched only after it.
    loadRunningList([this](ui::View& root) {
        searchBar = marketsPlayOutlet<ui::SearchBar>(root, typeName, "searchBar");
        searchField = searchBar->searchTextField();
        clockLabel = marketsPlayOutlet<ui::Label>(root, typeName, "clockLabel");
        clockLabel->textColor = assetColor("onSurface");
        layout::fixSize(*searchBar, -1, 44);
        auto top =
            layout::column(4, {layout::boxed(searchBar, {0, 16, 0, 16}), layout::boxed(clockLabel, {0, 16, 0, 16}), tableView});
        layout::pinToSafeArea(top, root, {8, 0, 0, 0});
    });
}

void MarketsPlaySmartAuctionListController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    clockLabel->font = ui::Font::system(14, ui::FontWeight::medium);
    tableView->registerClass<MarketsPlaySmartAuctionListCell>(MarketsPlaySmartAuctionListCell::typeName);
    // One object serves as both data source and delegate, so the taps and swipes read the same
    // sections that the table shows.
    prepareRunningList(rows_, rows_);
    searchBar->delegate = rows_;
    MarketsPlaySearchBarCustomizer::customize(*searchBar, "Cerca calciatore");
    // Player names are not dictionary words: correction or automatic capitals would alter what the
    // user types.
    searchField->autocorrection = false;
    searchField->autocapitalizationType = ui::TextAutocapitalization::none;
    searchField->returnKeyType = ui::ReturnKeyType::done;
}

void MarketsPlaySmartAuctionListController::bindOutputs() {
    // The closure holds the label weakly, so the binding does not keep the view alive.
    std::weak_ptr<ui::Label> clock = clockLabel;
    viewModel->clock
        .drive([clock](const std::string& text) {
            if (auto label = clock.lock()) label->setText(text);
        })
        .disposed(disposeBag);
    viewModel->isClockHidden.drive(ui::reactive::hiddenBinder(clockLabel)).disposed(disposeBag);
    // Each new set of sections goes through the rows object to the table, and the delegate methods
    // then find the matching rows.
    ui::bindSections(viewModel->dataSource.asObservable(), tableView, rows_).disposed(disposeBag);
    marketsPlayBindRunningList(viewModel->isRefreshControlEnabled.asObservable(), viewModel->isRefreshing.asObservable(),
                               viewModel->emptyViewModel.asObservable(), viewModel->showActivityIndicator.asObservable(),
                               tableView, refreshControl, emptyView, disposeBag);
    std::weak_ptr<ui::View> host = view();
    viewModel->toastMessage
        .drive([host](const std::optional<MarketsPlaySmartAuctionListToast>& toast) {
            // An empty toast is the driver's fallback value and shows nothing.
            if (toast) ToastPresenter::shared()->showOn(toast->second, ToastView::styleOf(toast->first), host.lock());
        })
        .disposed(disposeBag);
}

// Adds the search to the inputs bound by the base. Typing is held back until it pauses for 200
// milliseconds, so three quick letters rebuild the sections once rather than three times.
void MarketsPlaySmartAuctionListController::bindInputs() {
    MarketsPlayKindRunningListController::bindInputs();
    auto search = viewModel->searchedText;
    ui::reactive::text(searchBar)
        .debounce(std::chrono::milliseconds(200), rx::MainScheduler::asyncInstance())
        .subscribe([search](const std::optional<std::string>& text) mutable { search.accept(text); })
        .disposed(disposeBag);
}

} // namespace drovo
