// The list tab's sections over a real database file: what follows the
// header in each data state, the pair table of two sides' states, single
// rows of one team, ghosts by role system and the sponsor's slot.
#include <gtest/gtest.h>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Repositories/LeagueRepository.hpp"
#include "Core/Scenes/MatchDetail/MatchDetailTestSupport.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailSharedActions.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldGetSectionsUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListGetSectionsUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailUnavailableLineupCell.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailUnavailableLineupCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailSceneResources.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetBenchSectionUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetFooterSectionUseCase.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListDoublePlayerCellViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListPlayerViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListSinglePlayerCellViewModel.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo::test {
namespace {

using ListTeamKind = MatchDetailTeamState::State;
using ListSectionKind = MatchDetailSharedSectionType::Kind;

class ListSectionsLeagues : public LeagueRepository {
public:
    std::optional<League> current;
    std::optional<League> currentLeague() const override { return current; }
    std::optional<League> league(std::int64_t) const override { return current; }
    std::optional<League> storedLeague(std::int64_t) const override { return current; }
};

class ListSectionsSponsor : public SectionSponsorGetSponsorItemUseCase {
public:
    int asked = 0;
    std::optional<SectionSponsorItem> execute(SectionSponsor::Section section, SectionSponsor::SubSection sub) override {
        EXPECT_EQ(section, SectionSponsor::Section::matchDetail);
        EXPECT_EQ(sub, SectionSponsor::SubSection::extra);
        ++asked;
        SectionSponsorItem item;
        item.analyticsTag = "list";
        return item;
    }
};

MatchDetailTeamState listSectionsTeam(ListTeamKind state, std::size_t players = 0) {
    MatchDetailTeamState team;
    team.state = state;
    team.formation = "343";
    for (std::size_t i = 0; i < players; ++i) {
        MatchDetailPlayerData p;
        p.id = static_cast<std::int64_t>(i + 1);
        p.name = "Giocatore " + std::to_string(i + 1);
        p.state = MatchDetailPlayerState::of(MatchDetailPlayerState::Kind::hasPlayed);
        team.players.push_back(p);
    }
    return team;
}

class ListSectionsTest : public MatchDetailTest {
protected:
    void SetUp() override {
        MatchDetailTest::SetUp();
        registerUIKitResources();
        registerMatchDetailSceneResources();
        builders.benchUseCase = std::make_shared<MatchDetailGetBenchSectionUseCase>();
        builders.footerUseCase = std::make_shared<MatchDetailGetFooterSectionUseCase>();
        builders.getSponsorUseCase = sponsor;
    }
    static MatchDetailStaticModel model(MatchDetailDataState state, bool oneTeam = false) {
        MatchDetailStaticModel m;
        m.teamIdentifiers = {1, 2};
        m.competitionId = 7;
        m.match.leagueDay = 1;
        m.isOneTeamMatch = oneTeam;
        m.dataState = state;
        return m;
    }
    std::vector<MatchDetailSharedSection> build(const MatchDetailStaticModel& m, const MatchDetailTeamState& home,
                                                const MatchDetailTeamState& away) {
        return useCase.sections(m, MatchDetailMatchState::waitingForLive, home, away, false, relay, builders);
    }
    static std::vector<ListSectionKind> kinds(const std::vector<MatchDetailSharedSection>& sections) {
        std::vector<ListSectionKind> out;
        for (const auto& s : sections) out.push_back(s.model.kind);
        return out;
    }
    static std::pair<std::string, bool> message(const MatchDetailSharedCellType& item) {
        auto model = item.unavailableModel;
        EXPECT_TRUE(model);
        return model ? std::pair{model->message, model->roundedCorners} : std::pair{std::string(), false};
    }

    std::shared_ptr<ListSectionsLeagues> leagues = std::make_shared<ListSectionsLeagues>();
    std::shared_ptr<ListSectionsSponsor> sponsor = std::make_shared<ListSectionsSponsor>();
    MatchDetailListGetSectionsUseCases useCase{leagues};
    MatchDetailSectionsBuilders builders;
    rx::PublishRelay<MatchDetailSharedActions> relay;
};

TEST_F(ListSectionsTest, LoadingAndUnavailableAskTheSponsorToo) {
    const auto team = listSectionsTeam(ListTeamKind::available, 14);
    EXPECT_EQ(kinds(build(model(MatchDetailDataState::loading), team, team)),
              (std::vector<ListSectionKind>{ListSectionKind::header, ListSectionKind::loading}));
    EXPECT_EQ(sponsor->asked, 1);
    for (bool oneTeam : {false, true}) {
        auto sections = build(model(MatchDetailDataState::unavailable, oneTeam), team, team);
        ASSERT_EQ(kinds(sections), (std::vector<ListSectionKind>{ListSectionKind::header, ListSectionKind::startersList}));
        ASSERT_EQ(sections[1].items.size(), 1u);
        EXPECT_EQ(message(sections[1].items[0]), (std::pair{localizedString("match_detail.lineups_not_availables"), true}));
        EXPECT_EQ(sections[1].model.starters->state, MatchDetailListStartersState::unavailable);
        ASSERT_TRUE(sections[1].model.starters->sponsorViewModel);
        EXPECT_EQ(sections[1].model.starters->sponsorViewModel->viewTag, "list");
    }
    EXPECT_EQ(sponsor->asked, 3);
}

TEST_F(ListSectionsTest, PairsOfSidesGiveRowsOrOneMessage) {
    const std::string na = localizedString("match_detail.lineups_not_availables");
    const std::string inv = localizedString("match_detail.invisible_or_not_available_lineups");
    const std::tuple<ListTeamKind, ListTeamKind, std::string> cases[] = {
        {ListTeamKind::unavailable, ListTeamKind::unavailable, na},
        {ListTeamKind::unavailable, ListTeamKind::hidden, inv},
        {ListTeamKind::hidden, ListTeamKind::unavailable, inv},
        {ListTeamKind::hidden, ListTeamKind::hidden, inv},
        {ListTeamKind::available, ListTeamKind::absent, na},
        {ListTeamKind::absent, ListTeamKind::available, na},
        {ListTeamKind::ghost, ListTeamKind::ghost, na},
        {ListTeamKind::unavailable, ListTeamKind::ghost, ""},
        {ListTeamKind::hidden, ListTeamKind::available, ""},
        {ListTeamKind::available, ListTeamKind::available, ""},
    };
    for (const auto& [home, away, text] : cases) {
        auto sections =
            build(model(MatchDetailDataState::loaded), listSectionsTeam(home, home == ListTeamKind::available ? 11 : 0),
                  listSectionsTeam(away, away == ListTeamKind::available ? 11 : 0));
        ASSERT_GE(sections.size(), 3u);
        const auto& starters = sections[1];
        ASSERT_EQ(starters.model.kind, ListSectionKind::startersList);
        EXPECT_EQ(sections[2].model.kind, ListSectionKind::benchList);
        if (text.empty()) {
            EXPECT_EQ(starters.items.size(), 11u);
            EXPECT_EQ(starters.model.starters->state, MatchDetailListStartersState::available);
        } else {
            ASSERT_EQ(starters.items.size(), 1u) << static_cast<int>(home) << "/" << static_cast<int>(away);
            EXPECT_EQ(message(starters.items[0]), (std::pair{text, false}));
            EXPECT_EQ(starters.model.starters->state, MatchDetailListStartersState::unavailable);
        }
    }
}

TEST_F(ListSectionsTest, RowsPairTheSidesAndGhostsFollowTheRoleSystem) {
    auto rows = useCase.doubleTeamStarterItems(listSectionsTeam(ListTeamKind::available, 11),
                                               listSectionsTeam(ListTeamKind::hidden, 0), false, MatchDetailMatchState::live);
    ASSERT_EQ(rows.size(), 11u);
    for (std::size_t i = 0; i < 11; ++i) {
        auto row = rows[i].listDoublePlayerModel;
        ASSERT_TRUE(row);
        ASSERT_TRUE(row->homePlayerModel);
        EXPECT_EQ(row->homePlayerModel->id, static_cast<std::int64_t>(i + 1));
        EXPECT_FALSE(row->awayPlayerModel);
        EXPECT_EQ(row->isBottomLineVisible, i < 10);
        EXPECT_TRUE(row->arePlayerImagesHidden);
    }
    League velandra;
    velandra.type = LeagueType::velandra;
    leagues->current = velandra;
    auto ghosts = useCase.doubleTeamStarterItems(
        listSectionsTeam(ListTeamKind::ghost), listSectionsTeam(ListTeamKind::available, 11), false, MatchDetailMatchState::live);
    ASSERT_EQ(ghosts.size(), 11u);
    auto first = ghosts[0].listDoublePlayerModel;
    ASSERT_TRUE(first && first->homePlayerModel);
    EXPECT_TRUE(first->homePlayerModel->isGhost);
    EXPECT_EQ(first->homePlayerModel->name, MatchDetailGhostPlayer::velandraPlayers()[0].name);
}

TEST_F(ListSectionsTest, OneTeamRowsAndMessages) {
    auto rows = useCase.singleTeamStarterItems(listSectionsTeam(ListTeamKind::available, 14), true, MatchDetailMatchState::live);
    ASSERT_EQ(rows.size(), 11u);
    auto last = rows[10].listSinglePlayerModel;
    ASSERT_TRUE(last);
    EXPECT_FALSE(last->isBottomLineVisible);
    EXPECT_TRUE(last->isPlayerImageHidden);
    EXPECT_TRUE(last->isCompact);
    EXPECT_EQ(rows[9].listSinglePlayerModel->isBottomLineVisible, true);
    EXPECT_EQ(
        useCase.singleTeamStarterItems(listSectionsTeam(ListTeamKind::available, 4), false, MatchDetailMatchState::live).size(),
        4u);
    EXPECT_EQ(
        message(useCase.singleTeamStarterItems(listSectionsTeam(ListTeamKind::hidden), false, MatchDetailMatchState::live)[0]),
        (std::pair{localizedString("match_detail.invisible_lineup"), false}));
    EXPECT_EQ(
        message(useCase.singleTeamStarterItems(listSectionsTeam(ListTeamKind::absent), false, MatchDetailMatchState::live)[0]),
        (std::pair{localizedString("match_detail.lineup_not_available"), false}));
    // A ghost team has no starter rows; the bench and the footer still follow.
    auto ghost = build(model(MatchDetailDataState::loaded, true), listSectionsTeam(ListTeamKind::ghost),
                       listSectionsTeam(ListTeamKind::absent));
    ASSERT_EQ(kinds(ghost), (std::vector<ListSectionKind>{ListSectionKind::header, ListSectionKind::startersList,
                                                          ListSectionKind::benchList, ListSectionKind::footer}));
    EXPECT_TRUE(ghost[1].items.empty());
    EXPECT_EQ(ghost[1].model.starters->state, MatchDetailListStartersState::unavailable);
}

} // namespace
} // namespace drovo::test
