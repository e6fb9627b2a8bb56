// The overlay video ad and the live quiz in the program, against the sample
// back-end: screens appearing count towards the server's interstitial
// frequency; near it the ad is asked for through its tags (wrapper, inline
// ad, manifest, clip download), and on the first eligible screen once the
// count is reached it plays over the screen, frame by frame on the program's
// clock, and reports its impressions and trackings once each. The side
// menu's quiz entry opens the quiz page of the schedule's next quiz, after
// the library has logged the user in at the quiz service.
#include <algorithm>
#include <iterator>
#include <map>
#include <thread>

#include "Platform/Audio/AudioFile.hpp"
#include "Platform/Foundation/Data.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "SampleBackend/AdsClip.hpp"
#include "SampleBackend/QuizRoutes.hpp"
#include "TourSupport.hpp"
#include "support/Tones.hpp"

namespace drovo::tour {
namespace ads_tour {

using sample::AdsClip;

// The overlay's line in the tree while it is shown (present and not transparent).
bool overlayShown(const Screen& screen) {
    for (const auto& line : screen.linesWith("#sellovrin.player"))
        if (line.find("[transparent]") == std::string::npos) return true;
    return false;
}

bool overlayPresent(const Screen& screen) { return !screen.linesWith("#sellovrin.player").empty(); }

struct Picture {
    ui::Bitmap bitmap;
    // The colour at a point of the screen (points, scale 3), as 0xRRGGBB.
    std::uint32_t at(double x, double y) const {
        const auto* p = bitmap.at(static_cast<int>(x * 3), static_cast<int>(y * 3));
        return (static_cast<std::uint32_t>(p[0]) << 16) | (static_cast<std::uint32_t>(p[1]) << 8) | p[2];
    }
};

bool closeColours(std::uint32_t a, std::uint32_t b) {
    for (int shift : {16, 8, 0})
        if (std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)) > 6) return false;
    return true;
}

// The sprite fills the screen's width: a frame pixel is 390 / 30 = 13 points,
// and the 65 rows (845 points) are centred on the 844-point screen.
constexpr double clipScale = 390.0 / AdsClip::frameWidth;
double clipY(double row) { return 422 - AdsClip::frameHeight * clipScale / 2 + row * clipScale; }
double clipX(double column) { return column * clipScale; }

class AdsTour : public TourTest {
protected:
    Picture shot(const std::string& name) {
        Picture picture;
        picture.bitmap = TourTest::shot(name);
        EXPECT_EQ(picture.bitmap.width, 1170);
        EXPECT_EQ(picture.bitmap.height, 2532);
        return picture;
    }

    // Screens appear until the overlay shows (the clip's download waited for on the program's clock).
    Screen untilOverlay() {
        Screen screen;
        for (int taps = 0; taps < 40 && !overlayShown(screen); ++taps) {
            screen = run(taps % 2 ? "tap Home" : "tap Classifica");
            if (!overlayShown(screen) && taps % 4 == 3) screen = run("wait 1");
        }
        return screen;
    }

    std::size_t adRequests() {
        const auto requests = backend().server().requests();
        return static_cast<std::size_t>(
            std::count_if(requests.begin(), requests.end(), [](const auto& r) { return r.path.rfind("/ads/", 0) == 0; }));
    }

    // The hits of each kind ("impression wrapper", "start", ...), once the
    // completion has arrived (trackings travel after the command that fired them).
    std::map<std::string, std::vector<std::int64_t>> hitsAfterCompletion() {
        std::map<std::string, std::vector<std::int64_t>> hits;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (;;) {
            hits.clear();
            for (const auto& hit : backend().adHits()) {
                std::string kind = hit.value("event", "");
                if (hit.contains("document")) kind += " " + hit.value("document", "");
                hits[kind].push_back(hit.value("at", std::int64_t{0}));
            }
            if (hits.count("complete") || std::chrono::steady_clock::now() > deadline) return hits;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
};

TEST_F(AdsTour, AnOverlayAdPlaysOverTheScreenOnceTheFrequencyIsReachedAndReportsItsTrackingsOnce) {
    start();
    login();
    // Below the frequency (10 screens) nothing is asked of the ad server.
    run("tap Classifica");
    run("tap Home");
    EXPECT_EQ(adRequests(), 0u) << "an ad asked for after a few screens";

    // Screens go on appearing; the clip's download is waited for on the program's clock.
    Screen screen = untilOverlay();
    ASSERT_TRUE(overlayShown(screen)) << "no overlay ad after 40 screens\n" << screen.text;
    EXPECT_GT(adRequests(), 0u);
    EXPECT_EQ(screen.name(), "MainTabBarController");

    // The clip plays on the program's clock: its first second, then its second.
    run("wait 0.5");
    const Picture first = shot("first-second.png");
    const double cardMiddleY = clipY(AdsClip::cardTop + 3.5), cardMiddleX = clipX(AdsClip::frameWidth / 2.0);
    EXPECT_TRUE(closeColours(first.at(cardMiddleX, cardMiddleY), AdsClip::cardColour(0)))
        << std::hex << first.at(cardMiddleX, cardMiddleY);
    EXPECT_TRUE(overlayShown(run("wait 1")));
    const Picture second = shot("second-second.png");
    EXPECT_TRUE(closeColours(second.at(cardMiddleX, cardMiddleY), AdsClip::cardColour(1)))
        << std::hex << second.at(cardMiddleX, cardMiddleY);

    // At its end it leaves the screen as it was: beside the card the screen showed through all along.
    const auto ended = run("wait 4");
    EXPECT_FALSE(overlayPresent(ended)) << ended.text;
    EXPECT_EQ(ended.name(), "MainTabBarController");
    const Picture after = shot("after.png");
    for (const auto& [x, y] :
         std::vector<std::pair<double, double>>{{20, 60}, {195, 200}, {360, 400}, {195, clipY(AdsClip::cardTop) - 20}}) {
        EXPECT_EQ(first.at(x, y), after.at(x, y)) << x << ", " << y;
        EXPECT_EQ(second.at(x, y), after.at(x, y)) << x << ", " << y;
    }
    EXPECT_FALSE(closeColours(after.at(cardMiddleX, cardMiddleY), AdsClip::cardColour(0)));

    // Each impression of the chain and each tracking once, in playback order on the program's clock.
    const auto hits = hitsAfterCompletion();
    for (const char* kind :
         {"impression wrapper", "impression inline", "start", "firstQuartile", "midpoint", "thirdQuartile", "complete"}) {
        ASSERT_EQ(hits.count(kind), 1u) << kind << " missing";
        EXPECT_EQ(hits.at(kind).size(), 1u) << kind;
    }
    EXPECT_LE(hits.at("start")[0], hits.at("firstQuartile")[0]);
    EXPECT_LE(hits.at("firstQuartile")[0], hits.at("midpoint")[0]);
    EXPECT_LE(hits.at("midpoint")[0], hits.at("thirdQuartile")[0]);
    EXPECT_LE(hits.at("thirdQuartile")[0], hits.at("complete")[0]);
    EXPECT_GE(hits.at("complete")[0] - hits.at("start")[0], 2000);
    EXPECT_FALSE(hits.count("mute") || hits.count("unmute")) << "nobody touched the sound";
    EXPECT_TRUE(program().quit());
}

// A menu opened while the ad plays comes above it: its rows lie over the ad
// in the window and are drawn where the ad's card would be; the ad plays on
// beneath them.
TEST_F(AdsTour, TheSideMenuOpenedWhileTheAdPlaysComesAboveIt) {
    start();
    login();
    ASSERT_TRUE(overlayShown(untilOverlay())) << "no overlay ad after 40 screens";
    run("tap MainTabBar.sideMenu");
    const Screen menu = run("wait 0.5");
    ASSERT_TRUE(overlayShown(menu)) << "the ad still plays\n" << menu.text;
    const auto lines = menu.shownLines();
    const auto first = [&](const std::string& piece) {
        return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(piece) != std::string::npos; });
    };
    const auto ad = first("#sellovrin.player"), row = first("SideMenuCell");
    ASSERT_NE(row, lines.end()) << menu.text;
    EXPECT_LT(ad - lines.begin(), row - lines.begin()) << "the menu is drawn beneath the ad\n" << menu.text;
    // The card's middle lies under the menu's rows: the menu shows there, not the card.
    const Picture picture = shot("menu-over-ad.png");
    const double x = clipX(AdsClip::frameWidth / 2.0), y = clipY(AdsClip::cardTop + 3.5);
    for (int second : {0, 1})
        EXPECT_FALSE(closeColours(picture.at(x, y), AdsClip::cardColour(second))) << std::hex << picture.at(x, y);
}

TEST_F(AdsTour, TheQuizEntryOpensThePageOfTheSchedulesNextQuizForTheLoggedInUser) {
    start();
    login();
    const auto quiz = openFromSideMenu("Vostrelin");
    EXPECT_EQ(quiz.name(), "MainController") << quiz.text;

    // The quiz the feed named at the program's time of asking.
    std::optional<std::int64_t> asked;
    std::optional<nlohmann::json> user;
    for (const auto& request : backend().server().requests()) {
        if (request.path == "/quiz-cdn/live/test_quiz.json" || request.path == "/quiz-cdn/live/quiz.json")
            asked = sample::clockOf(request);
        if (request.path == "/quiz-api/api/auth/login")
            user = sample::QuizService::userOfAuthorization(request.header("Authorization"));
    }
    ASSERT_TRUE(asked) << "the schedule was never asked for";
    const auto next = sample::QuizService::nextQuiz(*asked, backend().firstQuizStart());
    const auto pages = quiz.linesWith("#kavelta.webView");
    ASSERT_EQ(pages.size(), 1u) << quiz.text;
    EXPECT_NE(pages[0].find("[page " + backend().base() + "/quiz-web/quiz/" + std::to_string(next.id) + "?color="),
              std::string::npos)
        << pages[0];
    // The library signed its token with the configured and the served key parts.
    ASSERT_TRUE(user) << "no login with a well-signed token";
    EXPECT_EQ(user->value("username", ""), sample::SampleBackend::demoUsername);

    run("back");
    // The screen leaves with its animation, on the program's clock.
    const auto back = run("wait 1");
    EXPECT_EQ(back.name(), "MainTabBarController") << back.text;
    EXPECT_FALSE(back.showsError()) << back.text;
}

// The clip is heard through the speaker: silent at first, as the server's
// setting mutes it, its tone once the mute button is tapped, silent again
// after a second tap, to its end.
TEST_F(AdsTour, TheOverlayAdsSoundReachesTheSpeakerOnlyWhileUnmuted) {
    const auto out = folder() / "speaker.wav";
    start({"--audio-out", out.string()});
    login();
    ASSERT_TRUE(overlayShown(untilOverlay()));
    run("wait 1");
    run("tap sellovrin.muteButton");
    run("wait 1");
    run("tap sellovrin.muteButton");
    EXPECT_FALSE(overlayPresent(run("wait 5"))) << "the ad has ended";
    auto heard = audio::AudioFile::read(out.string(), 24000);
    ASSERT_TRUE(heard.isSuccess()) << heard.error().localizedDescription();
    const auto& samples = heard.value().samples;
    EXPECT_NEAR(heard.value().duration(), AdsClip::seconds, 0.3) << "the clip's sound in step with it, muted or not";
    const auto tone = test::heardIn(samples, 24000);
    ASSERT_TRUE(tone.any) << "nothing heard";
    EXPECT_NEAR(tone.seconds(24000), 1, 0.2) << "heard only between the taps";
    EXPECT_GT(tone.first, std::size_t(24000 / 2)) << "muted at first";
    EXPECT_NEAR(test::toneFrequency(samples, 24000, tone.first, tone.last), 440, 10);
    EXPECT_LT(test::loudness(samples, tone.last + 240, samples.size()), 1) << "muted again";
    const auto hits = hitsAfterCompletion();
    EXPECT_EQ(hits.count("unmute"), 1u);
    EXPECT_EQ(hits.count("mute"), 1u);
}

} // namespace ads_tour
} // namespace drovo::tour
