// What a person cannot see or use, each kind built on a small screen beside
// its sound version: a covered control, one that cannot be made out, one drawn
// as enabled that refuses a tap, a slider without handles, a missing glyph, a
// chart off its scale, bare bands of background.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ChartView.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/RangeSlider.hpp"
#include "Platform/UI/Slider.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ui/PushedScreenTest.hpp"

namespace {

class PlainScreen : public ui::ViewController {
public:
    std::string className() const override { return "PlainScreen"; }
    void loadView() override {
        auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
        root->setBackgroundColor(ui::Color(1, 1, 1));
        // Content from under the bar down, so no band is left bare.
        auto heading = std::make_shared<ui::Label>(ui::Rect{16, 110, 300, 24});
        heading->setText(std::string("Impostazioni"));
        heading->textColor = ui::Color(0, 0, 0);
        heading->accessibilityIdentifier = "Use.heading";
        root->addSubview(heading);
        setView(root);
    }
};

using Found = std::multiset<std::pair<std::string, std::string>>;

class LookUseTest : public drovo::test::PushedScreenTest<PlainScreen> {
protected:
    // The faults of the given kind.
    Found faults(const std::string& kind) {
        Found got;
        for (const auto& f : ui::checkLooks(*window))
            if (f.kind == kind) got.insert({f.kind, f.view});
        return got;
    }
    std::string report() { return ui::formatLookFaults(ui::checkLooks(*window)); }
    std::shared_ptr<ui::Button> button(const char* id, ui::Rect frame, const char* title = "Conferma") {
        auto b = std::make_shared<ui::Button>(frame);
        b->accessibilityIdentifier = id;
        b->setTitle(std::string(title));
        b->setTitleColor(ui::Color(0, 0, 0));
        b->addAction(ui::touchUpInside, [](ui::Control&) {});
        screen->view()->addSubview(b);
        return b;
    }
};

TEST_F(LookUseTest, AControlWhoseMiddleAnotherViewTakesIsCoveredNamingBoth) {
    auto join = button("Use.join", {16, 300, 160, 44});
    auto panel = std::make_shared<ui::View>(ui::Rect{60, 280, 300, 120});
    panel->accessibilityIdentifier = "Use.filters";
    panel->setBackgroundColor(ui::Color(0.9, 0.9, 0.9));
    auto hint = std::make_shared<ui::Label>(ui::Rect{200, 10, 90, 24});
    hint->setText(std::string("Filtri"));
    panel->addSubview(hint);
    screen->view()->addSubview(panel);
    EXPECT_EQ(faults("covered"), (Found{{"covered", "Use.join + Use.filters"}})) << report();
    for (const auto& f : ui::checkLooks(*window))
        if (f.kind == "covered") EXPECT_EQ(f.detail, "tapped at 96.0,322.0");

    // Beside the button, and with a badge of its own over its middle, it takes its taps.
    panel->setFrame({16, 360, 300, 120});
    auto badge = std::make_shared<ui::Label>(ui::Rect{60, 10, 40, 24});
    badge->setText(std::string("3"));
    join->addSubview(badge);
    EXPECT_EQ(faults("covered"), Found{}) << report();
}

TEST_F(LookUseTest, AControlThatAddsNothingToThePictureOrTooLittleIsInvisible) {
    struct Case {
        const char* name;
        ui::Color background, title;
        bool enabled;
        bool invisible;
    };
    const Case cases[] = {
        {"white on white", ui::Color(1, 1, 1), ui::Color(1, 1, 1), true, true},
        {"blue on blue", ui::Color(0.1, 0.3, 0.8), ui::Color(0.15, 0.35, 0.85), true, true},
        {"black on white", ui::Color(1, 1, 1), ui::Color(0, 0, 0), true, false},
        {"white on blue", ui::Color(0.1, 0.3, 0.8), ui::Color(1, 1, 1), true, false},
        // A disabled control is faded on purpose, but must still be made out.
        {"disabled, white on near white", ui::Color(0.97, 0.97, 0.97), ui::Color(1, 1, 1), false, true},
        {"disabled, grey on white", ui::Color(1, 1, 1), ui::Color(0.6, 0.6, 0.6), false, false},
    };
    for (const auto& c : cases) {
        auto b = button("Use.warning", {40, 400, 310, 52});
        b->setBackgroundColor(c.background);
        b->setTitleColor(c.title);
        b->setEnabled(c.enabled);
        if (c.background.light().blue > 0.5 && c.background.light().red < 0.5) screen->view()->setBackgroundColor(c.background);
        EXPECT_EQ(faults("invisible-control").size(), c.invisible ? 1u : 0u) << c.name << "\n" << report();
        b->removeFromSuperview();
        screen->view()->setBackgroundColor(ui::Color(1, 1, 1));
    }
}

TEST_F(LookUseTest, ATextFieldWithoutBorderBackgroundOrPlaceholderIsInvisible) {
    auto field = std::make_shared<ui::TextField>(ui::Rect{16, 300, 300, 40});
    field->accessibilityIdentifier = "Use.message";
    screen->view()->addSubview(field);
    EXPECT_EQ(faults("invisible-control"), (Found{{"invisible-control", "Use.message"}})) << report();
    field->setPlaceholder(std::string("Scrivi un messaggio"));
    EXPECT_EQ(faults("invisible-control"), Found{}) << report();
    field->setPlaceholder(std::nullopt);
    field->borderStyle = ui::BorderStyle::roundedRect;
    EXPECT_EQ(faults("invisible-control"), Found{}) << report();
}

TEST_F(LookUseTest, AControlDrawnAsEnabledWhoseTapIsRefusedIsDead) {
    auto info = button("Use.info", {16, 300, 120, 44}, "Info");
    info->setUserInteractionEnabled(false);
    EXPECT_EQ(faults("looks-enabled-but-dead"), (Found{{"looks-enabled-but-dead", "Use.info"}})) << report();
    // Faded, it shows it cannot be used now; disabled, it is drawn so.
    info->setAlpha(0.3);
    EXPECT_EQ(faults("looks-enabled-but-dead"), Found{}) << report();
    info->setAlpha(1);
    info->setUserInteractionEnabled(true);
    info->setEnabled(false);
    EXPECT_EQ(faults("looks-enabled-but-dead"), Found{}) << report();
    // A container that takes no touches kills what it holds.
    info->setEnabled(true);
    auto holder = std::make_shared<ui::View>(ui::Rect{0, 280, 390, 100});
    holder->accessibilityIdentifier = "Use.holder";
    holder->setUserInteractionEnabled(false);
    screen->view()->addSubview(holder);
    info->setFrame({16, 20, 120, 44});
    holder->addSubview(info);
    EXPECT_EQ(faults("looks-enabled-but-dead"), (Found{{"looks-enabled-but-dead", "Use.info"}})) << report();
    holder->setUserInteractionEnabled(true);
    EXPECT_EQ(faults("looks-enabled-but-dead"), Found{}) << report();
    // Nothing to do on a tap: a picture in a button's clothes, not a dead control.
    info->removeAllActions();
    holder->setUserInteractionEnabled(false);
    EXPECT_EQ(faults("looks-enabled-but-dead"), Found{}) << report();
}

TEST_F(LookUseTest, ASliderWhoseHandlesAreNotDrawnIsEmpty) {
    auto range = std::make_shared<ui::RangeSlider>(ui::Rect{16, 300, 358, 40});
    range->accessibilityIdentifier = "Use.age";
    range->setRange(18, 40);
    range->setSelectedValues(20, 30);
    range->addAction(ui::valueChanged, [](ui::Control&) {});
    screen->view()->addSubview(range);
    // White handles without a border on a white screen: only the track shows.
    EXPECT_EQ(faults("empty-slider"), (Found{{"empty-slider", "Use.age"}})) << report();
    range->handleBorderWidth = 1;
    range->handleBorderColor = ui::Color(0.6, 0.6, 0.6);
    EXPECT_EQ(faults("empty-slider"), Found{}) << report();

    auto slider = std::make_shared<ui::Slider>(ui::Rect{16, 400, 358, 40});
    slider->accessibilityIdentifier = "Use.volume";
    slider->setValue(0.5);
    screen->view()->addSubview(slider);
    EXPECT_EQ(faults("empty-slider"), Found{}) << "the standard thumb, white with its shadow, is seen\n" << report();
}

TEST_F(LookUseTest, ATextWithACharacterItsFaceLacksShowsAMissingGlyph) {
    auto score = std::make_shared<ui::Label>(ui::Rect{16, 300, 300, 60});
    score->accessibilityIdentifier = "Use.score";
    score->numberOfLines = 0;
    score->textColor = ui::Color(0, 0, 0);
    score->setText(std::string("Però 0 - 0\n(dopo i rigori)"));
    screen->view()->addSubview(score);
    EXPECT_EQ(faults("missing-glyph"), Found{}) << "accents and a line break of a text laid in lines are drawn\n" << report();
    score->setText(std::string("0 - 0\t\u2063"));
    EXPECT_EQ(faults("missing-glyph"), (Found{{"missing-glyph", "Use.score"}})) << report();
    // Drawn on one baseline, a line break is a glyph the face lacks.
    EXPECT_EQ(ui::GraphicsContext::missingGlyph("0 - 0\n", ui::Font::system(20), false), U'\n');
    EXPECT_EQ(ui::GraphicsContext::missingGlyph("0 - 0\n", ui::Font::system(20), true), std::nullopt);
    EXPECT_EQ(ui::GraphicsContext::missingGlyph("Più città", ui::Font::system(20), false), std::nullopt);
}

TEST_F(LookUseTest, BarsOfOneHeightForValuesThatDifferAndLabelsOverEachOtherAreOffScale) {
    auto bars = std::make_shared<ui::ChartView>(ui::ChartKind::bar, ui::Rect{16, 200, 358, 200});
    bars->accessibilityIdentifier = "Use.grades";
    bars->setData(ui::ChartData({ui::ChartDataSet({{0, 5.5}, {1, 6}, {2, 7.5}, {3, 4}}, "Voto")}));
    bars->leftAxis.axisMinimum = 0;
    bars->leftAxis.axisMaximum = 1;
    screen->view()->addSubview(bars);
    EXPECT_EQ(faults("chart-scale"), (Found{{"chart-scale", "Use.grades"}})) << report();
    bars->leftAxis.axisMaximum = 8;
    EXPECT_EQ(faults("chart-scale"), Found{}) << report();

    auto line = std::make_shared<ui::ChartView>(ui::ChartKind::line, ui::Rect{16, 420, 150, 200});
    line->accessibilityIdentifier = "Use.quotation";
    std::vector<ui::ChartDataEntry> many;
    for (int i = 0; i < 19; ++i) many.emplace_back(i, 30);
    line->setData(ui::ChartData({ui::ChartDataSet(many, "Quotazione")}));
    screen->view()->addSubview(line);
    EXPECT_EQ(faults("chart-scale"), (Found{{"chart-scale", "Use.quotation"}})) << report();
    line->setData(ui::ChartData({ui::ChartDataSet({{0, 30}, {5, 31}, {10, 33}}, "Quotazione")}));
    EXPECT_EQ(faults("chart-scale"), Found{}) << report();
}

TEST_F(LookUseTest, BareBackgroundUnderTheBarOrARowsCardOffItsMiddleIsABlankBand) {
    EXPECT_EQ(faults("blank-band"), Found{}) << report();
    // The heading moved far below the bar, the form after it down the screen.
    auto heading = screen->view()->subviews().front();
    heading->setFrame({16, 260, 300, 24});
    for (int i = 0; i < 8; ++i) button("Use.field", {16, 300.0 + 60 * i, 358, 44}, "Campo");
    EXPECT_EQ(faults("blank-band"), (Found{{"blank-band", "PlainScreen"}})) << report();
    heading->setFrame({16, 110, 300, 24});
    EXPECT_EQ(faults("blank-band"), Found{}) << report();

    // A lone notice in the middle of the screen is set there on purpose.
    for (const auto& v : std::vector<std::shared_ptr<ui::View>>(screen->view()->subviews()))
        if (v->accessibilityIdentifier == "Use.field") v->removeFromSuperview();
    heading->setFrame({16, 420, 300, 24});
    EXPECT_EQ(faults("blank-band"), Found{}) << report();
    heading->setFrame({16, 110, 300, 24});

    auto row = std::make_shared<ui::CollectionViewCell>(ui::Rect{0, 200, 390, 80});
    row->accessibilityIdentifier = "Use.newsRow";
    auto card = std::make_shared<ui::View>(ui::Rect{0, 8, 358, 64});
    card->accessibilityIdentifier = "Use.newsCard";
    card->setBackgroundColor(ui::Color(0.95, 0.95, 0.97));
    row->addSubview(card);
    screen->view()->addSubview(row);
    EXPECT_EQ(faults("blank-band"), (Found{{"blank-band", "Use.newsCard"}})) << report();
    card->setFrame({16, 8, 358, 64});
    EXPECT_EQ(faults("blank-band"), Found{}) << report();
}

TEST_F(LookUseTest, AFaultLineNamesWhereTheCodeSetTheIdentifier) {
    auto b = button("Use.join", {16, 300, 160, 44});
    b->setUserInteractionEnabled(false);
    // An identifier built by joining strings is written whole nowhere: the line names the assignment.
    const auto line = __LINE__ + 1;
    b->accessibilityIdentifier = std::string("Use.") + "joinBuilt";
    const std::string text = report();
    EXPECT_NE(text.find("looks-enabled-but-dead Use.joinBuilt  ("), std::string::npos) << text;
    EXPECT_NE(text.find("; named at tests/Platform/UI/LookCheckUseTests.cpp:" + std::to_string(line) + ")"), std::string::npos) << text;
}

} // namespace
