// What a person cannot see or use, each kind built on a small screen beside
// its sound version: a covered control, one that cannot be made out, one drawn
// as enabled that refuses a tap, a slider without handles, a missing glyph, a
// chart off its scale, bare bands of background; a list's rows as controls.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ChartView.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/MenuButton.hpp"
#include "Platform/UI/RangeSlider.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/Slider.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/Toolbar.hpp"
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

// Rows of names, each a label: a list a person taps a row of.
struct NameRows : ui::TableViewDataSource {
    int count = 20;
    int numberOfRows(ui::TableView&, int) override { return count; }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath path) override {
        auto cell = table.dequeueReusableCell("Row", path);
        auto name = std::dynamic_pointer_cast<ui::Label>(cell->contentView()->viewWithTag(1));
        if (!name) {
            name = std::make_shared<ui::Label>(ui::Rect{16, 18, 300, 24});
            name->tag = 1;
            cell->contentView()->addSubview(name);
        }
        name->setText("Giocatore " + std::to_string(path.row() + 1));
        return cell;
    }
};

// Rows of two players side by side, one a half.
struct PairRows : ui::TableViewDataSource {
    int numberOfRows(ui::TableView&, int) override { return 3; }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath path) override {
        auto cell = table.dequeueReusableCell("Pair", path);
        if (cell->contentView()->subviews().empty())
            for (int half = 0; half < 2; ++half) {
                auto part = std::make_shared<ui::View>(ui::Rect{195.0 * half, 0, 195, 60});
                auto name = std::make_shared<ui::Label>(ui::Rect{16, 18, 160, 24});
                name->setText(std::string(half ? "Ferrandi Andrea" : "Ibarra Diego"));
                part->addSubview(name);
                cell->contentView()->addSubview(part);
            }
        return cell;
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
        if (f.kind == "covered") {
            EXPECT_EQ(f.detail, "tapped at 96.0,322.0");
        }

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

TEST_F(LookUseTest, AButtonOnAFillOfItsOwnIsMadeOutByItsTitleOnThatFill) {
    // A sheet's rows: near-white buttons on the grey of the separators between them.
    auto card = std::make_shared<ui::View>(ui::Rect{8, 500, 374, 115});
    card->setBackgroundColor(ui::Color(0.76, 0.76, 0.77));
    screen->view()->addSubview(card);
    struct Case {
        const char* name;
        ui::Color title;
        bool invisible;
    };
    const Case cases[] = {
        {"blue title on its near-white row", ui::Color(0, 0.48, 1), false},
        {"near-white title on its near-white row", ui::Color(0.93, 0.93, 0.93), true},
    };
    for (const auto& c : cases) {
        auto row = std::make_shared<ui::Button>(ui::Rect{0, 0, 374, 57});
        row->accessibilityIdentifier = "Use.sheetRow";
        row->setTitle(std::string("Campionato Demo"));
        row->titleLabel()->font = ui::Font::system(20);
        row->setTitleColor(c.title);
        row->setBackgroundColor(ui::Color(0.97, 0.97, 0.97));
        row->addAction(ui::touchUpInside, [](ui::Control&) {});
        card->addSubview(row);
        EXPECT_EQ(faults("invisible-control").size(), c.invisible ? 1u : 0u) << c.name << "\n" << report();
        row->removeFromSuperview();
    }
}

TEST_F(LookUseTest, AFadedControlThatTakesNoTouchIsJudgedAsADisabledOne) {
    struct Case {
        const char* name;
        double alpha;
        bool touchable;
        bool invisible;
    };
    // A grey mark on white: at 0.3 it reads as unavailable, not as a control to tap.
    const Case cases[] = {
        {"faded, taking no touch", 0.3, false, false},
        {"faded, still taking touches", 0.3, true, true},
        {"fainter than a disabled one may be", 0.08, false, true},
    };
    for (const auto& c : cases) {
        auto b = button("Use.info", {40, 400, 120, 44}, "Info");
        b->setTitleColor(ui::Color(0.2, 0.2, 0.2));
        b->setAlpha(c.alpha);
        b->setUserInteractionEnabled(c.touchable);
        EXPECT_EQ(faults("invisible-control").size(), c.invisible ? 1u : 0u) << c.name << "\n" << report();
        b->removeFromSuperview();
    }
}

TEST_F(LookUseTest, AClearBackdropIsSeenByTheCardItEnds) {
    auto window = screen->view()->window();
    ASSERT_TRUE(window);
    // Alone over the screen, a clear layer takes every touch and shows nothing.
    auto backdrop = std::make_shared<ui::Control>();
    backdrop->setFrame(window->bounds());
    backdrop->accessibilityIdentifier = "Use.backdrop";
    window->addSubview(backdrop);
    EXPECT_EQ(faults("invisible-control"), (Found{{"invisible-control", "Use.backdrop"}})) << report();
    // Under a card laid above it, it is the outside a person taps to end the card.
    auto card = std::make_shared<ui::View>(ui::Rect{120, 200, 250, 88});
    card->setBackgroundColor(ui::Color(1, 1, 1));
    card->layer().borderWidth = 0.5;
    card->layer().borderColor = ui::Color::grey(0.78);
    auto entry = std::make_shared<ui::Label>(ui::Rect{16, 12, 200, 20});
    entry->setText(std::string("Modifica"));
    entry->textColor = ui::Color(0, 0, 0);
    card->addSubview(entry);
    window->addSubview(card);
    EXPECT_EQ(faults("invisible-control"), Found{}) << report();
    card->removeFromSuperview();
    backdrop->removeFromSuperview();
    // A row's menu, as a person opens it.
    auto more = std::make_shared<ui::MenuButton>();
    more->setFrame({300, 200, 44, 44});
    more->setTitle(std::string("Altro"));
    more->setTitleColor(ui::Color(0, 0, 0));
    more->accessibilityIdentifier = "Use.more";
    more->menu = ui::Menu{"", {{"Modifica", nullptr, "", false, {}}, {"Elimina", nullptr, "", true, {}}}};
    screen->view()->addSubview(more);
    ASSERT_TRUE(more->showContextMenu());
    EXPECT_EQ(faults("invisible-control"), Found{}) << report();
    more->dismissContextMenu();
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

TEST_F(LookUseTest, AGlyphMostOfWhichIsLostAgainstWhatIsBehindItIsInvisible) {
    // A speaker mark in the given colour, struck through in red.
    const auto speaker = [](ui::RGBA mark) {
        auto pixels = std::make_shared<ui::Bitmap>(30, 30);
        for (int y = 4; y < 26; ++y)
            for (int x = 4; x < 22; ++x) pixels->setPixel(x, y, mark);
        for (int i = 0; i < 30; ++i)
            for (int w = 0; w < 2; ++w) pixels->setPixel(std::min(29, i + w), 29 - i, {0.86, 0.1, 0.1, 1});
        return ui::Image::withBitmap(pixels);
    };
    auto tabs = std::make_shared<ui::View>(ui::Rect{0, 760, 390, 84});
    tabs->setBackgroundColor(ui::Color(0.98, 0.98, 0.98));
    screen->view()->addSubview(tabs);
    auto mute = std::make_shared<ui::Button>(ui::Rect{5, 20, 30, 30});
    mute->accessibilityIdentifier = "Use.mute";
    mute->setImage(speaker({1, 1, 1, 1}));
    mute->addAction(ui::touchUpInside, [](ui::Control&) {});
    tabs->addSubview(mute);
    EXPECT_EQ(faults("invisible-control"), (Found{{"invisible-control", "Use.mute"}})) << "only the red stroke shows\n"
                                                                                       << report();
    mute->setImage(speaker({0.2, 0.2, 0.2, 1}));
    EXPECT_EQ(faults("invisible-control"), Found{}) << report();
    // On a dark band of its own the white mark stands out.
    mute->setImage(speaker({1, 1, 1, 1}));
    tabs->setBackgroundColor(ui::Color(0.1, 0.1, 0.1));
    EXPECT_EQ(faults("invisible-control"), Found{}) << report();
}

TEST_F(LookUseTest, AButtonsOwnPictureLostOnTheCardItLiesOnIsInvisibleWhereAClearTapAreaIsNot) {
    auto card = std::make_shared<ui::View>(ui::Rect{0, 100, 390, 100});
    card->setBackgroundColor(ui::Color(1, 1, 1));
    screen->view()->addSubview(card);
    auto arrow = std::make_shared<ui::Button>(ui::Rect{320, 30, 54, 40});
    arrow->accessibilityIdentifier = "Use.changeTeam";
    auto pixels = std::make_shared<ui::Bitmap>(16, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = y; x < 16 - y; ++x) pixels->setPixel(x, y, {1, 1, 1, 1});
    arrow->setImage(ui::Image::withBitmap(pixels));
    arrow->addAction(ui::touchUpInside, [](ui::Control&) {});
    card->addSubview(arrow);
    EXPECT_EQ(faults("invisible-control"), (Found{{"invisible-control", "Use.changeTeam"}})) << "a white arrow on a white card\n"
                                                                                             << report();
    // Scrolled under the navigation bar, it passes under the bar.
    card->setFrame({0, 20, 390, 100});
    EXPECT_EQ(faults("invisible-control"), Found{}) << report();
    card->setFrame({0, 100, 390, 100});
    // A clear button over the card, drawing nothing of its own, is the card's tap area.
    auto tapArea = std::make_shared<ui::Button>(ui::Rect{0, 0, 390, 100});
    tapArea->accessibilityIdentifier = "Use.cardTap";
    tapArea->addAction(ui::touchUpInside, [](ui::Control&) {});
    arrow->removeFromSuperview();
    card->addSubview(tapArea);
    auto name = std::make_shared<ui::Label>(ui::Rect{16, 30, 200, 24});
    name->setText(std::string("Demo FC"));
    card->insertSubview(name, 0);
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
    // Held by a row whose whole surface is its tap target, it shows the row's
    // state: the row takes its tap. With the row's tap off, it is dead again.
    info->addAction(ui::touchUpInside, [](ui::Control&) {});
    info->setUserInteractionEnabled(false);
    holder->setUserInteractionEnabled(true);
    auto rowTap = std::make_shared<ui::TapGestureRecognizer>([](ui::GestureRecognizer&) {});
    holder->addGestureRecognizer(rowTap);
    EXPECT_EQ(faults("looks-enabled-but-dead"), Found{}) << report();
    rowTap->isEnabled = false;
    EXPECT_EQ(faults("looks-enabled-but-dead"), (Found{{"looks-enabled-but-dead", "Use.info"}})) << report();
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

TEST_F(LookUseTest, AListsRowsUnderAPanelTheListCannotScrollThemFromAreCovered) {
    auto rows = std::make_shared<NameRows>();
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 100, 390, 744}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = "Use.list";
    table->registerClass<ui::TableViewCell>("Row");
    table->setDataSource(rows);
    table->rowHeight = 60;
    screen->view()->addSubview(table);
    table->reloadData();
    // A filter panel opened over the list's first rows, at its top.
    auto panel = std::make_shared<ui::View>(ui::Rect{0, 100, 390, 200});
    panel->accessibilityIdentifier = "Use.filters";
    panel->setBackgroundColor(ui::Color(0.9, 0.9, 0.9));
    screen->view()->addSubview(panel);
    EXPECT_EQ(faults("covered"), (Found{{"covered", "Use.list>TableViewCell + Use.filters"}})) << report();
    EXPECT_NE(report().find("3 rows under it"), std::string::npos) << report();
    // Another screen laid over the whole list (a search's results) puts it out of use while it shows.
    auto results = std::make_shared<ui::ViewController>();
    results->view()->setFrame({0, 100, 390, 744});
    results->view()->setBackgroundColor(ui::Color(1, 1, 1));
    screen->view()->addSubview(results->view());
    EXPECT_EQ(faults("covered"), Found{}) << report();
    results->view()->setFrame({0, 100, 390, 200});
    EXPECT_EQ(faults("covered"), (Found{{"covered", "Use.list>TableViewCell + View"}}))
        << "one over part of it covers what it lies on\n"
        << report();
    results->view()->removeFromSuperview();
    // Rows nothing happens on a tap of are not tapped; the names hidden under
    // the panel are still never seen.
    table->allowsSelection = false;
    EXPECT_EQ(faults("covered"), (Found{{"covered", "Use.list>Label + Use.filters"}})) << report();
    table->allowsSelection = true;

    // A band floating over the list's foot: the rows still to come scroll out
    // from under it, the last ones of a list scrolled to its end do not.
    panel->setFrame({0, 744, 390, 100});
    EXPECT_EQ(faults("covered"), Found{}) << report();
    const auto scrollToEnd = [&] {
        table->setContentOffset(
            {0, table->contentSize().height + table->adjustedContentInset().bottom - table->bounds().height()}, false);
    };
    scrollToEnd();
    EXPECT_EQ(faults("covered"), (Found{{"covered", "Use.list>TableViewCell + Use.filters"}})) << report();
    table->contentInset.bottom = 100;
    scrollToEnd();
    EXPECT_EQ(faults("covered"), Found{}) << "an inset as tall as the band lets the last row out\n" << report();

    // A clear button-like pill over the right player of a short list's last
    // row takes that player's taps; one beside the rows takes none.
    table->removeFromSuperview();
    panel->removeFromSuperview();
    auto pairs = std::make_shared<PairRows>();
    auto short_ = std::make_shared<ui::TableView>(ui::Rect{0, 100, 390, 180}, ui::TableViewStyle::plain);
    short_->accessibilityIdentifier = "Use.pairs";
    short_->registerClass<ui::TableViewCell>("Pair");
    short_->setDataSource(pairs);
    short_->rowHeight = 60;
    screen->view()->addSubview(short_);
    short_->reloadData();
    auto pill = std::make_shared<ui::View>(ui::Rect{237, 225, 143, 44});
    pill->accessibilityIdentifier = "Use.otherMatches";
    pill->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([](ui::GestureRecognizer&) {}));
    screen->view()->addSubview(pill);
    EXPECT_EQ(faults("covered"), (Found{{"covered", "Use.pairs>TableViewCell + Use.otherMatches"}})) << report();
    pill->setFrame({237, 300, 143, 44});
    EXPECT_EQ(faults("covered"), Found{}) << report();
}

TEST_F(LookUseTest, AListsLastLineUnderABandItCannotScrollFromIsCovered) {
    auto scroll = std::make_shared<ui::ScrollView>(ui::Rect{0, 100, 390, 660});
    scroll->accessibilityIdentifier = "Use.match";
    auto last = std::make_shared<ui::Label>(ui::Rect{16, 620, 300, 24});
    last->accessibilityIdentifier = "Use.lastLine";
    last->setText(std::string("Formazione inserita via web"));
    last->textColor = ui::Color(0, 0, 0);
    scroll->addSubview(last);
    scroll->setContentSize({390, 660});
    screen->view()->addSubview(scroll);
    auto band = std::make_shared<ui::View>(ui::Rect{0, 730, 390, 114});
    band->accessibilityIdentifier = "Use.liveBand";
    band->setBackgroundColor(ui::Color(1, 1, 1));
    screen->view()->addSubview(band);
    EXPECT_EQ(faults("covered"), (Found{{"covered", "Use.lastLine + Use.liveBand"}})) << report();
    // Content that goes on past the band scrolls the line out from under it.
    scroll->setContentSize({390, 900});
    EXPECT_EQ(faults("covered"), Found{}) << report();
}

TEST_F(LookUseTest, AButtonInAListPassesUnderAFootBandOnlyWhileTheListCanScrollItOut) {
    auto scroll = std::make_shared<ui::ScrollView>(ui::Rect{0, 100, 390, 744});
    scroll->accessibilityIdentifier = "Use.players";
    screen->view()->addSubview(scroll);
    auto player = button("Use.player", {16, 650, 160, 44}, "Rossi");
    scroll->addSubview(player); // taken from the screen into the list
    scroll->setContentSize({390, 1000});
    // Both covers leave the button's left end in sight.
    auto band = std::make_shared<ui::View>(ui::Rect{60, 744, 330, 100});
    band->accessibilityIdentifier = "Use.calculateBand";
    band->setBackgroundColor(ui::Color(1, 1, 1));
    screen->view()->addSubview(band);
    // More players below: a person scrolls this one up out from under the band.
    EXPECT_EQ(faults("covered"), Found{}) << report();
    // The list at its end with the button still under the band: it cannot come out.
    const auto scrollToEnd = [&] {
        scroll->setContentOffset(
            {0, scroll->contentSize().height + scroll->adjustedContentInset().bottom - scroll->bounds().height()}, false);
    };
    player->setFrame({16, 950, 160, 44});
    scrollToEnd();
    // Its tap taken by the band, and its title cut by it.
    EXPECT_EQ(faults("covered"),
              (Found{{"covered", "Use.player + Use.calculateBand"}, {"covered", "Use.player + Use.calculateBand"}}))
        << report();
    // An inset as tall as the band lets it out.
    scroll->contentInset.bottom = 100;
    scrollToEnd();
    EXPECT_EQ(faults("covered"), Found{}) << report();
    // Over it inside its own list (a view laid on it) covers it however the list scrolls.
    scroll->setContentOffset({0, 0}, false);
    player->setFrame({16, 300, 160, 44});
    auto cover = std::make_shared<ui::View>(ui::Rect{60, 280, 330, 100});
    cover->accessibilityIdentifier = "Use.overlay";
    cover->setBackgroundColor(ui::Color(0.9, 0.9, 0.9));
    scroll->addSubview(cover);
    EXPECT_EQ(faults("covered"), (Found{{"covered", "Use.player + Use.overlay"}})) << report();
}

// A floating button over a list whose content runs only a little past it (a
// pitch's last line, a list scrolled to its end): no offset the list reaches
// brings the name or the player's button out from under it.
TEST_F(LookUseTest, AFloatingButtonOverWhatNoScrollOfItsListClearsCoversIt) {
    auto scroll = std::make_shared<ui::ScrollView>(ui::Rect{0, 100, 390, 660});
    scroll->accessibilityIdentifier = "Use.pitch";
    screen->view()->addSubview(scroll);
    auto name = std::make_shared<ui::Label>(ui::Rect{240, 610, 140, 24});
    name->accessibilityIdentifier = "Use.forward";
    name->setText(std::string("Dragan Riccardo"));
    name->textColor = ui::Color(0, 0, 0);
    scroll->addSubview(name);
    auto player = button("Use.forwardButton", {150, 612, 85, 30}, "Rossi");
    scroll->addSubview(player);
    auto floating = std::make_shared<ui::View>(ui::Rect{140, 706, 240, 44});
    floating->accessibilityIdentifier = "Use.otherMatches";
    floating->setBackgroundColor(ui::Color(0.01, 0.34, 0.82));
    screen->view()->addSubview(floating);
    const Found none, under{{"covered", "Use.forward + Use.otherMatches"}, {"covered", "Use.forwardButton + Use.otherMatches"}};
    // Partly under it: the button's tap taken, and its title cut.
    Found partly = under;
    partly.insert({"covered", "Use.forwardButton + Use.otherMatches"});
    struct Case {
        const char* name;
        double content, offset;
        const Found& covered;
    };
    const Case cases[] = {
        // Ten points to scroll: not enough to lift either above the button,
        // hidden whole under it at the top, partly at the end.
        {"content a little longer, at its top", 670, 0, under},
        {"content a little longer, at its end", 670, 10, partly},
        // Enough to lift them clear, from the top or from half-way.
        {"content long enough, at its top", 760, 0, none},
        {"content long enough, half-way", 760, 40, none},
    };
    for (const auto& c : cases) {
        scroll->setContentSize({390, c.content});
        scroll->setContentOffset({0, c.offset}, false);
        EXPECT_EQ(faults("covered"), c.covered) << c.name << "\n" << report();
    }
}

// Two names side by side whose frames meet, each text running to its edge,
// read as one; a gap between their glyphs keeps them two.
TEST_F(LookUseTest, TextsOnOneLineWhoseGlyphsTouchOverlap) {
    const ui::Font font = ui::Font::system(11);
    const auto name = [&](const char* id, const std::string& text, double x) {
        auto l = std::make_shared<ui::Label>(ui::Rect{x, 400, std::ceil(ui::GraphicsContext::measureText(text, font).width), 16});
        l->accessibilityIdentifier = id;
        l->font = font;
        l->setText(text);
        l->textColor = ui::Color(0, 0, 0);
        l->textAlignment = ui::TextAlignment::center;
        screen->view()->addSubview(l);
        return l;
    };
    auto left = name("Use.left", "Lombi Diego", 40);
    auto right = name("Use.right", "Eklund Tiago", left->frame().maxX());
    EXPECT_EQ(faults("overlap"), (Found{{"overlap", "Use.left + Use.right"}})) << report();
    // Frames that meet while their texts are shorter, centred in them: apart.
    left->setFrame({40, 400, left->frame().width() + 12, 16});
    right->setFrame({left->frame().maxX(), 400, right->frame().width() + 12, 16});
    EXPECT_EQ(faults("overlap"), Found{}) << report();
    // Two lines apart, one over the other: not one line.
    right->setFrame({40, 416, right->frame().width(), 16});
    EXPECT_EQ(faults("overlap"), Found{}) << report();
}

// Role badges: a capsule of the role's colour carrying its letter. One drawn
// without its letter shows a shape that means nothing; marks of a kind drawn
// as bare colours on purpose (one slot, no letter) are not badges of letters.
TEST_F(LookUseTest, ABadgeDrawnWithoutTheGlyphItsKindCarriesIsBlank) {
    const auto strip = [&](const char* id, double y, ui::Size badge, const std::vector<std::string>& letters) {
        auto holder = std::make_shared<ui::View>(ui::Rect{16, y, 80, 20});
        holder->accessibilityIdentifier = id;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            auto l = std::make_shared<ui::Label>(ui::Rect{i * (badge.width + 4), 0, badge.width, badge.height});
            l->setBackgroundColor(ui::Color(0.2, 0.6, 0.3));
            l->textColor = ui::Color(1, 1, 1);
            l->textAlignment = ui::TextAlignment::center;
            l->font = ui::Font::system(9);
            l->setText(letters[i]);
            holder->addSubview(l);
        }
        screen->view()->addSubview(holder);
        return holder;
    };
    auto roles = strip("Use.roles", 300, {18, 18}, {"Dc", "", "M"});
    // The single-slot marks, each a colour and no letter.
    strip("Use.marks", 360, {6, 18}, {""});
    strip("Use.otherMarks", 400, {6, 18}, {""});
    EXPECT_EQ(faults("blank-badge"), (Found{{"blank-badge", "Use.roles>Label"}})) << report();
    std::static_pointer_cast<ui::Label>(roles->subviews()[1])->setText(std::string("E"));
    EXPECT_EQ(faults("blank-badge"), Found{}) << report();
    // A role without a badge is hidden: nothing drawn, nothing blank.
    std::static_pointer_cast<ui::Label>(roles->subviews()[1])->setText(std::string());
    roles->subviews()[1]->setHidden(true);
    EXPECT_EQ(faults("blank-badge"), Found{}) << report();
}

TEST_F(LookUseTest, AControlScrolledOutOfItsListButForASliverIsNotJudgedOnThatSliver) {
    // Below the screen's heading, so nothing else lies behind the button.
    auto scroll = std::make_shared<ui::ScrollView>(ui::Rect{0, 150, 390, 594});
    scroll->accessibilityIdentifier = "Use.cards";
    screen->view()->addSubview(scroll);
    scroll->setContentSize({390, 2000});
    // A card's clear footer button, its title in its middle, and a filled pill.
    auto footer = button("Use.footer", {16, 400, 326, 40}, "Prossima giornata");
    scroll->addSubview(footer);
    auto pill = button("Use.download", {250, 1028, 92, 32}, "SCARICA");
    pill->setBackgroundColor(ui::Color(0, 170 / 255.0, 229 / 255.0));
    scroll->addSubview(pill);
    struct Case {
        const char* name;
        double offset;
        ui::Color title;
        bool invisible;
    };
    const Case cases[] = {
        // 3 points of the footer left under the list's top edge, 3 of the pill over its foot.
        {"slivers at the list's edges", 437, ui::Color(0, 0, 0), false},
        // Both whole in the list: each is judged, a white title on white lost.
        {"whole, dark titles", 200, ui::Color(0, 0, 0), false},
        {"whole, the footer's title white on white", 200, ui::Color(1, 1, 1), true},
        // Most of it still in the list, its title there: still judged.
        {"two thirds in sight, white on white", 413, ui::Color(1, 1, 1), true},
    };
    for (const auto& c : cases) {
        scroll->setContentOffset({0, c.offset}, false);
        footer->setTitleColor(c.title);
        const auto found = faults("invisible-control");
        EXPECT_EQ(found.count({"invisible-control", "Use.footer"}), c.invisible ? 1u : 0u) << c.name << "\n" << report();
        EXPECT_EQ(found.count({"invisible-control", "Use.download"}), 0u) << c.name << "\n" << report();
    }
}

TEST_F(LookUseTest, ATextViewToTypeInWithNothingToMakeItOutIsInvisible) {
    auto bar = std::make_shared<ui::View>(ui::Rect{0, 780, 390, 64});
    bar->setBackgroundColor(ui::Color(0.94, 0.94, 0.94));
    screen->view()->addSubview(bar);
    auto text = std::make_shared<ui::TextView>(ui::Rect{40, 8, 260, 48});
    text->accessibilityIdentifier = "Use.message";
    text->setBackgroundColor(ui::Color(1, 1, 1));
    bar->addSubview(text);
    EXPECT_EQ(faults("invisible-control"), (Found{{"invisible-control", "Use.message"}})) << report();
    // A hint in it, or a frame round it, shows where to type.
    auto hint = std::make_shared<ui::Label>(ui::Rect{5, 14, 200, 20});
    hint->setText(std::string("Scrivi un messaggio"));
    hint->textColor = ui::Color(0.45, 0.45, 0.45);
    text->addSubview(hint);
    EXPECT_EQ(faults("invisible-control"), Found{}) << report();
    hint->removeFromSuperview();
    text->layer().borderWidth = 1;
    text->layer().borderColor = ui::Color(0.6, 0.6, 0.6);
    EXPECT_EQ(faults("invisible-control"), Found{}) << report();
    // A text only read is a text, not a field.
    text->layer().borderWidth = 0;
    text->isEditable = false;
    EXPECT_EQ(faults("invisible-control"), Found{}) << report();
}

TEST_F(LookUseTest, BarsDrawnByRowsSideBySideAllOfOneHeightForValuesThatDifferAreOffScale) {
    // A season's days, one a row: its bonus bar over its value, its day under it.
    auto days = std::make_shared<ui::View>(ui::Rect{16, 200, 358, 160});
    days->accessibilityIdentifier = "Use.days";
    screen->view()->addSubview(days);
    struct Day {
        std::shared_ptr<ui::View> bar;
        std::shared_ptr<ui::Label> value;
    };
    std::vector<Day> built;
    const char* values[] = {"+3", "-0,5", "", "+1"};
    for (int i = 0; i < 4; ++i) {
        auto row = std::make_shared<ui::CollectionViewCell>(ui::Rect{40.0 * i, 0, 36, 160});
        auto bar = std::make_shared<ui::View>(ui::Rect{8, 20, 20, 100});
        bar->accessibilityIdentifier = "Use.dayBar";
        bar->setBackgroundColor(ui::Color(0.6, 0.9, 0.4));
        auto value = std::make_shared<ui::Label>(ui::Rect{0, 0, 36, 16});
        value->accessibilityIdentifier = "Use.dayValue";
        if (*values[i]) value->setText(std::string(values[i]));
        auto day = std::make_shared<ui::Label>(ui::Rect{0, 124, 36, 16});
        day->accessibilityIdentifier = "Use.day";
        day->setText(std::to_string(i + 1));
        row->contentView()->addSubview(value);
        row->contentView()->addSubview(bar);
        row->contentView()->addSubview(day);
        days->addSubview(row);
        built.push_back({bar, value});
    }
    EXPECT_EQ(faults("chart-scale"), (Found{{"chart-scale", "Use.days"}})) << report();
    // Each bar as tall as its value, from the same foot.
    const double heights[] = {100, 20, 4, 40};
    for (int i = 0; i < 4; ++i) built[i].bar->setFrame({8, 120 - heights[i], 20, heights[i]});
    EXPECT_EQ(faults("chart-scale"), Found{}) << report();
    // Bars of one height for one value each are in scale too.
    for (int i = 0; i < 4; ++i) {
        built[i].bar->setFrame({8, 20, 20, 100});
        built[i].value->setText(std::string("+2"));
    }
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

// What a search bar, a segmented control and a toolbar draw themselves is
// tapped and seen as a button is: covered, dead or lost against its fill.
TEST_F(LookUseTest, ThePartsACompositeControlDrawsItselfAreJudgedAsButtons) {
    auto bar = std::make_shared<ui::SearchBar>(ui::Rect{0, 140, 390, 56});
    bar->accessibilityIdentifier = "Use.search";
    bar->barTintColor = ui::Color(1, 1, 1);
    bar->setTintColor(ui::Color(1, 1, 1));
    bar->setShowsCancelButton(true);
    screen->view()->addSubview(bar);
    const auto has = [this](const char* kind, const std::string& view) { return faults(kind).count({kind, view}); };
    // White on the white bar: lost; in the screen's blue it reads.
    EXPECT_EQ(has("invisible-control", "Use.search.cancel"), 1u) << report();
    bar->setTintColor(ui::Color(0, 0.35, 0.8));
    EXPECT_EQ(has("invisible-control", "Use.search.cancel"), 0u) << report();
    // A panel over it takes its touch; with the bar's touches off it is dead.
    auto panel = std::make_shared<ui::View>(ui::Rect{320, 150, 70, 40});
    panel->accessibilityIdentifier = "Use.panel";
    panel->setBackgroundColor(ui::Color(0.9, 0.9, 0.9));
    screen->view()->addSubview(panel);
    EXPECT_EQ(has("covered", "Use.search.cancel + Use.panel"), 1u) << report();
    panel->removeFromSuperview();
    bar->setUserInteractionEnabled(false);
    EXPECT_EQ(has("looks-enabled-but-dead", "Use.search.cancel"), 1u) << report();
    bar->setUserInteractionEnabled(true);
    // The clear mark over typed text: the platform's grey on its grey well is made out.
    ASSERT_TRUE(bar->type("Rossi"));
    window->layoutIfNeeded();
    ASSERT_GT(bar->clearButtonFrame().width(), 0);
    panel->setFrame({280, 150, 30, 40});
    screen->view()->addSubview(panel);
    EXPECT_EQ(has("covered", "Use.search.clear + Use.panel"), 1u) << report();
    panel->removeFromSuperview();
    bar->resignFirstResponder();
    for (const auto& f : ui::checkLooks(*window)) EXPECT_EQ(f.view.rfind("Use.search", 0), std::string::npos) << report();

    auto roles = std::make_shared<ui::SegmentedControl>(std::vector<std::string>{"Tutti", "Portieri", "Difensori"});
    roles->setFrame({16, 240, 358, 32});
    roles->accessibilityIdentifier = "Use.roles";
    roles->setSelectedSegmentIndex(0);
    roles->addAction(ui::valueChanged, [](ui::Control&) {});
    screen->view()->addSubview(roles);
    auto badge = std::make_shared<ui::Label>(ui::Rect{260, 236, 110, 40});
    badge->accessibilityIdentifier = "Use.badge";
    badge->setText(std::string("Nuovo"));
    badge->setBackgroundColor(ui::Color(1, 0.9, 0.8));
    badge->setUserInteractionEnabled(true);
    screen->view()->addSubview(badge);
    EXPECT_EQ(has("covered", "Use.roles.segment2 + Use.badge"), 1u) << report();
    EXPECT_EQ(has("covered", "Use.roles.segment1 + Use.badge"), 0u) << report();
    badge->removeFromSuperview();
    EXPECT_EQ(faults("covered"), Found{}) << report();
    ui::TextAttributes faint;
    faint.font = ui::Font::system(13);
    faint.foregroundColor = ui::Color(0.93, 0.93, 0.94);
    roles->setTitleTextAttributes(faint, ui::controlStateNormal);
    ui::TextAttributes chosen;
    chosen.foregroundColor = ui::Color(0, 0, 0);
    roles->setTitleTextAttributes(chosen, ui::controlStateSelected);
    EXPECT_EQ(has("invisible-control", "Use.roles.segment1"), 1u) << report();
    EXPECT_EQ(has("invisible-control", "Use.roles.segment0"), 0u) << "the selected one on its white pill" << report();
    roles->removeFromSuperview();

    auto toolbar = std::make_shared<ui::Toolbar>(ui::Rect{0, 600, 390, 44});
    toolbar->accessibilityIdentifier = "Use.keys";
    auto done =
        std::make_shared<ui::BarButtonItem>(std::string("Fine"), ui::BarButtonItem::Style::done, [](ui::BarButtonItem&) {});
    done->tintColor = ui::Color(0.97, 0.97, 0.97);
    toolbar->items = {std::make_shared<ui::BarButtonItem>(ui::BarButtonItem::SystemItem::flexibleSpace, nullptr), done};
    screen->view()->addSubview(toolbar);
    EXPECT_EQ(has("invisible-control", "Use.keys.Fine"), 1u) << report();
    done->tintColor = ui::Color(0, 0.35, 0.8);
    EXPECT_EQ(has("invisible-control", "Use.keys.Fine"), 0u) << report();
}

// A popup presented over the whole screen.
class CardPopup : public ui::ViewController {
public:
    std::string className() const override { return "CardPopup"; }
    void loadView() override {
        auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
        root->setBackgroundColor(ui::Color(0, 0, 0, 0.4));
        card = std::make_shared<ui::View>(ui::Rect{40, 300, 310, 200});
        card->setBackgroundColor(ui::Color(1, 1, 1));
        auto text = std::make_shared<ui::Label>(ui::Rect{20, 20, 270, 24});
        text->setText(std::string("Compralo subito"));
        card->addSubview(text);
        auto buy = std::make_shared<ui::Button>(ui::Rect{20, 60, 270, 44});
        buy->accessibilityIdentifier = "Popup.buy";
        buy->setTitle(std::string("Compra"));
        buy->setTitleColor(ui::Color(0, 0, 0));
        buy->addAction(ui::touchUpInside, [](ui::Control&) {});
        card->addSubview(buy);
        root->addSubview(card);
        setView(root);
    }
    std::shared_ptr<ui::View> card;
};

TEST_F(LookUseTest, APopupNoControlOfItsOwnClosesLeavesNoWayOut) {
    auto popup = std::make_shared<CardPopup>();
    popup->modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    screen->present(popup, false);
    dispatch::TestMode::runUntilIdle();
    ASSERT_TRUE(popup->presentingViewController());
    EXPECT_EQ(faults("no-way-out"), (Found{{"no-way-out", "CardPopup"}})) << report();
    // "Chiudi" on the card, or a tap on the dim around it, lets a person out.
    auto close = std::make_shared<ui::Button>(ui::Rect{20, 120, 270, 44});
    close->setTitle(std::string("Chiudi"));
    close->setTitleColor(ui::Color(0, 0, 0));
    close->addAction(ui::touchUpInside, [](ui::Control&) {});
    popup->card->addSubview(close);
    EXPECT_EQ(faults("no-way-out"), Found{}) << report();
    close->removeFromSuperview();
    popup->view()->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([](ui::GestureRecognizer&) {}));
    EXPECT_EQ(faults("no-way-out"), Found{}) << report();
    popup->dismiss(false);
    dispatch::TestMode::runUntilIdle();
}

TEST_F(LookUseTest, AFilledBoxFarTallerThanWhatItHoldsIsABlankBand) {
    struct Case {
        const char* name;
        double width, height, content;
        bool band;
    };
    const Case cases[] = {
        {"a pillar around one line", 170, 270, 24, true},
        {"a card whose lines fill it", 170, 270, 150, false},
        {"a short box around a line", 170, 90, 24, false},
        // A progress bar's track down a column, filled to its first step.
        {"a track four points wide", 4, 270, 24, false},
    };
    for (const auto& c : cases) {
        auto box = std::make_shared<ui::View>(ui::Rect{16, 200, c.width, c.height});
        box->accessibilityIdentifier = "Use.credits";
        box->setBackgroundColor(ui::Color(0.93, 0.93, 0.94));
        auto line = std::make_shared<ui::Label>(ui::Rect{12, 12, 140, 24});
        line->setText(std::string("150 crediti"));
        box->addSubview(line);
        auto last = std::make_shared<ui::Label>(ui::Rect{12, 12 + c.content - 24, 140, 24});
        last->setText(std::string("residui"));
        box->addSubview(last);
        screen->view()->addSubview(box);
        EXPECT_EQ(faults("blank-band").count({"blank-band", "Use.credits"}), c.band ? 1u : 0u) << c.name << "\n" << report();
        box->removeFromSuperview();
    }
}

TEST_F(LookUseTest, AFaultLineNamesWhereTheCodeSetTheIdentifier) {
    auto b = button("Use.join", {16, 300, 160, 44});
    b->setUserInteractionEnabled(false);
    // An identifier built by joining strings is written whole nowhere: the line names the assignment.
    const auto line = __LINE__ + 1;
    b->accessibilityIdentifier = std::string("Use.") + "joinBuilt";
    const std::string text = report();
    EXPECT_NE(text.find("looks-enabled-but-dead Use.joinBuilt  ("), std::string::npos) << text;
    EXPECT_NE(text.find("; named at tests/Platform/UI/LookCheckUseTests.cpp:" + std::to_string(line) + ")"), std::string::npos)
        << text;
}

} // namespace
