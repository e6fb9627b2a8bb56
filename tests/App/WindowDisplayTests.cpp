// The desktop window on a real X server (a private Xvfb of 1,280 x 1,024
// started by the test; SDL's offscreen driver where no Xvfb is installed): at
// the tablet's size the window is scaled to fit the display, and a click
// where the Settings' tab strip is drawn selects that tab.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "App/WindowPointer.hpp"
#include "Core/AppDelegate/StartupTestSupport.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardTwoTeamCell.hpp"
#include "Core/Scenes/Shared/Views/ShirtLogoBadge.hpp"
#include "Core/Shell/MainTabBarController.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/TabSwipeBar.hpp"
#include "Platform/UI/ViewDump.hpp"

namespace drovo::test {
namespace {

// A private X server on a display number it picks itself; none when Xvfb is
// not installed.
class PrivateXServer {
public:
    PrivateXServer() {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            const int null = ::open("/dev/null", O_WRONLY);
            if (null >= 0) {
                ::dup2(null, 1);
                ::dup2(null, 2);
            }
            const std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        if (pid_ < 0) {
            ::close(fds[0]);
            return;
        }
        // Xvfb writes its display number once it takes connections.
        std::string number;
        char c = 0;
        while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~PrivateXServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

class DesktopWindowDisplayTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        const char* display = std::getenv("DISPLAY");
        if (display) savedDisplay_ = display;
        ui::Screen::main().setBounds({0, 0, 820, 1180});
        ui::Screen::main().setScale(2);
        ui::Screen::main().setSafeAreaInsets({24, 0, 20, 0});
    }
    void TearDown() override {
        pointer.desktop.reset();
        ui::Screen::main().setBounds(phone_);
        ui::Screen::main().setScale(phoneScale_);
        ui::Screen::main().setSafeAreaInsets(phoneInsets_);
        if (savedDisplay_.empty()) ::unsetenv("DISPLAY");
        else ::setenv("DISPLAY", savedDisplay_.c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        StartupTest::TearDown();
    }
    // Opens the window on the X server, else on the offscreen driver.
    void openOnDisplay() {
        if (!server.display().empty()) {
            ::setenv("DISPLAY", server.display().c_str(), 1);
            ::setenv("SDL_VIDEODRIVER", "x11", 1);
            std::string error;
            pointer.desktop = app::DesktopWindow::open([this] { return window(); }, error);
            ASSERT_TRUE(pointer.desktop) << error;
            pointer.desktop->redraw();
        } else {
            pointer.open();
        }
    }

    const ui::Rect phone_ = ui::Screen::main().bounds();
    const double phoneScale_ = ui::Screen::main().scale();
    const ui::EdgeInsets phoneInsets_ = ui::Screen::main().safeAreaInsets();
    std::string savedDisplay_;
    PrivateXServer server;
    WindowPointer pointer{[this] { return window(); },
                          [] {
                              settle();
                              advance(0.5);
                          }};
};

TEST_F(DesktopWindowDisplayTest, TheTabletWindowFitsTheDisplayAndAClickSelectsASettingsTab) {
    storeDemoLogin();
    launch();
    loadToEnd();
    openOnDisplay();
    if (server.display().empty()) std::cerr << "no Xvfb here: SDL's offscreen driver stands in for the display\n";

    // The whole window inside the display's usable area, scaled down, keeping the screen's proportions.
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    if (!server.display().empty()) {
        EXPECT_EQ(usable.w, 1280);
        EXPECT_EQ(usable.h, 1024);
    }
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(pointer.desktop->sdlWindow(), &x, &y);
    SDL_GetWindowSize(pointer.desktop->sdlWindow(), &width, &height);
    EXPECT_GE(x, usable.x);
    EXPECT_GE(y, usable.y) << "the bars are on the screen";
    EXPECT_LE(x + width, usable.x + usable.w);
    EXPECT_LE(y + height, usable.y + usable.h);
    EXPECT_LT(pointer.desktop->factor(), 1);
    EXPECT_EQ(width, static_cast<int>(std::floor(820 * pointer.desktop->factor())));
    EXPECT_EQ(height, static_cast<int>(std::floor(1180 * pointer.desktop->factor())));
    EXPECT_GE(height, usable.h - 1) << "as large as fits";
    EXPECT_EQ(pointer.surface().height, height) << "the picture fills the window";

    // Settings, from the side menu.
    ASSERT_TRUE(pump([&] {
        settle();
        advance(0.25);
        return std::dynamic_pointer_cast<MainTabBarController>(rootStack()->topViewController()) != nullptr;
    })) << ui::dumpViewTree(*window());
    ASSERT_TRUE(driver().tap("MainTabBar.sideMenu"));
    advance(1);
    settle();
    ASSERT_TRUE(driver().tap(localizedString("side_menu_settings"))) << ui::dumpViewTree(*window());
    std::shared_ptr<ui::TabSwipeBar> tabs;
    ASSERT_TRUE(pump([&] {
        settle();
        advance(0.25);
        for (const auto& view : driver().findAll([](const ui::View& v) { return dynamic_cast<const ui::TabSwipeBar*>(&v); }))
            if (view->isEffectivelyVisible()) tabs = std::static_pointer_cast<ui::TabSwipeBar>(view);
        return tabs != nullptr;
    })) << ui::dumpViewTree(*window());
    advance(1);
    settle();
    ASSERT_EQ(tabs->numberOfSegments(), 2u);
    ASSERT_EQ(tabs->title(1), localizedString("settings.application_title"));
    ASSERT_EQ(tabs->selectedSegmentIndex(), 0);
    pointer.desktop->redraw();
    const auto before = pointer.under(*tabs);

    // The click where "Applicazione" is drawn: the right half of the strip.
    const auto strip = tabs->convertToWindow({tabs->bounds().minX(), tabs->bounds().minY()});
    pointer.click({strip.x + tabs->bounds().width() * 0.75, strip.y + tabs->bounds().height() / 2});
    advance(1);
    settle();
    pointer.desktop->redraw();
    EXPECT_EQ(tabs->selectedSegmentIndex(), 1) << ui::dumpViewTree(*window());
    EXPECT_NE(pointer.under(*tabs), before) << "the strip is drawn with the other tab selected";

    // And back, on "Utente".
    pointer.click({strip.x + tabs->bounds().width() * 0.25, strip.y + tabs->bounds().height() / 2});
    EXPECT_EQ(tabs->selectedSegmentIndex(), 0) << ui::dumpViewTree(*window());
}

// The home in the tablet's window: each two-team card ("Giornata
// precedente", "Giornata in corso") draws both clubs' logo and shirt, the
// right-hand club's as the left-hand one's, as the tablet's console shows them.
TEST_F(DesktopWindowDisplayTest, TheTabletWindowsHomeDrawsBothClubsOnEachTwoTeamCard) {
    storeDemoLogin();
    launch();
    loadToEnd();
    openOnDisplay();
    ASSERT_TRUE(pump([&] {
        settle();
        advance(0.25);
        return std::dynamic_pointer_cast<MainTabBarController>(rootStack()->topViewController()) != nullptr;
    })) << ui::dumpViewTree(*window());
    // The cards shown, and each club's two pictures on them.
    const auto pictures = [&] {
        std::vector<std::shared_ptr<pictoran::DownloadableImageView>> out;
        std::set<std::string> headers;
        for (const auto& view :
             driver().findAll([](const ui::View& v) { return dynamic_cast<const DashboardTwoTeamCell*>(&v) != nullptr; })) {
            if (!view->isEffectivelyVisible()) continue;
            auto card = std::static_pointer_cast<DashboardTwoTeamCell>(view);
            if (auto header = card->headerLeftLabel.lock()) headers.insert(header->text().value_or(""));
            for (const auto& badge : {card->leftShirtLogoView.lock(), card->rightShirtLogoView.lock()})
                for (const auto& image :
                     {badge ? badge->leftImageView.lock() : nullptr, badge ? badge->rightImageView.lock() : nullptr})
                    out.push_back(image);
        }
        return std::make_pair(headers, out);
    };
    ASSERT_TRUE(pump([&] {
        settle();
        advance(0.5);
        pointer.desktop->pump();
        const auto [headers, images] = pictures();
        if (headers.size() < 2) return false;
        for (const auto& image : images)
            if (!image || !image->image) return false;
        return true;
    })) << ui::dumpViewTree(*window());
    const auto [headers, images] = pictures();
    EXPECT_EQ(headers,
              (std::set<std::string>{localizedString("dashboard.current_day"), localizedString("dashboard.precedent_day")}));
    ASSERT_EQ(images.size(), 8u) << "two cards, two clubs each, a logo and a shirt each";
    advance(1); // the pictures' fade ends
    pointer.desktop->redraw();
    for (std::size_t i = 0; i < images.size(); ++i) {
        SCOPED_TRACE(i);
        // Drawn: the picture's pixels, not the frame's white alone.
        const auto drawn = pointer.under(*images[i]);
        ASSERT_GT(drawn.width, 0);
        bool notWhite = false;
        for (std::size_t at = 0; at + 3 < drawn.pixels.size(); at += 4)
            notWhite = notWhite || drawn.pixels[at] < 250 || drawn.pixels[at + 1] < 250 || drawn.pixels[at + 2] < 250;
        EXPECT_TRUE(notWhite) << "club " << i / 2 << (i % 2 ? "'s shirt" : "'s logo");
    }
}

} // namespace
} // namespace drovo::test
