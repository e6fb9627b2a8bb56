/*
 * Turns the match data into the ordered sections of the pitch tab; sections() drives the build and
 * returns early while the data is loading or missing. For loaded data the pitch section has two
 * parts that must agree: a model from fieldSectionModel, whose formation states the layout
 * provider turns into slots, and the items from fieldPlayerItems, which fill those slots in order.
 * Both get the role system through fieldRoleSystem, so a change to how one side treats a team
 * state needs the same change on the other. Nothing is kept between calls except the league
 * repository.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldGetSectionsUseCases.hpp"

#include <algorithm>

#include "Core/Helper/Text/FormationCode.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Persistence/Repositories/LeagueRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldSectionModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldSponsorViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFormationLayouts.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailBenchHeaderView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailBenchHeaderViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailLoadFailedItem.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailUnavailableLineupCell.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailUnavailableLineupCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetBenchSectionUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetFooterSectionUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetHeaderSectionUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetNavigationBarCellUseCase.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailDoubleTeamFinalResultsCellViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFieldPlayerCellViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFinalResultsCellViewModels.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailSingleTeamFinalResultsCellViewModel.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

namespace {

using TeamKind = MatchDetailTeamState::State;
using LayoutState = MatchDetailFieldLayoutFormationState;

// The text is resolved here, so an item keeps its wording until the sections are built again. One
// such item stands for a whole team, which matches the one-item group the layout provider makes
// for the unavailable state.
MatchDetailSharedCellType fieldUnavailableItem(const char* key) {
    return MatchDetailSharedCellType::unavailable(std::make_shared<const MatchDetailUnavailableLineupCellViewModel>(
        MatchDetailUnavailableLineupCellViewModel{localizedString(key), ui::Color::clear(), true}));
}

// The stored league's role system; none without a stored league.
std::optional<LeagueType> fieldRoleSystem(const LeagueRepository* leagues) {
    // A missing repository and a repository without a current league both end as an empty
    // optional. Callers compare the result with velandra, and an empty optional never equals a
    // value, so they take the classic path.
    if (!leagues) return std::nullopt;
    auto league = leagues->currentLeague();
    if (!league) return std::nullopt;
    return league->type;
}

// Has to take the same branch as fieldPlayerItems for the same team: player items need an
// available state with its formation slots, a single message item needs the unavailable one.
LayoutState fieldLayoutState(const MatchDetailTeamState& team, std::optional<LeagueType> roles) {
    // Without a stored league the classic system stands in, as the list's rows do.
    const bool velandra = roles == LeagueType::velandra;
    auto make = [velandra](std::string code) {
        return velandra ? LayoutState::velandraAvailable(std::move(code)) : LayoutState::classicAvailable(std::move(code));
    };
    switch (team.state) {
    // A ghost team's own formation is not read. The code is fixed to 343, the same one
    // fieldPlayerItems uses to order the ghost players, so the two must change together.
    case TeamKind::ghost: return make("343");
    case TeamKind::available: return make(team.formation);
    case TeamKind::unavailable:
    case TeamKind::hidden:
    case TeamKind::absent: break;
    }
    // Three team states share this one layout. What tells them apart on the pitch is the message
    // fieldPlayerItems adds, or for an absent team the lack of one.
    return LayoutState::unavailable();
}

// The slots after the goalkeeper's line, in order; every layout has ten.
std::vector<std::size_t> fieldLineSlots(const std::string& formation, bool velandra, bool isHome) {
    // The counts are read from the layout tables the provider also draws from, not parsed from the
    // digits of the code.
    const auto code = dashedModule(formation);
    FormationLayout layout;
    if (velandra) {
        auto found = velandraFormationFromRaw(code);
        layout = velandraFormationLayouts(found.value_or(VelandraFormation::threeFourThree), isHome);
    } else {
        auto found = classicFormationFromRaw(code);
        layout = classicFormationLayouts(found.value_or(ClassicFormation::threeFourThree), isHome);
    }
    std::vector<std::size_t> slots;
    for (std::size_t i = 1; i < layout.linesLayout.size(); ++i) slots.push_back(layout.linesLayout[i].items.size());
    return slots;
}

// The starters (goalkeeper first, then defence to attack) in the order the
// pitch fills its slots. The away half is drawn from the halfway line down to
// its goal, so its lines come attack first and its goalkeeper last; each line
// keeps its players from leading to trailing.
std::vector<MatchDetailSharedCellType> fieldItemsInLayoutOrder(std::vector<MatchDetailSharedCellType> players,
                                                               const std::vector<std::size_t>& slots, bool isHome) {
    // With slots 3, 4, 3 and players p0 to p10 the lines are p0, p1-p3, p4-p7 and p8-p10. Home
    // keeps that order; away comes out as p8-p10, p4-p7, p1-p3, p0.
    std::vector<std::vector<MatchDetailSharedCellType>> lines;
    std::size_t next = 0;
    // Takes the next players, or as many as remain. The position is shared by all calls, so they
    // must run from goalkeeper to attack. Once the players run out, later lines stay empty and add
    // nothing to the result; players beyond the last slot are left out.
    auto take = [&](std::size_t count) {
        std::vector<MatchDetailSharedCellType> line;
        for (std::size_t i = 0; i < count && next < players.size(); ++i) line.push_back(std::move(players[next++]));
        lines.push_back(std::move(line));
    };
    take(1);
    for (auto count : slots) take(count);
    // The provider reverses its lines for the away side too. Flipping only one of the two would
    // put the goalkeeper in an attacker's place.
    if (!isHome) std::reverse(lines.begin(), lines.end());
    std::vector<MatchDetailSharedCellType> ordered;
    for (auto& line : lines)
        for (auto& player : line) ordered.push_back(std::move(player));
    return ordered;
}

bool fieldDeadlinePassed() {
    // Without server dates the deadline counts as not passed. The end instant itself counts as
    // passed: when both dates are equal the comparison is false and its negation true.
    auto dates = TimerManager::shared().serverDates();
    return dates && !(dates->deployEndDate > dates->deviceDate);
}

} // namespace

MatchDetailFieldSponsorViewModel::MatchDetailFieldSponsorViewModel(const std::optional<SectionSponsorItem>& sponsorItem,
                                                                   std::string defaultImage, double proportion)
    : defaultImageName(std::move(defaultImage)), buttonProportion(proportion) {
    // Without a sponsor only the default image and the button proportion are set, and the other
    // fields keep their initial values. A sponsor without a tap still sets the image and the view
    // tag, but no link.
    if (!sponsorItem) return;
    auto url = sponsorItem->imageURL();
    fieldImageViewModel = pictoran::DownloadableImageViewModel(url, url);
    viewTag = sponsorItem->analyticsTag;
    if (sponsorItem->tap) {
        linkURL = sponsorItem->tap->link;
        tapTag = sponsorItem->tap->analyticsTag;
    }
}

std::optional<MatchDetailSharedSection> matchDetailFooterSection(const MatchDetailStaticModel& staticModel,
                                                                 MatchDetailMatchState matchState,
                                                                 const MatchDetailTeamState& home,
                                                                 const MatchDetailTeamState& away,
                                                                 const MatchDetailGetFooterSectionUseCase& footer) {
    switch (matchState) {
    case MatchDetailMatchState::live: return footer.executeLive(staticModel, home, away);
    case MatchDetailMatchState::toBeCalculated: return footer.executeToBeCalculated(staticModel, home, away);
    case MatchDetailMatchState::waitingForLive: return footer.executeStored(staticModel);
    case MatchDetailMatchState::futureMatch:
        // All three conditions are needed for the stored footer. A match of day 12 while the
        // current day is 11 gets the lineups-only footer, and the deadline is not even looked up.
        if (!staticModel.isLive && staticModel.match.championshipDay == TimerManager::shared().currentDay() &&
            fieldDeadlinePassed())
            return footer.executeStored(staticModel);
        return footer.executeLineupsOnly(staticModel);
    // Built from the static model alone: the footer builder and the two team states play no part
    // in a final result.
    case MatchDetailMatchState::finalResult: {
        MatchDetailSharedSection section{MatchDetailSharedSectionType::of(MatchDetailSharedSectionType::Kind::footer), {}};
        if (staticModel.isOneTeamMatch)
            section.items.push_back(MatchDetailSharedCellType::finalSingleFooter(
                std::make_shared<const MatchDetailSingleTeamFinalResultsCellViewModel>(staticModel)));
        else
            section.items.push_back(MatchDetailSharedCellType::finalDoubleFooter(
                std::make_shared<const MatchDetailDoubleTeamFinalResultsCellViewModel>(staticModel)));
        return section;
    }
    }
    // Reached only by a value that has no case above; sections() then appends no footer.
    return std::nullopt;
}

// The pointer may be null: fieldRoleSystem checks it, and the pitch then uses the classic system.
MatchDetailFieldGetSectionsUseCases::MatchDetailFieldGetSectionsUseCases(std::shared_ptr<const LeagueRepository> leagues)
    : leagueRepository(std::move(leagues)) {}

std::vector<MatchDetailSharedSection> MatchDetailFieldGetSectionsUseCases::sections(
    const MatchDetailStaticModel& staticModel, MatchDetailMatchState matchState, const MatchDetailTeamState& home,
    const MatchDetailTeamState& away, bool isCompactMode, const rx::PublishRelay<MatchDetailSharedActions>& actionsRelay,
    const MatchDetailSectionsBuilders& useCases) const {
    std::vector<MatchDetailSharedSection> out;
    // This empty section stands when there is no header builder, so the header is the first
    // section in every result.
    MatchDetailSharedSection header{MatchDetailSharedSectionType::of(MatchDetailSharedSectionType::Kind::header), {}};
    if (useCases.headerUseCase) header = useCases.headerUseCase->execute(staticModel, matchState, home, away, actionsRelay, true);
    // Must come after the header builder has run, because its result replaces the whole section
    // and would drop an item inserted earlier.
    if (useCases.navigationBarUseCase)
        header.items.insert(header.items.begin(),
                            useCases.navigationBarUseCase->execute(staticModel, home, away, actionsRelay, true, isCompactMode));
    out.push_back(std::move(header));

    const bool oneTeam = staticModel.isOneTeamMatch;
    switch (staticModel.dataState) {
    // The build ends here with two sections: no pitch, bench or footer while loading.
    case MatchDetailDataState::loading:
        out.push_back({MatchDetailSharedSectionType::of(MatchDetailSharedSectionType::Kind::loading),
                       {MatchDetailSharedCellType::loading()}});
        return out;
    case MatchDetailDataState::unavailable:
    // Without data the pitch is still laid out, with its sponsor and unavailable formation states,
    // but the return at the end of this case leaves out the bench and the footer.
    case MatchDetailDataState::failed: {
        std::optional<SectionSponsorItem> item;
        if (useCases.getSponsorUseCase)
            item = useCases.getSponsorUseCase->execute(
                SectionSponsor::Section::matchDetail,
                oneTeam ? SectionSponsor::SubSection::secondary : SectionSponsor::SubSection::main);
        auto model = std::make_shared<MatchDetailFieldSectionModel>(MatchDetailFieldSectionModel{
            MatchDetailFieldSponsorViewModel(
                item,
                oneTeam ? MatchDetailFieldSponsorViewModel::singleTeamImage : MatchDetailFieldSponsorViewModel::doubleTeamImage,
                oneTeam ? MatchDetailFieldSponsorViewModel::singleTeamButtonProportion
                        : MatchDetailFieldSponsorViewModel::doubleTeamButtonProportion),
            LayoutState::unavailable(), oneTeam ? std::nullopt : std::optional<LayoutState>(LayoutState::unavailable())});
        MatchDetailSharedSection field{
            oneTeam ? MatchDetailSharedSectionType::singleTeamField(model) : MatchDetailSharedSectionType::doubleTeamField(model),
            {}};
        // A failed load puts one item on the pitch however many teams there are. A missing lineup
        // gives one message per team, so two in a two-team match.
        if (staticModel.dataState == MatchDetailDataState::failed)
            field.items.push_back(matchDetailLoadFailedItem(ui::Color::clear(), actionsRelay));
        else
            for (int i = 0; i < (oneTeam ? 1 : 2); ++i)
                field.items.push_back(fieldUnavailableItem("match_detail.lineup_not_available"));
        out.push_back(std::move(field));
        return out;
    }
    case MatchDetailDataState::loaded: break;
    }

    // The sponsor builder is lent as a raw pointer for this call only; null is accepted and leads
    // to the default image.
    auto model = std::make_shared<MatchDetailFieldSectionModel>(
        fieldSectionModel(home, away, staticModel, useCases.getSponsorUseCase.get()));
    MatchDetailSharedSection field{
        oneTeam ? MatchDetailSharedSectionType::singleTeamField(model) : MatchDetailSharedSectionType::doubleTeamField(model),
        fieldPlayerItems(home, isCompactMode, staticModel.isLive, true)};
    // Home's items must come first: the provider stacks the home group above the away group, and
    // slots are filled in item order.
    if (!oneTeam) {
        auto awayItems = fieldPlayerItems(away, isCompactMode, staticModel.isLive, false);
        field.items.insert(field.items.end(), awayItems.begin(), awayItems.end());
    }
    out.push_back(std::move(field));

    // Without a bench builder the whole section is left out and the footer moves up by one, so a
    // section's index does not tell its kind; the layout provider asks for the type at each index.
    if (useCases.benchUseCase) {
        const auto& bench = *useCases.benchUseCase;
        // This name hides the outer header section, which has already been moved into the result.
        auto header = std::make_shared<const MatchDetailBenchHeaderViewModel>(
            bench.benchHeader(home, away, oneTeam, matchState, true, actionsRelay));
        out.push_back({MatchDetailSharedSectionType::benchList(header),
                       oneTeam ? bench.singleTeamBenchRows(home, isCompactMode, matchState, true)
                               : bench.doubleTeamBenchRows(home, away, isCompactMode, matchState, true)});
    }
    if (useCases.footerUseCase)
        if (auto footer = matchDetailFooterSection(staticModel, matchState, home, away, *useCases.footerUseCase))
            out.push_back(std::move(*footer));
    return out;
}

MatchDetailFieldSectionModel MatchDetailFieldGetSectionsUseCases::fieldSectionModel(
    const MatchDetailTeamState& home, const MatchDetailTeamState& away, const MatchDetailStaticModel& staticModel,
    SectionSponsorGetSponsorItemUseCase* sponsorUseCase) const {
    // The league is read here and again in fieldPlayerItems. Both reads belong to one build and
    // have to give the same role system, or players would be ordered for other slots than those
    // drawn.
    const auto roles = fieldRoleSystem(leagueRepository.get());
    const bool oneTeam = staticModel.isOneTeamMatch;
    std::optional<SectionSponsorItem> item;
    if (sponsorUseCase)
        item = sponsorUseCase->execute(SectionSponsor::Section::matchDetail,
                                       oneTeam ? SectionSponsor::SubSection::secondary : SectionSponsor::SubSection::main);
    return MatchDetailFieldSectionModel{
        MatchDetailFieldSponsorViewModel(
            item, oneTeam ? MatchDetailFieldSponsorViewModel::singleTeamImage : MatchDetailFieldSponsorViewModel::doubleTeamImage,
            oneTeam ? MatchDetailFieldSponsorViewModel::singleTeamButtonProportion
                    : MatchDetailFieldSponsorViewModel::doubleTeamButtonProportion),
        fieldLayoutState(home, roles), oneTeam ? std::nullopt : std::optional<LayoutState>(fieldLayoutState(away, roles))};
}

std::vector<MatchDetailSharedCellType> MatchDetailFieldGetSectionsUseCases::fieldPlayerItems(const MatchDetailTeamState& team,
                                                                                             bool isCompactMode, bool isLive,
                                                                                             bool isHome) const {
    std::vector<MatchDetailSharedCellType> items;
    const bool velandra = fieldRoleSystem(leagueRepository.get()) == LeagueType::velandra;
    switch (team.state) {
    case TeamKind::hidden: items.push_back(fieldUnavailableItem("match_detail.invisible_lineup")); break;
    case TeamKind::unavailable: items.push_back(fieldUnavailableItem("match_detail.lineup_not_available")); break;
    // An absent team adds no item at all, not even a message.
    case TeamKind::absent: break;
    case TeamKind::ghost:
        for (const auto& ghost : MatchDetailGhostPlayer::players(velandra ? LeagueType::velandra : LeagueType::classic))
            items.push_back(MatchDetailSharedCellType::fieldPlayer(
                std::make_shared<const MatchDetailFieldPlayerCellViewModel>(MatchDetailFieldPlayerCellViewModel::ghost(ghost))));
        // Ghosts go through the same ordering as real players, so their list must also start with
        // the goalkeeper and run towards the attack.
        items = fieldItemsInLayoutOrder(std::move(items), fieldLineSlots("343", velandra, isHome), isHome);
        break;
    case TeamKind::available: {
        // Fewer than eleven starters leave the last slots empty.
        const std::size_t starters = std::min<std::size_t>(team.players.size(), 11);
        // Only the first eleven entries go on the pitch: of 18 players, indices 11 to 17 are not
        // used here. The lines are cut by position in this list, so its order decides who stands
        // where.
        for (std::size_t i = 0; i < starters; ++i)
            items.push_back(MatchDetailSharedCellType::fieldPlayer(std::make_shared<const MatchDetailFieldPlayerCellViewModel>(
                MatchDetailFieldPlayerCellViewModel::player(team.players[i], isCompactMode, isLive))));
        items = fieldItemsInLayoutOrder(std::move(items), fieldLineSlots(team.formation, velandra, isHome), isHome);
        break;
    }
    }
    return items;
}

} // namespace drovo
