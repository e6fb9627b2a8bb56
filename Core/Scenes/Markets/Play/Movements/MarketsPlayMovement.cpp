/*
 * Reads closed operations from their JSON records and pairs them with their team and player, then
 * implements the cursor-paged repository that supplies such records. Reading is lenient on its
 * own, filling gaps with defaults, while the pairing step drops records it cannot resolve. The
 * repository keeps its state and its configured callbacks in one shared Pages object, and its
 * loading methods pass that object to the paging helpers.
 */
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayPagedMovementsRepository.hpp"

#include <algorithm>
#include <chrono>
#include <unordered_map>

#include "Core/Helper/CursorPages.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"
#include "Platform/Foundation/DateFormatter.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

namespace {

// A missing key and a value that does not read as an integer both give nullopt. readMovement turns
// that into 0, whereas marketsMovementsWithWinners skips the record.
std::optional<std::int64_t> marketsMovementInteger(const fnd::Value& record, const char* key) {
    const auto* found = record.find(key);
    return found ? found->asInteger() : std::nullopt;
}

} // namespace

// Example: "20240131183000" is cut into 2024, 01, 31, 18, 30 and 00, giving 31 January 2024 at
// 18:30 UTC.
std::optional<fnd::Date> marketsMovementCompactUTCDate(const std::string& text) {
    if (text.size() != 14) return std::nullopt;
    int digits[14];
    for (std::size_t i = 0; i < 14; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        digits[i] = text[i] - '0';
    }
    // Builds a number from a slice of the digits: number(0, 4) on 2, 0, 2, 4 goes 2, 20, 202,
    // 2024.
    auto number = [&](std::size_t from, std::size_t count) {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) value = value * 10 + digits[i];
        return value;
    };
    const std::chrono::year_month_day day{std::chrono::year{number(0, 4)},
                                          std::chrono::month{static_cast<unsigned>(number(4, 2))},
                                          std::chrono::day{static_cast<unsigned>(number(6, 2))}};
    const int hour = number(8, 2), minute = number(10, 2), second = number(12, 2);
    // ok() refuses impossible calendar days such as 29 February 2023, which the digit test lets
    // through. A seconds value of 60 is refused too.
    if (!day.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    const auto days = std::chrono::sys_days(day).time_since_epoch().count();
    // Summed in double because a 32-bit product of days and 86400 would overflow past 24855 days,
    // in 2038. "19700102000001" gives 1 * 86400 + 1 = 86401 seconds.
    return fnd::Date::fromTimeIntervalSince1970(static_cast<double>(days) * 86400.0 + hour * 3600.0 + minute * 60.0 + second);
}

namespace {

// One formatter serves a whole page: building one per record is most of a rebuild's time.
MarketsPlayMovement readMovement(const fnd::Value& record, const std::string& dateKey,
                                 std::optional<fnd::DateFormatter>& formatter) {
    MarketsPlayMovement movement;
    if (const auto* id = record.find("id"); id && id->asString()) movement.id = *id->asString();
    movement.playerId = marketsMovementInteger(record, "pid").value_or(0);
    movement.teamId = marketsMovementInteger(record, "tid").value_or(0);
    movement.winningBid = marketsMovementInteger(record, "cost").value_or(0);
    // Set before any parsing, so every path that fails below keeps it. As it is the current time,
    // reading the same undated record twice can give movements that compare unequal.
    movement.endingDate = fnd::Date::now();
    if (const auto* date = record.find(dateKey); date && date->asString()) {
        if (auto fast = marketsMovementCompactUTCDate(*date->asString())) {
            movement.endingDate = *fast;
        } else {
            // Built only when a date fails the direct reading, then kept in the caller's optional
            // for the following records. The fixed UTC zone and POSIX locale keep the device's
            // settings out of the result.
            if (!formatter) formatter.emplace("yyyyMMddHHmmss", fnd::TimeZone::utc(), fnd::Locale("en_US_POSIX"));
            if (auto read = formatter->date(*date->asString())) movement.endingDate = *read;
        }
    }
    if (const auto* deleted = record.find("del")) movement.isDeleted = deleted->asBool().value_or(false);
    return movement;
}

} // namespace

// The formatter lives for this call only, so for a whole list marketsMovementsWithWinners is the
// cheaper way.
MarketsPlayMovement toMovement(const fnd::Value& record, const std::string& dateKey) {
    std::optional<fnd::DateFormatter> formatter;
    return readMovement(record, dateKey, formatter);
}

std::vector<MarketsPlayMovementWithWinner> marketsMovementsWithWinners(const std::vector<fnd::Value>& records,
                                                                       const std::string& dateKey,
                                                                       const MarketsPlayRepository& players,
                                                                       const MarketsLeagueRepository& league,
                                                                       const MarketsUserRepository& user) {
    std::vector<MarketsPlayMovementWithWinner> out;
    if (records.empty()) return out;
    // Each distinct player and team is read once, and the league's and the user's flags once per rebuild.
    std::vector<std::int64_t> playerIds;
    // The first loop only enters the ids with an empty value, the teams being looked up after it.
    // An entry still empty then means the league does not know the team.
    std::unordered_map<std::int64_t, std::optional<MarketsTeam>> teams;
    for (const auto& record : records) {
        auto playerId = marketsMovementInteger(record, "pid");
        auto teamId = marketsMovementInteger(record, "tid");
        // The second loop must skip by the same test: that is what guarantees teams.at() finds an
        // entry for each record that gets that far.
        if (!playerId || !teamId) continue;
        playerIds.push_back(*playerId);
        teams.try_emplace(*teamId);
    }
    // unique() removes only neighbouring repeats, hence the sort: 7, 3, 7 becomes 3, 7, 7 and then
    // 3, 7. The order of the output is unaffected, as it follows `records`.
    std::sort(playerIds.begin(), playerIds.end());
    playerIds.erase(std::unique(playerIds.begin(), playerIds.end()), playerIds.end());
    // The answer is matched by position, found[i] belonging to playerIds[i], so playerIds must not
    // change between this call and the loop below. The size test there covers a shorter answer.
    const auto found = players.players(playerIds);
    // Holds pointers into `found`, which therefore has to stay alive and unmodified until the last
    // record is paired.
    std::unordered_map<std::int64_t, const MarketsPlayer*> playerById;
    for (std::size_t i = 0; i < playerIds.size() && i < found.size(); ++i)
        if (found[i]) playerById.emplace(playerIds[i], &*found[i]);
    for (auto& [id, team] : teams) team = league.team(id);
    const auto leagueType = league.leagueType();
    const bool isAdmin = user.isAdmin();
    const auto userTeamId = user.teamId();

    std::optional<fnd::DateFormatter> formatter;
    out.reserve(records.size());
    for (const auto& record : records) {
        auto playerId = marketsMovementInteger(record, "pid");
        auto teamId = marketsMovementInteger(record, "tid");
        if (!playerId || !teamId) continue;
        auto player = playerById.find(*playerId);
        if (player == playerById.end()) continue;
        const auto& team = teams.at(*teamId);
        if (!team) continue;
        // The player is copied into the winner, so the returned list does not depend on `found`
        // once this function ends.
        MarketsPlayMovementWinner winner{team->name, *player->second, leagueType, isAdmin, userTeamId == team->id};
        out.emplace_back(readMovement(record, dateKey, formatter), std::move(winner));
    }
    return out;
}

// Adds to the generic list and cursor what this repository was configured with: how to fetch a
// page, when to mark loading, how to ask for one team or player, and the date key.
struct MarketsPlayPagedMovementsRepository::Pages : CursorPages<MarketsPlayMovementDTO> {
    Fetch fetch;
    bool marksAtCall = false;
    decltype(MarketsPlayMovementsPaging::subjectPage) subjectPage;
    std::string dateKey;

    rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> subject(const std::string& division, const std::string& marketId,
                                                                      bool isTeam, std::int64_t id) const {
        using Answer = fnd::Result<MarketsPlayMovementsResponse>;
        // Without a subjectPage callback the failure is delivered as an ordinary result, so
        // callers handle it like any other failed answer.
        if (!subjectPage) return rx::Observable<Answer>::just(fnd::Error("Errore Generico", 1001));
        return subjectPage(division, marketId, isTeam, id);
    }
};

// The cursor may be preset by the paging options. hasMore() is then true before anything was
// loaded, and loadNextPage() can continue from that point.
MarketsPlayPagedMovementsRepository::MarketsPlayPagedMovementsRepository(Fetch fetch, MarketsPlayMovementsPaging paging)
    : pages_(std::make_shared<Pages>()) {
    pages_->fetch = std::move(fetch);
    pages_->lastId = std::move(paging.cursor);
    pages_->marksAtCall = paging.marksAtCall;
    pages_->onCursor = std::move(paging.onCursor);
    pages_->subjectPage = std::move(paging.subjectPage);
    pages_->dateKey = std::move(paging.dateKey);
}

MarketsPlayPagedMovementsRepository::~MarketsPlayPagedMovementsRepository() = default;

const MarketsPlayPagedMovementsRepository::Movements& MarketsPlayPagedMovementsRepository::items() const { return pages_->items; }

// Looks at the cursor alone: an empty list with a cursor still has more, and a full one without a
// cursor has not.
bool MarketsPlayPagedMovementsRepository::hasMore() const { return pages_->lastId.has_value(); }

bool MarketsPlayPagedMovementsRepository::isLoading() const { return pages_->isLoading; }

const std::optional<std::string>& MarketsPlayPagedMovementsRepository::lastId() const { return pages_->lastId; }

rx::Observable<fnd::Result<MarketsPlayPagedMovementsRepository::Movements>> MarketsPlayPagedMovementsRepository::loadFirstPage() {
    // marksAtCall selects the restarting variant here, and in loadNextPage it moves the loading
    // mark to the moment of the call.
    if (pages_->marksAtCall) return Pages::restartAndLoadFirstPage(pages_, pages_->fetch);
    return Pages::loadFirstPage(pages_, pages_->fetch);
}

rx::Observable<MarketsPlayPagedMovementsRepository::Movements> MarketsPlayPagedMovementsRepository::loadNextPage() {
    // Raised at the call itself, without waiting for a subscription, so a caller that checks
    // isLoading() right after asking can already see it.
    if (pages_->marksAtCall) pages_->isLoading = true;
    return Pages::loadNextPage(pages_, pages_->fetch);
}

std::string MarketsPlayPagedMovementsRepository::dateKey() const { return pages_->dateKey; }

rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> MarketsPlayPagedMovementsRepository::teamMovements(
    const std::string& division, const std::string& marketId, std::int64_t teamId) {
    // The flag tells the shared callback what the id stands for: true for a team here, false for a
    // player in playerMovements.
    return pages_->subject(division, marketId, true, teamId);
}

rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> MarketsPlayPagedMovementsRepository::playerMovements(
    const std::string& division, const std::string& marketId, std::int64_t playerId) {
    return pages_->subject(division, marketId, false, playerId);
}

// Fails at once without a request, whatever the arguments, which is why the parameters have no
// names.
rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>> MarketsPlayPagedMovementsRepository::auctionDetail(
    const std::string&, const std::string&, const std::string&) {
    return rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>>::just(fnd::Error("Errore Generico", 1001));
}

// Folds three outcomes into two: a failure keeps its own error, a delivered false becomes the
// localised general error with code 0, and only a delivered true counts as success. Without the
// middle case a refused deletion would look like a completed one.
rx::Observable<fnd::VoidResult> MarketsPlayPagedMovementsRepository::confirmedDeletion(
    const rx::Observable<fnd::Result<bool>>& answer) {
    return answer.map([](const fnd::Result<bool>& result) -> fnd::VoidResult {
        if (result.isFailure()) return result.error();
        if (!result.value()) return fnd::Error(localizedString("general.error"), 0);
        return fnd::Unit{};
    });
}

} // namespace drovo
