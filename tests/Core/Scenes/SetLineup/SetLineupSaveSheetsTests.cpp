// The sheets around a save and the popup after it, as a person uses them:
// the options' rows and switches, the share buttons, the sponsor's picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Resources/ImageCatalogue.hpp"
#include "Core/Scenes/SetLineup/ChooseFormation/SetLineupChooseFormationViewModel.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupSaveOptionsViewModel.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupShareViewModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupScreenTestSupport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Services/RecordingAnalytics.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TableView.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

// Builds the save sheets, the popup and the formation sheet directly from their view models,
// without opening the editor, and works them through UIDriver as taps. Checks go both ways: a tap
// must reach the model's relay, and a value set on the model must reach the views. A recording
// analytics service is shared for the length of each test, so the popup's events can be read back
// in order. Sheets are given a width and laid out before their frames are compared.
class SaveSheetsTest : public SetLineupScreenTest {
protected:
    void SetUp() override {
        SetLineupScreenTest::SetUp();
        // Shared only after the base set-up has finished, and withdrawn before the base tear-down,
        // so later tests do not log into this recorder.
        services::Analytics::setShared(analytics);
    }
    void TearDown() override {
        services::Analytics::setShared(nullptr);
        SetLineupScreenTest::TearDown();
    }
    // Event names in the order they were logged, without their parameters, so an exact comparison
    // also catches an extra or a swapped event.
    std::vector<std::string> logged() const {
        std::vector<std::string> names;
        for (const auto& e : analytics->events()) names.push_back(e.name);
        return names;
    }
    std::shared_ptr<services::RecordingAnalytics> analytics = std::make_shared<services::RecordingAnalytics>();
};

TEST_F(SaveSheetsTest, OptionsRowsFollowTheirSwitches) {
    installImageCatalogue(); // the rows' pictures, read by name
    // Only the all-competitions option offered, as for an administrator.
    auto model = std::make_shared<SetLineupSaveOptionsViewModel>(false, true, true, false);
    auto sheet = SetLineupSaveOptionsController::make(model);
    // make() also gives the model its way back to the sheet.
    EXPECT_EQ(model->referenceController(), sheet);
    EXPECT_EQ(sheet->screenName(), "lineup_creation_save_with_options");
    UIDriver driver(std::static_pointer_cast<ui::ViewController>(sheet));
    EXPECT_TRUE(driver.find("SetLineupSaveOptionsController.visibilityView")->isHidden());
    EXPECT_FALSE(driver.find("SetLineupSaveOptionsController.competitionsView")->isHidden());
    auto box = driver.find("SetLineupSaveOptionsController.competitionsContainer");
    auto icon = driver.find<ui::ImageView>("SetLineupSaveOptionsController.competitionsImageView");
    auto toggle = driver.find<ui::Switch>("SetLineupSaveOptionsController.competitionsSwitch");
    ASSERT_TRUE(box && icon && toggle);
    // The switched-on background, a dark blue; switched off, the box takes the named asset colour
    // instead.
    const ui::Color on(29 / 255.0, 66 / 255.0, 124 / 255.0);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(box->backgroundColor(), assetColor("iceBlueTwo"));
    // Asserted before the name is read, because a picture that was not found would be a null
    // dereference.
    ASSERT_TRUE(icon->image);
    EXPECT_EQ(icon->image->name(), "save-once");

    // One tap has to travel from the switch to the relay and from there to the box's colour and
    // the picture.
    ASSERT_TRUE(driver.tap("SetLineupSaveOptionsController.competitionsSwitch"));
    EXPECT_TRUE(model->saveAllCompetitions().value());
    EXPECT_EQ(box->backgroundColor(), on);
    ASSERT_TRUE(icon->image);
    EXPECT_EQ(icon->image->name(), "save-all");
    // The relay drives the switch back.
    model->saveAllCompetitions().accept(false);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(box->backgroundColor(), assetColor("iceBlueTwo"));
    // The hidden visibility row still shows the administrator's starting value.
    EXPECT_TRUE(driver.find<ui::Switch>("SetLineupSaveOptionsController.visibilitySwitch")->isOn());

    // Laid out at a phone's and a tablet's width: the text wraps clear of the
    // switch, the button keeps its margins, the sheet is one row tall.
    for (double width : {390.0, 820.0}) {
        SCOPED_TRACE(width);
        auto& root = sheet->view();
        // Only the width is imposed. The height is left to the layout pass that follows and is
        // checked at the end of the loop.
        root->setFrame({0, 0, width, root->frame().height()});
        root->layoutIfNeeded();
        auto label = driver.find("SetLineupSaveOptionsController.competitionsLabel");
        ASSERT_TRUE(label);
        // Right edge of a view in the sheet's coordinates. The label and the switch may sit in
        // different containers, so their own frames cannot be compared directly.
        const auto inRoot = [&](const ui::View& v) { return v.convert(ui::Point{v.bounds().width(), 0}, root.get()).x; };
        EXPECT_LE(inRoot(*label), toggle->convert(ui::Point{0, 0}, root.get()).x);
        EXPECT_LE(inRoot(*toggle), width - 16);
        auto save = driver.find("SetLineupSaveOptionsController.saveButton");
        // Margin 16, one row of 72 and a gap of 16 put the button at 104; at 390 wide it spans
        // 358, at 820 it spans 788. The hidden visibility row must add no height, or both this and
        // the total of 176 would be off.
        EXPECT_EQ(save->frame(), (ui::Rect{16, 16 + 72 + 16, width - 32, 48}));
        EXPECT_DOUBLE_EQ(root->bounds().height(), 16 + 72 + 16 + 48 + 24);
    }
    // The visibility row's picture is not looked at above, so its two names are checked in the
    // catalogue itself.
    for (const char* icon : {"lineup-visible", "lineup-invisible", "save-all", "save-once"})
        EXPECT_TRUE(imageCatalogueEntry(icon)) << icon << " is in the catalogue";

    int saves = 0;
    rx::DisposeBag bag;
    // The counter is declared before the bag, so the subscription is gone before the variable it
    // refers to.
    model->saveButtonTapped().asObservable().subscribe([&](const rx::Void&) { ++saves; }).disposed(bag);
    ASSERT_TRUE(driver.tap("SetLineupSaveOptionsController.saveButton"));
    EXPECT_EQ(saves, 1);
}

// Both buttons feed one relay, which carries true for the picture and false for the text.
TEST_F(SaveSheetsTest, ShareButtonsSayPictureOrText) {
    auto model = std::make_shared<SetLineupShareViewModel>();
    auto sheet = SetLineupShareController::make(model);
    EXPECT_EQ(sheet->screenName(), "lineup_creation_sharing");
    std::vector<bool> taps;
    rx::DisposeBag bag;
    model->shareButtonTapped().asObservable().subscribe([&](bool image) { taps.push_back(image); }).disposed(bag);
    UIDriver driver(std::static_pointer_cast<ui::ViewController>(sheet));
    // Neither subscribing nor wrapping the sheet in a driver may send a value, so the two entries
    // compared below come from the taps.
    EXPECT_TRUE(taps.empty());
    ASSERT_TRUE(driver.tap("SetLineupShareController.shareAsImageButton"));
    ASSERT_TRUE(driver.tap("SetLineupShareController.shareAsTextButton"));
    EXPECT_EQ(taps, (std::vector<bool>{true, false}));
}

TEST_F(SaveSheetsTest, PopupShowsTheSponsorAndOpensItsLink) {
    // One popup to show. The model's four values are the picture's address, the link to open, the
    // tag logged on showing and the tag logged on a tap; the last field lists the exact events
    // expected once it is on screen.
    struct Case {
        const char* name;
        SetLineupConfirmPopupModel model;
        bool withImage;
        bool hidden;
        std::vector<std::string> logsOnShow;
    };
    // 56 characters long. As an event name its spaces become underscores and it is cut to 39
    // characters, ending in "much_lo".
    const std::string longTag = "lineup sponsor view tag that is much longer than allowed";
    std::vector<Case> cases{
        {"no sponsor", {}, false, true, {"event_lineup_complete_load"}},
        {"a sponsor with a picture",
         {"https://cdn.example/s.png", "https://sponsor.example/p", longTag, "tap tag"},
         true,
         false,
         {"lineup_sponsor_view_tag_that_is_much_lo", "event_lineup_complete_load"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous popup's events, since the comparison below is with the whole log.
        analytics->clear();
        auto image = c.withImage ? std::make_shared<ui::Image>("sponsor", ui::Size{10, 10}) : nullptr;
        auto popup = std::make_shared<SetLineupConfirmPopupController>(c.model, image);
        EXPECT_EQ(popup->modalPresentationStyle, ui::ModalPresentationStyle::overFullScreen);
        // Presented without animation, then settled, so that the view is laid out and the load
        // events are in before anything is read.
        navigation->present(popup, false);
        settle();
        UIDriver driver(popup->view());
        auto picture = driver.find<ui::ImageView>("SetLineupConfirmPopupController.sponsorImage");
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->isHidden(), c.hidden);
        EXPECT_EQ(logged(), c.logsOnShow);
        // The close button follows the message, or the picture when there is one: no blank space.
        auto message = driver.find("SetLineupConfirmPopupController.messageLabel");
        auto close = driver.find("SetLineupConfirmPopupController.closeButton");
        ASSERT_TRUE(message && close);
        EXPECT_EQ(driver.text("SetLineupConfirmPopupController.messageLabel"), localizedString("set_lineup.confirm.message"));
        // Without a sponsor the button starts 16 below the message. With one, the 240 high picture
        // and a second gap make it 272.
        EXPECT_DOUBLE_EQ(close->frame().minY() - message->frame().maxY(), c.hidden ? 16 : 16 + 240 + 16);
        // The box ends 16 below the button, so it grows and shrinks with the picture.
        EXPECT_DOUBLE_EQ(close->superview()->bounds().height(), close->frame().maxY() + 16);
        if (!c.hidden) {
            EXPECT_EQ(picture->image, image);
            // The opened links belong to the shared application and may hold earlier ones, so the
            // growth is checked and not the total.
            const auto before = ui::Application::shared().openedURLs().size();
            // A point inside the picture, 150 across and 100 down from its own corner, translated
            // into the popup's coordinates because the tap is aimed by position in that view.
            const auto centre = picture->convert(ui::Point{150, 100}, popup->view().get());
            ASSERT_TRUE(driver.tapAt(centre));
            ASSERT_EQ(ui::Application::shared().openedURLs().size(), before + 1);
            EXPECT_EQ(ui::Application::shared().openedURLs().back().absoluteString(), "https://sponsor.example/p");
            EXPECT_EQ(logged().back(), "tap_tag");
        }
        ASSERT_TRUE(driver.tap("SetLineupConfirmPopupController.closeButton"));
        settle();
        // The popup must be gone before the next case presents its own on the same navigation
        // stack.
        EXPECT_FALSE(navigation->presentedViewController());
    }
    // A link the system cannot open is not opened, its tap still logged.
    analytics->clear();
    // Uses the view model alone, with no popup on screen and no view tag, so the tap's event is
    // the only one expected in the log.
    SetLineupConfirmPopupViewModel model({"https://cdn.example/s.png", "nowhere-app://x", std::nullopt, "tap"}, nullptr);
    const auto before = ui::Application::shared().openedURLs().size();
    model.imageTapped();
    EXPECT_EQ(ui::Application::shared().openedURLs().size(), before);
    EXPECT_EQ(logged(), std::vector<std::string>{"tap"});
    // Short names keep their full length and only have their spaces replaced.
    EXPECT_EQ(setLineupAnalyticsEventName("a b c"), "a_b_c");
}

} // namespace
} // namespace drovo::test

namespace drovo::test {
namespace {

// Runs the same sheet in both league types: the grid behaves alike, while the availability table
// is shown only in classic leagues.
TEST_F(SaveSheetsTest, FormationSheetGridMarksTheCurrentAndSendsTheCode) {
    for (LeagueType league : {LeagueType::classic, LeagueType::velandra}) {
        SCOPED_TRACE(league == LeagueType::classic ? "classic" : "Velandra");
        LineupLeagueOptions options;
        // Positions matter below: "532" is item 5, the current formation, and "3412" is item 7,
        // the one code with four digits.
        options.moduli = {"343", "352", "433", "442", "451", "532", "541", "3412"};
        storeLeague(options);
        // The league type is shared by the whole program, so it is set before the sheet is made
        // and put back to classic at the end of each pass.
        LeagueInfo::shared().setLeagueType(league);
        auto model = std::make_shared<SetLineupChooseFormationViewModel>(
            std::vector{lineupPlayer(1, {PlayerRole::P}), lineupPlayer(2, {PlayerRole::D})}, "532");
        auto sheet = SetLineupChooseFormationController::make(model);
        EXPECT_EQ(sheet->screenName(), "lineup_creation_select_tactic");
        UIDriver driver(std::static_pointer_cast<ui::ViewController>(sheet));
        // At a phone's width, as the bottom sheet gives it.
        auto& root = sheet->view();
        root->setFrame({0, 0, 390, root->frame().height()});
        root->layoutIfNeeded();
        auto strip = driver.find<ui::CollectionView>("SetLineupChooseFormationController.collectionView");
        ASSERT_TRUE(strip);
        ASSERT_EQ(strip->numberOfItems(0), 8);
        // The current formation must be selected on opening, before any tap.
        EXPECT_EQ(strip->indexPathsForSelectedItems(), (std::vector<ui::IndexPath>{ui::IndexPath{0, 5}}));
        // Five a row, 40 high, 15 apart: the sixth opens the second row, the grid shows both whole.
        auto first = strip->layoutAttributesForItem({0, 0});
        auto current = strip->layoutAttributesForItem({0, 5});
        ASSERT_TRUE(first && current);
        // Five items leave four gaps of 15, so each is a fifth of the width less 60.
        EXPECT_DOUBLE_EQ(first->frame.width(), (strip->bounds().width() - 4 * 15) / 5);
        EXPECT_DOUBLE_EQ(first->frame.height(), 40);
        EXPECT_DOUBLE_EQ(current->frame.minX(), first->frame.minX());
        // One item of 40 and a gap of 15 put the second row at 55; its own 40 brings the grid to
        // 95.
        EXPECT_DOUBLE_EQ(current->frame.minY(), 55);
        EXPECT_DOUBLE_EQ(strip->bounds().height(), 95);
        auto cell = strip->cellForItem({0, 5});
        // The title puts dashes between the digits of the code, whereas the value sent on a tap
        // stays plain.
        EXPECT_EQ(UIDriver(cell).text("SetLineupChooseFormationCell.title"), "5-3-2");
        auto title = UIDriver(cell).find<ui::Label>("SetLineupChooseFormationCell.title");
        ASSERT_TRUE(title);
        EXPECT_EQ(title->textColor, ui::Color::white()) << "the current one: white on the dark blue";
        // An item that is not selected must not share the white title, or the mark would tell
        // nothing.
        EXPECT_NE(UIDriver(strip->cellForItem({0, 0})).find<ui::Label>("SetLineupChooseFormationCell.title")->textColor,
                  ui::Color::white());
        // Three availability rows under a chip per role in classic leagues; none, and no height, in Velandra ones.
        auto table = driver.find<ui::TableView>("SetLineupChooseFormationController.tableView");
        ASSERT_TRUE(table);
        const bool velandra = league == LeagueType::velandra;
        EXPECT_EQ(table->isHidden(), velandra);
        EXPECT_EQ(driver.find("SetLineupChooseFormationController.availabilityLabel")->isHidden(), velandra);
        EXPECT_EQ(sheet->tableViewHeightConstraint, velandra ? 0 : 129);
        // The table keeps its three rows in both league types; in Velandra it is hidden and its
        // height is 0, not emptied.
        EXPECT_EQ(table->numberOfRows(0), 3);
        // The header is searched through its own driver, and its chips must read P, D, C, A in
        // that order.
        UIDriver header(sheet->headerView);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(header.text("SetLineupChooseFormationController.headerView.role" + std::to_string(i)),
                      std::string(1, "PDCA"[i]));
        // Only a shown table can be measured against its rows: a height of 0 could never hold the
        // third one.
        if (!velandra) {
            EXPECT_LE(table->rectForRow({0, 2}).maxY(), table->bounds().height()) << "the last row is not cut";
            EXPECT_GE(root->bounds().height(), table->frame().maxY()) << "the sheet holds the whole table";
        }
        std::vector<std::string> sent;
        rx::DisposeBag bag;
        model->formationSelected().asObservable().subscribe([&](const std::string& c) { sent.push_back(c); }).disposed(bag);
        // Item 5 is already selected, yet tapping it must still send its code, so choosing the
        // current formation again counts as a choice.
        strip->tapItem({0, 5});
        strip->tapItem({0, 7});
        EXPECT_EQ(sent, (std::vector<std::string>{"532", "3412"})) << "the code, also for the current one";
        LeagueInfo::shared().setLeagueType(LeagueType::classic);
    }
}

} // namespace
} // namespace drovo::test
