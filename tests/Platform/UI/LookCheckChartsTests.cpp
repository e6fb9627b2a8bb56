// The look check on charts whose labels lie over what they draw and on cards
// that stand mostly blank, beside charts and cards drawn well: each fault is
// named by its kind and its view, and the fine ones draw none.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Platform/UI/ChartView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ui/PushedScreenTest.hpp"

namespace {
namespace charts {

ui::ChartDataSet chartSeries(const std::vector<double>& values) {
    std::vector<ui::ChartDataEntry> entries;
    for (std::size_t i = 0; i < values.size(); ++i) entries.push_back({static_cast<double>(i + 1), values[i]});
    ui::ChartDataSet set(std::move(entries), "");
    set.valueFont = ui::Font::system(10);
    set.circleRadius = 5;
    return set;
}

struct ChartCase {
    const char* id;
    ui::ChartKind kind;
    std::vector<double> values;
    ui::Rect frame;
    bool labelsOnTop = false;
    std::optional<double> axisTop;
    bool faulty = false;
};

// Bars with their values and the days written along the top: the tallest
// bar's value runs into the days; written below, nothing meets. A line's
// points alternating high and low, close together in a low chart: a low point's value is
// written over its high neighbours' circles. A line whose axis tops out
// under its highest value: that value is written past the chart's top. A
// line with room between its points, its lowest on the axis's bottom value
// and its highest at the top: nothing meets.
const std::vector<ChartCase> labelChartCases = {
    {"Charts.barsDaysOnTop", ui::ChartKind::bar, {3, 7, 5, 9}, {16, 100, 300, 160}, true, std::nullopt, true},
    {"Charts.barsDaysBelow", ui::ChartKind::bar, {3, 7, 5, 9}, {16, 280, 300, 160}, false, std::nullopt, false},
    {"Charts.zigzag", ui::ChartKind::line, {0, 10, 0, 10, 0, 10, 0, 10}, {16, 460, 150, 60}, false, std::nullopt, true},
    {"Charts.capped", ui::ChartKind::line, {2, 4, 10}, {180, 460, 190, 120}, false, 5.0, true},
    {"Charts.roomy", ui::ChartKind::line, {1, 4, 2, 9, 6}, {16, 600, 340, 160}, false, std::nullopt, false},
};

class ChartsScreen : public ui::ViewController {
public:
    std::string className() const override { return "ChartsScreen"; }
    void loadView() override {
        auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
        root->setBackgroundColor(ui::Color(1, 1, 1));
        for (const auto& c : labelChartCases) {
            auto chart = std::make_shared<ui::ChartView>(c.kind, c.frame);
            chart->accessibilityIdentifier = c.id;
            chart->legendEnabled = false;
            chart->rightAxis.enabled = false;
            chart->xAxis.labelPosition = c.labelsOnTop ? ui::ChartXAxisLabelPosition::top : ui::ChartXAxisLabelPosition::bottom;
            if (c.axisTop) chart->leftAxis.axisMaximum = *c.axisTop;
            chart->setData(ui::ChartData({chartSeries(c.values)}));
            root->addSubview(chart);
            charts.push_back(chart);
        }
        setView(root);
    }
    std::vector<std::shared_ptr<ui::ChartView>> charts;
};

using LookCheckChartsTest = drovo::test::PushedScreenTest<ChartsScreen>;

std::set<std::pair<std::string, std::string>> chartFaultsOf(ui::Window& window, const std::string& prefix) {
    std::set<std::pair<std::string, std::string>> got;
    for (const auto& f : ui::checkLooks(window))
        if (f.view.rfind(prefix, 0) == 0) got.insert({f.kind, f.view});
    return got;
}

TEST_F(LookCheckChartsTest, ALabelOverAChartsMarksItsAxesOrPastItsEdgeIsNamedAndWellSpacedChartsAreNot) {
    const auto got = chartFaultsOf(*window, "Charts.");
    for (const auto& c : labelChartCases)
        EXPECT_EQ(got.count({"chart-labels", c.id}), c.faulty ? 1u : 0u) << c.id << "\n"
                                                                         << ui::formatLookFaults(ui::checkLooks(*window));
}

TEST_F(LookCheckChartsTest, TheDaysMovedUnderTheBarsLeaveNoLabelOverAnother) {
    auto chart = screen->charts.front();
    ASSERT_EQ(chartFaultsOf(*window, "Charts.barsDaysOnTop").size(), 1u);
    chart->xAxis.labelPosition = ui::ChartXAxisLabelPosition::bottom;
    EXPECT_TRUE(chartFaultsOf(*window, "Charts.barsDaysOnTop").empty()) << ui::formatLookFaults(ui::checkLooks(*window));
}

// Cards on a grey screen: one with a line of text at its top and one at its
// bottom, a tall bare band between; one whose texts are spread down it; one
// with a single line over its margin (its container's to judge); all three
// in a scrolled list, and a panel over the list not judged as its card.
class CardsScreen : public ui::ViewController {
public:
    std::string className() const override { return "CardsScreen"; }
    void loadView() override {
        auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
        root->setBackgroundColor(ui::Color(0.9, 0.9, 0.9));
        auto list = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, 390, 844});
        list->setContentSize({390, 1200});
        root->addSubview(list);
        const auto card = [&](const char* id, ui::Rect frame, const std::vector<double>& lines, ui::View& on) {
            auto view = std::make_shared<ui::View>(frame);
            view->accessibilityIdentifier = id;
            view->setBackgroundColor(ui::Color(1, 1, 1));
            int n = 0;
            for (double y : lines) {
                auto text = std::make_shared<ui::Label>(ui::Rect{16, y, 260, 24});
                text->accessibilityIdentifier = std::string(id) + ".line" + std::to_string(n++);
                text->font = ui::Font::boldSystem(20);
                text->textColor = ui::Color(0, 0, 0);
                text->setText(std::string("Quotazione Classic"));
                view->addSubview(text);
            }
            on.addSubview(view);
            return view;
        };
        blank = card("Cards.blank", {16, 100, 320, 220}, {8, 188}, *list);
        card("Cards.spread", {16, 340, 320, 220}, {8, 60, 110, 160}, *list);
        card("Cards.margin", {16, 580, 172, 200}, {8}, *list);
        // A panel laid over the screen lays out its own: not judged as a card of the content.
        card("Cards.panel", {200, 580, 170, 200}, {8, 168}, *root);
        setView(root);
    }
    std::shared_ptr<ui::View> blank;
};

using LookCheckCardsTest = drovo::test::PushedScreenTest<CardsScreen>;

TEST_F(LookCheckCardsTest, ACardWhoseBareBandIsTallerThanItsContentIsNamedAndAFilledOneIsNot) {
    const auto got = chartFaultsOf(*window, "Cards.");
    EXPECT_EQ(got.count({"blank-card", "Cards.blank"}), 1u) << ui::formatLookFaults(ui::checkLooks(*window));
    EXPECT_EQ(got.count({"blank-card", "Cards.spread"}), 0u);
    EXPECT_EQ(got.count({"blank-card", "Cards.margin"}), 0u);
    EXPECT_EQ(got.count({"blank-card", "Cards.panel"}), 0u);
    // Under a screen drawn over it the card is not seen, whatever that screen draws where it lies.
    auto cover = std::make_shared<ui::View>(window->bounds());
    cover->setBackgroundColor(ui::Color(1, 1, 1));
    for (double y : {110.0, 290.0}) {
        auto text = std::make_shared<ui::Label>(ui::Rect{32, y, 260, 24});
        text->font = ui::Font::boldSystem(20);
        text->textColor = ui::Color(0, 0, 0);
        text->setText(std::string("Acquisti disponibili"));
        cover->addSubview(text);
    }
    window->addSubview(cover);
    EXPECT_EQ(chartFaultsOf(*window, "Cards.").count({"blank-card", "Cards.blank"}), 0u);
    cover->removeFromSuperview();
    // Sized to what it holds, the card is no longer blank.
    auto frame = screen->blank->frame();
    frame.size.height = 60;
    screen->blank->setFrame(frame);
    EXPECT_EQ(chartFaultsOf(*window, "Cards.blank").count({"blank-card", "Cards.blank"}), 0u)
        << ui::formatLookFaults(ui::checkLooks(*window));
}

} // namespace charts
} // namespace
