/*
 * Builds the sections of the running auctions from the fetched auctions, the followed identifiers,
 * the search text, the stored players and the league. A rebuild reads the players in one batch,
 * drops auctions without a stored player or a matching name, splits the rest by followed or not,
 * then sorts each group and turns it into row models with ready texts and colours. The player
 * cache implements the same interface as the repository it wraps, so it can be passed in as the
 * player source and spares repeated rebuilds the store reads. The row model of a released player
 * shares the age limit rule.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionListSections.hpp"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "Core/Helper/DateFormat.hpp"
#include "Core/Helper/Formatting.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionListCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionAuctionDetail.hpp"
#include "Platform/Foundation/DateFormatter.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Foundation/TimeZone.hpp"

namespace drovo {

namespace {

// The result carries the limit, not the player's age, and an age equal to the limit still
// qualifies: with a limit of 21, ages 20 and 21 both give 21, age 22 gives none. A league without
// a limit gives none either.
std::optional<MarketsPlayUnderViewModel> smartAuctionListUnder(std::optional<std::int64_t> limit, std::int64_t age) {
    if (limit && age <= *limit) return MarketsPlayUnderViewModel(*limit, false);
    return std::nullopt;
}

} // namespace

std::optional<MarketsPlayer> MarketsPlaySmartAuctionListPlayers::player(std::int64_t id) const {
    // front() is valid because players() returns exactly one entry for each requested id, an empty
    // one for a player not found.
    return players({id}).front();
}

std::optional<MarketsPlayGenericFreeAgent> MarketsPlaySmartAuctionListPlayers::freeAgent(std::int64_t id,
                                                                                      bool isVelandra) const {
    return repository_ ? repository_->freeAgent(id, isVelandra) : std::nullopt;
}

// Only ids not yet in known_ go to the wrapped repository, in one call. The answer has the length
// and order of ids, so callers can pair entries by index; an id listed twice gets two equal
// entries. Without a repository only players already in known_ are found.
std::vector<std::optional<MarketsPlayer>> MarketsPlaySmartAuctionListPlayers::players(
    const std::vector<std::int64_t>& ids) const {
    std::vector<std::int64_t> missing;
    for (auto id : ids)
        if (!known_.contains(id)) missing.push_back(id);
    if (!missing.empty() && repository_) {
        const auto read = repository_->players(missing);
        // The answer is matched to missing by position, so both sizes bound the loop.
        for (std::size_t i = 0; i < missing.size() && i < read.size(); ++i)
            if (read[i]) known_.insert_or_assign(missing[i], *read[i]);
    }
    std::vector<std::optional<MarketsPlayer>> out;
    out.reserve(ids.size());
    for (auto id : ids) {
        auto it = known_.find(id);
        out.push_back(it == known_.end() ? std::nullopt : std::optional(it->second));
    }
    return out;
}

std::string title(MarketsPlaySmartAuctionListSectionType type) {
    return type == MarketsPlaySmartAuctionListSectionType::favourites ? "Aste seguite" : "Tutte le aste";
}

// The formatter is optional and used only during construction, so a caller may pass a pointer to a
// local one. Without it the date goes through dateString with the slashed day, month and time
// pattern in the current zone. A missing team name sets the hidden flag and leaves the text empty.
MarketsPlaySmartAuctionListCellViewModel::MarketsPlaySmartAuctionListCellViewModel(
    const MarketsPlaySmartAuction& auction, const MarketsPlayer& player, std::optional<std::int64_t> underAgeLimit,
    bool isVelandra, std::optional<std::string> teamName, bool isFavourite, bool isOwnTeam,
    const fnd::DateFormatter* endingFormatter)
    : auctionId(auction.id), auction(auction), playerViewModel(player, isVelandra, assetColor("surface2")),
      playerName(player.name), teamAbbreviation(player.teamName),
      endingTimeText(endingFormatter ? endingFormatter->string(auction.endingDate)
                                     : dateString(auction.endingDate, dateFormatPattern(DateFormat::slashedDayMonthTime),
                                                  fnd::TimeZone::current())),
      winningBidContainerColor(assetColor(isOwnTeam ? "D" : "primaryContainer")), isWinningTeamNameHidden(!teamName),
      winningTeamName(teamName.value_or("")), winningBidValue(std::to_string(auction.winningBid)),
      winningBidContentColor(assetColor(isOwnTeam ? "onPrimary" : "primary")), isFavourite(isFavourite),
      underViewModel(smartAuctionListUnder(underAgeLimit, player.age)) {}

// Asks the league for everything on each call, which suits a single row; the list below looks
// these values up once and calls the constructor directly.
MarketsPlaySmartAuctionListCellViewModel MarketsPlaySmartAuctionListCellViewModel::make(
    const MarketsPlaySmartAuction& auction, const MarketsPlayer& player, const MarketsLeagueRepository& league,
    bool isFavourite) {
    std::optional<std::string> teamName;
    if (auto team = league.team(auction.teamId)) teamName = team->name;
    const auto userTeam = league.userTeam();
    const bool isOwnTeam = userTeam && userTeam->id == auction.teamId;
    return {auction, player, league.underLimit(), league.leagueType() == LeagueType::velandra, std::move(teamName),
            isFavourite, isOwnTeam};
}

std::vector<MarketsPlaySmartAuctionListSection> marketsPlaySmartAuctionListSections(
    const std::vector<MarketsPlaySmartAuction>& auctions, const std::vector<std::string>& favouriteIds,
    const std::string& searchText, const MarketsPlayRepository& players, const MarketsLeagueRepository& league) {
    if (auctions.empty()) return {};
    // What every row asks the league, asked once per rebuild.
    std::optional<std::int64_t> userTeamId;
    if (auto team = league.userTeam()) userTeamId = team->id;
    const auto limit = league.underLimit();
    const bool isVelandra = league.leagueType() == LeagueType::velandra;
    const std::unordered_set<std::string> followed(favouriteIds.begin(), favouriteIds.end());
    const auto query = fnd::foldedForSearch(searchText);
    const fnd::DateFormatter ending(dateFormatPattern(DateFormat::slashedDayMonthTime), fnd::TimeZone::current(),
                                    fnd::Locale::posix());

    using Pair = std::pair<const MarketsPlaySmartAuction*, MarketsPlayer>;
    // The pairs point into auctions, which stays alive for the whole call, so nothing built from
    // them may keep the pointers. The players are moved out of stored, whose entries are each
    // visited once.
    std::vector<Pair> favourites, others;
    std::vector<std::int64_t> playerIds;
    playerIds.reserve(auctions.size());
    for (const auto& auction : auctions) playerIds.push_back(auction.playerId);
    // stored[i] is read as the player of auctions[i], so the batch must return one entry per
    // requested id, in the same order.
    auto stored = players.players(playerIds);
    for (std::size_t i = 0; i < auctions.size(); ++i) {
        const auto& auction = auctions[i];
        auto& player = stored[i];
        if (!player) continue;
        if (!query.empty() && fnd::foldedForSearch(player->name).find(query) == std::string::npos) continue;
        (followed.contains(auction.id) ? favourites : others).emplace_back(&auction, std::move(*player));
    }
    // A league has a handful of teams: each asked once per rebuild.
    std::unordered_map<std::int64_t, std::optional<std::string>> teamNames;
    auto teamName = [&](std::int64_t id) -> std::optional<std::string> {
        if (id == 0) return std::nullopt;
        // try_emplace stores an empty name first, so a team the league does not find is remembered
        // too and not asked again in this rebuild.
        auto [it, isNew] = teamNames.try_emplace(id);
        if (isNew)
            if (auto team = league.team(id)) it->second = team->name;
        return it->second;
    };
    auto rows = [&](std::vector<Pair>& pairs, bool isFavourite) {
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
    // With A followed and ending at 12:00, and B at 13:00 and C at 11:00 not followed, the result
    // is A in the first section and C, B in the second. A search that matches only B leaves the
    // placeholder in the first and B in the second.
    auto followedRows = rows(favourites, true);
    if (followedRows.empty()) followedRows.push_back(MarketsPlaySmartAuctionListCellType::empty());
    sections.push_back({MarketsPlaySmartAuctionListSectionType::favourites, std::move(followedRows)});
    auto otherRows = rows(others, false);
    if (!otherRows.empty()) sections.push_back({MarketsPlaySmartAuctionListSectionType::all, std::move(otherRows)});
    return sections;
}

std::string marketsPlaySmartAuctionClockText(fnd::Date date) {
    return dateString(date, dateFormatPattern(DateFormat::slashedDateDashTimeSeconds), fnd::TimeZone::current());
}

MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCellViewModel::
    MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCellViewModel(const MarketsPlayReleasablePlayer& player,
                                                                             std::optional<std::int64_t> underAgeLimit,
                                                                             bool isVelandra)
    : playerViewModel(player.playerModel, isVelandra, assetColor("onSurface").withAlpha(0.05)),
      playerName(player.playerModel.name), teamAbbreviation(player.playerModel.teamName),
      releaseValue("+ " + std::to_string(player.releaseValue)),
      underViewModel(smartAuctionListUnder(underAgeLimit, player.playerModel.age)) {}

} // namespace drovo
