/*
 * Turns decoded matches into the rows that the line-ups screen lists and the search looks through.
 * probableLineupsSections picks the selected match and assembles its sections from the smaller
 * builders. probableLineupsSearchablePlayers runs two of those builders over all matches and
 * flattens their rows, so a change to how rows are built also changes what can be found. The feed
 * gives ids, and the names and logos come from the local database, so each builder has to cope
 * with a club or player that isn't stored.
 */
#include "Core/Scenes/ProbableLineups/ProbableLineupsSections.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsHTMLText.hpp"

namespace drovo {

namespace {

// Gives null when there is no open database, so callers either test the result or pass it on as a
// null pointer.
template <class T>
std::shared_ptr<T> stored(const std::optional<odb::Database>& realm, std::int64_t id) {
    if (!realm) return nullptr;
    return realm->object<T>(id);
}

// Returns a reference into the team, which must outlive it. The switch has no default, so a
// compiler can point out a kind added later; warned leaves through the final return, which also
// gives every path a value.
const std::vector<ProbableLineupsPlayerDetails>& listOf(const ProbableLineupsTeam& team, ProbaleLineupsDetailSection kind) {
    switch (kind) {
    case ProbaleLineupsDetailSection::banned: return team.banned;
    case ProbaleLineupsDetailSection::unavailable: return team.unavailable;
    case ProbaleLineupsDetailSection::inDoubt: return team.inDoubt;
    case ProbaleLineupsDetailSection::warned: break;
    }
    return team.warned;
}

// Home and away doubts are two sections in a row, and only the home one shows its header. The logo
// stays unset when the club isn't stored.
ProbableLineupsSection doubtsSection(const ProbableLineupsTeam& team, bool home) {
    ProbableLineupsDoubtsTeamHeaderViewModel header;
    header.isHeaderHidden = !home;
    if (auto club = stored<RLM_Squadre>(RealmManager::shared().realm(), team.id))
        header.teamLogoViewModel = pictoran::DownloadableImageViewModel(club->img(), club->darkImg());
    ProbableLineupsSection section{
        home ? ProbableLineupsSectionModel::homeDoubts(header) : ProbableLineupsSectionModel::awayDoubts(header), {}};
    // The last argument marks the final row. With three doubts, i + 1 gives 1, 2 and 3, so only
    // the third row is marked.
    for (std::size_t i = 0; i < team.doubts.size(); ++i)
        section.items.push_back(ProbableLineupsCellType::doubt(
            ProbableLineupsDoubtsCellViewModel(team.doubts[i].players, team.doubts[i].comment, i + 1 == team.doubts.size())));
    // A team without doubts still gets one default-built row, so the section is never empty.
    if (team.doubts.empty()) section.items.push_back(ProbableLineupsCellType::doubt(ProbableLineupsDoubtsCellViewModel()));
    return section;
}

// The name stays empty when the club isn't stored; the comment is converted either way.
ProbableLineupsTeamDescriptionCellViewModel teamDescription(const ProbableLineupsTeam& team) {
    ProbableLineupsTeamDescriptionCellViewModel viewModel;
    if (auto club = stored<RLM_Squadre>(RealmManager::shared().realm(), team.id)) viewModel.teamName = club->s();
    viewModel.attributedDescription = probableLineupsText(team.comment, assetColor("battleshipGreyThree"));
    return viewModel;
}

// The input is in milliseconds and the date wants seconds: 1700000000500 becomes 1700000000.5. The
// formatted date then takes the place of %@ in the localized text.
std::string updateText(std::int64_t milliseconds) {
    const auto date = fnd::Date::fromTimeIntervalSince1970(static_cast<double>(milliseconds) / 1000.0);
    return localizedString("probable_lineups.date_update", {dateString(date, "dd MMM yyyy - HH:mm", fnd::TimeZone::current())});
}

} // namespace

// One database handle serves all the player and club lookups of the match. Starters and bench go
// through addRows separately, so a bench player is never paired with a starter left over from the
// longer side.
ProbableLineupsSection probableLineupsPlayersSection(const ProbableLineups& match, const ProbableLineupsRelays& relays) {
    auto realm = RealmManager::shared().realm();
    const auto& home = match.homeTeam;
    const auto& away = match.awayTeam;
    std::vector<ProbableLineupsCellType> rows;
    auto addRows = [&](const std::vector<ProbableLineupsPlayer>& homeList, const std::vector<ProbableLineupsPlayer>& awayList,
                       bool bench) {
        // The longer list sets the number of rows: 11 home and 10 away starters give 11 rows, the
        // last with a hidden away side.
        const std::size_t count = std::max(homeList.size(), awayList.size());
        for (std::size_t i = 0; i < count; ++i) {
            auto side = [&](const std::vector<ProbableLineupsPlayer>& list) {
                if (i >= list.size()) return ProbableLineupsPlayerViewModel(nullptr, 0, bench);
                // A listed player who isn't stored gives a null pointer too, and so the same
                // hidden side as a list that is too short. The row itself stays, which keeps the
                // later players paired by index.
                auto player = stored<RLM_Calciatori>(realm, list[i].id);
                return ProbableLineupsPlayerViewModel(player.get(), list[i].percentage, bench);
            };
            rows.push_back(ProbableLineupsCellType::players({side(homeList), side(awayList), bench, relays.playerId}));
        }
    };
    addRows(home.starters, away.starters, false);
    addRows(home.benchPlayers, away.benchPlayers, true);
    auto homeClub = stored<RLM_Squadre>(realm, home.id);
    auto awayClub = stored<RLM_Squadre>(realm, away.id);
    ProbableLineupsPlayersHeaderViewModel header(homeClub.get(), home.formation, awayClub.get(), away.formation, match.matchDate,
                                                 relays.teamId);
    // The button is enabled only for news with a non-empty description. The test of match.news has
    // to come first, because the description is read through it. The relay is handed over in both
    // cases.
    ProbableLineupsPlayersFooterViewModel footer{updateText(match.lastUpdated), match.news && !match.news->description.empty(),
                                                 relays.news};
    return {ProbableLineupsSectionModel::players(std::move(header), std::move(footer)), std::move(rows)};
}

ProbableLineupsSection probableLineupsDetailSection(const ProbableLineups& match, ProbaleLineupsDetailSection kind) {
    const auto& home = listOf(match.homeTeam, kind);
    const auto& away = listOf(match.awayTeam, kind);
    ProbableLineupsSection section{ProbableLineupsSectionModel(kind), {}};
    // The extra 1 keeps one row, empty on both sides, for a list with nobody in it: sizes 2 and 0
    // give 2 rows, 0 and 0 give 1. The type is spelled out because the literal 1 is an int and
    // would stop the compiler from deducing a common type.
    const std::size_t rows = std::max<std::size_t>({home.size(), away.size(), 1});
    for (std::size_t r = 0; r < rows; ++r) {
        // Declared inside the loop, so the side that has run out is empty again for each row
        // instead of keeping its previous player.
        std::optional<ProbableLineupsPlayerDetails> h, a;
        if (r < home.size()) h = home[r];
        if (r < away.size()) a = away[r];
        section.items.push_back(
            ProbableLineupsCellType::playersDetails(ProbableDoubtsPlayersDetailsCellViewModel(h, a, kind, r)));
    }
    return section;
}

std::vector<ProbableLineupsSection> probableLineupsSections(const std::vector<ProbableLineups>& lineups,
                                                            std::int64_t selectedMatchId, const ProbableLineupsRelays& relays) {
    // The first match with the id wins. The reference taken from it points into the caller's list
    // and is used only during this call.
    auto found = std::find_if(lineups.begin(), lineups.end(), [&](const auto& m) { return m.id == selectedMatchId; });
    if (found == lineups.end()) return {};
    const auto& match = *found;
    std::vector<ProbableLineupsSection> sections;
    sections.push_back(probableLineupsPlayersSection(match, relays));
    sections.push_back({ProbableLineupsSectionModel::teams(),
                        {ProbableLineupsCellType::teamDescription(teamDescription(match.homeTeam)),
                         ProbableLineupsCellType::teamDescription(teamDescription(match.awayTeam))}});
    sections.push_back(doubtsSection(match.homeTeam, true));
    sections.push_back(doubtsSection(match.awayTeam, false));
    // The order of this array is the order of the detail sections on the screen.
    for (auto kind : allProbaleLineupsDetailSections) sections.push_back(probableLineupsDetailSection(match, kind));
    return sections;
}

std::vector<ProbableLineupsSection> probableLineupsStrip(const std::vector<ProbableLineups>& lineups,
                                                         std::int64_t selectedMatchId) {
    // Works on a copy, since the caller's list is const. The stable sort keeps feed order among
    // equal dates, as probableLineupsFirstMatchId does, so the match selected first is also the
    // first cell of the strip.
    auto sorted = lineups;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.matchDate < b.matchDate; });
    ProbableLineupsSection section{ProbableLineupsSectionModel::matches(), {}};
    for (const auto& match : sorted)
        section.items.push_back(
            ProbableLineupsCellType::match(ProbableLineupsMatchCellViewModel(match, match.id == selectedMatchId)));
    return {std::move(section)};
}

std::vector<ProbableLineupsSearchCellViewModel> probableLineupsSearchablePlayers(const std::vector<ProbableLineups>& lineups,
                                                                                 const ProbableLineupsRelays& relays) {
    std::vector<ProbableLineupsSearchCellViewModel> rows;
    for (const auto& match : lineups) {
        const auto section = probableLineupsPlayersSection(match, relays);
        for (const auto& item : section.items) {
            // Dereferenced without a test, which relies on probableLineupsPlayersSection adding
            // nothing but rows made with ProbableLineupsCellType::players. The detail rows further
            // down rely on their builder in the same way.
            const auto& row = *item.playersViewModel;
            for (const auto* side : {&row.homePlayerViewModel, &row.awayPlayerViewModel}) {
                // Skips the filler of the shorter list and players who aren't stored.
                if (side->isHidden) continue;
                ProbableLineupsSearchCellViewModel result;
                result.playerId = side->playerId;
                result.playerName = side->name;
                result.playerRole = side->role;
                // The state keeps the fraction, while the colour below is chosen from the whole
                // percentage.
                result.state = row.isBenchSection ? ProbableLineupSearchState::fromBench(side->percentageValue)
                                                  : ProbableLineupSearchState::starter(side->percentageValue);
                // Compared as whole percents: a 32-bit 0.65 is 65.
                const auto percent = static_cast<std::int64_t>(std::lround(side->percentageValue * 100.0f));
                result.percentageColor = starterColor(percent, row.isBenchSection);
                result.matchId = match.id;
                result.benchIndicatorHidden = !row.isBenchSection;
                rows.push_back(std::move(result));
            }
        }
    }
    // A database that cannot be opened is logged by the handle itself ("Error: ...").
    std::optional<odb::Database> realm = RealmManager::shared().realm();
    // Goes through all matches for the banned, then through all of them again for the unavailable.
    // Rows aren't merged by player: someone who is in a line-up and in one of these lists gets a
    // row from each.
    for (auto kind : {ProbaleLineupsDetailSection::banned, ProbaleLineupsDetailSection::unavailable}) {
        for (const auto& match : lineups) {
            const auto section = probableLineupsDetailSection(match, kind);
            for (const auto& item : section.items) {
                const auto& row = *item.playersDetailsViewModel;
                for (auto id : {row.homePlayerId, row.awayPlayerId}) {
                    // Id 0 marks an empty side, so the placeholder row of an empty list adds
                    // nothing to the search.
                    if (id == 0) continue;
                    ProbableLineupsSearchCellViewModel result;
                    result.playerId = id;
                    // Unlike in the line-ups above, a player who isn't stored keeps a row here,
                    // with the default name and role.
                    if (auto player = stored<RLM_Calciatori>(realm, id)) {
                        result.playerName = player->n_c();
                        const auto roles = player->roles(false);
                        // Only the first role is shown. The test is needed because front() on an
                        // empty list is undefined.
                        if (!roles.empty()) result.playerRole = roles.front();
                    }
                    result.state = ProbableLineupSearchState::unavailable(row.section);
                    result.matchId = match.id;
                    result.benchIndicatorHidden = true;
                    rows.push_back(std::move(result));
                }
            }
        }
    }
    return rows;
}

std::int64_t probableLineupsFirstMatchId(const std::vector<ProbableLineups>& lineups) {
    // Without matches min_element would return end(), which must not be dereferenced. The 0
    // returned instead is also the value the view model's selection starts with.
    if (lineups.empty()) return 0;
    auto first =
        std::min_element(lineups.begin(), lineups.end(), [](const auto& a, const auto& b) { return a.matchDate < b.matchDate; });
    return first->id;
}

} // namespace drovo
