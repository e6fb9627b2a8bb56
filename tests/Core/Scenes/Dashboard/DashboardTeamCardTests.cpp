// The team card as a person sees it through the live phase of the current
// matchday, and on past matchdays before and after the calculation.
#include <gtest/gtest.h>

#include "Core/Persistence/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardTeamCell.hpp"
#include "Core/Scenes/Dashboard/DashboardTeamCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/Match.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "support/ShellTest.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

ui::Color teamCardTestRGB(int r, int g, int b) { return ui::Color(r / 255.0, g / 255.0, b / 255.0); }

class DashboardTeamCardTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        DashboardTeamCell::registerLayout();
        cell = std::dynamic_pointer_cast<DashboardTeamCell>(
            ui::LayoutBuilderRegistry::shared().instantiateNib(DashboardTeamCell::typeName));
        ASSERT_NE(cell, nullptr);
        primarySubscription = primary.asObservable().subscribe([this](const DashboardPrimaryAction& a) { sent.push_back(a); });
        footerSubscription = footer.asObservable().subscribe([this](const DashboardFooterAction& a) { footers.push_back(a); });
        team->nome = "Leoni";
        match->pk = "m-1";
        match->id_squadra_a = 7;
        match->id_squadra_b = 8;
        match->risultato = "2-1";
        match->punti_a = 72.5;
        match->punti_b = 70;
        calendar->giornata_lega = 8;
        calendar->giornata_serie_a = 10;
    }
    void TearDown() override {
        primarySubscription.dispose();
        footerSubscription.dispose();
        ShellTest::TearDown();
    }
    std::shared_ptr<DashboardTeamCellViewModel> show(std::int64_t currentDay, MatchDayStatus status) {
        cell->prepareForReuse();
        auto model = std::make_shared<DashboardTeamCellViewModel>(
            DashboardTeamCellViewModel::CalendarMatchData{calendar, currentDay, status, match, team}, live.asObservable(),
            primary, footer);
        cell->configure(*model);
        dispatch::TestMode::runUntilIdle();
        return model;
    }
    void setLive(bool isLive, bool waiting, bool ended) {
        LiveInfo info{isLive, waiting, ended};
        info.timerInfo.description = "2g 5h";
        info.timerInfo.color = teamCardTestRGB(255, 0, 0);
        live.accept(info);
        dispatch::TestMode::runUntilIdle();
    }
    bool shown(const std::string& id) {
        auto view = driver().find(id);
        for (auto v = view; v; v = v->superview())
            if (v->isHidden()) return false;
        return view != nullptr;
    }
    UIDriver driver() { return UIDriver(cell); }
    std::string text(const std::string& id) { return driver().text(id); }

    std::shared_ptr<DashboardTeamCell> cell;
    std::shared_ptr<RLM_Calendario_Incontri> calendar = std::make_shared<RLM_Calendario_Incontri>();
    std::shared_ptr<RLM_Calendario_Incontri_Incontri> match = std::make_shared<RLM_Calendario_Incontri_Incontri>();
    std::shared_ptr<RLM_Fantasquadre> team = std::make_shared<RLM_Fantasquadre>();
    rx::BehaviorRelay<LiveInfo> live{LiveInfo{}};
    rx::PublishRelay<DashboardPrimaryAction> primary;
    rx::PublishRelay<DashboardFooterAction> footer;
    std::vector<DashboardPrimaryAction> sent;
    std::vector<DashboardFooterAction> footers;
    rx::Disposable primarySubscription, footerSubscription;
};

TEST_F(DashboardTeamCardTest, TheCurrentMatchdayFollowsTheLivePhase) {
    auto model = show(10, MatchDayStatus::current);
    const auto status = title(MatchDayStatus::current);
    EXPECT_EQ(model->id, "m-1");
    EXPECT_EQ(text("DashboardTeamCell.team"), "Leoni");
    EXPECT_EQ(text("DashboardTeamCell.headerRight"), "8ª di Lega - 10ª di Serie A");
    struct Row {
        bool isLive, waiting, ended;
        const char* header;
        const char* action;
        ui::Color colour;
        bool timer, footerShown;
        DashboardPrimaryAction::Kind tap;
    };
    const auto blue = teamCardTestRGB(0, 170, 229), green = teamCardTestRGB(82, 178, 119),
               bright = teamCardTestRGB(76, 229, 131);
    using K = DashboardPrimaryAction::Kind;
    const std::vector<Row> rows{
        {false, false, false, "", "dashboard.set_lineup", blue, true, true, K::setLineup},
        {false, true, false, "", "dashboard.waiting_for_live", green, false, false, K::goToLive},
        {true, false, false, "dashboard.isLive", "dashboard.go_live", bright, true, true, K::setLineup},
        {true, true, false, "dashboard.isLive", "dashboard.go_live", bright, false, false, K::goToLive},
        {true, true, true, "", "dashboard.final_live", green, false, false, K::goToLive},
        {true, false, true, "", "dashboard.final_live", green, true, true, K::setLineup},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.action) + (row.waiting ? " waiting" : "") + (row.ended ? " ended" : ""));
        setLive(row.isLive, row.waiting, row.ended);
        EXPECT_EQ(text("DashboardTeamCell.headerLeft"), *row.header ? std::string(row.header) : status);
        EXPECT_TRUE(shown("DashboardTeamCell.action"));
        EXPECT_EQ(text("DashboardTeamCell.action"), row.action);
        EXPECT_EQ(driver().find("DashboardTeamCell.action")->backgroundColor(), row.colour);
        EXPECT_EQ(shown("DashboardTeamCell.timer"), row.timer);
        if (row.timer) {
            EXPECT_EQ(text("DashboardTeamCell.timer"), "2g 5h");
        }
        EXPECT_EQ(shown("DashboardTeamCell.footer"), row.footerShown);
        EXPECT_FALSE(shown("DashboardTeamCell.result"));
        ASSERT_TRUE(driver().tap("DashboardTeamCell.action"));
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back().kind, row.tap);
        if (row.tap == K::goToLive) {
            EXPECT_EQ(sent.back().matchId, "m-1");
        }
    }
    setLive(false, false, false);
    ASSERT_TRUE(driver().tap("DashboardTeamCell.footer"));
    ASSERT_EQ(footers.size(), 1u);
    EXPECT_EQ(footers[0].kind, DashboardFooterAction::Kind::probables);
    EXPECT_EQ(analytics->events().back().name, "event_card_win_details_tap");
}

TEST_F(DashboardTeamCardTest, APastMatchdayShowsTheTaskThenTheResult) {
    calendar->calcolata = false;
    auto pending = show(11, MatchDayStatus::precedent); // the dashboard keeps its card models
    EXPECT_FALSE(shown("DashboardTeamCell.action")) << "members get no calculate button";
    EXPECT_TRUE(shown("DashboardTeamCell.task"));
    EXPECT_EQ(text("DashboardTeamCell.task"), "dashboard.match_needs_to_be_calculated");
    EXPECT_TRUE(shown("DashboardTeamCell.calculator"));
    EXPECT_FALSE(shown("DashboardTeamCell.resultBox"));
    EXPECT_FALSE(shown("DashboardTeamCell.timerBox"));
    EXPECT_EQ(text("DashboardTeamCell.footer"), "dashboard.team_footer_description_precedent_day");
    ASSERT_TRUE(driver().tap("DashboardTeamCell.footer"));
    ASSERT_EQ(footers.size(), 1u);
    EXPECT_EQ(footers[0].kind, DashboardFooterAction::Kind::votes);

    calendar->calcolata = true;
    auto model = show(11, MatchDayStatus::precedent);
    EXPECT_TRUE(shown("DashboardTeamCell.resultBox"));
    EXPECT_EQ(text("DashboardTeamCell.result"), "2 - 1");
    EXPECT_EQ(text("DashboardTeamCell.points"), "72.5 - 70.0") << "a whole number keeps its .0";
    EXPECT_FALSE(shown("DashboardTeamCell.calculator"));
    EXPECT_FALSE(shown("DashboardTeamCell.task"));
    EXPECT_EQ(driver().find("DashboardTeamCell.resultBox")->backgroundColor(), teamCardTestRGB(198, 239, 255));

    show(9, MatchDayStatus::next);
    EXPECT_FALSE(shown("DashboardTeamCell.action"));
    EXPECT_FALSE(shown("DashboardTeamCell.timerBox"));
    EXPECT_FALSE(shown("DashboardTeamCell.footerBox"));
    EXPECT_FALSE(shown("DashboardTeamCell.resultBox"));
}

TEST_F(DashboardTeamCardTest, WithoutTeamTheGhostHomeSideShowsAsGhost) {
    team = nullptr;
    match->id_squadra_a = -2;
    auto model = show(10, MatchDayStatus::next);
    EXPECT_EQ(model->teamName, "Ghost");
    EXPECT_TRUE(model->shirtLogoViewModel.isGhost);
}

} // namespace
} // namespace drovo::test
