// The host pieces the library brings along: cookies, file attributes and
// moves, sprite actions on the virtual clock, the audio player's formats,
// window scenes and the screen.
#include <gtest/gtest.h>

#include <fstream>

#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "Platform/UI/Window.hpp"
#include "Sellovrin/Host/AudioPlayer.hpp"
#include "Sellovrin/Host/CookieStore.hpp"
#include "Sellovrin/Host/FileAttributes.hpp"
#include "Sellovrin/Host/InAppBrowserController.hpp"
#include "Sellovrin/Host/Screen.hpp"
#include "Sellovrin/Host/SpriteView.hpp"
#include "Sellovrin/Host/WindowScene.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/TempDir.hpp"

namespace sellovrintest {
namespace {

using sellovrin::host::AudioPlayer;
using sellovrin::host::CookieStore;
using sellovrin::host::FileAttributes;
using sellovrin::host::InAppBrowserController;
using sellovrin::host::SceneActivationState;
using sellovrin::host::Screen;
using sellovrin::host::SpriteAction;
using sellovrin::host::SpriteNode;
using sellovrin::host::SpriteScene;
using sellovrin::host::SpriteView;
using sellovrin::host::Texture;
using sellovrin::host::TexturePtr;
using sellovrin::host::WindowScene;

TEST(SellovrinHostCookies, StoreAcceptsEveryCookieAndSendsThoseThatMatch) {
    CookieStore store;
    auto site = *fnd::URL::fromString("http://ads.example.org/vast/tag");
    // Several cookies come in one string separated by commas, and the Expires date has a comma of
    // its own. A split at each comma would cut b in two at "Wed" and lose its date.
    store.setCookies("a=1; Path=/, b=2; Domain=example.org; Expires=Wed, 09 Jun 2027 10:18:14 GMT, c=3; Path=/other", site);
    EXPECT_EQ(store.cookieHeader(site), "a=1; b=2");
    // Without a Domain, a belongs to ads.example.org alone, while b names the parent domain and so
    // reaches cdn.example.org as well.
    EXPECT_EQ(store.cookieHeader(*fnd::URL::fromString("http://cdn.example.org/x")), "b=2");
    // Path=/ covers any path, so all three match here. They go out in the order they were set,
    // with c last although its path is the longest.
    EXPECT_EQ(store.cookieHeader(*fnd::URL::fromString("http://ads.example.org/other/y")), "a=1; b=2; c=3");
    EXPECT_FALSE(store.cookieHeader(*fnd::URL::fromString("http://elsewhere.net/")));
    // No Path is given, yet this takes the place of the a stored with Path=/, since the header
    // checked below holds one a and not two.
    store.setCookies("a=9", site);
    // Max-Age=0 deletes a cookie. The Domain has to be repeated so that it meets the b stored for
    // the parent domain.
    store.setCookies("b=; Domain=example.org; Max-Age=0", site);
    store.setCookies("x=1; Domain=elsewhere.net", site); // another site's: not taken
    EXPECT_EQ(store.cookieHeader(site), "a=9");
}

TEST(SellovrinHostFiles, MoveRefusesAnOccupiedDestinationAndMarksStayBesideTheDirectory) {
    drovo::test::TempDir dir;
    auto from = dir.path() / "from", to = dir.path() / "to";
    std::ofstream(from) << "new";
    std::ofstream(to) << "old";
    auto refused = FileAttributes::moveItem(from, to);
    // A plain std::filesystem::rename would silently replace an existing file, so the refusal has
    // to come from a check of the destination. The source stays in place, which the second move
    // depends on.
    ASSERT_TRUE(refused.isFailure());
    EXPECT_EQ(refused.error().code(), 516);
    std::filesystem::remove(to);
    EXPECT_TRUE(FileAttributes::moveItem(from, to).isSuccess());
    EXPECT_FALSE(std::filesystem::exists(from));

    auto folder = dir.path() / "media";
    std::filesystem::create_directory(folder);
    EXPECT_FALSE(FileAttributes::isExcludedFromBackup(folder));
    EXPECT_TRUE(FileAttributes::setExcludedFromBackup(folder, true));
    EXPECT_TRUE(FileAttributes::isExcludedFromBackup(folder));
    EXPECT_TRUE(std::filesystem::is_empty(folder)); // never a marker inside
    EXPECT_TRUE(FileAttributes::setExcludedFromBackup(folder, false));
    EXPECT_FALSE(FileAttributes::isExcludedFromBackup(folder));

    // The half second shows that fractions survive the file system's time format. The tolerance of
    // a millisecond leaves room for rounding on the way.
    ASSERT_TRUE(FileAttributes::setContentAccessDate(to, 1000.5));
    EXPECT_NEAR(*FileAttributes::contentAccessDate(to), 1000.5, 1e-3);
}

TEST(SellovrinHostAudio, OnlyAudioFilesMakeAPlayer) {
    // Pads a short signature with zero bytes to 16, the length of the wave header below, so the
    // cases differ in their contents and not in their size.
    auto bytes = [](std::string text) {
        text.resize(16, '\0');
        return fnd::Data(text.begin(), text.end());
    };
    // The length is passed because the literal contains zero bytes: without it the string would
    // end after "RIFF\x10". Four groups of four bytes make 16.
    std::string wave("RIFF\x10\0\0\0WAVEfmt ", 16);
    EXPECT_TRUE(AudioPlayer::make(fnd::Data(wave.begin(), wave.end())));
    EXPECT_TRUE(AudioPlayer::make(bytes("ID3\x03")));
    // An MPEG-4 file starts with a four-byte box size, so "ftyp" stands at offset 4. The explicit
    // length keeps the leading zeros.
    EXPECT_TRUE(AudioPlayer::make(bytes(std::string("\0\0\0\x20", 4) + "ftypM4A ")));
    EXPECT_FALSE(AudioPlayer::make(bytes("\x89PNG\r\n\x1a\n")));
    EXPECT_FALSE(AudioPlayer::make(bytes("plain text")));
    auto player = AudioPlayer::make(fnd::Data(wave.begin(), wave.end()));
    player->play();
    // Volume is held to at most 1, so 2 is stored as 1 and not refused.
    player->setVolume(2);
    EXPECT_EQ(player->volume(), 1);
    EXPECT_TRUE(player->isPlaying());
    player->pause();
    EXPECT_FALSE(player->isPlaying());
}

// The actions run on the virtual clock, so time passes here when a test advances it and the frame
// steps can be worked out exactly.
class SellovrinHostSprites : public drovo::test::DispatchTestMode {};

TEST_F(SellovrinHostSprites, TextureAnimationRunsOnTheClockAndPausedTimeDoesNotCount) {
    auto view = std::make_shared<SpriteView>(ui::Rect(0, 0, 100, 100));
    auto scene = std::make_shared<SpriteScene>(ui::Size{100, 100});
    auto node = std::make_shared<SpriteNode>(std::nullopt, ui::Size{10, 10});
    scene->addChild(node);
    view->presentScene(scene);
    std::vector<TexturePtr> textures;
    // The textures have no image. They are compared by pointer, so three distinct objects are
    // enough to tell the steps apart.
    for (int i = 0; i < 3; ++i) textures.push_back(std::make_shared<Texture>(nullptr));
    bool ended = false;
    // Three textures at 0.1 s make 0.3 s in all. About 0.137 s have run by the second check,
    // inside the second texture's span from 0.1 to 0.2.
    node->run(SpriteAction::animate(textures, 0.1), [&] { ended = true; });
    dispatch::TestMode::advance(1.0 / 60);
    EXPECT_EQ(node->texture(), textures[0]);
    dispatch::TestMode::advance(0.12);
    EXPECT_EQ(node->texture(), textures[1]);
    scene->isPaused = true;
    dispatch::TestMode::advance(1.0);
    EXPECT_EQ(node->texture(), textures[1]);
    EXPECT_FALSE(ended);
    scene->isPaused = false;
    // The second spent paused is left out, so the action stands at about 0.387 s and is past its
    // end. The last texture stays on the node.
    dispatch::TestMode::advance(0.25);
    EXPECT_TRUE(ended);
    EXPECT_EQ(node->texture(), textures[2]);
    EXPECT_FALSE(node->hasActions());

    bool faded = false;
    scene->run(SpriteAction::fadeOut(0.2), [&] { faded = true; });
    // About 0.117 s of the 0.2 s fade have run, so the alpha lies strictly between its ends. The
    // next 0.15 s carry it past the end, where it has to be exactly 0 and not merely near it.
    dispatch::TestMode::advance(0.1 + 1.0 / 60);
    EXPECT_GT(scene->alpha, 0);
    EXPECT_LT(scene->alpha, 1);
    dispatch::TestMode::advance(0.15);
    EXPECT_TRUE(faded);
    EXPECT_EQ(scene->alpha, 0);
    node->run(SpriteAction::removeFromParent());
    // An action takes effect on a frame, so the removal is given two of them.
    dispatch::TestMode::advance(1.0 / 30);
    EXPECT_TRUE(scene->children().empty());
    // Some 1.69 s have passed, about 100 frames at 60 a second. Without the paused second it would
    // be about 41, so more than 80 shows that the view goes on drawing while its scene is paused.
    EXPECT_GT(view->framesDrawn(), 80);
    // Taking the scene away stops the drawing as well: the count must stand still over the next
    // half second.
    view->presentScene(nullptr);
    auto drawn = view->framesDrawn();
    dispatch::TestMode::advance(0.5);
    EXPECT_EQ(view->framesDrawn(), drawn);
}

// A texture of one colour.
TexturePtr solidTexture(ui::RGBA colour) {
    // With every pixel alike, scaling the picture cannot mix in other colours, so pixels within a
    // sprite can be compared exactly.
    auto bitmap = std::make_shared<ui::Bitmap>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) bitmap->setPixel(x, y, colour);
    return std::make_shared<Texture>(ui::Image::withBitmap(bitmap));
}

TEST_F(SellovrinHostSprites, APictureOfTheWindowShowsWhatTheSpritesShowScaledToTheView) {
    auto window = std::make_shared<ui::Window>(ui::Rect(0, 0, 100, 100));
    window->setBackgroundColor(ui::Color::white());
    window->setHidden(false); // a window is drawn once shown
    // A scene half the view's size: every scene point is two of the view's.
    auto view = std::make_shared<SpriteView>(ui::Rect(0, 0, 100, 100));
    window->addSubview(view);
    auto scene = std::make_shared<SpriteScene>(ui::Size{50, 50});
    view->presentScene(scene);
    auto red = std::make_shared<SpriteNode>(std::nullopt, ui::Size{10, 10});
    // A position is the sprite's centre: 10 by 10 about (10, 10) spans 5 to 15 in the scene and 10
    // to 30 in the view. Hence (11, 11) is red and (8, 8) is not. The y axis runs downwards as in
    // the view, so a y of 35 lands at 70.
    red->position = {10, 10};
    red->setTexture(solidTexture({1, 0, 0, 1}));
    auto faint = std::make_shared<SpriteNode>(std::nullopt, ui::Size{10, 10});
    faint->position = {35, 10};
    faint->alpha = 0.5;
    faint->setTexture(solidTexture({0, 0, 1, 1}));
    auto hidden = std::make_shared<SpriteNode>(std::nullopt, ui::Size{10, 10});
    hidden->position = {10, 35};
    hidden->isHidden = true;
    hidden->setTexture(solidTexture({0, 1, 0, 1}));
    auto plain = std::make_shared<SpriteNode>(ui::Color::black(), ui::Size{10, 10}); // no texture: its colour
    plain->position = {35, 35};
    // It lies at the same place as the black sprite and is added after it, so it is drawn on top
    // and must leave the black unchanged.
    auto clear = std::make_shared<SpriteNode>(ui::Color::clear(), ui::Size{10, 10});
    clear->position = {35, 35};
    for (auto& node : {red, faint, hidden, plain, clear}) scene->addChild(node);

    // At scale 1 one pixel is one point of the window, so the checks below can use view
    // coordinates directly.
    auto picture = ui::renderWindow(*window, {100, 100}, 1);
    auto at = [&](int x, int y) {
        const auto* p = picture.at(x, y);
        return std::vector<int>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(at(20, 20), (std::vector<int>{255, 0, 0})); // the red sprite, 20 by 20 about (20, 20)
    EXPECT_EQ(at(11, 11), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(at(8, 8), (std::vector<int>{255, 255, 255})); // beyond it: the window
    const auto blended = at(70, 20);                        // half the blue over the white
    // Red is half of 0 plus half of 255, about 128. Blue is 255 in both layers and stays there.
    EXPECT_NEAR(blended[0], 128, 3);
    EXPECT_NEAR(blended[2], 255, 3);
    EXPECT_EQ(at(20, 70), (std::vector<int>{255, 255, 255})); // hidden
    EXPECT_EQ(at(70, 70), (std::vector<int>{0, 0, 0}));       // the plain sprite's colour, under the clear one
    // The view's own alpha covers its sprites; without a scene nothing shows.
    view->setAlpha(0);
    // The point that was red must now equal the bare window, for which pixel (8, 8) of the first
    // picture is the reference.
    EXPECT_EQ(ui::renderWindow(*window, {100, 100}, 1).pixel(20, 20), picture.pixel(8, 8));
    view->setAlpha(1);
    view->presentScene(nullptr);
    EXPECT_EQ(ui::renderWindow(*window, {100, 100}, 1).pixel(20, 20), picture.pixel(8, 8));
}

TEST_F(SellovrinHostSprites, ScenesPostTheirActivationAndTheScreenFollowsTheOrientation) {
    std::vector<std::string> seen;
    auto& center = fnd::NotificationCenter::defaultCenter();
    // The observers hold seen and rotations by reference, so they must not be called after this
    // test returns.
    auto a = center.addObserver(WindowScene::didActivateNotification, nullptr, [&](const fnd::Notification& n) {
        seen.push_back("active:" + *n.userInfo.at(WindowScene::sceneKey).asString());
    });
    auto b = center.addObserver(WindowScene::didEnterBackgroundNotification, nullptr, [&](const fnd::Notification& n) {
        seen.push_back("background:" + *n.userInfo.at(WindowScene::sceneKey).asString());
    });
    auto scene = std::make_shared<WindowScene>("s1");
    scene->setActivationState(SceneActivationState::foregroundActive);
    // Going inactive in the foreground posts neither of the two observed notifications, which is
    // why seen ends up with two entries after three changes.
    scene->setActivationState(SceneActivationState::foregroundInactive);
    scene->setActivationState(SceneActivationState::background);
    EXPECT_EQ(seen, (std::vector<std::string>{"active:s1", "background:s1"}));

    // The screen is shared by the whole process, so the test starts from a known state and resets
    // it again at the end.
    Screen::reset();
    Screen::setMainBounds({0, 0, 360, 640});
    int rotations = 0;
    auto c = center.addObserver(ui::Notifications::orientationDidChange, nullptr, [&](const fnd::Notification&) { ++rotations; });
    // Turning to landscape swaps the sides of the bounds, 360 by 640 becoming 640 by 360. Setting
    // the same orientation again changes nothing and posts nothing, so one rotation is counted.
    Screen::setInterfaceOrientation(Screen::landscapeLeft);
    EXPECT_EQ(Screen::mainBounds().size, (ui::Size{640, 360}));
    Screen::setInterfaceOrientation(Screen::landscapeLeft);
    EXPECT_EQ(rotations, 1);
    Screen::reset();
}

TEST(SellovrinHostBrowser, OpensOnlyWebAddresses) {
    EXPECT_TRUE(InAppBrowserController::make(*fnd::URL::fromString("https://example.org/a")));
    // The scheme is compared without regard to case, as URL schemes are case-insensitive.
    EXPECT_TRUE(InAppBrowserController::make(*fnd::URL::fromString("HTTP://example.org/")));
    EXPECT_FALSE(InAppBrowserController::make(*fnd::URL::fromString("ftp://example.org/")));
    EXPECT_FALSE(InAppBrowserController::make(*fnd::URL::fromString("mailto:a@example.org")));
}

} // namespace
} // namespace sellovrintest
