// The player card as a person uses it: opened from a screen by the player's
// identifier, shown with its header, figures and charts, scrolled, dragged
// and released; on a tablet the header never moves.
#include <gtest/gtest.h>

#include "../PlayersTestSupport.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatisticheClassic.hpp"
#include "Core/Scenes/Players/Detail/PlayerDetailChartsView.hpp"
#include "Core/Scenes/Players/Detail/PlayerDetailHeaderView.hpp"
#include "Core/Scenes/Players/Detail/PlayerDetailStatsView.hpp"
#include "Core/Scenes/Players/PlayerDetailController.hpp"
#include "Core/Scenes/Players/Players.hpp"
#include "Core/View/Components/Labels/RoundedLabel.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Platform/UI/ChartView.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TouchInput.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo::test {
namespace {

class PlayerDetailScreenTest : public PlayersTest {
protected:
    void SetUp() override {
        PlayersTest::SetUp();
        storePlayers({{.id = 9, .name = "ROSSI MARIO", .classicRoles = "C;A"}});
        auto season = std::make_shared<RLM_CalciatoriStatisticheClassic>();
        season->id = 9;
        season->g.set({1, 2, 3});
        season->p.set({0, 1, 3});
        season->v.set({6, 7, 56});
        season->f.set({7, 8, 56});
        season->b.set({3, 0, 0});
        season->m.set({0, -1, 0});
        season->q.set({10, 11, 12});
        RealmManager::shared().saveObject(season);
        home = std::make_shared<ui::ViewController>();
        show(home);
    }
    // Player 9's season as the card reads it, one value a day in each list
    // (the fantasy grades as the grades).
    struct Season {
        std::vector<std::int64_t> days, attendance, quotations;
        std::vector<double> grades, bonus, malus;
    };
    static void storeSeason(const Season& values) {
        auto season = std::make_shared<RLM_CalciatoriStatisticheClassic>();
        season->id = 9;
        season->g.set(values.days);
        season->p.set(values.attendance);
        season->q.set(values.quotations);
        season->v.set(values.grades);
        season->f.set(values.grades);
        season->b.set(values.bonus);
        season->m.set(values.malus);
        RealmManager::shared().saveObject(season);
    }
    void TearDown() override {
        if (navigation) navigation->popToRootViewController(false);
        settle();
        home.reset();
        PlayersTest::TearDown();
    }

    // A person taps the player somewhere: the card slides in and settles.
    std::shared_ptr<PlayerDetailController> open(std::int64_t playerId = 9) {
        showPlayerDetail(*home, playerId);
        settle();
        return std::dynamic_pointer_cast<PlayerDetailController>(navigation->topViewController());
    }
    static double offset(PlayerDetailController& card) { return card.scrollView->contentOffset().y; }

    std::shared_ptr<ui::ViewController> home;
};

TEST_F(PlayerDetailScreenTest, OpensWithTheStoredPlayerAndSlidesIntoPlace) {
    auto card = open();
    ASSERT_TRUE(card);
    UIDriver driver(card);
    EXPECT_EQ(driver.text("PlayerDetail.name"), "Rossi Mario");
    EXPECT_EQ(driver.text("PlayerDetail.classicRole"), "C");
    EXPECT_EQ(driver.text("PlayerDetail.played"), "2");
    bool titled = false;
    for (const auto& item : card->navigationItem().leftBarButtonItems)
        if (item->customView && UIDriver(item->customView).findByText("ROSSI MARIO")) titled = true;
    EXPECT_TRUE(titled);
    EXPECT_EQ(card->screenName(), "soccerplayer_detail");
    EXPECT_DOUBLE_EQ(card->scrollView->contentInset.top, 220);
    EXPECT_DOUBLE_EQ(offset(*card), -220);
    EXPECT_TRUE(card->isCollapseInstalled());
    EXPECT_DOUBLE_EQ(card->headerViewHeightConstant, 280) << "all but the collapsed 60 points scroll away";

    // Charts: three bars, the last one at the right edge; the legend reads Voto, Fantavoto, S.V.
    auto& charts = *card->chartsView;
    EXPECT_EQ(charts.collectionView->numberOfItems(0), 3);
    EXPECT_TRUE(charts.noDataLabel->isHidden());
    ASSERT_EQ(charts.barChartView->legendEntries().size(), 3u);
    EXPECT_EQ(charts.barChartView->legendEntries()[1].label, "Fantavoto");
    EXPECT_EQ(charts.barChartView->leftAxis.axisMaximum, 8);
    EXPECT_EQ(charts.rateChartView->viewXOrigin(), 3);
    EXPECT_EQ(charts.attendanceCollectionView->numberOfItems(0), 3);
    auto bar = std::dynamic_pointer_cast<PlayerDetailBarChartCell>(charts.collectionView->cellForItem({0, 0}));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->positiveValueLabel->text(), "+3");
    EXPECT_TRUE(bar->negativeValuesBar->isHidden());

    // A missing player opens nothing.
    navigation->popToRootViewController(false);
    settle();
    EXPECT_FALSE(open(404));
    EXPECT_EQ(navigation->topViewController(), home);
}

// The bars are as tall as the season's scale makes them (here 3, the largest
// bonus): the +3 bar full, the -1 bar shorter by 2/3 of three quarters of a
// bar, a day with neither only a stub; the legend names each look.
TEST_F(PlayerDetailScreenTest, TheBonusAndMalusBarsStandToTheSeasonsScaleUnderTheirLegend) {
    auto card = open();
    ASSERT_TRUE(card);
    auto& charts = *card->chartsView;
    auto cell = [&](int item) {
        auto bar = std::dynamic_pointer_cast<PlayerDetailBarChartCell>(charts.collectionView->cellForItem({0, item}));
        if (bar) bar->layoutIfNeeded();
        return bar;
    };
    const auto bonus = cell(0), malus = cell(1), neither = cell(2);
    ASSERT_TRUE(bonus && malus && neither);
    const double full = bonus->barHeight;
    ASSERT_GT(full, 0);
    EXPECT_DOUBLE_EQ(bonus->positiveValuesBar->frame().height(), full);
    // -1 of 3 leaves (2/3 x 3/4) of the bar empty.
    EXPECT_NEAR(malus->negativeValuesBar->frame().height(), full - full * 0.75 * 2 / 3, 1e-9);
    EXPECT_EQ(malus->negativeValueLabel->text(), "-1");
    EXPECT_GE(malus->negativeValueLabel->frame().minY(), malus->negativeValuesBar->frame().maxY()) << "the value under its bar";
    EXPECT_LT(neither->negativeValuesBar->frame().height(), full * 0.05) << "a day without bonus or malus is a stub";
    EXPECT_FALSE(neither->negativeValuesBar->isHidden());
    EXPECT_LT(malus->negativeValuesBar->frame().height(), full);

    UIDriver legend(charts.bonusChartLegendView);
    for (const char* text : {"Bonus", "Malus", "Senza bonus", "S.V."}) EXPECT_TRUE(legend.findByText(text)) << text;
    EXPECT_FALSE(charts.bonusChartLegendView->isHidden());
}

// The card's parts follow one another without blank bands (the figures'
// box as tall as its two rows, the bars' column ending under the season's
// lowest malus), the content ends with the attendance legend, and a finger
// dragged sideways over the quotation line brings its earlier days in.
TEST_F(PlayerDetailScreenTest, ThePartsFollowOneAnotherAndTheQuotationLineTakesADrag) {
    std::vector<std::int64_t> days, attendance(19, 1), quotations;
    std::vector<double> bonus(19, 0), malus(19, 0), grades(19, 6);
    for (int day = 1; day <= 19; ++day) {
        days.push_back(day);
        quotations.push_back(10 + day);
    }
    bonus[3] = 6;
    malus[17] = -0.5;
    storeSeason({days, attendance, quotations, grades, bonus, malus});
    auto card = open();
    ASSERT_TRUE(card);
    auto& charts = *card->chartsView;
    window->layoutIfNeeded();
    const auto top = [&](const ui::View& v) { return v.convertToWindow({0, 0}).y; };
    const auto bottom = [&](const ui::View& v) { return v.convertToWindow({0, v.bounds().height()}).y; };
    auto season = UIDriver(card).find("PlayerDetail.season");
    ASSERT_TRUE(season);
    EXPECT_GE(top(*season), bottom(*card->headerView)) << "the figures start under the open header";
    EXPECT_LE(top(*season) - bottom(*card->headerView), 16) << "a band under the header";
    auto lastCaption = UIDriver(card).find("PlayerDetail.penaltiesDescription");
    ASSERT_TRUE(lastCaption);
    EXPECT_LE(bottom(*card->statsView) - bottom(*lastCaption), 20) << "the figures' box ends under its last row";
    EXPECT_LE(top(*charts.bonusChartLegendView) - bottom(*card->statsView), 24) << "a band under the figures";
    auto malusCell = std::dynamic_pointer_cast<PlayerDetailBarChartCell>(charts.collectionView->cellForItem({0, 17}));
    ASSERT_TRUE(malusCell);
    malusCell->layoutIfNeeded();
    EXPECT_LE(bottom(*charts.collectionView) - bottom(*malusCell->negativeValueLabel), 8)
        << "the bars' column ends under the lowest malus";
    EXPECT_LE(top(*charts.barChartView) - bottom(*charts.collectionView), 24);
    auto& scroll = *card->scrollView;
    const double contentEnd = scroll.convertToWindow({0, scroll.contentSize().height}).y - scroll.contentOffset().y;
    EXPECT_NEAR(contentEnd - bottom(*charts.attendanceLegendView), 16, 1) << "the content ends with the legend";
    const auto& strip = *charts.attendanceCollectionView;
    EXPECT_NEAR(bottom(strip) - top(strip), strip.contentSize().height, 1e-6) << "the strip as tall as its lines of squares";
    EXPECT_GE(strip.contentSize().height, 40) << "a line of squares at least";

    // Scrolled to the quotation line, a drag to the right shows earlier days.
    auto& line = *charts.rateChartView;
    scroll.setContentOffset({0, top(line) + scroll.contentOffset().y - 300});
    window->layoutIfNeeded();
    const double before = line.visibleXRange()->min;
    ASSERT_GT(before, 0) << "the line opens on its latest days";
    const ui::Point middle = line.convertToWindow({line.bounds().width() / 2, line.bounds().height() / 2});
    ui::TouchInput finger(window);
    finger.stroke(middle, {middle.x + line.plotRect().width() / 2, middle.y}, {});
    EXPECT_LT(line.visibleXRange()->min, before - 3);
    EXPECT_NEAR(top(line), 300, 1) << "the card did not scroll under the sideways drag";
}

// A season of bonuses only: the bars' column ends under the stubs of the
// days without either, not a malus side's height lower; the attendance
// strip's legend tells what its colours mean.
TEST_F(PlayerDetailScreenTest, ABonusOnlySeasonsBarsEndUnderTheirStubsAndTheStripsColoursAreExplained) {
    std::vector<std::int64_t> days, attendance, quotations;
    std::vector<double> bonus(10, 0), malus(10, 0), grades(10, 6);
    for (int day = 1; day <= 10; ++day) {
        days.push_back(day);
        attendance.push_back(day % 4);
        quotations.push_back(10);
    }
    bonus[2] = 3;
    bonus[6] = 6;
    storeSeason({days, attendance, quotations, grades, bonus, malus});
    auto card = open();
    ASSERT_TRUE(card);
    auto& charts = *card->chartsView;
    window->layoutIfNeeded();
    const auto top = [&](const ui::View& v) { return v.convertToWindow({0, 0}).y; };
    const auto bottom = [&](const ui::View& v) { return v.convertToWindow({0, v.bounds().height()}).y; };
    auto stub = std::dynamic_pointer_cast<PlayerDetailBarChartCell>(charts.collectionView->cellForItem({0, 0}));
    ASSERT_TRUE(stub);
    stub->layoutIfNeeded();
    EXPECT_LE(bottom(*charts.collectionView) - bottom(*stub->negativeValuesBar), 12) << "no malus side under the stubs";
    EXPECT_LE(top(*charts.barChartView) - bottom(*charts.collectionView), 24);

    ASSERT_FALSE(charts.attendanceLegendView->isHidden());
    UIDriver legend(charts.attendanceLegendView);
    const std::vector<std::string> meanings{"Intera gara", "Parte di gara", "In panchina", "Non in campo"};
    const ui::Color colours[] = {ui::Color(144 / 255.0, 221 / 255.0, 126 / 255.0), ui::Color(1, 200 / 255.0, 75 / 255.0),
                                 ui::Color(203 / 255.0, 119 / 255.0, 1), ui::Color(1, 108 / 255.0, 108 / 255.0)};
    for (std::size_t i = 0; i < meanings.size(); ++i) {
        SCOPED_TRACE(meanings[i]);
        auto text = legend.find("PlayerDetail.attendanceLegend.text" + std::to_string(i));
        auto square = legend.find("PlayerDetail.attendanceLegend.symbol" + std::to_string(i));
        ASSERT_TRUE(text && square);
        EXPECT_EQ(legend.text("PlayerDetail.attendanceLegend.text" + std::to_string(i)), meanings[i]);
        EXPECT_EQ(square->backgroundColor(), colours[i]) << "the colour of its squares in the strip";
        EXPECT_GT(square->bounds().width(), 0);
        EXPECT_LE(bottom(*text), bottom(*charts.attendanceLegendView) + 0.5) << "whole inside the legend's row";
    }
    for (int day = 0; day < 4; ++day) {
        auto cell = std::dynamic_pointer_cast<PlayerDetailAttendanceCell>(charts.attendanceCollectionView->cellForItem({0, day}));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->attendanceView->backgroundColor(), colours[(day + 1) % 4]) << "day " << day + 1;
    }
}

// A long season opens on its latest matchday at the row's right margin, and
// neither there nor scrolled back to the start does the row show a column cut
// at its edge (a "+3" once showed halved at the left), on a phone and a tablet.
TEST_F(PlayerDetailScreenTest, ALongSeasonsBarsShowWholeColumnsAtEitherEnd) {
    std::vector<std::int64_t> days, attendance(38, 0), quotations(38, 10);
    std::vector<double> bonus, malus, grades(38, 6);
    for (int day = 1; day <= 38; ++day) {
        days.push_back(day);
        bonus.push_back(day % 3 == 2 ? 3 : 0);
        malus.push_back(day % 4 == 1 ? -1 : 0);
    }
    storeSeason({days, attendance, quotations, grades, bonus, malus});
    struct Size {
        double width, height;
        bool tablet;
    };
    for (const Size size : {Size{390, 844, false}, Size{375, 667, false}, Size{820, 1180, true}}) {
        SCOPED_TRACE(size.width);
        ui::TraitCollection traits = window->windowTraits();
        traits.userInterfaceIdiom = size.tablet ? ui::UserInterfaceIdiom::pad : ui::UserInterfaceIdiom::phone;
        window->setTraits(traits);
        window->setFrame({0, 0, size.width, size.height});
        auto card = open();
        ASSERT_TRUE(card);
        auto& row = *card->chartsView->collectionView;
        row.layoutIfNeeded();
        ASSERT_EQ(row.numberOfItems(0), 38);
        const double width = row.frame().width();
        ASSERT_GT(row.contentSize().width, width) << "the season must scroll";
        // Where each column stands in the row as seen, and how many show whole.
        auto wholeColumns = [&] {
            int whole = 0;
            for (int item = 0; item < 38; ++item) {
                auto column = row.layoutAttributesForItem({0, item});
                if (!column) {
                    ADD_FAILURE() << item;
                    return 0;
                }
                const double left = column->frame.minX() - row.contentOffset().x, right = left + column->frame.width();
                const bool outside = right <= 1e-6 || left >= width - 1e-6;
                EXPECT_TRUE(outside || (left >= -1e-6 && right <= width + 1e-6))
                    << "matchday " << item + 1 << " shows cut, from " << left << " to " << right << " of " << width;
                if (!outside) ++whole;
            }
            return whole;
        };
        auto last = row.layoutAttributesForItem({0, 37});
        ASSERT_TRUE(last);
        EXPECT_NEAR(last->frame.maxX() - row.contentOffset().x, width - 16, 1e-6) << "the latest matchday at the right margin";
        EXPECT_GE(wholeColumns(), 8);
        row.setContentOffset({-row.contentInset.left, row.contentOffset().y}, false);
        EXPECT_GE(wholeColumns(), 8);
        // Every day of the attendance strip shows whole, 16 points in from
        // either edge, its lines wrapping and the strip as tall as they are.
        auto& strip = *card->chartsView->attendanceCollectionView;
        strip.layoutIfNeeded();
        ASSERT_EQ(strip.numberOfItems(0), 38);
        const double stripWidth = strip.frame().width();
        EXPECT_NEAR(strip.frame().height(), strip.contentSize().height, 1e-6) << "the strip as tall as its lines";
        EXPECT_GT(strip.contentSize().height, 40) << "a season of 38 days takes more than one line";
        for (int item = 0; item < 38; ++item) {
            auto day = strip.layoutAttributesForItem({0, item});
            ASSERT_TRUE(day) << item;
            const ui::Rect seen{day->frame.minX() - strip.contentOffset().x, day->frame.minY() - strip.contentOffset().y,
                                day->frame.width(), day->frame.height()};
            EXPECT_GE(seen.minX(), 16 - 1e-6) << "day " << item + 1;
            EXPECT_LE(seen.maxX(), stripWidth - 16 + 1e-6) << "day " << item + 1;
            EXPECT_GE(seen.minY(), -1e-6) << "day " << item + 1;
            EXPECT_LE(seen.maxY(), strip.frame().height() + 1e-6) << "day " << item + 1;
        }
        navigation->popToRootViewController(false);
        settle();
    }
}

// The header's texts read white on its navy gradient, whatever the charts
// under it drew (a faint chart fill once dimmed everything drawn after it).
TEST_F(PlayerDetailScreenTest, TheHeadersTextsReadOnItsGradient) {
    auto card = open();
    ASSERT_TRUE(card);
    for (const auto& fault : ui::checkLooks(*card->view()->window()))
        EXPECT_FALSE(fault.kind == "low-contrast" && fault.view.rfind("PlayerDetail.", 0) == 0)
            << fault.view << " " << fault.detail;
}

TEST_F(PlayerDetailScreenTest, TheHeaderFollowsTheScrollAndSnapsWhenReleasedHalfOpen) {
    auto card = open();
    ASSERT_TRUE(card);
    auto& scroll = *card->scrollView;
    scroll.setContentOffset({0, -110});
    EXPECT_DOUBLE_EQ(PlayerDetailController::collapseProgress(-110), 0.5);
    EXPECT_DOUBLE_EQ(card->playerNameLeading->constant(), 64);
    EXPECT_DOUBLE_EQ(card->headerViewHeight->constant(), 280 - (280 - 60) / 2.0);
    EXPECT_DOUBLE_EQ(card->headerView->nameLabel->font->pointSize(), 24);
    EXPECT_DOUBLE_EQ(card->headerView->teamLabel->alpha(), 0);
    EXPECT_DOUBLE_EQ(card->headerView->footLabel->alpha(), 0);

    scroll.setContentOffset({0, -219.9995});
    EXPECT_DOUBLE_EQ(card->headerViewHeight->constant(), 280);
    EXPECT_DOUBLE_EQ(card->headerView->nameLabel->font->pointSize(), 30);
    // Open, the details row reads whole on the gradient.
    for (const auto& label : {card->headerView->footLabel, card->headerView->heightLabel, card->headerView->quotationLabel})
        EXPECT_NEAR(label->alpha(), 1, 1e-3);

    struct Release {
        double y, velocity, landsAt;
    };
    for (const Release& release : {Release{-111, 0, -220}, Release{-110, 0, 0}, Release{-220, 0, -220}, Release{0, 0, 0},
                                   Release{-200, -1, 0}, Release{-20, 1, -220}}) {
        SCOPED_TRACE(release.y);
        scroll.drag({0, release.y}, {0, release.velocity});
        settle();
        EXPECT_DOUBLE_EQ(offset(*card), release.landsAt);
    }
    EXPECT_DOUBLE_EQ(card->headerViewHeight->constant(), 280);
}

TEST_F(PlayerDetailScreenTest, OnATabletTheHeaderKeepsItsHeight) {
    ui::TraitCollection traits = window->windowTraits();
    traits.userInterfaceIdiom = ui::UserInterfaceIdiom::pad;
    window->setTraits(traits);
    auto card = open();
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->isCollapseInstalled());
    EXPECT_DOUBLE_EQ(card->scrollView->contentInset.top, 0);
    EXPECT_DOUBLE_EQ(card->scrollViewToTopConstraint->constant(), 220);
    card->scrollView->drag({0, 150});
    settle();
    EXPECT_DOUBLE_EQ(card->headerViewHeight->constant(), 280);
    EXPECT_DOUBLE_EQ(card->headerView->frame().height(), 280);
}

} // namespace
} // namespace drovo::test
