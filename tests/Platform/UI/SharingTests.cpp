// The pasteboard, the mail composer and the share sheet's offered activities.
#include <gtest/gtest.h>

#include <functional>

#include "Platform/Foundation/FileManager.hpp"
#include "Platform/UI/ActivityViewController.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/MailComposeViewController.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Pasteboard.hpp"
#include "Platform/UI/ScreenActions.hpp"
#include "Platform/UI/TouchInput.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/ViewDump.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/TempDir.hpp"

namespace {

// Pasteboard, Application and the mail flag are state of the process, so each test has to leave
// them as the next one expects to find them. TearDown does that, and the base class supplies the
// test clock that the tests move by hand.
class Sharing : public drovo::test::DispatchTestMode {
protected:
    // The shared objects are put back first and the base class's own TearDown runs last, so the
    // resets still happen inside the test mode.
    void TearDown() override {
        ui::Pasteboard::general().reset();
        ui::Application::shared().reset();
        // Back to the value that the mail test expects before it sets anything.
        ui::MailComposeViewController::setCanSendMail(false);
        DispatchTestMode::TearDown();
    }
};

TEST_F(Sharing, APasteboardItemExpiringIn300SecondsReadsAt299NotAt300) {
    auto& board = ui::Pasteboard::general();
    // One item under two types, one holding bytes and the other text. Both belong to the same
    // item, which is why the count below is 1 and not 2.
    ui::PasteboardItem sticker{{"com.example.sticker.image", fnd::Data{0x89, 0x50, 0x4e, 0x47}},
                               {"com.example.sticker.topColor", std::string("#3e72cc")}};
    const auto changes = board.changeCount(); // the board is the process's: earlier tests may have used it
    // The 300 seconds pass on the test clock, so nothing really waits: 299 are advanced first,
    // then 1 more reaches the expiry date itself.
    board.setItems({sticker}, {fnd::Date::now().addingTimeInterval(300)});
    EXPECT_EQ(board.changeCount(), changes + 1);
    dispatch::TestMode::advance(299);
    // An ASSERT, because the next line indexes items()[0] and must not run on an empty board.
    ASSERT_EQ(board.numberOfItems(), 1u);
    EXPECT_EQ(std::get<fnd::Data>(board.items()[0].at("com.example.sticker.image")), (fnd::Data{0x89, 0x50, 0x4e, 0x47}));
    dispatch::TestMode::advance(1);
    EXPECT_EQ(board.numberOfItems(), 0u) << "expired exactly at its expiry date";
}

TEST_F(Sharing, ThePasteboardStringIsTheFirstItemsText) {
    auto& board = ui::Pasteboard::general();
    // Holds only on a board that starts empty, which the fixture's reset provides between its
    // tests.
    EXPECT_FALSE(board.hasStrings());
    board.setString(std::string("Lega Amici 2024: codice ABC123"));
    EXPECT_EQ(board.string(), std::optional<std::string>("Lega Amici 2024: codice ABC123"));
    // setItems replaces what the board held. If the earlier string stayed, string() would still
    // find it and the next check would fail.
    board.setItems({{{"public.png", fnd::Data{1}}}});
    EXPECT_EQ(board.string(), std::nullopt) << "an item without text";
    // Setting no string empties the board instead of leaving an item with empty text.
    board.setString(std::nullopt);
    EXPECT_EQ(board.numberOfItems(), 0u);
    // Each of the three writes counts once, the clearing one included: setString, setItems,
    // setString(nullopt). The total is absolute, unlike the difference taken in the expiry test,
    // so it needs a count that starts at zero.
    EXPECT_EQ(board.changeCount(), 3);
}

// Writes each callback down as one string: the result's integer value, then " error " and the code
// if an error came with it. A failure with code 1 becomes "3 error 1", and a result without an
// error is the bare number.
struct MailProbe : ui::MailComposeViewControllerDelegate {
    std::vector<std::string> heard;
    void mailComposeControllerDidFinish(ui::MailComposeViewController&, ui::MailComposeResult result,
                                        const std::optional<fnd::Error>& error) override {
        heard.push_back(std::to_string(static_cast<int>(result)) + (error ? " error " + std::to_string(error->code()) : ""));
    }
};

TEST_F(Sharing, TheMailComposerTellsItsDelegateTheResultOnce) {
    EXPECT_FALSE(ui::MailComposeViewController::canSendMail()) << "no mail account unless a test sets one";
    ui::MailComposeViewController::setCanSendMail(true);
    EXPECT_TRUE(ui::MailComposeViewController::canSendMail());

    auto mail = std::make_shared<ui::MailComposeViewController>();
    auto delegate = std::make_shared<MailProbe>();
    mail->mailComposeDelegate = delegate;
    mail->setToRecipients({"supporto@drovo.example"});
    mail->setSubject("Feedback Drovo");
    mail->setMessageBody("Versione 2.4", false);
    EXPECT_EQ(mail->toRecipients(), std::vector<std::string>{"supporto@drovo.example"});
    EXPECT_FALSE(mail->isBodyHTML());

    // The first finish is accepted and returns true. It carries both a result and an error, so the
    // delegate's two arguments are checked together.
    EXPECT_TRUE(mail->finish(ui::MailComposeResult::failed, fnd::Error("mail", 1)));
    // A second finish returns false and its result is dropped: the delegate's list below still has
    // the single entry from the failure, with no entry for sent.
    EXPECT_FALSE(mail->finish(ui::MailComposeResult::sent));
    EXPECT_EQ(delegate->heard, std::vector<std::string>{"3 error 1"});
    EXPECT_TRUE(mail->isFinished());
}

// An application activity that hands an image to another application: it can
// perform only when that application is installed and an item is an image.
class ImageToAppActivity : public ui::Activity {
public:
    std::string activityType() const override { return "com.drovo.imageToApp"; }
    ui::ActivityCategory activityCategory() const override { return ui::ActivityCategory::share; }
    // Two conditions must hold: the application can open the scheme, and at least one item is an
    // image. One image among other items is enough, and an empty list falls through to false.
    bool canPerform(const std::vector<ui::ActivityItem>& items) const override {
        // The scheme "imageapp" is what tests switch on and off with setOpenableSchemes, so that
        // call stands for the other application being installed or not.
        auto app = fnd::URL::fromString("imageapp://share");
        if (!app || !ui::Application::shared().canOpenURL(*app)) return false;
        for (const auto& item : items)
            if (std::holds_alternative<ui::ImagePtr>(item)) return true;
        return false;
    }
};

// Each row varies the items, the installed scheme or the exclusions, and says whether the activity
// should be offered. In "excluded type" canPerform would say yes, so the exclusion alone removes
// it; in "cannot perform" the missing scheme does.
TEST_F(Sharing, OfferedActivities) {
    auto image = std::make_shared<ui::Image>("share", ui::Size{100, 100});
    struct Case {
        const char* name;
        std::vector<ui::ActivityItem> items;
        bool installed;
        std::vector<std::string> excluded;
        bool offered;
    };
    const std::vector<Case> cases{
        {"no items", {}, true, {}, false},
        {"text", {std::string("Unisciti alla lega")}, true, {}, false},
        {"text and image", {std::string("Risultato"), image}, true, {}, true},
        {"excluded type", {image}, true, {"com.drovo.imageToApp"}, false},
        {"cannot perform", {image}, false, {}, false},
    };
    for (const auto& c : cases) {
        // Set anew for every row, to an empty set when not installed, so that no row inherits the
        // scheme from the row before it.
        ui::Application::shared().setOpenableSchemes(c.installed ? std::set<std::string>{"imageapp"} : std::set<std::string>{});
        auto activity = std::make_shared<ImageToAppActivity>();
        auto sheet = std::make_shared<ui::ActivityViewController>(c.items, std::vector<std::shared_ptr<ui::Activity>>{activity});
        // Must be set before the sheet is asked what it offers, since the checks below read the
        // result straight away.
        sheet->excludedActivityTypes = c.excluded;
        EXPECT_EQ(sheet->offeredActivities().size(), c.offered ? 1u : 0u) << c.name;
        // performActivity has to agree with the offered list: asking by type for an activity that
        // is excluded or cannot perform returns false instead of running it.
        EXPECT_EQ(sheet->performActivity(activity->activityType()), c.offered) << c.name;
    }
    EXPECT_EQ(ImageToAppActivity().activityCategory(), ui::ActivityCategory::share);
}

// The sheet on screen, touched as a person touches it: its rows copy, save
// into the data folder's "Files", run the screen's own activity or cancel,
// each closing it and telling the handler.
TEST_F(Sharing, TheDrawnSheetsRowsCopySaveRunTheApplicationsActivityAndCancel) {
    // Declared first so that it is destroyed last, after the window and the sheets that save into
    // it.
    drovo::test::TempDir folder;
    auto& files = fnd::FileManager::defaultManager();
    // The file manager is shared by the process, so the earlier data folder is kept here and put
    // back at the end of the test.
    const auto previousFolder = files.dataFolder();
    ASSERT_TRUE(files.setDataFolder(folder.path()).isSuccess());
    auto window = std::make_shared<ui::Window>(ui::Rect{0, 0, 390, 844});
    auto root = std::make_shared<ui::ViewController>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    ui::Application::shared().setOpenableSchemes({"imageapp"});
    auto bitmap = std::make_shared<ui::Bitmap>(4, 4);
    // Every group of four bytes becomes 200, 200, 200, 255. The image needs real pixels because
    // the sheet encodes it as PNG, which the named image of the previous test is not asked to do.
    for (std::size_t i = 0; i < bitmap->pixels.size(); ++i) bitmap->pixels[i] = i % 4 == 3 ? 255 : 200;
    auto image = ui::Image::withBitmap(bitmap);
    std::vector<std::string> heard;
    // Builds a new sheet for each use, because every row touched closes the one on screen. The
    // layout pass at the end gives the rows their frames, which the touches depend on.
    auto present = [&](std::vector<ui::ActivityItem> items) {
        auto sheet = std::make_shared<ui::ActivityViewController>(
            std::move(items), std::vector<std::shared_ptr<ui::Activity>>{std::make_shared<ImageToAppActivity>()});
        // Each closing adds one line to heard: the activity type or "none", then done or not done,
        // then " error" if there was one. The list is compared as a whole at the end, so an extra
        // or missing call anywhere shows up there.
        sheet->completionWithItemsHandler = [&](std::optional<std::string> type, bool completed, const auto&, const auto& error) {
            heard.push_back(type.value_or("none") + (completed ? " done" : " not done") + (error ? " error" : ""));
        };
        root->present(sheet, false);
        window->layoutIfNeeded();
        return sheet;
    };
    ui::TouchInput finger(window);
    // Finds a row by identifier and touches its middle. A failed ASSERT in here leaves only this
    // lambda, not the test, so the checks after the call still run.
    auto touch = [&](const std::string& identifier) {
        auto row = ui::ScreenActions(window).find(identifier);
        ASSERT_TRUE(row && row->isEffectivelyVisible()) << identifier << "\n" << ui::dumpViewTree(*window);
        // The finger works in window coordinates while the row's bounds are its own, so the middle
        // has to be converted first.
        const auto at = row->convertToWindow({row->bounds().midX(), row->bounds().midY()});
        ASSERT_TRUE(window->bounds().contains(at)) << identifier;
        finger.press(at);
        finger.lift(at);
    };

    // A text and a link: copy puts both on the pasteboard, one item each.
    auto sheet = present({std::string("Unisciti alla Lega Amici"), *fnd::URL::fromString("https://drovo.example/invito/ABC")});
    EXPECT_EQ(sheet->offeredSystemActivities(),
              (std::vector<std::string>{ui::ActivityViewController::copyToPasteboard, ui::ActivityViewController::saveToFiles}));
    const auto shownText = ui::ScreenActions(window).findByText("Unisciti alla Lega Amici");
    EXPECT_TRUE(shownText) << "the item is shown";
    // Inside its preview at the sheet's width, so none of it is cut.
    if (const auto box = ui::ScreenActions(window).find("ActivityView.preview"); shownText && box) {
        // The label must be a direct child of the preview for the next check to mean anything:
        // only then is its frame in the same coordinates as the preview's bounds.
        EXPECT_EQ(shownText->superview().get(), box.get());
        EXPECT_LE(shownText->frame().maxX(), box->bounds().width()) << ui::dumpViewTree(*box);
        EXPECT_GT(shownText->frame().width(), 260) << "the text takes the width the sheet gives it";
    }
    EXPECT_FALSE(ui::ScreenActions(window).find("ActivityView.com.drovo.imageToApp")) << "no image, no such activity";
    touch("ActivityView.copy");
    EXPECT_FALSE(root->presentedViewController()) << "it closes";
    ASSERT_EQ(ui::Pasteboard::general().numberOfItems(), 2u);
    // Both items hold text, so this also shows that string() reads the first one. The link is read
    // from the second item, as plain text.
    EXPECT_EQ(ui::Pasteboard::general().string(), "Unisciti alla Lega Amici");
    EXPECT_EQ(std::get<std::string>(ui::Pasteboard::general().items()[1].at(ui::Pasteboard::plainTextType)),
              "https://drovo.example/invito/ABC");

    // Save: a text file in Files, a second save beside it.
    present({std::string("Classifica")});
    touch("ActivityView.saveToFiles");
    present({std::string("Classifica")});
    touch("ActivityView.saveToFiles");
    const auto saved = ui::ActivityViewController::filesFolder();
    // The folder is derived from the data folder set at the top of the test, so nothing is written
    // outside the temporary one.
    EXPECT_EQ(saved, folder.path() / "Files");
    const auto text = files.contents(saved / "Condiviso.txt");
    ASSERT_TRUE(text.isSuccess());
    // Shared text is written with a newline added at its end. The file shared further down is
    // compared without one, because it is copied byte for byte.
    EXPECT_EQ(std::string(text.value().begin(), text.value().end()), "Classifica\n");
    // The second save does not overwrite the first: the taken name gets a 2 before its extension.
    EXPECT_TRUE(files.fileExists(saved / "Condiviso 2.txt"));

    // An image: copied as PNG bytes, saved as a PNG; the application's activity runs.
    present({image});
    touch("ActivityView.copy");
    // Copying replaces the two items left from the text and the link, so the count falls from 2 to
    // 1.
    ASSERT_EQ(ui::Pasteboard::general().numberOfItems(), 1u);
    const auto png = std::get<fnd::Data>(ui::Pasteboard::general().items()[0].at("public.png"));
    ASSERT_TRUE(ui::ImageCodec::decode(png).isSuccess());
    present({image});
    touch("ActivityView.saveToFiles");
    EXPECT_TRUE(ui::ImageCodec::decode(files.contents(saved / "Condiviso.png").value()).isSuccess());
    present({image});
    // An application's activity gets the row identifier "ActivityView." followed by its
    // activityType.
    touch("ActivityView.com.drovo.imageToApp");
    present({image});
    touch("ActivityView.cancel");
    EXPECT_FALSE(root->presentedViewController());
    // A click beside the sheet (above it) closes it as cancel does; one on the item's preview does not.
    present({std::string("Classifica")});
    const auto preview = ui::ScreenActions(window).find("ActivityView.preview");
    ASSERT_TRUE(preview);
    const auto onPreview = preview->convertToWindow({preview->bounds().midX(), preview->bounds().midY()});
    finger.press(onPreview);
    finger.lift(onPreview);
    EXPECT_TRUE(root->presentedViewController()) << "the item's preview is part of the sheet";
    // Halfway across the 390-point window and 100 points from its top, which is clear of the sheet
    // at the bottom.
    finger.press({195, 100});
    finger.lift({195, 100});
    EXPECT_FALSE(root->presentedViewController()) << "a click above the sheet closes it";

    // A file of the device: shown by its name, not its address, and saved as
    // itself under that name (a second save beside it).
    const auto list = folder.path() / "tmp" / "Lega Demo.bvlist";
    ASSERT_TRUE(files.createDirectory(list.parent_path()).isSuccess());
    ASSERT_TRUE(files.writeAtomically(list, std::string_view("{\"players\":[2607]}")).isSuccess());
    // The first pass saves under the file's own name and the second has to step aside to "Lega
    // Demo 2.bvlist".
    for (int i = 0; i < 2; ++i) {
        present({fnd::URL::fileURL(list.string())});
        EXPECT_TRUE(ui::ScreenActions(window).findByText("Lega Demo.bvlist")) << ui::dumpViewTree(*window);
        touch("ActivityView.saveToFiles");
    }
    for (const char* name : {"Lega Demo.bvlist", "Lega Demo 2.bvlist"}) {
        const auto copy = files.contents(saved / name);
        ASSERT_TRUE(copy.isSuccess()) << name;
        EXPECT_EQ(std::string(copy.value().begin(), copy.value().end()), "{\"players\":[2607]}");
    }

    // Saving where no folder can be made: the error reaches the handler.
    present({std::string("x")});
    // A regular file takes the folder's name, so the directory cannot be created when the row is
    // touched. The old folder has to go first, and with it go all earlier saves, so this step
    // comes after every check that reads them.
    std::filesystem::remove_all(saved);
    files.writeAtomically(saved, std::string_view("a file in the way"));
    touch("ActivityView.saveToFiles");
    // Eleven entries for eleven sheets, in the order shown. The two "none not done" are the cancel
    // row and the click above the sheet; the touch on the preview adds nothing, as it closes
    // nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{
                         std::string(ui::ActivityViewController::copyToPasteboard) + " done",
                         std::string(ui::ActivityViewController::saveToFiles) + " done",
                         std::string(ui::ActivityViewController::saveToFiles) + " done",
                         std::string(ui::ActivityViewController::copyToPasteboard) + " done",
                         std::string(ui::ActivityViewController::saveToFiles) + " done",
                         "com.drovo.imageToApp done",
                         "none not done",
                         "none not done",
                         std::string(ui::ActivityViewController::saveToFiles) + " done",
                         std::string(ui::ActivityViewController::saveToFiles) + " done",
                         std::string(ui::ActivityViewController::saveToFiles) + " not done error",
                     }));
    window->setRootViewController(nullptr);
    // Done while the temporary folder still exists, so the file manager does not keep pointing at
    // a folder about to be removed.
    ASSERT_TRUE(files.setDataFolder(previousFolder).isSuccess());
}

// Where the sheet stands. On a tablet: a popover beside what opened it (a
// button of the screen, a bar button item; a whole screen: over its middle),
// inside the window, no cancel row, closed by a tap beside it. On a phone: a
// card at the bottom, the screen above it still in view, only dimmed.
TEST_F(Sharing, OnATabletTheSheetStandsBesideItsSourceOnAPhoneItLeavesTheScreenInView) {
    std::vector<std::string> heard;
    // These sheets carry no activity of the application, so their rows are only the system's own.
    // All of them report to the same heard list.
    const auto sheetOf = [&](std::string text) {
        auto sheet = std::make_shared<ui::ActivityViewController>(std::vector<ui::ActivityItem>{std::move(text)});
        sheet->completionWithItemsHandler = [&](std::optional<std::string> type, bool completed, const auto&, const auto&) {
            heard.push_back(type.value_or("none") + (completed ? " done" : " not done"));
        };
        return sheet;
    };
    // Brings a view's rectangle into window coordinates, so that views from different parents can
    // be compared. It converts the origin and keeps the size, which is right as long as nothing is
    // scaled or rotated.
    const auto inWindow = [](const ui::View& view) {
        const auto origin = view.convertToWindow({0, 0});
        return ui::Rect{origin.x, origin.y, view.bounds().width(), view.bounds().height()};
    };
    // Edges that touch count as inside.
    const auto inside = [](ui::Rect inner, ui::Rect outer) {
        return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
               inner.maxY() <= outer.maxY();
    };

    // A tablet: the screen's share button, then the screen itself, then a bar button item.
    ui::TraitCollection pad;
    // The idiom is set on the window before anything is presented, and it is what makes the sheet
    // a popover here. The phone window below sets no such trait.
    pad.userInterfaceIdiom = ui::UserInterfaceIdiom::pad;
    auto tablet = std::make_shared<ui::Window>(ui::Rect{0, 0, 1024, 1366});
    tablet->setTraits(pad);
    auto screen = std::make_shared<ui::ViewController>();
    screen->setTitle(std::string("Classifica"));
    auto shareItem = std::make_shared<ui::BarButtonItem>(std::string("Condividi"), ui::BarButtonItem::Style::plain, nullptr);
    shareItem->accessibilityIdentifier = "Screen.shareItem";
    screen->navigationItem().setRightBarButtonItem(shareItem);
    auto navigation = std::make_shared<ui::NavigationController>(screen);
    tablet->setRootViewController(navigation);
    tablet->makeKeyAndVisible();
    auto button = std::make_shared<ui::View>(ui::Rect{600, 400, 44, 44});
    screen->view()->addSubview(button);
    tablet->layoutIfNeeded();
    struct Case {
        const char* name;
        std::function<void(ui::ActivityViewController&)> anchor;
        ui::Rect source; // in the window
    };
    // A bar button item is not a view and has no frame of its own, so this looks for the bar's
    // view that shows this very item. It returns null when the bar has not laid one out.
    const auto item = [&]() -> std::shared_ptr<ui::View> {
        const auto found = ui::ScreenActions(tablet).findAll([&](const ui::View& view) {
            auto placed = dynamic_cast<const ui::NavigationBarItemView*>(&view);
            return placed && placed->item() == shareItem;
        });
        return found.empty() ? nullptr : found.front();
    };
    // Checked before the table is built, because the table dereferences the result to get the
    // item's rectangle.
    ASSERT_TRUE(item()) << ui::dumpViewTree(*tablet);
    const Case cases[] = {
        {"a button of the screen",
         [&](ui::ActivityViewController& sheet) {
             sheet.popoverPresentationController().sourceView = screen->view();
             // The rectangle is read in the source view's coordinates. The button's frame fits as
             // it stands, because that view is its parent.
             sheet.popoverPresentationController().sourceRect = button->frame();
         },
         inWindow(*button)},
        {"a bar button item",
         [&](ui::ActivityViewController& sheet) {
             sheet.popoverPresentationController().sourceView = screen->view();
             // A source view is set as well, yet the expected rectangle is the item's: the bar
             // button item takes precedence.
             sheet.popoverPresentationController().barButtonItem = shareItem;
         },
         inWindow(*item())},
        {"the whole screen",
         [&](ui::ActivityViewController& sheet) { sheet.popoverPresentationController().sourceView = screen->view(); },
         inWindow(*screen->view())},
    };
    for (const auto& c : cases) {
        auto sheet = sheetOf("Classifica");
        c.anchor(*sheet);
        screen->present(sheet, false);
        dispatch::TestMode::runUntilIdle();
        tablet->layoutIfNeeded();
        // Presented from the screen but found on the navigation controller, the container that
        // holds it.
        ASSERT_EQ(navigation->presentedViewController(), sheet) << c.name;
        const auto frame = inWindow(*sheet->view());
        // At least 8 points from each window edge: x from 8 to 1016 and y from 8 to 1358.
        EXPECT_TRUE(inside(frame, tablet->bounds().insetBy(ui::EdgeInsets{8, 8, 8, 8})))
            << c.name << " " << ui::dumpViewTree(*tablet);
        EXPECT_LT(frame.width(), 500) << c.name << ": a popover, not the screen's width";
        EXPECT_TRUE(screen->view()->window()) << c.name << ": the screen stays under it";
        // Half of 1366 is 683. The button, 44 points high, and the bar item fall below that and
        // the popover hangs under them; a source the size of the screen leaves no room beside it,
        // so the popover is centred instead.
        if (c.source.height() < tablet->bounds().height() / 2) {
            EXPECT_DOUBLE_EQ(frame.minY(), c.source.maxY()) << c.name << ": right under its source";
            EXPECT_TRUE(frame.minX() <= c.source.minX() && frame.maxX() >= c.source.maxX()) << c.name << ": beside its source";
        } else {
            EXPECT_NEAR(frame.midX(), c.source.midX(), 0.5) << c.name << ": over its middle";
            EXPECT_NEAR(frame.midY(), c.source.midY(), 0.5) << c.name << ": over its middle";
        }
        // Its rows fill it from its top; cancel is a tap beside it.
        const auto copy = ui::ScreenActions(tablet).find("ActivityView.copy");
        ASSERT_TRUE(copy && copy->isEffectivelyVisible()) << c.name;
        EXPECT_TRUE(inside(inWindow(*copy), frame)) << c.name;
        const auto save = ui::ScreenActions(tablet).find("ActivityView.saveToFiles");
        ASSERT_TRUE(save);
        // Save is the last row when there is no cancel row, so the gap from its bottom to the
        // popover's bottom is just the 16-point margin.
        EXPECT_NEAR(frame.maxY() - inWindow(*save).maxY(), 16, 0.5) << c.name << ": as tall as its rows";
        const auto cancel = ui::ScreenActions(tablet).find("ActivityView.cancel");
        EXPECT_TRUE(!cancel || !cancel->isEffectivelyVisible()) << c.name;
        // Picks a side with room. A popover starting beyond x = 100 leaves x = 40 free; otherwise
        // it ends before 600, being under 500 wide, and 40 points further is still inside the
        // 1024-point window.
        const ui::Point beside{frame.minX() > 100 ? 40.0 : frame.maxX() + 40, frame.midY()};
        ASSERT_TRUE(ui::ScreenActions(tablet).tapAt(beside)) << c.name;
        // Gives the closing a second of test time before the presented controller is read.
        dispatch::TestMode::advance(1);
        EXPECT_FALSE(navigation->presentedViewController()) << c.name << ": a tap beside it closes it";
    }
    EXPECT_EQ(heard, (std::vector<std::string>(3, "none not done")));
    tablet->setRootViewController(nullptr);

    // A phone: the card at the bottom, what is shared still seen above it.
    auto phone = std::make_shared<ui::Window>(ui::Rect{0, 0, 390, 844});
    auto root = std::make_shared<ui::ViewController>();
    root->view()->setBackgroundColor(ui::Color::white());
    // Spans y from 120 to 360 in strong red, so it can be recognised both by its frame and by its
    // colour in the drawn picture.
    auto shared = std::make_shared<ui::View>(ui::Rect{0, 120, 390, 240});
    shared->setBackgroundColor(ui::Color(1, 0, 0));
    root->view()->addSubview(shared);
    phone->setRootViewController(root);
    phone->makeKeyAndVisible();
    auto sheet = sheetOf("Classifica della Lega Amici");
    root->present(sheet, false);
    dispatch::TestMode::runUntilIdle();
    phone->layoutIfNeeded();
    ASSERT_EQ(root->presentedViewController(), sheet);
    EXPECT_TRUE(root->view()->window()) << "the screen stays under the sheet";
    const auto card = ui::ScreenActions(phone).find("ActivityView.card");
    ASSERT_TRUE(card && card->isEffectivelyVisible()) << ui::dumpViewTree(*phone);
    const auto cardFrame = inWindow(*card);
    EXPECT_DOUBLE_EQ(cardFrame.maxY(), phone->bounds().maxY()) << "from the bottom";
    // The shared view ends at 360, so in a window 844 high the card must stay under 484 points
    // tall.
    EXPECT_GT(cardFrame.minY(), inWindow(*shared).maxY()) << "below what is shared";
    for (const char* row : {"ActivityView.preview", "ActivityView.copy", "ActivityView.saveToFiles", "ActivityView.cancel"}) {
        const auto shown = ui::ScreenActions(phone).find(row);
        ASSERT_TRUE(shown && shown->isEffectivelyVisible()) << row;
        EXPECT_TRUE(inside(inWindow(*shown), cardFrame)) << row;
        // The card itself reaches the window's bottom edge, but its rows have to end above the
        // safe area's inset.
        EXPECT_LE(inWindow(*shown).maxY(), phone->bounds().maxY() - phone->safeAreaInsets().bottom) << row;
    }
    // Drawn: the red of the screen above the card, dimmed at most; the card's grey below.
    const auto picture = ui::renderWindow(*phone, phone->bounds().size, 1);
    // The exact middle of the red view, which covers x 0 to 390 and y 120 to 360.
    const auto above = picture.pixel(195, 240);
    // Pure red starts at 1, so a black dimming of up to 40 percent still passes. Green and blue
    // start at 0 and must stay low, which rules out a pale or opaque cover.
    EXPECT_GT(above.red, 0.6) << "the screen's red shows through";
    EXPECT_LT(above.green, 0.2);
    EXPECT_LT(above.blue, 0.2);
    // Eight points below the card's top edge. The green channel is the telling one: any red
    // showing through from behind would pull it down.
    const auto onCard = picture.pixel(195, static_cast<int>(cardFrame.minY()) + 8);
    EXPECT_GT(onCard.green, 0.9) << "the card itself is opaque";
    // A tap on what shows above it closes it as cancel does.
    ASSERT_TRUE(ui::ScreenActions(phone).tapAt({195, 240}));
    dispatch::TestMode::advance(1);
    EXPECT_FALSE(root->presentedViewController());
    EXPECT_EQ(heard.back(), "none not done");
    phone->setRootViewController(nullptr);
}

} // namespace
