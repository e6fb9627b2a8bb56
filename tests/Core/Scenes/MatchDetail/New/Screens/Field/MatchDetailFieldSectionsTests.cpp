// The pitch tab's sections over a real database file: what follows the
// header in each data state, each team's items in the formation's order, the
// layout state by role system, the pitch sponsor's slot, and a starter's
// figure (icons, "+N", badges, compressed form, grid groups).
#include <gtest/gtest.h>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Repositories/LeagueRepository.hpp"
#include "Core/Scenes/MatchDetail/MatchDetailTestSupport.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailSharedActions.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldGetSectionsUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldSectionModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailUnavailableLineupCell.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailUnavailableLineupCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailSceneResources.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetBenchSectionUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetFooterSectionUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetNavigationBarCellUseCase.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFieldPlayerCellViewModel.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo::test {
namespace {

using FieldTeamKind = MatchDetailTeamState::State;
using FieldPlayerKind = MatchDetailPlayerState::Kind;
using FieldSectionKind = MatchDetailSharedSectionType::Kind;
using FieldCellKind = MatchDetailSharedCellType::Kind;
using FieldLayoutKind = MatchDetailFieldLayoutFormationState::Kind;
using FieldEvent = LiveSerieAPlayerEventType;

// Answers each lookup with the same `current` league, whatever id is asked for. Tests change the
// role system by assigning it, and an empty value stands for no stored league.
class FieldSectionsLeagues : public LeagueRepository {
public:
    std::optional<League> current;
    std::optional<League> currentLeague() const override { return current; }
    std::optional<League> league(std::int64_t) const override { return current; }
    std::optional<League> storedLeague(std::int64_t) const override { return current; }
};

// Has no sponsor to offer, so the pitch keeps its default picture, and records which slot was
// asked for. The record grows over all builds within one test.
class FieldSectionsSponsor : public SectionSponsorGetSponsorItemUseCase {
public:
    std::vector<SectionSponsor::SubSection> asked;
    std::optional<SectionSponsorItem> execute(SectionSponsor::Section section, SectionSponsor::SubSection sub) override {
        EXPECT_EQ(section, SectionSponsor::Section::matchDetail);
        asked.push_back(sub);
        return std::nullopt;
    }
};

// Replaces the real navigation bar, whose two dependencies can be null because the override never
// calls the base. It checks that the pitch tab announces itself as the field screen and returns a
// cell without a model, so tests can look at its kind only.
class FieldSectionsNavigationBar : public MatchDetailGetNavigationBarCellUseCase {
public:
    FieldSectionsNavigationBar() : MatchDetailGetNavigationBarCellUseCase(nullptr, nullptr) {}
    MatchDetailSharedCellType execute(const MatchDetailStaticModel&, const MatchDetailTeamState&, const MatchDetailTeamState&,
                                      const rx::PublishRelay<MatchDetailSharedActions>&, bool isField, bool) const override {
        EXPECT_TRUE(isField);
        return MatchDetailSharedCellType::navigationBar(nullptr);
    }
};

// Builds a player whose name and picture derive from the id, so a figure found on the pitch can be
// traced back to its place in the team. Grades are fixed at 6 and 7.5 for the pill.
MatchDetailPlayerData fieldSectionsPlayer(std::int64_t id, FieldPlayerKind kind = FieldPlayerKind::hasPlayed,
                                          std::size_t events = 0) {
    MatchDetailPlayerData p;
    p.id = id;
    p.name = "Giocatore " + std::to_string(id);
    p.imageURL = "https://img.example/" + std::to_string(id) + ".png";
    p.grade = 6;
    p.fantaGrade = 7.5;
    p.state = MatchDetailPlayerState::of(kind);
    const FieldEvent pool[] = {FieldEvent::goalScored, FieldEvent::yellowCard,   FieldEvent::assist, FieldEvent::ownGoal,
                               FieldEvent::redCard,    FieldEvent::penaltySaved, FieldEvent::malus};
    // Events are taken from the pool in order and start over after seven. Five events are goal,
    // yellow card, assist, own goal and red card. The divisor must stay equal to the pool's size.
    for (std::size_t i = 0; i < events; ++i) p.events.push_back(pool[i % 7]);
    return p;
}

// Ids run on from `first` in line-up order, which makes positions readable: with first = 20 and 14
// players, 20 is the goalkeeper, 21 to 30 the other starters and 31 to 33 the bench.
MatchDetailTeamState fieldSectionsTeam(FieldTeamKind state, std::size_t players = 14, std::string formation = "343",
                                       std::int64_t first = 1) {
    MatchDetailTeamState team;
    team.state = state;
    team.formation = std::move(formation);
    for (std::size_t i = 0; i < players; ++i) team.players.push_back(fieldSectionsPlayer(first + static_cast<std::int64_t>(i)));
    return team;
}

class FieldSectionsTest : public MatchDetailTest {
protected:
    // Only the navigation bar and the sponsor lookup are replaced; the bench and footer builders
    // are the real ones. The default League gives the classic role system, which the tests expect
    // until they assign another league.
    void SetUp() override {
        MatchDetailTest::SetUp();
        registerUIKitResources();
        registerMatchDetailSceneResources();
        leagues->current = League{};
        builders.navigationBarUseCase = std::make_shared<FieldSectionsNavigationBar>();
        builders.benchUseCase = std::make_shared<MatchDetailGetBenchSectionUseCase>();
        builders.footerUseCase = std::make_shared<MatchDetailGetFooterSectionUseCase>();
        builders.getSponsorUseCase = sponsor;
    }
    // Only the data state and the one-team flag vary between tests; identifiers, competition and
    // day are fixed filler.
    static MatchDetailStaticModel model(MatchDetailDataState state, bool oneTeam = false) {
        MatchDetailStaticModel m;
        m.teamIdentifiers = {1, 2};
        m.competitionId = 7;
        m.match.leagueDay = 1;
        m.isOneTeamMatch = oneTeam;
        m.dataState = state;
        return m;
    }
    // Each call builds the complete list of sections anew from the fixture's builders. The
    // defaults are the normal figure size and a match that has not gone live.
    std::vector<MatchDetailSharedSection> build(const MatchDetailStaticModel& m, const MatchDetailTeamState& home,
                                                const MatchDetailTeamState& away, bool compact = false,
                                                MatchDetailMatchState state = MatchDetailMatchState::waitingForLive) {
        return useCase.sections(m, state, home, away, compact, relay, builders);
    }
    static std::vector<FieldSectionKind> kinds(const std::vector<MatchDetailSharedSection>& sections) {
        std::vector<FieldSectionKind> out;
        for (const auto& s : sections) out.push_back(s.model.kind);
        return out;
    }
    // Returns the message of an "unavailable" item and checks its rounded corners on the way. It
    // uses EXPECT because gtest's ASSERT macros can't be used in a function that returns a value,
    // so a missing model is reported and yields an empty string.
    static std::string unavailableText(const MatchDetailSharedCellType& item) {
        auto model = item.unavailableModel;
        EXPECT_TRUE(model);
        if (model) {
            EXPECT_TRUE(model->roundedCorners);
        }
        return model ? model->message : "";
    }

    // `leagues` must stay declared before `useCase`, which is initialised from it, since members
    // are constructed in declaration order. Both refer to the same object, so a test that assigns
    // leagues->current changes what the next build sees.
    std::shared_ptr<FieldSectionsLeagues> leagues = std::make_shared<FieldSectionsLeagues>();
    std::shared_ptr<FieldSectionsSponsor> sponsor = std::make_shared<FieldSectionsSponsor>();
    MatchDetailFieldGetSectionsUseCases useCase{leagues};
    MatchDetailSectionsBuilders builders;
    rx::PublishRelay<MatchDetailSharedActions> relay;
};

TEST_F(FieldSectionsTest, LoadingAndUnavailableStopAfterThePitch) {
    const auto available = fieldSectionsTeam(FieldTeamKind::available);
    // Both teams are available, yet only the header and the loading section appear: the data state
    // is looked at before the teams. The same holds for the unavailable builds below.
    auto loading = build(model(MatchDetailDataState::loading), available, available);
    ASSERT_EQ(kinds(loading), (std::vector<FieldSectionKind>{FieldSectionKind::header, FieldSectionKind::loading}));
    ASSERT_FALSE(loading[0].items.empty());
    EXPECT_EQ(loading[0].items[0].kind, FieldCellKind::navigationBar);
    EXPECT_EQ(loading[1].items.size(), 1u);

    auto two = build(model(MatchDetailDataState::unavailable), available, available);
    ASSERT_EQ(kinds(two), (std::vector<FieldSectionKind>{FieldSectionKind::header, FieldSectionKind::doubleTeamField}));
    // One message item for each team. Both layout states are unavailable too, and such a state
    // lays out a single slot, so items and slots agree.
    ASSERT_EQ(two[1].items.size(), 2u);
    for (const auto& item : two[1].items) EXPECT_EQ(unavailableText(item), localizedString("match_detail.lineup_not_available"));
    ASSERT_TRUE(two[1].model.field);
    EXPECT_EQ(two[1].model.field->homeLayoutState.kind, FieldLayoutKind::unavailable);
    EXPECT_EQ(two[1].model.field->awayLayoutState->kind, FieldLayoutKind::unavailable);

    auto one = build(model(MatchDetailDataState::unavailable, true), available, available);
    ASSERT_EQ(kinds(one), (std::vector<FieldSectionKind>{FieldSectionKind::header, FieldSectionKind::singleTeamField}));
    EXPECT_EQ(one[1].items.size(), 1u);
    // An absent away state is what marks a pitch as having one team; an unavailable away team
    // would still have a value here.
    EXPECT_FALSE(one[1].model.field->awayLayoutState);
    // The pitch's sponsor: the secondary slot for one team, the main one for two.
    EXPECT_EQ(sponsor->asked,
              (std::vector<SectionSponsor::SubSection>{SectionSponsor::SubSection::main, SectionSponsor::SubSection::secondary}));
    EXPECT_EQ(one[1].model.field->fieldSponsorViewModel.defaultImageName, "match_detail_single_team_field");
    EXPECT_EQ(two[1].model.field->fieldSponsorViewModel.buttonProportion, 3.0 / 52.0);
}

TEST_F(FieldSectionsTest, HiddenAwayTeamGivesItsMessageAfterTheHomeEleven) {
    // Of the 14 home players the first 11 go on the pitch; the three left over belong to the
    // bench. The hidden team adds a single message, which makes 12 items.
    auto sections = build(model(MatchDetailDataState::loaded), fieldSectionsTeam(FieldTeamKind::available, 14, "442"),
                          fieldSectionsTeam(FieldTeamKind::hidden, 0));
    ASSERT_EQ(kinds(sections), (std::vector<FieldSectionKind>{FieldSectionKind::header, FieldSectionKind::doubleTeamField,
                                                              FieldSectionKind::benchList, FieldSectionKind::footer}));
    const auto& pitch = sections[1];
    ASSERT_EQ(pitch.items.size(), 12u);
    for (std::size_t i = 0; i < 11; ++i) {
        auto figure = pitch.items[i].fieldPlayerModel;
        ASSERT_TRUE(figure);
        // The starters stay in their order: goalkeeper, then line by line.
        EXPECT_EQ(figure->id, static_cast<std::int64_t>(i + 1));
    }
    EXPECT_EQ(unavailableText(pitch.items[11]), localizedString("match_detail.invisible_lineup"));
    EXPECT_EQ(pitch.model.field->homeLayoutState, MatchDetailFieldLayoutFormationState::classicAvailable("442"));
    // The hidden side's layout state is unavailable, which gives it one slot for its one message
    // while the home side keeps its 4-4-2.
    EXPECT_EQ(pitch.model.field->awayLayoutState->kind, FieldLayoutKind::unavailable);

    // An absent side adds nothing; eight players fill eight slots.
    auto absent = build(model(MatchDetailDataState::loaded), fieldSectionsTeam(FieldTeamKind::available, 8),
                        fieldSectionsTeam(FieldTeamKind::absent, 0));
    EXPECT_EQ(absent[1].items.size(), 8u);
}

TEST_F(FieldSectionsTest, GhostTeamsAndTheRoleSystem) {
    // The ghost team has no players of its own, so the eleven figures come from the fixed list of
    // ghosts. On the home side they keep that list's order.
    auto ghost = build(model(MatchDetailDataState::loaded, true), fieldSectionsTeam(FieldTeamKind::ghost, 0),
                       fieldSectionsTeam(FieldTeamKind::absent, 0));
    const auto& pitch = ghost[1];
    ASSERT_EQ(pitch.model.kind, FieldSectionKind::singleTeamField);
    ASSERT_EQ(pitch.items.size(), 11u);
    const auto& classic = MatchDetailGhostPlayer::classicPlayers();
    for (std::size_t i = 0; i < 11; ++i) {
        auto figure = pitch.items[i].fieldPlayerModel;
        ASSERT_TRUE(figure);
        EXPECT_TRUE(figure->isGhost);
        EXPECT_EQ(figure->imageURL, "match_detail_ghost_player_" + std::to_string(classic[i].id));
        // A ghost has neither grades nor events, so its pill is hidden and it offers no grid to
        // open.
        EXPECT_EQ(figure->pillState.kind, MatchDetailHorizontalPillViewState::Kind::hidden);
        EXPECT_FALSE(figure->shouldShowEventsCollection);
    }
    EXPECT_EQ(pitch.model.field->homeLayoutState, MatchDetailFieldLayoutFormationState::classicAvailable("343"));

    League velandra;
    velandra.type = LeagueType::velandra;
    leagues->current = velandra;
    // The league's type decides which set of formations is used. The code "442" is the same string
    // as in the classic case but now belongs to the other system, for the home side and for the
    // ghosts alike.
    auto stored = build(model(MatchDetailDataState::loaded), fieldSectionsTeam(FieldTeamKind::available, 11, "442"),
                        fieldSectionsTeam(FieldTeamKind::ghost, 0));
    EXPECT_EQ(stored[1].model.field->homeLayoutState, MatchDetailFieldLayoutFormationState::velandraAvailable("442"));
    EXPECT_EQ(stored[1].model.field->awayLayoutState, MatchDetailFieldLayoutFormationState::velandraAvailable("343"));
    // The away ghosts stand attack first, their goalkeeper last (at the bottom of the pitch).
    EXPECT_EQ(stored[1].items[11].fieldPlayerModel->id, MatchDetailGhostPlayer::velandraPlayers()[8].id);
    EXPECT_EQ(stored[1].items[21].fieldPlayerModel->id, MatchDetailGhostPlayer::velandraPlayers()[0].id);

    // No stored league: the classic system stands in.
    leagues->current.reset();
    // "4-4" accounts for eight outfield players, but the code is passed on untouched and the home
    // side still places all eleven. Together with the eleven ghosts that makes 22 items. A code
    // that matches no formation is dealt with later, when the layout picks its fallback.
    auto none = build(model(MatchDetailDataState::loaded), fieldSectionsTeam(FieldTeamKind::available, 11, "4-4"),
                      fieldSectionsTeam(FieldTeamKind::ghost, 0));
    EXPECT_EQ(none[1].model.field->homeLayoutState, MatchDetailFieldLayoutFormationState::classicAvailable("4-4"));
    EXPECT_EQ(none[1].items.size(), 22u);
}

TEST_F(FieldSectionsTest, FinalResultEndsWithTheFinalCell) {
    // The away ids start at 20, so with "442" the defenders are 21 to 24, the midfielders 25 to 28
    // and the forwards 29 and 30.
    auto sections = build(model(MatchDetailDataState::loaded), fieldSectionsTeam(FieldTeamKind::available),
                          fieldSectionsTeam(FieldTeamKind::available, 14, "442", 20), false, MatchDetailMatchState::finalResult);
    ASSERT_EQ(sections.back().model.kind, FieldSectionKind::footer);
    ASSERT_EQ(sections.back().items.size(), 1u);
    EXPECT_EQ(sections.back().items[0].kind, FieldCellKind::finalDoubleFooter);
    EXPECT_EQ(sections[1].items.size(), 22u);
    // The away eleven from the halfway line: the two forwards first, the goalkeeper last.
    EXPECT_EQ(sections[1].items[11].fieldPlayerModel->id, 29);
    EXPECT_EQ(sections[1].items[12].fieldPlayerModel->id, 30);
    EXPECT_EQ(sections[1].items[21].fieldPlayerModel->id, 20);
}

TEST_F(FieldSectionsTest, AFiguresIconsCountBadgesAndCompressedForm) {
    // Columns are events, icons, badge count and whether the grid can be opened. Up to three
    // events each get an icon. From four on, two icons remain and the badge counts the others: 4
    // gives 2 and +2, 7 gives 2 and +5. In this normal form the grid is offered only when there is
    // a badge.
    const std::tuple<std::size_t, std::size_t, std::int64_t, bool> cases[] = {
        {3, 3, 0, false}, {4, 2, 2, true}, {7, 2, 5, true}, {0, 0, 0, false}};
    for (const auto& [events, icons, extra, grid] : cases) {
        auto model =
            MatchDetailFieldPlayerCellViewModel::player(fieldSectionsPlayer(1, FieldPlayerKind::isPlaying, events), false, true);
        EXPECT_EQ(model.verticalEventsImageNames.size(), icons) << events;
        EXPECT_EQ(model.extraEvents, extra) << events;
        EXPECT_EQ(model.shouldShowEventsCollection, grid) << events;
        // The normal figure's constant is negative, which makes the picture a little shorter than
        // half the cell; the compressed form below uses 10.
        EXPECT_EQ(model.playerImageHeight, -2);
    }
    auto five = MatchDetailFieldPlayerCellViewModel::player(fieldSectionsPlayer(1, FieldPlayerKind::hasPlayed, 5), false, false);
    // The grid's groups hold at most four events, so five split into 4 and 1. The cell shows each
    // group as a row.
    ASSERT_EQ(five.events.size(), 2u);
    EXPECT_EQ(five.events[0].events.size(), 4u);
    EXPECT_EQ(five.events[1].events.size(), 1u);
    EXPECT_EQ(five.verticalEventsImageNames[0], "GolFatto");
    // Not part of the final result and not live: half transparent.
    EXPECT_TRUE(five.isTransparent);

    // One player with an armband, an executed switch and an event is built in both forms below, so
    // each difference between them comes from the compact flag.
    auto player = fieldSectionsPlayer(2, FieldPlayerKind::hasPlayed, 1);
    player.captainState = MatchDetailPlayerCaptainState::captain;
    player.switchState = MatchDetailPlayerSwitchState::executed;
    auto normal = MatchDetailFieldPlayerCellViewModel::player(player, false, true);
    EXPECT_EQ(normal.captainImageName, "match_detail_captain_icon");
    EXPECT_EQ(normal.switchImageName, "SwitchEffettuato");
    // The grades reach the pill as text, 6 without a decimal and 7.5 with one. The compact pill is
    // hidden in this form; in the compressed form the two change places.
    EXPECT_EQ(normal.pillState,
              MatchDetailHorizontalPillViewState::graded(MatchDetailHorizontalPillViewState::Kind::played, "6", "7.5"));
    EXPECT_TRUE(normal.compactPillViewModel.isHidden);

    auto compact = MatchDetailFieldPlayerCellViewModel::player(player, true, true);
    EXPECT_EQ(compact.playerImageHeight, 10);
    EXPECT_TRUE(compact.isCaptainImageHidden);
    EXPECT_TRUE(compact.isSwitchImageHidden);
    EXPECT_TRUE(compact.areVerticalEventsHidden);
    EXPECT_TRUE(compact.verticalEventsImageNames.empty());
    EXPECT_EQ(compact.pillState.kind, MatchDetailHorizontalPillViewState::Kind::hidden);
    EXPECT_FALSE(compact.compactPillViewModel.isHidden);
    // The compressed form shows no icons at all, so even a single event makes the grid available,
    // while the normal form needs more than three.
    EXPECT_TRUE(compact.shouldShowEventsCollection);

    // This player has no events: the icon comes from his state alone. It still goes through the
    // same list of names as the event icons.
    auto injured = fieldSectionsPlayer(3);
    injured.state = MatchDetailPlayerState::unavailable(MatchDetailPlayerState::MatchDetailPlayerUnavailabilityReason::injured);
    EXPECT_EQ(MatchDetailFieldPlayerCellViewModel::player(injured, false, true).verticalEventsImageNames,
              (std::vector<std::string>{"Infortunato"}));
    EXPECT_EQ(MatchDetailFieldPlayerCellViewModel::player(fieldSectionsPlayer(4, FieldPlayerKind::didNotPlay), false, true)
                  .verticalEventsImageNames,
              (std::vector<std::string>{"notPlayedLightIcon"}));
    // The icon for a player who did not play depends on the last argument. With false, the case
    // that also makes a figure half transparent, the list stays empty.
    EXPECT_TRUE(MatchDetailFieldPlayerCellViewModel::player(fieldSectionsPlayer(4, FieldPlayerKind::didNotPlay), false, false)
                    .verticalEventsImageNames.empty());
}

} // namespace
} // namespace drovo::test
