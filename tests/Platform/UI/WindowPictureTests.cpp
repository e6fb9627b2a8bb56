// Pictures of the window: the console's shot writes a PNG of the screen as it
// stands (its size, its bars and headers in their colours, presented screens
// over their presenters), refuses paths it cannot write without leaving a
// file behind, and the drawing honours what a person would see: hidden views,
// alpha over whole subtrees, clipping, scroll offsets, transforms, corners,
// borders, gradients, images and their placeholders, secure text.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Console.hpp"
#include "Platform/UI/GradientLayer.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutDirection.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/PNGFile.hpp"
#include "Platform/UI/RangeSlider.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SearchController.hpp"
#include "Platform/UI/TabBar.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TabBarItem.hpp"
#include "Platform/UI/TabSwipeBar.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "Platform/UI/Window.hpp"
#include "tests/support/TempDir.hpp"

namespace {

// The header, bar and page colours lie far apart, so a pixel compared within a few steps matches
// one of them at most and shows which part of the screen was drawn there.
const ui::RGBA headerColour{0.12, 0.23, 0.54, 1};
const ui::RGBA barColour{0.95, 0.60, 0.10, 1};
const ui::RGBA pageColour{1, 1, 1, 1};

// A pixel as 0…255 channels, compared within a few steps (anti-aliasing, rounding).
::testing::AssertionResult pixelIs(const ui::Bitmap& picture, double x, double y, double scale, ui::RGBA expected,
                                   int tolerance = 3) {
    // Points become pixels by scaling and cutting off the fraction: (200, 400) at scale 3 is pixel
    // (600, 1200), and y 338.5 at scale 1 is row 338.
    const int px = static_cast<int>(x * scale), py = static_cast<int>(y * scale);
    // Checked before the pixel is fetched, so a wrong coordinate or an empty picture gives a
    // readable failure and no read outside the bitmap.
    if (px < 0 || py < 0 || px >= picture.width || py >= picture.height)
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is outside the picture";
    const auto* p = picture.at(px, py);
    const double want[4] = {expected.red, expected.green, expected.blue, expected.alpha};
    for (int i = 0; i < 4; ++i) {
        // An expected 0.95 becomes 242, and with the default tolerance of 3 the values 239 to 245
        // pass. Alpha is compared as well.
        const int w = static_cast<int>(std::lround(want[i] * 255));
        if (std::abs(int(p[i]) - w) > tolerance)
            return ::testing::AssertionFailure()
                   << "pixel at (" << x << ", " << y << ") is " << int(p[0]) << " " << int(p[1]) << " " << int(p[2]) << " "
                   << int(p[3]) << ", not " << lround(want[0] * 255) << " " << lround(want[1] * 255) << " "
                   << lround(want[2] * 255) << " " << lround(want[3] * 255);
    }
    return ::testing::AssertionSuccess();
}

// Pixels in a rectangle (points) that differ from `background`: where something was drawn.
int pixelsUnlike(const ui::Bitmap& picture, ui::Rect r, double scale, ui::RGBA background) {
    // A pixel counts when its red, green or blue is more than 40 steps away from the background,
    // so faint anti-aliased edges are left out. Alpha is ignored. Coordinates are not checked
    // here, so the rectangle must lie within the picture.
    int count = 0;
    // The far edges are excluded: {16, 60, 300, 40} at scale 2 covers columns 32 to 631 and rows
    // 120 to 199.
    for (int y = static_cast<int>(r.minY() * scale); y < static_cast<int>(r.maxY() * scale); ++y)
        for (int x = static_cast<int>(r.minX() * scale); x < static_cast<int>(r.maxX() * scale); ++x) {
            const auto* p = picture.at(x, y);
            if (std::abs(int(p[0]) - int(std::lround(background.red * 255))) > 40 ||
                std::abs(int(p[1]) - int(std::lround(background.green * 255))) > 40 ||
                std::abs(int(p[2]) - int(std::lround(background.blue * 255))) > 40)
                ++count;
        }
    return count;
}

// A screen filled with one flat colour, so that a single pixel tells which screen is on top. With
// a header it also has a coloured band and a white title at known places.
class ColouredScreen : public ui::ViewController {
public:
    ColouredScreen(std::string name, ui::RGBA colour, bool header) : name_(std::move(name)), colour_(colour), header_(header) {}
    // The screens share one class, so the name given to the constructor tells them apart.
    std::string className() const override { return name_; }
    void loadView() override {
        auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
        root->setBackgroundColor(ui::Color(colour_));
        if (header_) {
            // The band covers the top 140 points. Tests probe it at y 20, above the title, and
            // look for the title in the same rectangle that the label gets below.
            auto header = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 140});
            header->setBackgroundColor(ui::Color(headerColour));
            auto title = std::make_shared<ui::Label>(ui::Rect{16, 60, 300, 40});
            title->setText("Classifica");
            title->textColor = ui::Color::white();
            title->font = ui::Font::system(28, ui::FontWeight::bold);
            header->addSubview(title);
            root->addSubview(header);
        }
        setView(root);
    }

private:
    std::string name_;
    ui::RGBA colour_;
    bool header_;
};

// Puts a tab bar controller with two screens in a visible window, the first with a header. Tests
// take the picture either through the console's shot command, which writes a file, or directly
// with renderWindow().
class WindowPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Switched on before the window exists, so work queued while it is being set up waits for
        // runUntilIdle() at the end.
        dispatch::TestMode::enable();
        // The main screen is shared between tests, and a scale left over from an earlier one would
        // change the size of the pictures.
        ui::Screen::main().reset();
        window = std::make_shared<ui::Window>();
        tabs = std::make_shared<ui::TabBarController>();
        auto home = std::make_shared<ColouredScreen>("HomeScreen", pageColour, true);
        home->tabBarItem().title = "Home";
        auto other = std::make_shared<ColouredScreen>("OtherScreen", pageColour, false);
        other->tabBarItem().title = "Rosa";
        // The first controller is the one selected, so the home screen and its header are what the
        // pictures show at first.
        tabs->setViewControllers({home, other});
        tabs->tabBar()->standardAppearance.backgroundColor = ui::Color(barColour);
        tabs->tabBar()->setTintColor(ui::Color(0, 0, 0));
        window->setRootViewController(tabs);
        window->makeKeyAndVisible();
        dispatch::TestMode::runUntilIdle();
    }
    void TearDown() override {
        // The window is emptied first, then the test clock moves on so that delayed work can
        // finish while the shared objects are still as the test left them. The application and
        // screen are reset after that, and test mode ends last because advance() belongs to it.
        window->setRootViewController(nullptr);
        dispatch::TestMode::advance(5);
        ui::Application::shared().reset();
        ui::Screen::main().reset();
        dispatch::TestMode::disable();
    }
    // Makes a new console for each command, so no console state carries over. The console asks for
    // the window through a callback, passes time by moving the test clock one second, and has its
    // last callback do nothing.
    ui::Console console() {
        return ui::Console({[this] { return window; }, [] { dispatch::TestMode::advance(1); }, [](double) {}});
    }
    // Reads a written picture back through the decoder, which checks that the file is a real
    // image. A failure is recorded but does not stop the test: an empty bitmap comes back, and the
    // caller's check of the size ends the test.
    ui::Bitmap readPicture(const std::filesystem::path& path) {
        auto bytes = fnd::FileManager::defaultManager().contents(path);
        EXPECT_TRUE(bytes.isSuccess());
        if (bytes.isFailure()) return {};
        auto decoded = ui::ImageCodec::decode(bytes.value());
        EXPECT_TRUE(decoded.isSuccess());
        return decoded.isSuccess() ? decoded.value() : ui::Bitmap{};
    }
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<ui::TabBarController> tabs;
    // The pictures and the entries that a test creates go into this folder, which belongs to that
    // test alone.
    drovo::test::TempDir folder;
};

TEST_F(WindowPictureTest, ShotWritesTheScreenAtItsScaleWithItsHeaderAndTabBar) {
    struct Case {
        double scale;
    };
    // Both scales write to the same path, so the second round also replaces the first picture. The
    // sizes are 1170 x 2532 pixels at scale 3 and 780 x 1688 at scale 2.
    for (const Case c : {Case{3}, Case{2}}) {
        SCOPED_TRACE(c.scale);
        ui::Screen::main().setScale(c.scale);
        const auto path = folder.path() / "screen.png";
        auto reply = console().execute("shot " + path.string());
        ASSERT_TRUE(reply.ok) << reply.text;
        // The reply is compared in full, including the path, the size in pixels and the closing
        // newline.
        EXPECT_EQ(reply.text, "wrote " + path.string() + " (" + std::to_string(int(390 * c.scale)) + " x " +
                                  std::to_string(int(844 * c.scale)) + " pixels)\n");
        const auto picture = readPicture(path);
        // These two stop the test when the picture has the wrong size or could not be read, before
        // the pixels are looked at.
        ASSERT_EQ(picture.width, 390 * c.scale);
        ASSERT_EQ(picture.height, 844 * c.scale);
        EXPECT_TRUE(pixelIs(picture, 200, 20, c.scale, headerColour));
        // Close to the left edge and 10 points above the bottom, clear of the tab's title, so the
        // bar's plain background is what gets compared.
        EXPECT_TRUE(pixelIs(picture, 3, 844 - 10, c.scale, barColour));
        EXPECT_TRUE(pixelIs(picture, 200, 400, c.scale, pageColour));
        // The header's title and the selected tab's title are drawn in their colours.
        EXPECT_GT(pixelsUnlike(picture, {16, 60, 300, 40}, c.scale, headerColour), 100);
        // The title is looked for in a band 14 points high starting at y 794, as wide as the first
        // item. The count is low because the text is small.
        const ui::Rect homeTitle = tabs->tabBar()->frameForItem(0);
        EXPECT_GT(pixelsUnlike(picture, {homeTitle.minX(), 761 + 33, homeTitle.width(), 14}, c.scale, barColour), 20);
    }
}

TEST_F(WindowPictureTest, PresentedScreensAreDrawnOverTheirPresenters) {
    // Both colours differ from the fixture's three, so the pixels tell the sheet, the cover and
    // the tab screen apart.
    const ui::RGBA sheetColour{0.40, 0.10, 0.60, 1};
    const ui::RGBA coverColour{0.10, 0.60, 0.30, 1};
    auto sheet = std::make_shared<ColouredScreen>("SheetScreen", sheetColour, false);
    tabs->present(sheet, false);
    dispatch::TestMode::runUntilIdle();
    auto picture = ui::renderWindow(*window, {390, 844}, 1);
    // One point where the header was and one where the tab bar was: the sheet must hide both.
    EXPECT_TRUE(pixelIs(picture, 200, 20, 1, sheetColour));
    EXPECT_TRUE(pixelIs(picture, 3, 834, 1, sheetColour));

    auto cover = std::make_shared<ColouredScreen>("CoverScreen", coverColour, false);
    cover->modalPresentationStyle = ui::ModalPresentationStyle::fullScreen;
    // Presented by the sheet and not by the tabs, so the drawing has to follow a chain of two
    // presentations to find the screen on top.
    sheet->present(cover, false);
    dispatch::TestMode::runUntilIdle();
    picture = ui::renderWindow(*window, {390, 844}, 1);
    EXPECT_TRUE(pixelIs(picture, 200, 400, 1, coverColour));

    // A single dismiss sent to the sheet has to clear both presented screens: the header and the
    // tab bar must show again.
    sheet->dismiss(false);
    dispatch::TestMode::runUntilIdle();
    picture = ui::renderWindow(*window, {390, 844}, 1);
    EXPECT_TRUE(pixelIs(picture, 200, 20, 1, headerColour));
    EXPECT_TRUE(pixelIs(picture, 3, 834, 1, barColour));
}

// A tab-swiping container's strip draws no capsule: its titles in their
// widths and the selected tab's indicator along its bottom. A segmented
// control's titles take their state's colour (white on the selected blue).
TEST_F(WindowPictureTest, TabStripsDrawTheirIndicatorAndSegmentsTheirStatesTitleColour) {
    auto home = tabs->selectedViewController();
    ASSERT_TRUE(home);
    const ui::RGBA indicator{0.07, 0.41, 0.97, 1};
    auto strip = std::make_shared<ui::TabSwipeBar>(std::vector<std::string>{"Rosa", "Calendario"});
    strip->setFrame({0, 300, 390, 40});
    // Two tabs of 195 points fill the width of 390. The selected one spans 0 to 195 with its
    // middle near 97, the other 195 to 390 with its middle near 292, which are the points probed
    // below.
    strip->setWidth(195, 0);
    strip->setWidth(195, 1);
    strip->setSelectedSegmentIndex(0);
    strip->indicatorColor = ui::Color(indicator);
    strip->selectedColor = ui::Color::black();
    strip->normalColor = ui::Color(1 / 3.0, 1 / 3.0, 1 / 3.0);
    home->view()->addSubview(strip);
    auto segments = std::make_shared<ui::SegmentedControl>(std::vector<std::string>{"Competizione", "Tutte"});
    segments->setFrame({16, 400, 358, 32});
    segments->setSelectedSegmentIndex(0);
    segments->selectedSegmentTintColor = ui::Color(indicator);
    ui::TextAttributes selected;
    // White is given for the selected state alone, so finding white text shows that the title took
    // its colour from its state.
    selected.foregroundColor = ui::Color::white();
    segments->setTitleTextAttributes(selected, ui::controlStateSelected);
    home->view()->addSubview(segments);
    dispatch::TestMode::runUntilIdle();
    const auto picture = ui::renderWindow(*window, {390, 844}, 1);
    // The strip ends at y 340, so row 338 lies in its last two points, where the indicator is
    // drawn.
    EXPECT_TRUE(pixelIs(picture, 97, 338.5, 1, indicator)) << "the indicator under the selected tab";
    EXPECT_TRUE(pixelIs(picture, 292, 338.5, 1, pageColour)) << "none under the other tab";
    EXPECT_TRUE(pixelIs(picture, 4, 320, 1, pageColour)) << "no capsule behind the strip";
    // The rectangle stops at y 334, so the indicator's own pixels cannot be taken for the title.
    EXPECT_GT(pixelsUnlike(picture, {0, 304, 195, 30}, 1, pageColour), 20) << "the selected title";
    // The control is 358 points wide, which puts the first segment between x 16 and 195. The loop
    // stays inside it and off its edges, because the page around it is white too and would be
    // counted.
    int white = 0;
    for (int y = 404; y < 428; ++y)
        for (int x = 24; x < 190; ++x) {
            const auto* p = picture.at(x, y);
            white += p[0] > 230 && p[1] > 230 && p[2] > 230;
        }
    EXPECT_GT(white, 10) << "the selected segment's title is white";
}

TEST_F(WindowPictureTest, ABadPathAnswersOneErrorLineAndLeavesNoFile) {
    // This folder and the plain file below are the two entries that the count at the end expects
    // to find, and nothing more.
    std::filesystem::create_directory(folder.path() / "sub");
    ASSERT_TRUE(fnd::FileManager::defaultManager().writeAtomically(folder.path() / "plain", std::string_view("x")).isSuccess());
    struct Case {
        std::string path;
        std::string says;
    };
    // The paths fail for different reasons: no parent folder, a parent that is a file, a target
    // that is a folder, and a folder that takes no new files. One path appears twice because its
    // reply must contain two separate phrases.
    const Case cases[] = {
        {(folder.path() / "missing" / "x.png").string(), "does not exist"},
        {(folder.path() / "plain" / "x.png").string(), "is not a folder"},
        {(folder.path() / "sub").string(), "is a folder"},
        {"/proc/drovo-shot.png", "could not be written"},
        // The kernel's own entries: the reason is the folder, not a missing file.
        {"/proc/version", "the folder \u201c/proc\u201d belongs to the system"},
        {"/proc/drovo-shot.png", "the folder \u201c/proc\u201d belongs to the system"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto reply = console().execute("shot " + c.path);
        EXPECT_FALSE(reply.ok);
        // Searching backwards from position 0 can match only at the very start, so the reply has
        // to begin with "error: ".
        EXPECT_EQ(reply.text.rfind("error: ", 0), 0u) << reply.text;
        EXPECT_NE(reply.text.find(c.says), std::string::npos) << reply.text;
        // The first newline must also be the last character, which makes the reply a single line.
        // A reply without a newline fails as well.
        EXPECT_EQ(reply.text.find('\n'), reply.text.size() - 1) << reply.text;
        // The system's own wording must not reach the user, not even for the folder that is
        // missing.
        EXPECT_EQ(reply.text.find("No such file or directory"), std::string::npos) << reply.text;
    }
    // The refused command must not have created the parent folder on its way.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing"));
    EXPECT_FALSE(std::filesystem::exists("/proc/drovo-shot.png"));
    // Nothing else was left in the folder: no picture, no temporary file.
    std::vector<std::string> names;
    // The search goes into subfolders too, so a temporary file left inside "sub" would be counted.
    for (auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) names.push_back(entry.path().filename());
    EXPECT_EQ(names.size(), 2u) << testing::PrintToString(names);
    // Without a path the command is refused, too.
    EXPECT_FALSE(console().execute("shot").ok);
}

TEST_F(WindowPictureTest, ShotReplacesOnlyANewOrPlainFile) {
    namespace fs = std::filesystem;
    auto& files = fnd::FileManager::defaultManager();
    // This file is what "link" points to. Its four bytes are checked afterwards to show that
    // nothing was written through the link.
    ASSERT_TRUE(files.writeAtomically(folder.path() / "kept", std::string_view("kept")).isSuccess());
    ASSERT_TRUE(files.writeAtomically(folder.path() / "old.png", std::string_view("old")).isSuccess());
    fs::create_directory(folder.path() / "sub");
    fs::create_symlink(folder.path() / "kept", folder.path() / "link");
    fs::create_symlink(folder.path() / "sub", folder.path() / "folderLink");
    // This link's target does not exist, so the link has to be recognised without following it.
    // Following it would report a missing file or create "nowhere".
    fs::create_symlink(folder.path() / "nowhere", folder.path() / "dangling");
    // Opening a pipe for writing can wait for a reader that never comes, so it has to be
    // recognised by its kind before it is opened.
    ASSERT_EQ(::mkfifo((folder.path() / "pipe").c_str(), 0600), 0);
    struct Case {
        std::string name;
        const char* says;
    } cases[] = {{"link", "is a symbolic link"},
                 {"folderLink", "is a symbolic link"},
                 {"dangling", "is a symbolic link"},
                 {"pipe", "is not a regular file"},
                 {"sub", "is a folder"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto reply = console().execute("shot " + (folder.path() / c.name).string());
        EXPECT_FALSE(reply.ok);
        EXPECT_NE(reply.text.find(c.says), std::string::npos) << reply.text;
        EXPECT_EQ(reply.text.find('\n'), reply.text.size() - 1) << reply.text;
    }
    // The link itself must still be there. A picture moved over it would have left a regular file
    // in its place.
    EXPECT_TRUE(fs::is_symlink(folder.path() / "link"));
    EXPECT_EQ(fs::file_size(folder.path() / "kept"), 4u) << "the link's target is untouched";
    // The status is read without following links and shows that the pipe was not swapped for a
    // file.
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(folder.path() / "pipe")));
    EXPECT_FALSE(fs::exists(folder.path() / "nowhere"));

    // The length of 6 keeps the NUL in the string, where a plain literal would end at once. Handed
    // to a system call, the path would stop after "a", so a picture written to "a" would be the
    // sign of a cut path.
    const auto withNul = (folder.path() / "a").string() + std::string("\0b.png", 6);
    // Calls the writer directly, so the refusal tested here is the writer's own and not something
    // the console's reading of the command did.
    auto written = ui::writePNGFile(ui::Bitmap(2, 2), withNul);
    ASSERT_TRUE(written.isFailure());
    EXPECT_NE(written.error().localizedDescription().find("NUL"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder.path() / "a"));

    EXPECT_TRUE(console().execute("shot " + (folder.path() / "old.png").string()).ok) << "a plain file is replaced";
    EXPECT_TRUE(console().execute("shot " + (folder.path() / "new.png").string()).ok);
    // The old content was three bytes long, so a larger file shows that the picture replaced it.
    EXPECT_GT(fs::file_size(folder.path() / "old.png"), 3u);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.path() / "new.png")));
    // Creating a device node takes root rights, so for other users this last part is skipped.
    if (::geteuid() == 0) {
        // As root a device node could be replaced: it must not be.
        ASSERT_EQ(::mknod((folder.path() / "device").c_str(), S_IFCHR | 0600, ::makedev(1, 3)), 0);
        auto reply = console().execute("shot " + (folder.path() / "device").string());
        EXPECT_NE(reply.text.find("is not a regular file"), std::string::npos) << reply.text;
        // The refusal alone is not enough: the node must still be a device afterwards.
        EXPECT_TRUE(fs::is_character_file(fs::symlink_status(folder.path() / "device")));
    }
}

// Each case's view goes on a white page at (0, 0) of a 390 × 844 screen at scale 1.
TEST(ViewRendererTest, DrawsWhatAPersonSees) {
    // This test has no fixture, so it switches test mode on here and off at its end by itself.
    dispatch::TestMode::enable();
    auto window = std::make_shared<ui::Window>();
    auto page = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    page->setBackgroundColor(ui::Color::white());
    auto root = std::make_shared<ui::ViewController>();
    root->setView(page);
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    // Adds a coloured view to the page at once and returns it, so that a case can go on to change
    // it. Views added later lie above earlier ones, but the frames are spread out so that the
    // cases do not overlap.
    auto box = [&](ui::Rect frame, ui::RGBA colour) {
        auto v = std::make_shared<ui::View>(frame);
        v->setBackgroundColor(ui::Color(colour));
        page->addSubview(v);
        return v;
    };
    const ui::RGBA red{1, 0, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1}, white{1, 1, 1, 1};
    // Hidden, and alpha over a whole subtree (a child covering its parent does not darken it twice).
    box({0, 0, 40, 40}, red)->setHidden(true);
    auto faded = box({50, 0, 40, 40}, {0, 0, 0, 1});
    // Black at half alpha over white gives 0.5 grey. If the parent and the child were faded one
    // after the other, the result would be 0.25, so the whole subtree has to be drawn first and
    // faded once.
    faded->setAlpha(0.5);
    auto child = std::make_shared<ui::View>(ui::Rect{0, 0, 40, 40});
    child->setBackgroundColor(ui::Color::black());
    faded->addSubview(child);
    // Clipping: a child reaching out of a clipping parent is cut, out of another one it shows.
    auto clipping = box({100, 0, 40, 40}, blue);
    // The child begins at y 30 in a parent 40 points high and reaches down to 70. The point probed
    // at y 50 lies in the part that must be cut off.
    clipping->setClipsToBounds(true);
    auto spill = std::make_shared<ui::View>(ui::Rect{0, 30, 40, 40});
    spill->setBackgroundColor(ui::Color(red));
    clipping->addSubview(spill);
    // The same pair of views without clipping: here the child must show at y 50, so the first
    // result is due to clipping and not to a missing child.
    auto open = box({150, 0, 40, 40}, blue);
    auto spill2 = std::make_shared<ui::View>(ui::Rect{0, 30, 40, 40});
    spill2->setBackgroundColor(ui::Color(red));
    open->addSubview(spill2);
    // A scroll view shows its content from the offset on.
    auto scroll = std::make_shared<ui::ScrollView>(ui::Rect{200, 0, 40, 40});
    scroll->setContentSize({40, 400});
    auto far = std::make_shared<ui::View>(ui::Rect{0, 100, 40, 40});
    far->setBackgroundColor(ui::Color(green));
    scroll->addSubview(far);
    // The content at y 100 moves up by 100 to the top of the scroll view, where (220, 20) has to
    // be green. Without the offset it would lie outside the 40 visible points.
    scroll->setContentOffset({0, 100});
    page->addSubview(scroll);
    // Corners and borders.
    auto rounded = box({250, 0, 40, 40}, blue);
    // A radius of 20 turns the 40-point box into a circle, so (251, 1) shows the page. The border
    // takes the outer 4 points: red at y 2, while the middle stays blue.
    rounded->layer().cornerRadius = 20;
    rounded->layer().borderWidth = 4;
    rounded->layer().borderColor = ui::Color(red);
    // A transform about the centre: half as wide.
    auto squeezed = box({300, 0, 40, 40}, blue);
    // Scaled about its centre at x 320, the box shrinks from 300–340 to 310–330. The centre stays
    // blue and x 302 shows the page. Scaled from its left edge, it would still cover 302.
    squeezed->setTransform(ui::AffineTransform::scale(0.5, 1));
    // A gradient layer, top red to bottom blue.
    auto gradient = box({0, 100, 40, 100}, white);
    auto layer = std::make_shared<ui::GradientLayer>();
    // The layer is given a frame of its own, in the coordinates of the view's layer, which covers
    // the view exactly.
    layer->frame = {0, 0, 40, 100};
    // The probed rows lie about one hundredth of the height from either end, which is why 0.99 of
    // one colour and 0.01 of the other are expected.
    layer->colors = {ui::Color(red), ui::Color(blue)};
    gradient->layer().addSublayer(layer);
    // An image with pixels, a view whose image is still to come, and an image
    // the artwork lacks.
    auto pixels = std::make_shared<ui::Bitmap>(2, 2);
    // The four pixels are the same green, so enlarging the image to 40 x 40 gives green at its
    // middle however the pixels are blended.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) pixels->setPixel(x, y, green);
    auto picture = std::make_shared<ui::ImageView>(ui::Image::withBitmap(pixels));
    picture->setFrame({50, 100, 40, 40});
    page->addSubview(picture);
    // This view has no image at all and must leave the page white. The next one has an image with
    // a name and size but no pixels, and that one draws the grey placeholder.
    auto waiting = std::make_shared<ui::ImageView>();
    waiting->setFrame({100, 100, 40, 40});
    page->addSubview(waiting);
    auto missing = std::make_shared<ui::ImageView>(std::make_shared<ui::Image>("noArtwork", ui::Size{40, 40}));
    missing->setFrame({150, 100, 40, 40});
    page->addSubview(missing);
    // Secure text shows as bullets, whatever it is.
    auto field = [&](ui::Rect frame, const std::string& text) {
        auto f = std::make_shared<ui::TextField>();
        f->setFrame(frame);
        f->isSecureTextEntry = true;
        f->setText(text);
        page->addSubview(f);
    };
    // Both words have six letters, so they give the same number of bullets and have to look
    // identical. Words of different lengths would differ in the picture without showing the text.
    field({0, 300, 200, 40}, "secret");
    field({0, 350, 200, 40}, "qwerty");
    // A range slider: its line, tinted between its two handles.
    auto range = std::make_shared<ui::RangeSlider>(ui::Rect{0, 400, 316, 30});
    range->setRange(0, 10);
    // The handles are expected at x 68 and 248, which fits a line running from 8 to 308: a fifth
    // of its 300 points is 60, and four fifths are 240.
    range->setSelectedValues(2, 8);
    // Without labels nothing else is drawn near the line, so y 405 can be checked for white to
    // show that the line is thin.
    range->hideLabels = true;
    range->lineHeight = 4;
    range->tintColorBetweenHandles = ui::Color(red);
    range->handleColor = ui::Color(blue);
    page->addSubview(range);

    // One picture serves the whole table below, so the cases must keep to their own places on the
    // page.
    const auto shot = ui::renderWindow(*window, {390, 844}, 1);
    struct Case {
        const char* what;
        double x, y;
        ui::RGBA colour;
    };
    const Case cases[] = {
        {"hidden view", 20, 20, white},
        {"alpha over the subtree", 70, 20, {0.5, 0.5, 0.5, 1}},
        {"clipped child", 120, 50, white},
        {"clipping parent", 120, 10, blue},
        {"unclipped child", 170, 50, red},
        {"scrolled content", 220, 20, green},
        {"rounded corner", 251, 1, white},
        {"border", 270, 2, red},
        {"inside the border", 270, 20, blue},
        {"transform keeps the centre", 320, 20, blue},
        {"transform narrows", 302, 20, white},
        {"gradient top", 20, 101, {0.99, 0, 0.01, 1}},
        {"gradient bottom", 20, 199, {0.01, 0, 0.99, 1}},
        {"image pixels", 70, 120, green},
        {"no image draws nothing", 120, 120, white},
        {"placeholder of an image without artwork", 170, 120, {0.86, 0.87, 0.89, 1}},
        {"range between its handles", 158, 415, red},
        {"range's lower handle", 68, 415, blue},
        {"range's upper handle", 248, 415, blue},
        {"range's line outside the selection", 30, 415, {0.87, 0.87, 0.88, 1}},
        {"range's line is thin", 158, 405, white},
    };
    // The tolerance is 6 here instead of 3, which leaves room for the rounding in the blended and
    // gradient colours.
    for (const auto& c : cases) EXPECT_TRUE(pixelIs(shot, c.x, c.y, 1, c.colour, 6)) << c.what;
    // Compares the two fields pixel by pixel, 50 rows apart. An equal result would also come from
    // two empty fields, so the check after it makes sure that bullets were drawn.
    int differing = 0;
    for (int y = 300; y < 340; ++y)
        for (int x = 0; x < 200; ++x)
            if (!(shot.pixel(x, y) == shot.pixel(x, y + 50))) ++differing;
    EXPECT_EQ(differing, 0) << "the secure texts show";
    EXPECT_GT(pixelsUnlike(shot, {0, 300, 200, 40}, 1, white), 10) << "the bullets are drawn";
    // The window and the shared application are cleared while test mode is still on, so the next
    // test starts without them.
    window->setRootViewController(nullptr);
    ui::Application::shared().reset();
    dispatch::TestMode::disable();
}

TEST(ViewRendererTest, FontsResolveToTheirInstalledFacesOrTheFallback) {
    struct Case {
        ui::Font font;
        const char* face;
    };
    // The weight picks the face within the system family, while the other fonts are found by name.
    // A name that is not installed falls back to DejaVu Sans and keeps its weight, as
    // "Nowhere-Bold" shows.
    const Case cases[] = {
        {ui::Font::system(17), "Inter Regular"},
        {ui::Font::system(17, ui::FontWeight::bold), "Inter Bold"},
        {ui::Font::system(15, ui::FontWeight::semibold), "Inter Semi Bold"},
        {ui::Font("Lato-Bold", 14, ui::FontWeight::bold), "Lato Bold"},
        {ui::Font("Lato-Medium", 14, ui::FontWeight::medium), "Lato Medium"},
        {ui::Font("Lato-SemiBold", 14, ui::FontWeight::semibold), "Lato Semibold"},
        {ui::Font("Lato-Black", 14, ui::FontWeight::black), "Lato Black"},
        {ui::Font("Nowhere-Bold", 14, ui::FontWeight::bold), "DejaVu Sans Bold"},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::GraphicsContext::resolvedFace(c.font), c.face) << c.font.description();
}

// The system font draws what Inter has with Inter and only the characters it
// lacks (a chess king, a smiling face) with DejaVu Sans, in one line.
TEST(ViewRendererTest, CharactersTheSystemFaceLacksComeFromTheFallbackFace) {
    const ui::Font system = ui::Font::system(17);
    const ui::Font dejaVu("DejaVu Sans", 17);
    const auto width = [](const std::string& text, const ui::Font& font) {
        return ui::GraphicsContext::measureText(text, font).width;
    };
    // The two fonts must measure differently to begin with. If they did not, the equal widths
    // below would prove nothing about which face was used.
    EXPECT_NE(width("Schiera la formazione", system), width("Schiera la formazione", dejaVu));
    for (const char* lacking : {"\u2654", "\u263a"}) {
        // A character that the system face lacks has to be exactly as wide as in the fallback
        // font, which shows where it came from.
        EXPECT_DOUBLE_EQ(width(lacking, system), width(lacking, dejaVu)) << lacking;
        const std::string mixed = std::string("Re") + lacking + "bianco";
        // The line has to be the sum of its three parts, with the fallback used for the middle one
        // alone. If the whole line changed face, "Re" and "bianco" would have other widths. The
        // 0.01 allows for rounding in the sum.
        EXPECT_NEAR(width(mixed, system), width("Re", system) + width(lacking, dejaVu) + width("bianco", system), 0.01)
            << lacking;
    }
}

// A label laid out at its own size (a bar's title, a stack's row) shows its
// whole text: the picture of it equals one of the same label with room to spare.
TEST(ViewRendererTest, ALabelAtItsOwnSizeDrawsItsWholeText) {
    struct Case {
        const char* text;
        ui::Font font;
    };
    const Case cases[] = {
        {"Lega Demo", ui::Font("Lato-Bold", 15, ui::FontWeight::bold)},
        {"HOME", ui::Font("Lato-Regular", 11)},
        {"Giornata precedente", ui::Font::system(17)},
        {"1\u00aa giornata", ui::Font("Lato-Black", 14, ui::FontWeight::black)},
        {"Milano\nRoma e dintorni", ui::Font::system(13)},
        {"Valore minimo 3 crediti\r(10% Quotazione iniziale)", ui::Font::system(13)},
    };
    for (const auto& c : cases) {
        // Draws the label on a white host, either exactly as wide as it asks to be or 200 points
        // wider. The rest is the same in both pictures, so a difference can come only from the
        // width.
        auto picture = [&c](bool spare) {
            auto label = std::make_shared<ui::Label>();
            label->font = c.font;
            label->textColor = ui::Color(ui::RGBA{0, 0, 0, 1});
            // Zero means no limit on the lines, so the texts with a line break are drawn in full.
            label->numberOfLines = 0;
            label->setText(std::string(c.text));
            const ui::Size own = label->intrinsicContentSize();
            label->setFrame({0, 0, own.width + (spare ? 200 : 0), 40});
            auto host = std::make_shared<ui::View>(ui::Rect{0, 0, 400, 40});
            host->setBackgroundColor(ui::Color(ui::RGBA{1, 1, 1, 1}));
            host->addSubview(label);
            ui::GraphicsContext context({400, 40}, 2, true);
            ui::drawViewTree(context, *host);
            return context.makeBitmap();
        };
        const ui::Bitmap fitted = picture(false), roomy = picture(true);
        ASSERT_EQ(fitted.width, roomy.width);
        int differing = 0;
        // Compared byte by byte without tolerance: the same text in the same place has to give the
        // same pixels, and a cut letter or an ellipsis would change some.
        for (int y = 0; y < fitted.height; ++y)
            for (int x = 0; x < fitted.width; ++x)
                if (std::memcmp(fitted.at(x, y), roomy.at(x, y), 4) != 0) ++differing;
        EXPECT_EQ(differing, 0) << c.text << " is cut at its own width";
    }
}

// A one-line label that shrinks to fit draws its whole text at every width its
// smallest size allows (hinted advances do not scale evenly with the size, so
// the proportional size alone can be a little too wide and end in "…"), and
// is shrunk no further than it needs nor below its smallest size.
TEST(ViewRendererTest, AShrinkingLabelFitsItsWholeTextWithinItsSmallestSize) {
    struct Case {
        const char* text;
        ui::Font font;
        double minimumScale;
    };
    const Case cases[] = {
        {"Lombi Tiago", ui::Font::system(17), 0.5},
        {"Sandoval Federico", ui::Font::system(17), 0.5},
        {"Dinamo Pizzeria", ui::Font::system(17), 0.6},
        {"Sporting Luned\u00ec", ui::Font("Lato-Bold", 15, ui::FontWeight::bold), 0.6},
        {"Quaglia Andrea", ui::Font::system(14, ui::FontWeight::semibold), 0},
    };
    for (const auto& c : cases) {
        const double full = ui::GraphicsContext::measureText(c.text, c.font).width;
        // Tries the widths point by point, from the narrowest at which the text should still fit
        // up to just past its full width, where no shrinking is needed. The 0.3 gives the case
        // without a smallest scale a sensible place to start.
        for (double width = std::ceil(full * std::max(c.minimumScale, 0.3)); width < full + 4; width += 1) {
            const ui::Font font = ui::fontShrunkToFit(c.text, c.font, width, c.minimumScale);
            EXPECT_LE(ui::GraphicsContext::measureText(c.text, font).width, width) << c.text << " at " << width;
            // The tiny allowance absorbs rounding in the multiplication, so a font at exactly its
            // smallest size passes.
            EXPECT_GE(font.pointSize(), c.font.pointSize() * c.minimumScale - 1e-9) << c.text << " at " << width;
            // The size may fall at most a tenth below the proportional one. With a full width of
            // 100, a width of 80 and a 17-point font, the proportional size is 13.6, so at least
            // 12.24 is required. Capping the ratio at 1 keeps widths beyond the full one from
            // asking for a larger font.
            EXPECT_GE(font.pointSize(), c.font.pointSize() * std::min(1.0, width / full) * 0.9) << c.text << " at " << width;
        }
        // Narrower than the smallest size allows: the smallest size, cut as any text is.
        if (c.minimumScale > 0) {
            // Half the narrowest width that could fit: the size must stop at the smallest one and
            // not follow the width further down. A minimum scale of 0 sets no such limit, so that
            // case is left out.
            EXPECT_DOUBLE_EQ(ui::fontShrunkToFit(c.text, c.font, full * c.minimumScale / 2, c.minimumScale).pointSize(),
                             c.font.pointSize() * c.minimumScale);
        }
    }
}

} // namespace

// A label's colour and font set after its text (a reused row given a new
// row's colour) are what it draws, as on the platform; an attributed text's
// own colour still wins.
TEST(ViewRendererTest, ALabelDrawsItsCurrentColourWhateverWasSetFirst) {
    // The two colours have different leading channels, so a label drawn in the wrong one misses
    // the expected values by far more than the tolerance.
    const ui::Color green(123 / 255.0, 204 / 255.0, 88 / 255.0), red(1, 0, 0);
    struct Case {
        const char* name;
        std::function<void(ui::Label&)> set;
        ui::Color shown;
    } cases[] = {
        {"colour after the text",
         [&](ui::Label& l) {
             // As in a reused row: an old colour, then the text, then the new colour. Text that
             // kept the colour it had when it was set would come out red.
             l.textColor = red;
             l.setText(std::string("1327"));
             l.textColor = green;
         },
         green},
        {"colour before the text",
         [&](ui::Label& l) {
             l.textColor = green;
             l.setText(std::string("1327"));
         },
         green},
        {"an attributed text's own colour",
         [&](ui::Label& l) {
             ui::TextAttributes a;
             a.foregroundColor = red;
             // The colour belongs to the text itself, so setting the label's colour afterwards
             // must not replace it.
             l.setAttributedText(ui::AttributedString("1327", a));
             l.textColor = green;
         },
         red},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto label = std::make_shared<ui::Label>(ui::Rect{0, 0, 100, 40});
        label->font = ui::Font::system(30, ui::FontWeight::bold);
        // The case's steps run after the font is set and before the drawing, so the order within
        // the case is the one being tested.
        c.set(*label);
        auto host = std::make_shared<ui::View>(ui::Rect{0, 0, 100, 40});
        host->setBackgroundColor(ui::Color(ui::RGBA{1, 1, 1, 1}));
        host->addSubview(label);
        ui::GraphicsContext context({100, 40}, 1, true);
        ui::drawViewTree(context, *host);
        const auto picture = context.makeBitmap();
        // The most saturated pixel is the text's colour.
        int best = -1;
        // White has no difference between its channels, and a half-covered edge pixel has about
        // half that of the text. The pixel with the widest spread is therefore the one most fully
        // covered by ink. For the green it is about 204 - 88 = 116.
        std::array<int, 3> seen{};
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const auto* p = picture.at(x, y);
                const int spread = std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
                // Since the search starts at -1, the first pixel is taken in any case. If no text
                // was drawn, the result is white and the comparison with the text's colour fails.
                if (spread > best) {
                    best = spread;
                    seen = {p[0], p[1], p[2]};
                }
            }
        const auto want = c.shown.light();
        // The wide tolerance allows for strokes that do not quite fill a pixel and so let some
        // white through.
        EXPECT_NEAR(seen[0], want.red * 255, 40);
        EXPECT_NEAR(seen[1], want.green * 255, 40);
        EXPECT_NEAR(seen[2], want.blue * 255, 40);
    }
}

// A button's title inset moves its title rather than narrowing it (a footer's
// "Giornata precedente" beside its icon was cut with room to spare), and right
// to left its image comes after the title.
TEST(ViewRendererTest, AButtonsTitleInsetMovesItsWholeTitleAndRightToLeftPutsTheImageAfter) {
    // The title is black and the icon blue, so their pixels can be told apart by colour in one
    // picture.
    const ui::RGBA ink{0, 0, 0, 1};
    auto icon = std::make_shared<ui::Bitmap>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) icon->setPixel(x, y, ui::RGBA{0, 0, 1, 1});
    // Draws the same button on white with the given title inset and direction. The frame is 300
    // points wide, so the title has room to spare and a cut would be due to the inset alone.
    auto picture = [&](ui::EdgeInsets insets, bool rightToLeft) {
        auto button = std::make_shared<ui::Button>(ui::Rect{0, 0, 300, 40});
        button->setTitle("Giornata precedente");
        button->setTitleColor(ui::Color(ink));
        button->setImage(ui::Image::withBitmap(icon, 1));
        button->titleEdgeInsets = insets;
        if (rightToLeft) ui::setSemanticContentAttribute(*button, ui::SemanticContentAttribute::forceRightToLeft);
        auto host = std::make_shared<ui::View>(ui::Rect{0, 0, 300, 40});
        host->setBackgroundColor(ui::Color(ui::RGBA{1, 1, 1, 1}));
        host->addSubview(button);
        ui::GraphicsContext context({300, 40}, 1, true);
        ui::drawViewTree(context, *host);
        return context.makeBitmap();
    };
    // The columns a colour is drawn in (anti-aliased edges left out), and how many pixels.
    struct Extent {
        // Starts as an empty range, so the first matching pixel sets both ends. With no match the
        // count stays 0 and the range has its start after its end.
        int from = 1 << 30, to = -1, count = 0;
    };
    auto extent = [](const ui::Bitmap& b, auto&& is) {
        Extent e;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x)
                if (is(b.pixel(x, y))) e.from = std::min(e.from, x), e.to = std::max(e.to, x), ++e.count;
        return e;
    };
    // The limits leave out the white ground, the half-covered edges and the other part: the icon's
    // blue channel is too high for dark, and the ink's is too low for blue.
    auto dark = [](const ui::RGBA& p) { return p.red < 0.25 && p.green < 0.25 && p.blue < 0.25; };
    auto blue = [](const ui::RGBA& p) { return p.red < 0.15 && p.green < 0.15 && p.blue > 0.8; };
    const auto plain = picture({}, false), inset = picture({0, 8, 0, 0}, false);
    const Extent plainTitle = extent(plain, dark), insetTitle = extent(inset, dark);
    // Without this, a title that is not drawn at all would pass the next comparison, with 0 pixels
    // on both sides.
    ASSERT_GT(plainTitle.count, 0);
    // Moved by a whole number of pixels, the title must keep exactly as many dark pixels. Fewer
    // would mean that letters were lost.
    EXPECT_EQ(insetTitle.count, plainTitle.count) << "the inset title is cut";
    EXPECT_EQ(insetTitle.from, plainTitle.from + 4) << "centred, the inset moves the title by half of it";
    EXPECT_LT(extent(plain, blue).to, plainTitle.from) << "left to right the image leads";
    // Here the inset is on the right, and the title must still be whole. The icon has to begin
    // after the last column of the title.
    const auto flipped = picture({0, 0, 0, 16}, true);
    EXPECT_EQ(extent(flipped, dark).count, plainTitle.count);
    EXPECT_GT(extent(flipped, blue).from, extent(flipped, dark).to) << "right to left the image follows the title";
}

// A navigation item's search bar continues its bar's background, shows its
// field as a capsule with the magnifying glass and, while the search is
// active, its cancel title in the bar's tint; the placeholder takes the colour
// the program gave it. A search bar on its own shows its tint, nothing with an
// empty background image, and the platform's grey otherwise.
TEST_F(WindowPictureTest, SearchBarsShowTheirBarTheirFieldAndTheirCancelTitle) {
    auto list = std::make_shared<ColouredScreen>("ListScreen", pageColour, false);
    auto search = ui::SearchController::create();
    ui::Bitmap dot(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) dot.setPixel(x, y, {0, 0, 0, 1});
    // The program's own icon, drawn in its own colours.
    search->searchBar()->setImage(ui::Image::withBitmap(std::make_shared<const ui::Bitmap>(dot)), ui::SearchBarIcon::search,
                                  ui::controlStateNormal);
    // The search controller is attached to the navigation item, and it is the navigation
    // controller that puts its bar on the screen.
    list->navigationItem().searchController = search;
    auto navigation = std::make_shared<ui::NavigationController>(list);
    navigation->navigationBar()->standardAppearance.backgroundColor = ui::Color(headerColour);
    navigation->navigationBar()->setTintColor(ui::Color::white());
    // Takes the place of the fixture's tabs, so these pictures have a navigation bar at the top
    // and no tab bar.
    window->setRootViewController(navigation);
    dispatch::TestMode::runUntilIdle();
    const auto& bar = search->searchBar();
    // The bar must have been placed in the window, or the conversions to window coordinates below
    // would have nothing to refer to.
    ASSERT_TRUE(bar->window());
    window->layoutIfNeeded();
    // Gives a view's rectangle in window points. The pictures are taken at scale 1, so the same
    // numbers serve as pixel coordinates.
    auto inWindow = [](const ui::View& v) {
        const auto origin = v.convertToWindow({0, 0});
        return ui::Rect{origin.x, origin.y, v.bounds().width(), v.bounds().height()};
    };
    const ui::Rect band = inWindow(*bar);
    const ui::Rect field = inWindow(*bar->searchTextField());

    auto picture = ui::renderWindow(*window, {390, 844}, 1);
    EXPECT_TRUE(pixelIs(picture, 200, band.minY() + 3, 1, headerColour)) << "the band under the bar is the bar's";
    // The pixel has to differ from the header's colour by more than 8 steps in some channel, which
    // shows a field drawn over the band.
    EXPECT_FALSE(pixelIs(picture, field.midX(), field.midY(), 1, headerColour, 8)) << "the field's capsule shows";
    EXPECT_GT(pixelsUnlike(picture, {field.minX() + 6, field.minY() + 8, 22, field.height() - 16}, 1, headerColour), 20)
        << "the magnifying glass";
    // One point inside the corner of the field's rectangle is still outside its rounded shape, so
    // the header's colour shows there.
    EXPECT_TRUE(pixelIs(picture, field.minX() + 1, field.minY() + 1, 1, headerColour, 8)) << "the capsule's rounded corner";

    bar->setPlaceholder("Cerca");
    search->setActive(true);
    dispatch::TestMode::runUntilIdle();
    window->layoutIfNeeded();
    // After the activation, which greys it as the platform does.
    bar->searchTextField()->setPlaceholderTextColor(ui::Color(1, 0, 0));
    // Measured again, because the active search gives the field a new frame. The earlier rectangle
    // is kept for comparison with this one.
    const ui::Rect narrowed = inWindow(*bar->searchTextField());
    ASSERT_LT(narrowed.maxX(), field.maxX()) << "the field makes room for the cancel title";
    picture = ui::renderWindow(*window, {390, 844}, 1);
    // The end of the narrowed field divides the band: white pixels to its right belong to the
    // cancel title, red ones to its left to the placeholder. The header's dark blue meets neither
    // condition.
    int white = 0, red = 0;
    for (int y = static_cast<int>(band.minY()); y < static_cast<int>(band.maxY()); ++y)
        for (int x = 0; x < 390; ++x) {
            const auto* p = picture.at(x, y);
            if (x > narrowed.maxX() && p[0] > 200 && p[1] > 200 && p[2] > 200) ++white;
            if (x < narrowed.maxX() && p[0] > 150 && p[1] < 80 && p[2] < 80) ++red;
        }
    EXPECT_GT(white, 30) << "\"Annulla\" in the bar's white tint";
    EXPECT_GT(red, 30) << "the placeholder in its own colour";

    // Draws a search bar that belongs to no navigation bar, styled before it is added to the page.
    // It is taken off again after the picture, so the next style is not drawn over the last one.
    auto alone = [&](const std::function<void(ui::SearchBar&)>& style) {
        auto own = std::make_shared<ui::SearchBar>(ui::Rect{0, 500, 390, 56});
        style(*own);
        list->view()->addSubview(own);
        dispatch::TestMode::runUntilIdle();
        const auto shot = ui::renderWindow(*window, {390, 844}, 1);
        own->removeFromSuperview();
        return shot;
    };
    const ui::RGBA tint{0.2, 0.6, 0.3, 1};
    // The bar starts at y 500, so y 503 is close to its top edge, where its background can be seen
    // above the field.
    EXPECT_TRUE(pixelIs(alone([&](ui::SearchBar& b) { b.barTintColor = ui::Color(tint); }), 200, 503, 1, tint));
    EXPECT_TRUE(pixelIs(alone([](ui::SearchBar& b) {
                            b.backgroundImage = std::make_shared<ui::Image>("", ui::Size{0, 0});
                        }),
                        200, 503, 1, pageColour))
        << "an empty background image shows what lies beneath";
    EXPECT_TRUE(pixelIs(alone([](ui::SearchBar&) {}), 200, 503, 1, {0.976, 0.976, 0.976, 1})) << "the platform's grey";
    // The minimal style has no background of its own, so the white page has to show through, as it
    // does with the empty image.
    EXPECT_TRUE(
        pixelIs(alone([](ui::SearchBar& b) { b.searchBarStyle = ui::SearchBarStyle::minimal; }), 200, 503, 1, pageColour));
}
