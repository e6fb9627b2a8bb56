// The look check on a small screen that makes each kind of fault once, beside
// views that are fine: each fault is named by its kind and its view, and the
// fine views draw none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/LogSink.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ChartView.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Console.hpp"
#include "Platform/UI/GradientLayer.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/MenuButton.hpp"
#include "Platform/UI/Popover.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "Platform/UI/WebPage.hpp"
#include "Platform/UI/WebPageView.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ui/PushedScreenTest.hpp"

namespace {

std::shared_ptr<ui::Label> label(const char* id, const char* text, ui::Rect frame) {
    auto l = std::make_shared<ui::Label>();
    l->setFrame(frame);
    l->setText(std::string(text));
    l->textColor = ui::Color(0, 0, 0);
    l->accessibilityIdentifier = id;
    return l;
}

// A picture's pixels: opaque grey.
std::shared_ptr<ui::Bitmap> inked() {
    auto pixels = std::make_shared<ui::Bitmap>(4, 4);
    std::fill(pixels->pixels.begin(), pixels->pixels.end(), std::uint8_t{200});
    return pixels;
}

class FaultyScreen : public ui::ViewController {
public:
    std::string className() const override { return "FaultyScreen"; }
    void loadView() override {
        auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
        root->setBackgroundColor(ui::Color(1, 1, 1));
        root->addSubview(label("Faults.fine", "Va bene", {16, 200, 200, 24}));
        root->addSubview(label("Faults.zero", "Nascosto", {16, 240, 0, 24}));
        root->addSubview(label("Faults.first", "Primo", {16, 280, 120, 24}));
        root->addSubview(label("Faults.second", "Secondo", {60, 290, 120, 24}));
        root->addSubview(label("Faults.under", "Sotto la barra", {16, 60, 200, 24}));
        root->addSubview(label("Faults.outside", "Fuori dallo schermo", {300, 340, 200, 24}));
        auto faint = label("Faults.faint", "Chiaro", {16, 380, 200, 24});
        faint->textColor = ui::Color(0.95, 0.95, 0.95);
        root->addSubview(faint);
        auto item = std::make_shared<ui::CollectionViewCell>(ui::Rect{16, 420, 300, 40});
        item->accessibilityIdentifier = "Faults.item";
        item->addSubview(label("Faults.cut", "Tagliato dalla riga", {10, 10, 200, 60}));
        item->addSubview(label("Faults.inside", "Dentro", {220, 8, 70, 24}));
        root->addSubview(item);
        auto blank = std::make_shared<ui::Button>(ui::Rect{16, 500, 100, 44});
        blank->accessibilityIdentifier = "Faults.blank";
        root->addSubview(blank);
        auto titled = std::make_shared<ui::Button>(ui::Rect{16, 560, 100, 44});
        titled->accessibilityIdentifier = "Faults.titled";
        titled->setTitle(std::string("Avanti"));
        titled->setTitleColor(ui::Color(0, 0, 0));
        root->addSubview(titled);
        // A name on a picture is fine; a text a picture is drawn over is covered.
        auto banner = std::make_shared<ui::ImageView>(ui::Image::withBitmap(inked()));
        banner->setFrame({16, 620, 200, 40});
        banner->accessibilityIdentifier = "Faults.banner";
        root->addSubview(banner);
        root->addSubview(label("Faults.onBanner", "Sul banner", {24, 628, 150, 24}));
        // A clear tap area over the banner shows the banner, not a blank button.
        auto bannerTap = std::make_shared<ui::Button>(ui::Rect{16, 620, 200, 40});
        bannerTap->accessibilityIdentifier = "Faults.bannerTap";
        root->addSubview(bannerTap);
        root->addSubview(label("Faults.covered", "Coperto", {16, 680, 150, 24}));
        auto cover = std::make_shared<ui::ImageView>(ui::Image::withBitmap(inked()));
        cover->setFrame({16, 680, 40, 24});
        cover->accessibilityIdentifier = "Faults.cover";
        root->addSubview(cover);
        // White on a dark gradient reads; white on white does not.
        auto band = std::make_shared<ui::View>(ui::Rect{16, 720, 300, 60});
        auto gradient = std::make_shared<ui::GradientLayer>();
        gradient->frame = {0, 0, 300, 60};
        gradient->colors = {ui::Color(0.05, 0.15, 0.45), ui::Color(0.15, 0.35, 0.75)};
        band->layer().addSublayer(gradient);
        root->addSubview(band);
        auto onGradient = label("Faults.onGradient", "Bianco sul blu", {8, 8, 250, 44});
        onGradient->font = ui::Font::boldSystem(30);
        onGradient->textColor = ui::Color(1, 1, 1);
        band->addSubview(onGradient);
        auto whiteOnWhite = label("Faults.white", "Bianco", {16, 790, 200, 24});
        whiteOnWhite->textColor = ui::Color(1, 1, 1);
        root->addSubview(whiteOnWhite);
        // Its font set through its title label, which keeps no frame: the button draws the title.
        auto styled = std::make_shared<ui::Button>(ui::Rect{130, 560, 100, 44});
        styled->accessibilityIdentifier = "Faults.styled";
        styled->setTitle(std::string("Indietro"));
        styled->setTitleColor(ui::Color(0, 0, 0));
        styled->titleLabel()->font = ui::Font::system(13);
        root->addSubview(styled);
        // A picture without pixels draws the grey placeholder; an image view
        // with no image draws nothing (a picture still loading); a button's
        // image without pixels is the placeholder too (not a blank button).
        auto missing = std::make_shared<ui::ImageView>(std::make_shared<ui::Image>("Faults.noArtwork", ui::Size{40, 40}));
        missing->setFrame({300, 200, 40, 40});
        missing->accessibilityIdentifier = "Faults.missing";
        root->addSubview(missing);
        auto backed = std::make_shared<ui::ImageView>();
        backed->setFrame({345, 200, 40, 40});
        root->addSubview(backed);
        auto greyIcon = std::make_shared<ui::Button>(ui::Rect{300, 250, 40, 24});
        greyIcon->accessibilityIdentifier = "Faults.greyIcon";
        greyIcon->setImage(std::make_shared<ui::Image>("Faults.noIcon", ui::Size{20, 20}));
        root->addSubview(greyIcon);
        // A control that cannot be used now fades its title on purpose.
        auto disabled = std::make_shared<ui::Button>(ui::Rect{130, 500, 100, 44});
        disabled->accessibilityIdentifier = "Faults.disabled";
        disabled->setTitle(std::string("Spento"));
        disabled->setTitleColor(ui::Color(0.75, 0.75, 0.75));
        disabled->setEnabled(false);
        root->addSubview(disabled);
        // Under an opaque panel nothing is seen, faults or not.
        root->addSubview(label("Faults.underPanel", "Sotto il pannello", {240, 700, 0, 24}));
        auto panel = std::make_shared<ui::View>(ui::Rect{230, 690, 150, 60});
        panel->setBackgroundColor(ui::Color(1, 1, 1));
        panel->addSubview(label("Faults.onPanel", "Sul pannello", {8, 8, 120, 24}));
        root->addSubview(panel);
        setView(root);
    }
};

using LookCheckTest = drovo::test::PushedScreenTest<FaultyScreen>;

TEST_F(LookCheckTest, NamesEachKindOfFaultByItsViewAndNoneOnFineViews) {
    const auto faults = ui::checkLooks(*window, {"required constraint broken: Faults.fine.width == -1"});
    std::multiset<std::pair<std::string, std::string>> got;
    for (const auto& f : faults) got.insert({f.kind, f.view});
    const std::multiset<std::pair<std::string, std::string>> expected{
        {"zero-size", "Faults.zero"},
        {"overlap", "Faults.first + Faults.second"},
        {"under-bar", "Faults.under"},
        {"off-screen", "Faults.outside"},
        {"low-contrast", "Faults.faint"},
        {"low-contrast", "Faults.white"},
        {"overlap", "Faults.covered + Faults.cover"},
        {"past-row", "Faults.cut"},
        {"blank-button", "Faults.blank"},
        {"placeholder", "Faults.missing"},
        {"placeholder", "Faults.greyIcon"},
        {"broken-constraint", "-"},
        // Nothing but the text under the bar comes before the fine one, 109 points down.
        {"blank-band", "FaultyScreen"},
    };
    EXPECT_EQ(got, expected) << ui::formatLookFaults(faults);
    for (const auto& f : faults)
        if (f.view == "Faults.missing") {
            EXPECT_EQ(f.detail, "image \"Faults.noArtwork\" (300.0,200.0 40.0x40.0)");
        }
}

// The conflicting constraint of a screen, as the layout pass logs it, is a
// fault that gives the file and line of the code that made it.
TEST_F(LookCheckTest, ABrokenConstraintsFaultGivesTheFileAndLineThatMadeIt) {
    std::vector<std::string> logged;
    fnd::LogSink::set([&](const std::string& tag, const std::string& line) {
        if (tag == "UI" && line.find("breaking it: ") != std::string::npos) logged.push_back(line);
    });
    auto box = label("Faults.boxed", "Scatola", {});
    screen->view()->addSubview(box);
    ui::LayoutConstraint::activate({box->leadingAnchor().constraintEqualTo(screen->view()->leadingAnchor(), 16),
                                    box->topAnchor().constraintEqualTo(screen->view()->topAnchor(), 600),
                                    box->widthAnchor().constraintEqualToConstant(120),
                                    box->heightAnchor().constraintEqualToConstant(24)});
    const auto line = std::to_string(__LINE__ + 1);
    box->widthAnchor().constraintEqualToConstant(240)->setActive(true);
    window->layoutIfNeeded();
    fnd::LogSink::set({});

    std::vector<std::string> broken;
    for (const auto& f : ui::checkLooks(*window, logged))
        if (f.kind == "broken-constraint") broken.push_back(f.detail);
    ASSERT_EQ(broken.size(), 1u) << ui::formatLookFaults(ui::checkLooks(*window, logged));
    EXPECT_NE(broken[0].find("Faults.boxed.width == 240 (made at tests/Platform/UI/LookCheckTests.cpp:" + line + ")"),
              std::string::npos)
        << broken[0];
}

// A box of a colour, to lay by constraints.
std::shared_ptr<ui::View> box(const char* id) {
    auto v = std::make_shared<ui::View>();
    v->accessibilityIdentifier = id;
    v->setBackgroundColor(ui::Color(0.2, 0.4, 0.8));
    return v;
}

// The detail of the only fault of `kind` named at `view`, or why there is none.
std::string detailOf(const std::vector<ui::LookFault>& faults, const std::string& kind, const std::string& view) {
    std::vector<std::string> found;
    for (const auto& f : faults)
        if (f.kind == kind && f.view == view) found.push_back(f.detail);
    return found.size() == 1 ? found[0] : std::to_string(found.size()) + " faults of " + kind + " at " + view;
}

std::string madeAt(int line) { return "(made at tests/Platform/UI/LookCheckTests.cpp:" + std::to_string(line) + ")"; }

// A view its constraints leave free on an axis (only bounds there) stands
// where the solve happened to put it: named with the axis and the file and
// line of each constraint it has there; so do two texts across a line that
// hug alike with room to spare, or resist alike with too little (which one
// grows or is cut is the solve's pick: a value past its box at a negative
// width, say). A view whose constraints decide it, whose size its text
// decides, whose side no constraint speaks of (it keeps the frame the code
// gave it), or a pair of which one hugs or resists a step less, are fine.
TEST_F(LookCheckTest, AViewItsConstraintsLeaveFreeOnAnAxisNamesThoseItHasThere) {
    auto root = screen->view();
    auto pinned = box("Open.pinned"), framed = box("Open.framed"), bounded = box("Open.bounded"), loose = box("Open.loose");
    for (const auto& v : {pinned, framed, bounded, loose}) root->addSubview(v);
    auto sized = label("Open.sized", "Testo", {});
    root->addSubview(sized);
    ui::LayoutConstraint::activate({pinned->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 16),
                                    pinned->topAnchor().constraintEqualTo(root->topAnchor(), 500),
                                    pinned->widthAnchor().constraintEqualToConstant(120),
                                    pinned->heightAnchor().constraintEqualToConstant(24),
                                    sized->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 16),
                                    sized->topAnchor().constraintEqualTo(root->topAnchor(), 540)});
    // No top: it stands where its frame puts it.
    framed->setFrame({0, 580, 0, 0});
    ui::LayoutConstraint::activate({framed->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 16),
                                    framed->widthAnchor().constraintEqualToConstant(120),
                                    framed->heightAnchor().constraintEqualToConstant(24)});
    // Only a bound on its leading edge: anywhere right of it holds as well.
    const int boundedLeading = __LINE__ + 2;
    ui::LayoutConstraint::activate(
        {bounded->leadingAnchor().constraint(root->leadingAnchor(), 16, ui::LayoutRelation::greaterThanOrEqual),
         bounded->topAnchor().constraintEqualTo(root->topAnchor(), 620), bounded->widthAnchor().constraintEqualToConstant(120),
         bounded->heightAnchor().constraintEqualToConstant(24)});
    // Between two bounds up and down.
    const int looseTop = __LINE__ + 2;
    ui::LayoutConstraint::activate(
        {loose->topAnchor().constraint(root->topAnchor(), 700, ui::LayoutRelation::greaterThanOrEqual),
         loose->bottomAnchor().constraint(root->bottomAnchor(), -20, ui::LayoutRelation::lessThanOrEqual),
         loose->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 16), loose->widthAnchor().constraintEqualToConstant(120),
         loose->heightAnchor().constraintEqualToConstant(24)});
    // Two texts across the screen, one after the other.
    const std::string longText = "Bartolomeo Castiglione-Montefeltro";
    struct Pair {
        const char* first;
        const char* second;
        bool tooLong;
        float secondsPriority; // its hugging (room to spare) or resistance (too little)
    };
    double top = 640;
    for (const Pair& p : {Pair{"Open.hugs", "Open.hugsAlike", false, 250}, Pair{"Open.name", "Open.grows", false, 249},
                          Pair{"Open.squeezed", "Open.squeezedAlike", true, 750}, Pair{"Open.title", "Open.cut", true, 749}}) {
        auto first = label(p.first, p.tooLong ? longText.c_str() : "Nome", {});
        auto second = label(p.second, p.tooLong ? longText.c_str() : "Ruolo", {});
        for (const auto& l : {first, second}) root->addSubview(l);
        if (p.tooLong) second->setContentCompressionResistancePriority(p.secondsPriority, ui::LayoutConstraintAxis::horizontal);
        else second->setContentHuggingPriority(p.secondsPriority, ui::LayoutConstraintAxis::horizontal);
        ui::LayoutConstraint::activate({first->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 16),
                                        second->leadingAnchor().constraintEqualTo(first->trailingAnchor(), 8),
                                        second->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -16),
                                        first->topAnchor().constraintEqualTo(root->topAnchor(), top),
                                        second->topAnchor().constraintEqualTo(root->topAnchor(), top)});
        top += 30;
    }
    window->layoutIfNeeded();

    const auto faults = ui::checkLooks(*window);
    std::multiset<std::pair<std::string, std::string>> open;
    for (const auto& f : faults)
        if (f.kind == "ambiguous-layout" && f.view.rfind("Open.", 0) == 0)
            open.insert({f.view, f.detail.substr(0, f.detail.find(" left open"))});
    EXPECT_EQ(open,
              (std::multiset<std::pair<std::string, std::string>>{{"Open.bounded", "its horizontal position"},
                                                                  {"Open.loose", "its vertical position"},
                                                                  {"Open.hugs", "its horizontal size"},
                                                                  {"Open.hugsAlike", "its horizontal position and size"},
                                                                  {"Open.squeezed", "its horizontal size"},
                                                                  {"Open.squeezedAlike", "its horizontal position and size"}}))
        << ui::formatLookFaults(faults);
    const auto boundedDetail = detailOf(faults, "ambiguous-layout", "Open.bounded");
    EXPECT_NE(boundedDetail.find("on that axis: Open.bounded.leading >= View.leading + 16 " + madeAt(boundedLeading)),
              std::string::npos)
        << boundedDetail;
    EXPECT_EQ(boundedDetail.find("height"), std::string::npos) << "only what it has on that axis: " << boundedDetail;
    const auto looseDetail = detailOf(faults, "ambiguous-layout", "Open.loose");
    EXPECT_NE(looseDetail.find("Open.loose.top >= View.top + 700 " + madeAt(looseTop)), std::string::npos) << looseDetail;
    EXPECT_NE(looseDetail.find("Open.loose.bottom <= View.bottom - 20 " + madeAt(looseTop + 1)), std::string::npos)
        << looseDetail;
    EXPECT_NE(looseDetail.find("Open.loose.height == 24 " + madeAt(looseTop + 3)), std::string::npos) << looseDetail;
}

// A control laid by its constraints past the edge of a view that clips it is
// cut there with no scrolling to bring it out: named with the constraints that
// place that edge, each with its file and line, as is one laid past the
// screen's edge. Past a view that does not clip, or within a list that
// scrolls, nothing is cut.
TEST_F(LookCheckTest, AControlItsConstraintsLayPastAClippingSuperviewOrTheScreenNamesThem) {
    auto root = screen->view();
    const auto button = [](const char* id) {
        auto b = std::make_shared<ui::Button>();
        b->accessibilityIdentifier = id;
        b->setTitle(std::string("Vai"));
        b->setTitleColor(ui::Color(0, 0, 0));
        return b;
    };
    auto clipping = std::make_shared<ui::View>(ui::Rect{16, 400, 200, 60});
    clipping->accessibilityIdentifier = "Past.clipping";
    clipping->setClipsToBounds(true);
    auto open = std::make_shared<ui::View>(ui::Rect{16, 480, 200, 60});
    open->accessibilityIdentifier = "Past.open";
    auto list = std::make_shared<ui::ScrollView>(ui::Rect{16, 560, 200, 60});
    list->setContentSize({400, 60});
    for (const auto& v : {clipping, open}) root->addSubview(v);
    root->addSubview(list);
    auto cut = button("Past.cut"), hanging = button("Past.hanging"), scrolled = button("Past.scrolled"),
         beyond = button("Past.beyond");
    clipping->addSubview(cut);
    open->addSubview(hanging);
    list->addSubview(scrolled);
    root->addSubview(beyond);
    const int cutLeading = __LINE__ + 1;
    ui::LayoutConstraint::activate({cut->leadingAnchor().constraintEqualTo(clipping->leadingAnchor(), 150),
                                    cut->topAnchor().constraintEqualTo(clipping->topAnchor(), 8),
                                    cut->widthAnchor().constraintEqualToConstant(100),
                                    cut->heightAnchor().constraintEqualToConstant(44)});
    for (const auto& [b, in] : {std::pair{hanging, open}, std::pair{scrolled, std::shared_ptr<ui::View>(list)}})
        ui::LayoutConstraint::activate(
            {b->leadingAnchor().constraintEqualTo(in->leadingAnchor(), 150), b->topAnchor().constraintEqualTo(in->topAnchor(), 8),
             b->widthAnchor().constraintEqualToConstant(100), b->heightAnchor().constraintEqualToConstant(44)});
    const int beyondTrailing = __LINE__ + 1;
    ui::LayoutConstraint::activate({beyond->trailingAnchor().constraintEqualTo(root->trailingAnchor(), 40),
                                    beyond->topAnchor().constraintEqualTo(root->topAnchor(), 640),
                                    beyond->widthAnchor().constraintEqualToConstant(100),
                                    beyond->heightAnchor().constraintEqualToConstant(44)});
    window->layoutIfNeeded();

    const auto faults = ui::checkLooks(*window);
    std::multiset<std::pair<std::string, std::string>> got;
    for (const auto& f : faults)
        if (f.view.rfind("Past.", 0) == 0 && (f.kind == "past-superview" || f.kind == "off-screen" || f.kind == "past-row"))
            got.insert({f.kind, f.view});
    EXPECT_EQ(got,
              (std::multiset<std::pair<std::string, std::string>>{{"past-superview", "Past.cut"}, {"off-screen", "Past.beyond"}}))
        << ui::formatLookFaults(faults);
    const auto cutDetail = detailOf(faults, "past-superview", "Past.cut");
    EXPECT_NE(cutDetail.find("50.0 points past the right edge of Past.clipping"), std::string::npos) << cutDetail;
    EXPECT_NE(cutDetail.find("Past.cut.leading == Past.clipping.leading + 150 " + madeAt(cutLeading)), std::string::npos)
        << cutDetail;
    EXPECT_NE(cutDetail.find("Past.cut.width == 100 " + madeAt(cutLeading + 2)), std::string::npos) << cutDetail;
    EXPECT_EQ(cutDetail.find(".top"), std::string::npos) << "only what places that edge: " << cutDetail;
    const auto beyondDetail = detailOf(faults, "off-screen", "Past.beyond");
    EXPECT_NE(beyondDetail.find("placed by Past.beyond.trailing == View.trailing + 40 " + madeAt(beyondTrailing)),
              std::string::npos)
        << beyondDetail;
}

// A menu's opaque panel laid over the screen and its bar: its texts are drawn
// on the panel, so neither the bar nor the screen's texts it hides are under
// or behind them; what the panel leaves uncovered is still checked.
TEST_F(LookCheckTest, WhatAnOpaquePanelDrawnLaterHidesIsNeitherOverlapNorUnderTheBar) {
    screen->view()->addSubview(label("Screen.halfHidden", "Mezzo nascosto", {100, 130, 200, 24}));
    auto panel = std::make_shared<ui::View>(ui::Rect{200, 30, 190, 160});
    panel->setBackgroundColor(ui::Color(1, 1, 1));
    panel->addSubview(label("Menu.title", "Lega Demo", {10, 20, 170, 24}));
    panel->addSubview(label("Menu.entry", "Partecipanti", {10, 100, 170, 24}));
    window->addSubview(panel);
    std::multiset<std::pair<std::string, std::string>> got;
    for (const auto& f : ui::checkLooks(*window))
        if (f.view.find("Menu.") != std::string::npos || f.view.find("Screen.") != std::string::npos || f.view == "Faults.under")
            got.insert({f.kind, f.view});
    // The screen's own text under its bar stays a fault: the panel covers only its end.
    const std::multiset<std::pair<std::string, std::string>> expected{{"under-bar", "Faults.under"}};
    EXPECT_EQ(got, expected);

    // Without the panel's background the screen's texts show through, under the menu's.
    panel->setBackgroundColor(std::nullopt);
    got.clear();
    for (const auto& f : ui::checkLooks(*window))
        if (f.view.find("Menu.") != std::string::npos || f.view.find("Screen.") != std::string::npos)
            got.insert({f.kind, f.view});
    EXPECT_EQ(got, (std::multiset<std::pair<std::string, std::string>>{{"overlap", "Screen.halfHidden + Menu.entry"},
                                                                       {"overlap", "Faults.under + Menu.title"},
                                                                       {"under-bar", "Menu.title"}}));
}

// Siblings are drawn by their layers' z position before their order: a name
// added before the picture but lifted above it is drawn on it (players on a
// pitch); a name the picture is lifted over is covered by it.
TEST_F(LookCheckTest, TakesTheDrawingOrderFromTheLayersZPosition) {
    auto picture = [](const char* id, ui::Rect frame, double z) {
        auto view = std::make_shared<ui::ImageView>(ui::Image::withBitmap(inked()));
        view->setFrame(frame);
        view->accessibilityIdentifier = id;
        view->layer().zPosition = z;
        return view;
    };
    auto root = screen->view();
    auto player = label("Pitch.player", "Giocatore", {240, 130, 120, 24});
    player->layer().zPosition = 3;
    root->addSubview(player);
    root->addSubview(picture("Pitch.field", {230, 110, 150, 70}, 1));
    root->addSubview(picture("Pitch.sticker", {240, 400, 120, 24}, 2));
    root->addSubview(label("Pitch.hidden", "Sotto", {240, 400, 120, 24}));
    std::multiset<std::pair<std::string, std::string>> got;
    for (const auto& f : ui::checkLooks(*window))
        if (f.view.find("Pitch.") != std::string::npos) got.insert({f.kind, f.view});
    EXPECT_EQ(got, (std::multiset<std::pair<std::string, std::string>>{{"overlap", "Pitch.hidden + Pitch.sticker"}}));
}

// A scrolled list cuts its content at its own edges on screen: what it shows
// is checked, what lies past its end is not (not drawn over the text below it).
TEST_F(LookCheckTest, AScrolledListShowsWhatItsEdgesOnScreenLetThrough) {
    auto list = std::make_shared<ui::ScrollView>(ui::Rect{16, 100, 200, 50});
    list->setContentSize({200, 400});
    list->addSubview(label("Scroll.visible", "In vista", {0, 70, 150, 20}));
    list->addSubview(label("Scroll.twin", "Sopra", {20, 75, 150, 20}));
    list->addSubview(label("Scroll.past", "Oltre la fine", {0, 125, 150, 20}));
    auto root = screen->view();
    root->addSubview(list);
    root->addSubview(label("Scroll.below", "Sotto la lista", {16, 165, 150, 20}));
    list->setContentOffset({0, 60});
    std::multiset<std::pair<std::string, std::string>> got;
    for (const auto& f : ui::checkLooks(*window))
        if (f.view.find("Scroll.") != std::string::npos) got.insert({f.kind, f.view});
    EXPECT_EQ(got, (std::multiset<std::pair<std::string, std::string>>{{"overlap", "Scroll.visible + Scroll.twin"}}));
}

// A translucent fill over a text tints its ink as it tints what is behind it:
// a grey under a light veil fades with its backdrop. A popup's backdrop dims
// the whole screen: what it dims is out of use, not read, faint or not. A
// control kept almost transparent over a placeholder, to take its touches, is
// not seen: it is no text over the placeholder.
TEST_F(LookCheckTest, TextsAreSeenThroughVeilsNotBehindAPopupsDimAndNotAtAllWhenAlmostTransparent) {
    const ui::Color grey(0x5A / 255.0, 0x64 / 255.0, 0x78 / 255.0);
    auto readable = label("Under.grey", "Grigio", {16, 120, 200, 24});
    readable->textColor = grey;
    screen->view()->addSubview(readable);
    auto veiled = label("Under.veiled", "Velato", {240, 160, 140, 24});
    veiled->textColor = grey;
    screen->view()->addSubview(veiled);
    auto milk = std::make_shared<ui::View>(ui::Rect{232, 155, 150, 34});
    milk->setBackgroundColor(ui::Color(1, 1, 1, 0.6));
    screen->view()->addSubview(milk);
    auto faint = label("Under.faint", "Chiaro", {16, 150, 200, 24});
    faint->textColor = ui::Color(0.8, 0.8, 0.8);
    screen->view()->addSubview(faint);
    screen->view()->addSubview(label("Under.placeholder", "gg/mm/aaaa", {240, 120, 140, 24}));
    auto picker = label("Under.picker", "20/12/2026", {240, 120, 140, 24});
    picker->setAlpha(0.01000001);
    screen->view()->addSubview(picker);
    auto faults = [&] {
        std::multiset<std::pair<std::string, std::string>> got;
        for (const auto& f : ui::checkLooks(*window))
            if (f.view.find("Under.") != std::string::npos) got.insert({f.kind, f.view});
        return got;
    };
    const std::multiset<std::pair<std::string, std::string>> alone{{"low-contrast", "Under.faint"},
                                                                   {"low-contrast", "Under.veiled"}};
    EXPECT_EQ(faults(), alone);

    auto dim = std::make_shared<ui::View>(window->bounds());
    dim->setBackgroundColor(ui::Color(0, 0, 0, 0.3));
    window->addSubview(dim);
    EXPECT_TRUE(faults().empty()) << "behind the popup's dim";
    dim->removeFromSuperview();

    // The same text at a tenth of its opacity is seen, over the placeholder.
    picker->setAlpha(0.1);
    EXPECT_EQ(faults().count({"overlap", "Under.placeholder + Under.picker"}), 1u);
}

// A floating button over a row passing under it: what it covers of a text is
// not seen, the rest is read against what is behind it; a faint text stays faint.
TEST_F(LookCheckTest, WhatAFloatingButtonCoversOfATextIsNotReadForItsContrast) {
    auto date = label("Row.date", "30/04/2027 - 00:00", {16, 120, 200, 24});
    date->textColor = ui::Color(0x5A / 255.0, 0x64 / 255.0, 0x78 / 255.0);
    screen->view()->addSubview(date);
    auto faint = label("Row.faint", "Chiaro", {16, 160, 200, 24});
    faint->textColor = ui::Color(0.9, 0.9, 0.9);
    screen->view()->addSubview(faint);
    // Most of the date is under it: read on the button's blue, the grey would not do.
    auto fab = std::make_shared<ui::View>(ui::Rect{80, 110, 160, 90});
    fab->setBackgroundColor(ui::Color(0.07, 0.41, 0.97));
    screen->view()->addSubview(fab);
    std::multiset<std::pair<std::string, std::string>> got;
    for (const auto& f : ui::checkLooks(*window))
        if (f.view.find("Row.") != std::string::npos) got.insert({f.kind, f.view});
    EXPECT_EQ(got, (std::multiset<std::pair<std::string, std::string>>{{"low-contrast", "Row.faint"}}));
}

// A clear button laid over a whole text of its own row is the text's tap area
// (a player's name in a list); one over nothing, over a text it only half
// covers or over another row's text is blank. Behind a popup's dim no button
// is in use, blank or not.
TEST_F(LookCheckTest, AClearButtonOverItsRowsTextIsItsTapAreaAndNoneIsBlankBehindAPopupsDim) {
    auto row = [this](const char* id, double y) {
        auto cell = std::make_shared<ui::CollectionViewCell>(ui::Rect{16, y, 358, 40});
        cell->accessibilityIdentifier = id;
        screen->view()->addSubview(cell);
        return cell;
    };
    auto clear = [](ui::View& parent, const char* id, ui::Rect frame) {
        auto button = std::make_shared<ui::Button>(frame);
        button->accessibilityIdentifier = id;
        parent.addSubview(button);
    };
    auto first = row("Rows.first", 120);
    first->addSubview(label("Rows.name", "Rossi", {30, 10, 110, 20}));
    clear(*first, "Rows.nameTap", {0, 0, 180, 40});
    clear(*first, "Rows.empty", {200, 0, 150, 40});
    auto second = row("Rows.second", 170);
    auto half = label("Rows.half", "Bianchi", {30, 10, 200, 20});
    second->addSubview(half);
    clear(*second, "Rows.halfTap", {0, 0, 120, 40});
    // A tap area of its own, laid over the first row's name from outside the row.
    clear(*screen->view(), "Rows.outside", {40, 125, 100, 30});
    auto blanks = [&] {
        std::multiset<std::string> got;
        for (const auto& f : ui::checkLooks(*window))
            if (f.kind == "blank-button" && f.view.find("Rows.") != std::string::npos) got.insert(f.view);
        return got;
    };
    EXPECT_EQ(blanks(), (std::multiset<std::string>{"Rows.empty", "Rows.halfTap", "Rows.outside"}));
    // A row scrolled out of its list but for a sliver of its tap area, its name
    // clipped away: still that name's tap area; a blank one is judged once
    // scrolled into sight.
    auto list = std::make_shared<ui::ScrollView>(ui::Rect{0, 600, 390, 200});
    list->setContentSize({390, 400});
    screen->view()->addSubview(list);
    auto third = std::make_shared<ui::CollectionViewCell>(ui::Rect{16, -38, 358, 40});
    third->accessibilityIdentifier = "Rows.third";
    list->addSubview(third);
    third->addSubview(label("Rows.thirdName", "Verdi", {30, 10, 110, 20}));
    clear(*third, "Rows.thirdTap", {0, 0, 180, 40});
    clear(*third, "Rows.thirdEmpty", {200, 0, 150, 40});
    EXPECT_EQ(blanks(), (std::multiset<std::string>{"Rows.empty", "Rows.halfTap", "Rows.outside"}));
    third->setFrame({16, 10, 358, 40});
    EXPECT_EQ(blanks(), (std::multiset<std::string>{"Rows.empty", "Rows.halfTap", "Rows.outside", "Rows.thirdEmpty"}));
    list->removeFromSuperview();

    auto dim = std::make_shared<ui::View>(window->bounds());
    dim->setBackgroundColor(ui::Color(0, 0, 0, 0.3));
    auto card = std::make_shared<ui::View>(ui::Rect{40, 400, 300, 200});
    card->setBackgroundColor(ui::Color(1, 1, 1));
    clear(*card, "Rows.onPopup", {20, 20, 100, 44});
    dim->addSubview(card);
    window->addSubview(dim);
    EXPECT_EQ(blanks(), (std::multiset<std::string>{"Rows.onPopup"})) << "only the popup's own button is in use";
    dim->removeFromSuperview();
}

// A full-window overlay that draws a card itself (an ad over the screen): the
// texts under the card are hidden, those beside it are read as before.
class CardOverlay : public ui::View {
public:
    using ui::View::View;
    static constexpr ui::Rect card{40, 100, 310, 50};
};

TEST_F(LookCheckTest, WhatASelfDrawnOverlayPaintsOverATextHidesIt) {
    static std::once_flag once;
    std::call_once(once, [] {
        ui::addContentDrawer([](ui::GraphicsContext& g, ui::View& view, ui::Size) {
            if (!dynamic_cast<CardOverlay*>(&view)) return false;
            g.setFillColor(ui::Color(0.86, 0.15, 0.15));
            g.fill(CardOverlay::card);
            return true;
        });
    });
    auto covered = label("Ad.covered", "Sotto la carta", {60, 112, 200, 24});
    screen->view()->addSubview(covered);
    auto faint = label("Ad.faint", "Chiaro", {16, 160, 200, 24});
    faint->textColor = ui::Color(0.93, 0.93, 0.93);
    screen->view()->addSubview(faint);
    auto faults = [&] {
        std::multiset<std::pair<std::string, std::string>> got;
        for (const auto& f : ui::checkLooks(*window))
            if (f.view.find("Ad.") != std::string::npos) got.insert({f.kind, f.view});
        return got;
    };
    const std::multiset<std::pair<std::string, std::string>> faintOnly{{"low-contrast", "Ad.faint"}};
    // Red on white reads; on the card's own red it would not.
    covered->textColor = ui::Color(0.86, 0.15, 0.15);
    ASSERT_EQ(faults(), faintOnly);
    auto overlay = std::make_shared<CardOverlay>(window->bounds());
    window->addSubview(overlay);
    EXPECT_EQ(faults(), faintOnly) << "the card hides the text under it, not the one beside it";
    overlay->setAlpha(0.5);
    EXPECT_EQ(faults().count({"low-contrast", "Ad.faint"}), 1u);
    EXPECT_EQ(faults().count({"low-contrast", "Ad.covered"}), 1u) << "a half-transparent card does not hide it";
    overlay->removeFromSuperview();
}

// The faults the check finds among the views whose identifier starts with `prefix`.
std::multiset<std::pair<std::string, std::string>> faultsOf(ui::Window& window, const std::string& prefix) {
    std::multiset<std::pair<std::string, std::string>> got;
    for (const auto& f : ui::checkLooks(window))
        if (f.view.rfind(prefix, 0) == 0) got.insert({f.kind, f.view});
    return got;
}

using Found = std::multiset<std::pair<std::string, std::string>>;

// An action sheet's rows are parted by half-point gaps: what shows there is
// the sheet's own separator, never the rows of the screen beneath.
TEST_F(LookCheckTest, AnActionSheetsSeparatorsHideTheScreenBeneath) {
    auto root = screen->view();
    for (int i = 0; i < 12; ++i) root->addSubview(label("Rows.row", "Riga della lista", {16, 400.0 + 32 * i, 300, 24}));
    auto sheet = std::make_shared<ui::AlertController>(std::nullopt, std::nullopt, ui::AlertController::Style::actionSheet);
    for (const char* title : {"Galleria", "Fotocamera", "Elimina"}) sheet->addAction(title, ui::AlertAction::Style::defaultStyle);
    sheet->addAction("Annulla", ui::AlertAction::Style::cancel);
    screen->present(sheet, false);
    dispatch::TestMode::runUntilIdle();
    ASSERT_TRUE(sheet->presentingViewController());
    for (const auto& f : ui::checkLooks(*window)) EXPECT_NE(f.kind, "see-through") << ui::formatLookFaults({f});
    sheet->dismiss(false);
    dispatch::TestMode::runUntilIdle();
}

// Past the bottom (tabs laid under an 844-point screen) or a side, a text or a
// control is off the screen; a control of a list scrolled past its end is
// not (the list clips it). A view laid at a negative height is named once,
// not its content; a label at a negative width is negative, not zero.
TEST_F(LookCheckTest, TextsAndControlsPastAnyEdgeAreOffScreenAndNegativeFramesAreNamed) {
    auto root = screen->view();
    const double bottom = window->bounds().height();
    auto tab = std::make_shared<ui::Button>(ui::Rect{16, bottom + 27, 120, 56});
    tab->accessibilityIdentifier = "Edge.tab";
    tab->setTitle(std::string("Maglia"));
    tab->setTitleColor(ui::Color(0, 0, 0));
    root->addSubview(tab);
    root->addSubview(label("Edge.below", "Sotto", {16, bottom - 10, 100, 24}));
    auto toggle = std::make_shared<ui::Switch>(ui::Rect{-30, 300, 51, 31});
    toggle->accessibilityIdentifier = "Edge.switch";
    root->addSubview(toggle);
    auto inside = std::make_shared<ui::Button>(ui::Rect{16, 700, 120, 44});
    inside->accessibilityIdentifier = "Edge.inside";
    inside->setTitle(std::string("Dentro"));
    inside->setTitleColor(ui::Color(0, 0, 0));
    root->addSubview(inside);
    auto list = std::make_shared<ui::ScrollView>(ui::Rect{200, 600, 150, 100});
    list->setContentSize({150, 600});
    auto far = std::make_shared<ui::Switch>(ui::Rect{10, 400, 51, 31});
    far->accessibilityIdentifier = "Edge.inList";
    list->addSubview(far);
    root->addSubview(list);
    auto rules = std::make_shared<ui::View>(ui::Rect{16, 360, 300, -6});
    rules->accessibilityIdentifier = "Edge.rules";
    rules->addSubview(label("Edge.rulesText", "Regole", {0, 0, 200, 20}));
    root->addSubview(rules);
    root->addSubview(label("Edge.narrow", "Stretto", {16, 400, -12, 20}));
    EXPECT_EQ(faultsOf(*window, "Edge."), (Found{{"off-screen", "Edge.tab"},
                                                 {"off-screen", "Edge.below"},
                                                 {"off-screen", "Edge.switch"},
                                                 {"negative-size", "Edge.rules"},
                                                 {"negative-size", "Edge.narrow"}}))
        << ui::formatLookFaults(ui::checkLooks(*window));
    const auto at = rules->convertToWindow({0, 0});
    char laid[64];
    std::snprintf(laid, sizeof laid, "(%.1f,%.1f 300.0x-6.0)", at.x, at.y);
    for (const auto& f : ui::checkLooks(*window))
        if (f.view == "Edge.rules") {
            EXPECT_EQ(f.detail, laid);
        }
}

// A text the renderer cuts with an ellipsis is a fault named by its view,
// unless the view itself asks for the cut: a truncating line-break mode its
// screen set, or a paragraph style that truncates. A text that fits, and one
// the default mode would cut but that fits, are fine.
TEST_F(LookCheckTest, ATextCutWithAnEllipsisIsAFaultUnlessItsViewAsksForTheCut) {
    auto root = screen->view();
    root->addSubview(label("Cut.title", "Aggiungi a tutte le leghe", {16, 120, 90, 24}));
    auto asked = label("Cut.asked", "Aggiungi a tutte le leghe", {16, 150, 90, 24});
    asked->lineBreakMode = ui::LineBreakMode::byTruncatingTail;
    root->addSubview(asked);
    auto styled = label("Cut.styled", "", {16, 180, 90, 24});
    ui::TextAttributes attributes;
    ui::ParagraphStyle paragraph;
    paragraph.lineBreakMode = ui::LineBreakMode::byTruncatingMiddle;
    attributes.paragraphStyle = paragraph;
    attributes.foregroundColor = ui::Color(0, 0, 0);
    styled->setAttributedText(ui::AttributedString("Condividi la vittoria", attributes));
    root->addSubview(styled);
    root->addSubview(label("Cut.fits", "Rigori", {16, 210, 200, 24}));
    auto lines = label("Cut.lines", "Rigori parati nella stagione in corso, in casa e in trasferta", {16, 240, 150, 40});
    lines->numberOfLines = 2;
    root->addSubview(lines);
    auto button = std::make_shared<ui::Button>(ui::Rect{16, 300, 70, 44});
    button->accessibilityIdentifier = "Cut.button";
    button->setTitle(std::string("Aggiungi a tutte"));
    button->setTitleColor(ui::Color(0, 0, 0));
    root->addSubview(button);
    // A score whose second line (the extra result) is empty, in a box of one
    // line: nothing is lost, so no ellipsis is drawn after it.
    auto score = label("Cut.score", "0 - 0\n", {16, 360, 120, 24});
    score->numberOfLines = 0;
    root->addSubview(score);
    EXPECT_EQ(faultsOf(*window, "Cut."),
              (Found{{"cut-text", "Cut.title"}, {"cut-text", "Cut.lines"}, {"cut-text", "Cut.button"}}))
        << ui::formatLookFaults(ui::checkLooks(*window));
    for (const auto& f : ui::checkLooks(*window))
        if (f.view == "Cut.title") {
            EXPECT_NE(f.detail.find("\u2026\" of \"Aggiungi a tutte le leghe\""), std::string::npos) << f.detail;
        }
}

class KeepPopover : public ui::PopoverPresentationControllerDelegate {
public:
    ui::ModalPresentationStyle adaptivePresentationStyle(const ui::ViewController&, const ui::TraitCollection&) override {
        return ui::ModalPresentationStyle::none;
    }
};

// A popover over the screen's rows: without a fill of its own the rows show
// through its entries; with one they are hidden. A popup over the whole screen
// is judged by its card: an opaque card over a dim is fine, a clear one is not.
// A web page and a menu's own panel are opaque.
TEST_F(LookCheckTest, APresentedPopoverOrSheetWhoseContentTheScreenShowsThroughIsNamed) {
    auto root = screen->view();
    for (int i = 0; i < 6; ++i) root->addSubview(label("Rows.row", "Riga della lista", {16, 300.0 + 40 * i, 300, 24}));
    auto source = std::make_shared<ui::View>(ui::Rect{16, 240, 200, 40});
    root->addSubview(source);
    auto keep = std::make_shared<KeepPopover>();
    auto popover = std::make_shared<ui::ViewController>();
    popover->modalPresentationStyle = ui::ModalPresentationStyle::popover;
    popover->popoverPresentationController().sourceView = source;
    popover->popoverPresentationController().sourceRect = source->bounds();
    ui::setPreferredContentSize(*popover, {200, 150});
    ui::setPopoverDelegate(*popover, keep);
    popover->view()->accessibilityIdentifier = "Pop.roles";
    popover->view()->addSubview(label("Pop.role", "Portiere", {60, 10, 100, 24}));
    screen->present(popover, false);
    dispatch::TestMode::runUntilIdle();
    ASSERT_TRUE(popover->presentingViewController());
    EXPECT_EQ(faultsOf(*window, "Pop.").count({"see-through", "Pop.roles"}), 1u) << ui::formatLookFaults(ui::checkLooks(*window));
    popover->view()->setBackgroundColor(ui::Color(1, 1, 1));
    EXPECT_EQ(faultsOf(*window, "Pop.").count({"see-through", "Pop.roles"}), 0u) << ui::formatLookFaults(ui::checkLooks(*window));
    popover->dismiss(false);
    dispatch::TestMode::runUntilIdle();

    auto popup = std::make_shared<ui::ViewController>();
    popup->modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    popup->view()->accessibilityIdentifier = "Pop.popup";
    popup->view()->setBackgroundColor(ui::Color(0, 0, 0, 0.4));
    auto card = std::make_shared<ui::View>(ui::Rect{40, 280, 310, 64});
    card->addSubview(label("Pop.cardText", "Conferma", {20, 20, 200, 24}));
    popup->view()->addSubview(card);
    screen->present(popup, false);
    dispatch::TestMode::runUntilIdle();
    ASSERT_TRUE(popup->presentingViewController());
    EXPECT_EQ(faultsOf(*window, "Pop.").count({"see-through", "Pop.popup"}), 1u) << ui::formatLookFaults(ui::checkLooks(*window));
    card->setBackgroundColor(ui::Color(1, 1, 1));
    EXPECT_EQ(faultsOf(*window, "Pop."), Found{}) << ui::formatLookFaults(ui::checkLooks(*window));
    // A failure's notice shown on the popup: the clear box round its rounded
    // banner is no card of the popup's, and what lies beneath shows there.
    auto toast = std::make_shared<ui::View>(ui::Rect{0, 47, 390, 80});
    toast->accessibilityTraits |= ui::accessibilityTraitNotice;
    auto banner = std::make_shared<ui::View>(ui::Rect{8, 8, 374, 64});
    banner->setBackgroundColor(ui::Color(0.9, 0.35, 0.3));
    banner->layer().cornerRadius = 8;
    auto told = label("Pop.toldText", "Impossibile connettersi al server.", {48, 20, 300, 24});
    told->textColor = ui::Color(1, 1, 1);
    banner->addSubview(told);
    toast->addSubview(banner);
    popup->view()->addSubview(toast);
    EXPECT_EQ(faultsOf(*window, "Pop."), Found{}) << ui::formatLookFaults(ui::checkLooks(*window));
    toast->removeFromSuperview();
    // A card drawn as an opaque gradient hides as a fill does; a bare view
    // beside it (where a tap closes the popup) and a close button over the dim are no cards.
    card->setBackgroundColor(std::nullopt);
    auto gradient = std::make_shared<ui::GradientLayer>();
    gradient->frame = {0, 0, 310, 64};
    gradient->colors = {ui::Color(0.05, 0.15, 0.45), ui::Color(0.15, 0.35, 0.75)};
    card->layer().addSublayer(gradient);
    popup->view()->addSubview(std::make_shared<ui::View>(ui::Rect{0, 500, 390, 344}));
    auto close = std::make_shared<ui::Button>(ui::Rect{330, 60, 44, 44});
    close->setTitle(std::string("X"));
    popup->view()->addSubview(close);
    EXPECT_EQ(faultsOf(*window, "Pop.").count({"see-through", "Pop.popup"}), 0u) << ui::formatLookFaults(ui::checkLooks(*window));
    popup->dismiss(false);
    dispatch::TestMode::runUntilIdle();

    // A page shown over the whole screen is drawn on an opaque canvas.
    auto quiz = std::make_shared<ui::ViewController>();
    quiz->modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    quiz->view()->accessibilityIdentifier = "Pop.quiz";
    auto holder = std::make_shared<ui::View>(ui::Rect{0, 47, 390, 763});
    auto page = std::make_shared<ui::WebPageView>(ui::Rect{0, 0, 390, 763});
    page->setPage(std::make_shared<ui::WebPage>("<p>Gioca il quiz</p>", "http://127.0.0.1/", 390));
    holder->addSubview(page);
    quiz->view()->addSubview(holder);
    screen->present(quiz, false);
    dispatch::TestMode::runUntilIdle();
    ASSERT_TRUE(quiz->presentingViewController());
    EXPECT_EQ(faultsOf(*window, "Pop.").count({"see-through", "Pop.quiz"}), 0u) << ui::formatLookFaults(ui::checkLooks(*window));
    quiz->dismiss(false);
    dispatch::TestMode::runUntilIdle();

    auto menuButton = std::make_shared<ui::MenuButton>();
    menuButton->setFrame({200, 240, 150, 40});
    menuButton->setTitle(std::string("Campionato"));
    menuButton->setTitleColor(ui::Color(0, 0, 0));
    menuButton->menu = ui::Menu{"", {{"Serie A", nullptr, "", false, {}}, {"Coppa", nullptr, "", false, {}}}};
    root->addSubview(menuButton);
    ASSERT_TRUE(menuButton->showContextMenu());
    std::size_t seeThrough = 0;
    for (const auto& f : ui::checkLooks(*window)) seeThrough += f.kind == "see-through";
    EXPECT_EQ(seeThrough, 0u) << "the menu's panel is opaque";
    menuButton->dismissContextMenu();

    // An action sheet over the rows: its cards hide them, and so do the
    // separators between a card's buttons.
    auto sheet = std::make_shared<ui::AlertController>(std::nullopt, std::nullopt, ui::AlertController::Style::actionSheet);
    sheet->addAction("Componi", ui::AlertAction::Style::defaultStyle);
    sheet->addAction("Galleria", ui::AlertAction::Style::defaultStyle);
    sheet->addAction("Annulla", ui::AlertAction::Style::cancel);
    for (int i = 0; i < 6; ++i) root->addSubview(label("Rows.low", "Riga in fondo alla lista", {16, 600.0 + 40 * i, 300, 24}));
    screen->present(sheet, false);
    dispatch::TestMode::runUntilIdle();
    ASSERT_TRUE(sheet->presentingViewController());
    seeThrough = 0;
    for (const auto& f : ui::checkLooks(*window)) seeThrough += f.kind == "see-through";
    EXPECT_EQ(seeThrough, 0u) << ui::formatLookFaults(ui::checkLooks(*window));
    sheet->dismiss(false);
    dispatch::TestMode::runUntilIdle();
}

// A chart the renderer draws nothing of shows only its fill; so does an image
// view whose image is all clear. A hidden or unsized chart, a chart under an
// opaque panel, an image with ink and an image view still waiting for its
// image are fine.
TEST_F(LookCheckTest, AChartOrPictureThatDrawsNothingButItsBackgroundIsNamed) {
    auto root = screen->view();
    auto chart = [&](const char* id, ui::Rect frame) {
        auto c = std::make_shared<ui::ChartView>(ui::ChartKind::radar, frame);
        c->accessibilityIdentifier = id;
        c->setBackgroundColor(ui::Color(1, 1, 1));
        root->addSubview(c);
        return c;
    };
    // Without data and without a text for that, a chart draws nothing but its fill.
    chart("Draw.chart", {16, 120, 300, 200})->noDataText.clear();
    chart("Draw.hidden", {16, 330, 300, 100})->setHidden(true);
    chart("Draw.unsized", {16, 440, 0, 0});
    chart("Draw.withText", {16, 450, 300, 60})->addSubview(label("Draw.legend", "Tiri", {10, 10, 100, 24}));
    auto clear = std::make_shared<ui::ImageView>(ui::Image::withBitmap(std::make_shared<ui::Bitmap>(8, 8)));
    clear->setFrame({16, 520, 40, 40});
    clear->accessibilityIdentifier = "Draw.clear";
    root->addSubview(clear);
    auto logo = std::make_shared<ui::ImageView>(ui::Image::withBitmap(inked()));
    logo->setFrame({70, 520, 40, 40});
    logo->accessibilityIdentifier = "Draw.logo";
    root->addSubview(logo);
    auto waiting = std::make_shared<ui::ImageView>();
    waiting->setFrame({120, 520, 40, 40});
    waiting->accessibilityIdentifier = "Draw.waiting";
    root->addSubview(waiting);
    // The unsized chart's no-data text is a text at no size, not a chart drawing nothing.
    EXPECT_EQ(faultsOf(*window, "Draw."),
              (Found{{"draws-nothing", "Draw.chart"}, {"draws-nothing", "Draw.clear"}, {"zero-size", "Draw.unsized"}}))
        << ui::formatLookFaults(ui::checkLooks(*window));
    auto panel = std::make_shared<ui::View>(ui::Rect{0, 100, 390, 480});
    panel->setBackgroundColor(ui::Color(1, 1, 1));
    window->addSubview(panel);
    EXPECT_EQ(faultsOf(*window, "Draw."), Found{}) << "under the panel nothing of them is seen";
    panel->removeFromSuperview();
}

class NarrowScreen : public ui::ViewController {
public:
    std::string className() const override { return "NarrowScreen"; }
    void loadView() override {
        auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 1024, 768});
        root->setBackgroundColor(ui::Color(1, 1, 1));
        root->addSubview(label("Narrow.title", "Modifica maglia", {16, 100, 358, 24}));
        auto save = std::make_shared<ui::Button>(ui::Rect{16, 600, 358, 44});
        save->setTitle(std::string("Salva"));
        save->setTitleColor(ui::Color(0, 0, 0));
        root->addSubview(save);
        setView(root);
    }
};

// At a tablet's width a screen whose content all ends within the phone's 390
// points is on a phone's frames; one that reaches past them is not, nor one
// whose list rows span the window, nor the same screen at a phone's width.
TEST(LookPhoneWidth, AScreenLaidWithinAPhonesWidthOnATabletIsNamed) {
    dispatch::TestMode::enable();
    const auto faultsAt = [](ui::Rect frame, bool wide, bool rows = false) {
        auto screen = std::make_shared<NarrowScreen>();
        auto window = std::make_shared<ui::Window>(frame);
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        screen->view()->setFrame(frame);
        if (wide) screen->view()->addSubview(label("Narrow.side", "Dettagli", {600, 100, 300, 24}));
        // A list's row as wide as the window, however short its text.
        if (rows) {
            auto row = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::defaultStyle, "row");
            row->setFrame({0, 200, frame.width(), 44});
            row->addSubview(label("Narrow.document", "Regolamento", {16, 10, 120, 24}));
            screen->view()->addSubview(row);
        }
        dispatch::TestMode::runUntilIdle();
        std::multiset<std::pair<std::string, std::string>> got;
        for (const auto& f : ui::checkLooks(*window))
            if (f.kind == "phone-width") got.insert({f.kind, f.view});
        window->setRootViewController(nullptr);
        return got;
    };
    EXPECT_EQ(faultsAt({0, 0, 1024, 768}, false), (Found{{"phone-width", "NarrowScreen"}}));
    EXPECT_EQ(faultsAt({0, 0, 1024, 768}, true), Found{});
    EXPECT_EQ(faultsAt({0, 0, 390, 844}, false), Found{});
    EXPECT_EQ(faultsAt({0, 0, 1024, 768}, false, true), Found{});
    dispatch::TestMode::runUntilIdle();
    ui::Application::shared().reset();
    dispatch::TestMode::disable();
}

TEST_F(LookCheckTest, ConsoleLooksNamesTheScreenAndCountsItsFaults) {
    ui::Console console({[this] { return window; }, {}, {}});
    const auto reply = console.execute("looks");
    ASSERT_TRUE(reply.ok) << reply.text;
    EXPECT_EQ(reply.text.rfind("screen: FaultyScreen\n", 0), 0u) << reply.text;
    EXPECT_NE(reply.text.find("\nblank-button Faults.blank "), std::string::npos) << reply.text;
    EXPECT_NE(reply.text.find("\nlooks: 12 faults\n"), std::string::npos) << reply.text;
    EXPECT_FALSE(console.execute("looks now").ok);
}

TEST(LookContrast, FollowsTheRelativeLuminanceRatio) {
    struct Case {
        double a[3], b[3], ratio;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 1, 1}, 21.0},
        {{1, 1, 1}, {1, 1, 1}, 1.0},
        {{1, 0, 0}, {1, 1, 1}, 3.998},
        {{0.5, 0.5, 0.5}, {1, 1, 1}, 3.977},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ui::contrastRatio(c.a[0], c.a[1], c.a[2], c.b[0], c.b[1], c.b[2]), c.ratio, 0.01);
        EXPECT_NEAR(ui::contrastRatio(c.b[0], c.b[1], c.b[2], c.a[0], c.a[1], c.a[2]), c.ratio, 0.01) << "either order";
    }
}

} // namespace
