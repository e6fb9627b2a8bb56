#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionListSections.hpp"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "Core/Helper/DateFormat.hpp"
#include "Core/Helper/Formatting.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/View/Components/AssetColor.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Foundation/TimeZone.hpp"

namespace drovo {

namespace {

std::optional<MarketsPlayUnderViewModel> smartAuctionListUnder(std::optional<std::int64_t> limit, std::int64_t age) {
    if (limit && age <= *limit) return MarketsPlayUnderViewModel(*limit, false);
    return std::nullopt;
}

} // namespace

std::string title(MarketsPlaySmartAuctionListSectionType type) {
    return type == MarketsPlaySmartAuctionListSectionType::favourites ? "Aste seguite" : "Tutte le aste";
}

MarketsPlaySmartAuctionListCellViewModel::MarketsPlaySmartAuctionListCellViewModel(
    const MarketsPlaySmartAuction& auction, const MarketsPlayer& player, std::optional<std::int64_t> underAgeLimit,
    bool isVelandra, std::optional<std::string> teamName, bool isFavourite, bool isOwnTeam)
    : auctionId(auction.id), auction(auction), playerViewModel(player, isVelandra, assetColor("surface2")),
      playerName(player.name), teamAbbreviation(player.teamName),
      endingTimeText(dateString(auction.endingDate, dateFormatPattern(DateFormat::slashedDayMonthTime),
                                fnd::TimeZone::current())),
      winningBidContainerColor(assetColor(isOwnTeam ? "D" : "primaryContainer")), isWinningTeamNameHidden(!teamName),
      winningTeamName(teamName.value_or("")), winningBidValue(std::to_string(auction.winningBid)),
      winningBidContentColor(assetColor(isOwnTeam ? "onPrimary" : "primary")), isFavourite(isFavourite),
      underViewModel(smartAuctionListUnder(underAgeLimit, player.age)) {}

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

    using Pair = std::pair<const MarketsPlaySmartAuction*, MarketsPlayer>;
    std::vector<Pair> favourites, others;
    for (const auto& auction : auctions) {
        auto player = players.player(auction.playerId);
        if (!player) continue;
        if (!query.empty() && fnd::foldedForSearch(player->name).find(query) == std::string::npos) continue;
        (followed.contains(auction.id) ? favourites : others).emplace_back(&auction, std::move(*player));
    }
    auto rows = [&](std::vector<Pair>& pairs, bool isFavourite) {
        std::stable_sort(pairs.begin(), pairs.end(),
                         [](const Pair& a, const Pair& b) { return a.first->endingDate < b.first->endingDate; });
        std::vector<MarketsPlaySmartAuctionListCellType> out;
        out.reserve(pairs.size());
        for (const auto& [auction, player] : pairs) {
            std::optional<std::string> teamName;
            if (auction->teamId != 0)
                if (auto team = league.team(auction->teamId)) teamName = team->name;
            out.push_back(MarketsPlaySmartAuctionListCellType::auctionRow(
                {*auction, player, limit, isVelandra, std::move(teamName), isFavourite,
                 userTeamId && *userTeamId == auction->teamId}));
        }
        return out;
    };
    std::vector<MarketsPlaySmartAuctionListSection> sections;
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
