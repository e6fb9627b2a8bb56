/*
 * Turns the state of a match and its two teams into the ordered sections of the list tab. The
 * header comes first, then the data state decides: loading, unavailable and failed each add one
 * section and stop there, while loaded goes on to the starters, the bench and the footer. The
 * starters come from the single or the double team builder, and each gives either player rows or a
 * message in their place. The number of items returned sets the starters' state, which the layout
 * provider later reads to choose between rows and a message. Nothing is kept between builds.
 */
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListGetSectionsUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailLoadFailedItem.hpp"

#include <algorithm>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Repositories/LeagueRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldGetSectionsUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailBenchHeaderView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailBenchHeaderViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailUnavailableLineupCell.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailUnavailableLineupCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetBenchSectionUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetHeaderSectionUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetNavigationBarCellUseCase.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListDoublePlayerCellViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListPlayerViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListSinglePlayerCellViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailPillViewStates.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

namespace {

using ListTeam = MatchDetailTeamState::State;

// One message row on the surface colour. The callers here ask for rounded just for the message
// about the whole match, not for those that depend on a team's state.
MatchDetailSharedCellType listMessage(const char* key, bool rounded) {
    return MatchDetailSharedCellType::unavailable(std::make_shared<const MatchDetailUnavailableLineupCellViewModel>(
        MatchDetailUnavailableLineupCellViewModel{localizedString(key), MatchDetailPillColors::named("surface"), rounded}));
}

// Whether a pair of sides can be drawn as rows: one drawable side is enough,
// unless a side is absent or both are ghosts.
enum class ListPair { rows, notAvailable, invisible };

// The order of the tests matters. Absent beats everything, so absent with available gives
// notAvailable. Two ghosts are ruled out before ghost counts as drawable, so ghost with hidden
// still gives rows. Hidden is looked at last: hidden with unavailable gives invisible, and two
// unavailable sides give notAvailable.
ListPair listPair(ListTeam home, ListTeam away) {
    if (home == ListTeam::absent || away == ListTeam::absent) return ListPair::notAvailable;
    if (home == ListTeam::ghost && away == ListTeam::ghost) return ListPair::notAvailable;
    auto drawable = [](ListTeam s) { return s == ListTeam::ghost || s == ListTeam::available; };
    if (drawable(home) || drawable(away)) return ListPair::rows;
    if (home == ListTeam::hidden || away == ListTeam::hidden) return ListPair::invisible;
    return ListPair::notAvailable;
}

// One side of the double row at the index. An index past the end gives a normal side with no
// player, not an error: with nine players, indexes 9 and 10 are empty. States other than ghost are
// not told apart here, so a hidden side facing a drawable one is also read from its players list.
MatchDetailListPlayerViewModelType listSide(std::size_t index, const MatchDetailTeamState& team, LeagueType roles) {
    if (team.state == ListTeam::ghost) {
        // The ghosts depend on the league type, so their number is checked and not taken to be
        // eleven.
        const auto& ghosts = MatchDetailGhostPlayer::players(roles);
        if (index < ghosts.size()) return MatchDetailListPlayerViewModelType::ghost(ghosts[index]);
        return MatchDetailListPlayerViewModelType::normal(std::nullopt);
    }
    if (index < team.players.size()) return MatchDetailListPlayerViewModelType::normal(team.players[index]);
    return MatchDetailListPlayerViewModelType::normal(std::nullopt);
}

} // namespace

MatchDetailListGetSectionsUseCases::MatchDetailListGetSectionsUseCases(std::shared_ptr<const LeagueRepository> leagues)
    : leagueRepository(std::move(leagues)) {}

// The builders in useCases may each be null, and a null one leaves out its part. The header
// section is still added without its builder, so the section at index 0 is the header in each
// result.
std::vector<MatchDetailSharedSection> MatchDetailListGetSectionsUseCases::sections(
    const MatchDetailStaticModel& staticModel, MatchDetailMatchState matchState, const MatchDetailTeamState& home,
    const MatchDetailTeamState& away, bool isCompactMode, const rx::PublishRelay<MatchDetailSharedActions>& actionsRelay,
    const MatchDetailSectionsBuilders& useCases) const {
    // Asked once, before the data state is known, since the message sections carry the sponsor as
    // well as the rows. It stays empty when there is no builder or no item.
    std::optional<MatchDetailListSponsorViewModel> sponsor;
    if (useCases.getSponsorUseCase)
        if (auto item =
                useCases.getSponsorUseCase->execute(SectionSponsor::Section::matchDetail, SectionSponsor::SubSection::extra))
            sponsor = MatchDetailListSponsorViewModel::make(item);

    std::vector<MatchDetailSharedSection> out;
    MatchDetailSharedSection header{MatchDetailSharedSectionType::of(MatchDetailSharedSectionType::Kind::header), {}};
    if (useCases.headerUseCase)
        header = useCases.headerUseCase->execute(staticModel, matchState, home, away, actionsRelay, false);
    // Done after the header is built, because that assignment replaces the whole section and would
    // drop a bar inserted earlier.
    if (useCases.navigationBarUseCase)
        header.items.insert(header.items.begin(),
                            useCases.navigationBarUseCase->execute(staticModel, home, away, actionsRelay, false, isCompactMode));
    out.push_back(std::move(header));

    // Wraps items as a starters section and attaches the sponsor, so all the starters sections
    // built below carry the same one.
    auto starters = [&](MatchDetailListStartersState state, std::vector<MatchDetailSharedCellType> items) {
        return MatchDetailSharedSection{
            MatchDetailSharedSectionType::startersList(
                std::make_shared<const MatchDetailListStartersSectionModel>(MatchDetailListStartersSectionModel{state, sponsor})),
            std::move(items)};
    };
    switch (staticModel.dataState) {
    case MatchDetailDataState::loading:
        out.push_back({MatchDetailSharedSectionType::of(MatchDetailSharedSectionType::Kind::loading),
                       {MatchDetailSharedCellType::loading()}});
        return out;
    case MatchDetailDataState::unavailable:
        out.push_back(
            starters(MatchDetailListStartersState::unavailable, {listMessage("match_detail.lineups_not_availables", true)}));
        return out;
    // Shares the unavailable state, and so the same layout, with a missing line-up. The difference
    // is the item, which is given the actions relay.
    case MatchDetailDataState::failed:
        out.push_back(starters(MatchDetailListStartersState::unavailable,
                               {matchDetailLoadFailedItem(MatchDetailPillColors::named("surface"), actionsRelay)}));
        return out;
    case MatchDetailDataState::loaded: break;
    }

    // For a one-team match the starters and the bench rows are built from home alone; away still
    // goes to the header, the bench header and the footer.
    const bool oneTeam = staticModel.isOneTeamMatch;
    auto items = oneTeam ? singleTeamStarterItems(home, isCompactMode, matchState)
                         : doubleTeamStarterItems(home, away, isCompactMode, matchState);
    // Counts the items before they are moved into the section on the next line. A message is one
    // item and a ghost team in a one-team match gives none, so both become unavailable, while
    // eleven rows become available.
    const auto state = items.size() < 2 ? MatchDetailListStartersState::unavailable : MatchDetailListStartersState::available;
    out.push_back(starters(state, std::move(items)));
    // The bench follows even when the starters are just a message, since it does not look at their
    // state. Header and rows are built with the same teams and match state so that they agree.
    if (useCases.benchUseCase) {
        const auto& bench = *useCases.benchUseCase;
        auto benchHeader = std::make_shared<const MatchDetailBenchHeaderViewModel>(
            bench.benchHeader(home, away, oneTeam, matchState, false, actionsRelay));
        out.push_back({MatchDetailSharedSectionType::benchList(benchHeader),
                       oneTeam ? bench.singleTeamBenchRows(home, isCompactMode, matchState, false)
                               : bench.doubleTeamBenchRows(home, away, isCompactMode, matchState, false)});
    }
    // The footer builder can also answer with nothing for this match, and then no section is
    // added.
    if (useCases.footerUseCase)
        if (auto footer = matchDetailFooterSection(staticModel, matchState, home, away, *useCases.footerUseCase))
            out.push_back(std::move(*footer));
    return out;
}

// Gives up to eleven player rows, or one message, or nothing, according to the team's state.
std::vector<MatchDetailSharedCellType> MatchDetailListGetSectionsUseCases::singleTeamStarterItems(
    const MatchDetailTeamState& team, bool isCompactMode, MatchDetailMatchState matchState) const {
    std::vector<MatchDetailSharedCellType> items;
    switch (team.state) {
    case ListTeam::available: {
        // Fewer than eleven: the players there are.
        const std::size_t count = std::min<std::size_t>(team.players.size(), 11);
        for (std::size_t r = 0; r < count; ++r) {
            MatchDetailListSinglePlayerCellViewModel row;
            row.playerModel = MatchDetailListPlayerViewModel::player(team.players[r], isCompactMode, matchState);
            // Counted from 0, so rows 0 to 9 ask for the line and row 10, the eleventh, closes a
            // full line-up without it.
            row.isBottomLineVisible = r < 10;
            row.isCompact = isCompactMode;
            row.isPlayerImageHidden = true;
            items.push_back(MatchDetailSharedCellType::listSinglePlayer(
                std::make_shared<const MatchDetailListSinglePlayerCellViewModel>(std::move(row))));
        }
        break;
    }
    case ListTeam::hidden: items.push_back(listMessage("match_detail.invisible_lineup", false)); break;
    // No rows and no message: the list comes back empty, and sections then marks the starters
    // unavailable.
    case ListTeam::ghost: break;
    case ListTeam::unavailable:
    case ListTeam::absent: items.push_back(listMessage("match_detail.lineup_not_available", false)); break;
    }
    return items;
}

// The pair of states is settled first, so the league is looked up only when rows will be drawn. A
// pair that cannot be drawn gives a single message for both teams.
std::vector<MatchDetailSharedCellType> MatchDetailListGetSectionsUseCases::doubleTeamStarterItems(
    const MatchDetailTeamState& home, const MatchDetailTeamState& away, bool isCompactMode,
    MatchDetailMatchState matchState) const {
    switch (listPair(home.state, away.state)) {
    case ListPair::notAvailable: return {listMessage("match_detail.lineups_not_availables", false)};
    case ListPair::invisible: return {listMessage("match_detail.invisible_or_not_available_lineups", false)};
    case ListPair::rows: break;
    }
    // Without a database or a stored league the ghosts are the classic ones.
    std::optional<League> league = leagueRepository ? leagueRepository->currentLeague() : std::nullopt;
    const LeagueType roles = league ? league->type : LeagueType::classic;
    std::vector<MatchDetailSharedCellType> items;
    // The count is fixed at eleven whatever the teams hold; listSide fills the places where a team
    // is short.
    for (std::size_t index = 0; index < 11; ++index)
        items.push_back(
            MatchDetailSharedCellType::listDoublePlayer(std::make_shared<const MatchDetailListDoublePlayerCellViewModel>(
                doubleRowViewModel(index, home, away, roles, isCompactMode, matchState))));
    return items;
}

// Both sides are read at the same index, so row 3 pairs the fourth player of each team. Static and
// free of the repository: the caller passes the league type in.
MatchDetailListDoublePlayerCellViewModel MatchDetailListGetSectionsUseCases::doubleRowViewModel(
    std::size_t index, const MatchDetailTeamState& home, const MatchDetailTeamState& away, LeagueType roleSystem,
    bool isCompactMode, MatchDetailMatchState matchState) {
    // Index 10 is the last of the eleven rows, and the flag tells the row so.
    return MatchDetailListDoublePlayerCellViewModel::make(listSide(index, home, roleSystem), listSide(index, away, roleSystem),
                                                          isCompactMode, matchState, index == 10, false);
}

} // namespace drovo
