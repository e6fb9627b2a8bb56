// The facade as the host uses it: ad tags in, readiness or failure out, the
// ad played over the window with its tracking on the wire, the application
// and scenes going to the background, and taps that open the landing page.
#include <gtest/gtest.h>

#include <fstream>

#include "Sellovrin/Host/FileAttributes.hpp"
#include "Sellovrin/Host/InAppBrowserController.hpp"
#include "Sellovrin/Sellovrin.hpp"
#include "Sellovrin/SellovrinFileDownloadManager.hpp"
#include "Sellovrin/SellovrinPlayer.hpp"
#include "Sellovrin/SellovrinUserAgentInfo.hpp"
#include "Sellovrin/SellovrinVASTObject.hpp"
#include "SellovrinTestSupport.hpp"
#include "support/ui/UIDriver.hpp"

namespace sellovrintest {
namespace {

using sellovrin::Sellovrin;

// The facade is one object for the whole process, while GoogleTest builds a new fixture, and with
// it a new host and clip, for each test. A typical test puts the tag documents, manifest and clip
// on the local server, requests an ad, waits for the host's events, plays on the virtual clock and
// then looks at the requests the server received. Network traffic takes real time, so waiting for
// it means pumping and not just advancing the clock.
class SellovrinFacade : public SellovrinTest {
protected:
    void SetUp() override {
        SellovrinTest::SetUp();
        facade = Sellovrin::getInstance();
        facade->setDelegate(host);
        // These two checks make a test that inherits a player or a running request fail here, and
        // not later for a reason that is hard to trace.
        ASSERT_FALSE(facade->player());
        ASSERT_FALSE(facade->isRequestInProgress());
    }
    // The order matters: an open landing page is closed first, then the trip to the background
    // drops a player or request, and then the remaining downloads are waited for. The host stays
    // the delegate until that is done, so late callbacks still reach this test and not the next
    // one.
    void TearDown() override {
        // Leave the process's one facade idle for the next test.
        if (auto browser = facade->landingController()) {
            browser->done();
            advanceBy(0.5);
        }
        ui::Application::shared().setApplicationState(ui::ApplicationState::background);
        ui::Application::shared().setApplicationState(ui::ApplicationState::active);
        // Downloads outlive the request that started them, so one still running could otherwise
        // finish in the middle of the next test.
        pumpUntil(
            [] { return sellovrin::SellovrinMediaManager::sharedInstance()->fileDownloadManager().runningSessionCount() == 0; });
        facade->setDelegate({});
        SellovrinTest::TearDown();
    }

    // Wrapper, wrapper, inline; the inline ad's "iu" is given.
    void serveChain(const std::string& iu = "/1234/unit") {
        // The placeholders [timestamp] and %%CACHEBUSTER%% are left in the addresses on purpose,
        // for the library to fill in before it sends the request. The iu value travels in the last
        // address of the chain, where the network check can find it.
        serve("/vast/w1",
              vastFixture("wrapper.xml", {{"BASE", base()}, {"NAME", "w1"}, {"NEXT", base() + "/vast/w2?corr=[timestamp]"}}));
        serve("/vast/w2",
              vastFixture("wrapper.xml",
                          {{"BASE", base()}, {"NAME", "w2"}, {"NEXT", base() + "/vast/inline?iu=" + iu + "&c=%%CACHEBUSTER%%"}}));
        serve("/vast/inline", vastFixture("inline.xml", {{"BASE", base()}}));
    }
    // Serving a path again replaces its earlier answer, which lets a test first serve a broken
    // manifest and then a good one.
    void serve(const std::string& path, const std::string& body, const std::string& type = "application/xml") {
        server.route(path, drovo::test::Route{200, {}, body, type});
    }
    // The portrait manifest with its clip on the server.
    void serveMedia(const ClipShape& shape, int wait = 3, const std::string& settings = "") {
        // The clip is built first because the manifest has to carry the MD5 of exactly these
        // bytes. It is kept in the fixture so that a test can verify the cached copy later. The
        // settings text is spliced into the JSON as it is, so it must begin with a comma.
        clip = clipBytes(shape);
        serve("/clips/portrait", clip, "application/octet-stream");
        serve("/manifest/portrait.json",
              manifestJSON({{"portrait", base() + "/clips/portrait", md5Hex(clip)}}, wait, true, settings), "application/json");
    }
    static ClipShape fortyFrames() {
        ClipShape shape;
        shape.frames = 40;
        shape.fps = 20;
        // Frames, rate and duration have to agree: 40 frames at 20 a second last 2 seconds. The
        // tests count on both numbers, 40 progress reports and a start duration of 2.0.
        shape.duration = 2.0;
        // The two areas split a 9 by 16 grid into an upper half, "buy", and a lower half, "none",
        // and both last for the whole clip. Taps at any time during play therefore find them.
        shape.callToAction =
            R"([{"type":0,"x":0,"y":0,"width":9,"height":8,"action_id":"buy","start_time":0,"end_time":2},
                {"type":0,"x":0,"y":8,"width":9,"height":8,"action_id":"none","start_time":0,"end_time":2}])";
        return shape;
    }
    bool waitForOutcome(std::size_t events = 1) {
        // The clock moves on when no download session is running. If it also ran during a
        // transfer, the prefetch window could pass in virtual time while the clip was still on its
        // way over a real socket.
        return pumpUntil([&] {
            if (host->events.size() >= events) return true;
            // The prefetch window passes on the virtual clock.
            if (sellovrin::SellovrinMediaManager::sharedInstance()->fileDownloadManager().runningSessionCount() == 0)
                dispatch::TestMode::advance(0.25);
            // Advancing the clock may itself have delivered the outcome, so the count is read
            // again before another round of pumping.
            return host->events.size() >= events;
        });
    }
    // The answers are in place before the request goes out. A failed ASSERT in here leaves this
    // helper but not the calling test, which then goes on to its next line.
    void requestReadyAd() {
        serveChain();
        serveMedia(fortyFrames());
        facade->requestAdWithTags({base() + "/vast/w1?c=[timestamp]"});
        EXPECT_FALSE(facade->playAd()); // nothing prepared yet
        ASSERT_TRUE(waitForOutcome());
        ASSERT_EQ(host->events, std::vector<std::string>{"ready"});
    }
    void playToCompletion() {
        // At most 400 frames of 1/60 s are played, about 6.7 s for a clip of 2 s, so a player that
        // never completes cannot hang the test. Reaching the limit is not reported here; the
        // caller checks the events.
        for (int i = 0; i < 400 && std::find(host->events.begin(), host->events.end(), "complete") == host->events.end(); ++i)
            dispatch::TestMode::advance(1.0 / 60);
    }
    // Tracking requests arrive on their own time.
    bool waitForHits(const std::string& prefix, std::size_t count) {
        return pumpUntil([&] { return hits(prefix).size() >= count; }, 10);
    }

    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    std::shared_ptr<Sellovrin> facade;
    std::string clip;
};

TEST_F(SellovrinFacade, EmptyTagsFailAtOnceWithNothingOnTheWire) {
    facade->requestAdWithTags({});
    // Nothing has been pumped yet, so the error must have been delivered within the call itself.
    ASSERT_EQ(host->errors.size(), 1u);
    EXPECT_EQ(host->errors[0].domain(), "SellovrinErrorDomain");
    EXPECT_EQ(host->errors[0].code(), 801);
    EXPECT_EQ(host->description(0), "No ad available (tags array empty)");
    // The text is read through the host's description helper, and the usual localized description
    // key must be absent from the error.
    EXPECT_EQ(host->errors[0].userInfo().count(fnd::Error::localizedDescriptionKey), 0u);
    // Queued work is run first, so that a request merely put off would show up in the count.
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_FALSE(facade->isRequestInProgress());
    EXPECT_FALSE(Sellovrin::init());
}

TEST_F(SellovrinFacade, TwoTagsAnsweringNonVASTFailExactlyOnce) {
    serve("/vast/a", vastFixture("not_vast.xml", {}));
    serve("/vast/b", vastFixture("not_vast.xml", {}));
    facade->requestAdWithTags({base() + "/vast/a", base() + "/vast/b"});
    // A second request while the first runs is refused.
    facade->requestAdWithTags({base() + "/vast/a"});
    // The refusal comes at once and leaves the first request running. That one tries its second
    // tag when the first yields no ad, and reports a single failure after the last tag.
    ASSERT_EQ(host->errors.size(), 1u);
    EXPECT_EQ(host->errors[0].code(), 806);
    EXPECT_EQ(host->description(0), "A previous ad request is currently ongoing");
    ASSERT_TRUE(waitForOutcome(2));
    // Once all queued work has run, a third error, such as one for each tag, would be visible
    // here.
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(host->errors.size(), 2u);
    EXPECT_EQ(host->errors[1].code(), 801);
    EXPECT_EQ(host->description(1), "No ad available");
    EXPECT_FALSE(facade->isRequestInProgress());
}

TEST_F(SellovrinFacade, RequestLeftByTheBackgroundStillDeliversItsOutcome) {
    serve("/vast/a", vastFixture("not_vast.xml", {}));
    facade->requestAdWithTags({base() + "/vast/a"});
    ui::Application::shared().setApplicationState(ui::ApplicationState::background);
    EXPECT_TRUE(host->events.empty());
    // Going to the background ends the request immediately, but the host hears nothing until the
    // application is active again and the outcome is delivered.
    EXPECT_FALSE(facade->isRequestInProgress());
    ui::Application::shared().setApplicationState(ui::ApplicationState::active);
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(host->description(0), "No ad available");
}

TEST_F(SellovrinFacade, WrapperChainToAVerifiedClipPlaysWithItsTrackingOnTheWire) {
    requestReadyAd();
    // The portrait screen (factor 56) takes the 1080 by 1920 manifest.
    EXPECT_EQ(hits("/manifest/portrait.json").size(), 1u);
    EXPECT_TRUE(hits("/manifest/landscape.json").empty());
    EXPECT_EQ(hits("/clips/portrait").size(), 1u);
    // A prepared ad must not have tracked anything: impressions count from the moment it plays.
    EXPECT_TRUE(hits("/track").empty());
    // Another request while the ad is ready: refused, the ad stays.
    facade->requestAdWithTags({base() + "/vast/w1"});
    EXPECT_EQ(host->errors.back().code(), 805);
    EXPECT_EQ(host->description(0), "Ad is already on screen");

    EXPECT_TRUE(facade->playAd());
    // The ad is used up by the first call, so a second one in a row is refused without an event to
    // the host.
    EXPECT_FALSE(facade->playAd());
    dispatch::TestMode::runUntilIdle();
    playToCompletion();
    // The "fail" between "ready" and "start" belongs to the refused request above. It does not
    // disturb the prepared ad.
    ASSERT_EQ(host->events, (std::vector<std::string>{"ready", "fail", "start", "complete"}));
    EXPECT_EQ(host->startDuration, 2.0);
    EXPECT_EQ(host->progress.size(), 40u);
    EXPECT_FALSE(facade->player());
    EXPECT_FALSE(facade->isRequestInProgress());

    ASSERT_TRUE(waitForHits("/track", 10));
    // After the ten expected requests the queue is drained, so that an extra one can still turn
    // up. The multiset keeps duplicates, so an event tracked twice would break the comparison.
    dispatch::TestMode::runUntilIdle();
    std::multiset<std::string> paths;
    for (const auto& r : hits("/track")) {
        paths.insert(r.path);
        EXPECT_EQ(r.header("User-Agent"), sellovrin::SellovrinUserAgentInfo::userAgent()) << r.path;
    }
    // The ten are three impressions, one for each document of the chain, three starts, three
    // quartile marks and the completion.
    EXPECT_EQ(paths, (std::multiset<std::string>{"/track/impression/w1", "/track/impression/w2", "/track/impression/inline",
                                                 "/track/start/w1", "/track/start/w2", "/track/start", "/track/firstQuartile",
                                                 "/track/midpoint", "/track/thirdQuartile", "/track/complete"}));
    // The inline impression's placeholder went out as a number.
    for (const auto& r : hits("/track/impression/inline")) EXPECT_EQ(r.query.find("[timestamp]"), std::string::npos);
    // The clip is in the cache under its name and still verifies.
    auto name = sellovrin::SellovrinMediaManager::cacheFileName(base() + "/clips/portrait", md5Hex(clip));
    // Both the cache name and the check use the MD5 from the manifest, so the name is worked out
    // from the address and the digest of the bytes that were served.
    EXPECT_TRUE(sellovrin::SellovrinMediaManager::sharedInstance()->isMediaAvailable(name, md5Hex(clip)));
}

TEST_F(SellovrinFacade, TheMediaFileFollowsTheDevicesShapeHoweverItIsHeld) {
    using sellovrin::SellovrinVASTMediaFile;
    using Screen = sellovrin::host::Screen;
    // A 360 by 640 screen is 56 held upright and 178 wide on its side: either
    // way the shape read is the upright one.
    struct Orientation {
        int orientation;
        double boundsWidth, boundsHeight;
    };
    // 360 / 640 is 56.25 per cent, which gives 56. Taken as they stand, the landscape bounds would
    // give 640 / 360, about 178, so the orientation has to be used to turn the sides back.
    for (const auto& o : {Orientation{Screen::portrait, 360, 640}, Orientation{Screen::portraitUpsideDown, 360, 640},
                          Orientation{Screen::landscapeLeft, 640, 360}, Orientation{Screen::landscapeRight, 640, 360}})
        EXPECT_EQ(SellovrinVASTMediaFile::screenFactor(o.boundsWidth, o.boundsHeight, o.orientation), 56) << o.orientation;
    // A screen without a size gives 0 and no division by zero.
    EXPECT_EQ(SellovrinVASTMediaFile::screenFactor(0, 0, Screen::portrait), 0);

    // Document order, an equal factor at once, ties keep the earlier file.
    const auto files = [](std::vector<double> factors) {
        std::vector<SellovrinVASTMediaFile> out;
        // The address is the file's index in the list, so the chosen string names the position
        // directly.
        for (std::size_t i = 0; i < factors.size(); ++i) out.push_back({std::to_string(i), 0, 0, factors[i]});
        return out;
    };
    struct Case {
        std::vector<double> factors;
        double screen;
        std::string chosen;
    };
    // The nearest factor wins. With 50 and 60 against 55 both are 5 away, and so are 40 and 72
    // against 56 at 16 each, so the earlier file is taken. With 178, 60 and 50 against 56 the
    // distances are 122, 4 and 6, which picks index 1.
    for (const auto& c : {Case{{56, 75, 56}, 56, "0"}, Case{{50, 60}, 55, "0"}, Case{{75, 56, 56}, 56, "1"},
                          Case{{178, 60, 50}, 56, "1"}, Case{{178, 133}, 56, "1"}, Case{{40, 72}, 56, "0"}}) {
        // The list is kept in a variable because choose() returns a pointer, which is read after
        // the call.
        auto list = files(c.factors);
        const auto* chosen = SellovrinVASTMediaFile::choose(list, c.screen);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->url, c.chosen) << "screen " << c.screen;
    }
    EXPECT_FALSE(SellovrinVASTMediaFile::choose({}, 56));

    // Held on its side, the ad still takes the upright manifest.
    Screen::setInterfaceOrientation(Screen::landscapeRight);
    requestReadyAd();
    EXPECT_EQ(hits("/manifest/portrait.json").size(), 1u);
    EXPECT_TRUE(hits("/manifest/landscape.json").empty());
    // The orientation is shared by all tests, so it is put back. The line is reached even when an
    // assertion inside requestReadyAd() fails, as that leaves the helper alone.
    Screen::setInterfaceOrientation(Screen::portrait);
}

TEST_F(SellovrinFacade, AnAdFromAnotherNetworkIsRefused) {
    // The value lacks the slashes and the unit of the default "/1234/unit". The whole chain is
    // still fetched, because iu stands in the address of the inline document.
    serveChain("1234");
    facade->requestAdWithTags({base() + "/vast/w1"});
    ASSERT_TRUE(waitForOutcome());
    ASSERT_EQ(host->errors.size(), 1u);
    EXPECT_EQ(host->errors[0].code(), 801);
    EXPECT_EQ(host->description(0), "No ad available (hack)");
    // The ad is turned down before its manifest is asked for.
    EXPECT_TRUE(hits("/manifest").empty());
}

TEST_F(SellovrinFacade, ManifestThatIsNotJSONAndClipsNotYetHere) {
    serveChain();
    serve("/manifest/portrait.json", "<html>", "text/html");
    facade->requestAdWithTags({base() + "/vast/w1"});
    ASSERT_TRUE(waitForOutcome());
    // The broken manifest ends the request with the general message, and no clip is fetched
    // because none could be read from it.
    EXPECT_EQ(host->description(0), "No ad available");
    EXPECT_TRUE(hits("/clips").empty());
    EXPECT_FALSE(facade->player());

    // No prefetch window and the clip missing: not yet; its download goes on.
    serveMedia(fortyFrames(), 0);
    facade->requestAdWithTags({base() + "/vast/w1"});
    ASSERT_TRUE(waitForOutcome(2));
    // With a window of 0 the request does not wait for the clip and fails at once. The message
    // differs from the one above because a later request can succeed.
    EXPECT_EQ(host->description(1), "No ad available (prefetching in progress)");
    EXPECT_FALSE(facade->player());
    EXPECT_FALSE(facade->isRequestInProgress());
    ASSERT_TRUE(pumpUntil(
        [] { return sellovrin::SellovrinMediaManager::sharedInstance()->fileDownloadManager().runningSessionCount() == 0; }));
    // The manifest still has a window of 0, so "ready" is possible here because the clip has
    // meanwhile reached the cache.
    facade->requestAdWithTags({base() + "/vast/w1"});
    ASSERT_TRUE(waitForOutcome(3));
    EXPECT_EQ(host->events.back(), "ready");
}

TEST_F(SellovrinFacade, TwoForegroundActiveScenesOrNoneGiveNoWindow) {
    auto second = std::make_shared<sellovrin::host::WindowScene>("scene-second");
    second->addWindow(std::make_shared<ui::Window>(ui::Rect(0, 0, 360, 640)));
    sellovrin::host::WindowScene::connect(second);
    // The fixture's own scene is active too, so there are now two candidates and no way to choose
    // a window.
    second->setActivationState(sellovrin::host::SceneActivationState::foregroundActive);
    serveChain();
    facade->requestAdWithTags({base() + "/vast/w1"});
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(host->errors.at(0).code(), 802);
    EXPECT_EQ(host->description(0), "No valid keyWindow found or multiple foreground active scenes are currently on screen");
    // The window is looked for before the manifest is requested, so a missing one costs no further
    // traffic.
    EXPECT_TRUE(hits("/manifest").empty());

    second->setActivationState(sellovrin::host::SceneActivationState::background);
    // The other half of the rule: with one scene in the background and the other inactive there is
    // no foreground active scene left, and the same code is reported.
    scene->setActivationState(sellovrin::host::SceneActivationState::foregroundInactive);
    facade->requestAdWithTags({base() + "/vast/w1"});
    ASSERT_TRUE(waitForOutcome(2));
    EXPECT_EQ(host->errors.at(1).code(), 802);
}

TEST_F(SellovrinFacade, BackgroundingWhilePlayingBreaksThePlaybackAndPurges) {
    requestReadyAd();
    ASSERT_TRUE(facade->playAd());
    dispatch::TestMode::runUntilIdle();
    // Half a second of play gives the break time something to measure; it has to come out above
    // 0.3.
    advanceBy(0.5);
    auto directory = sellovrin::SellovrinMediaManager::getMediaDirectoryPath().value();
    std::ofstream(directory + "/stale.brumavel") << "old";
    // 1296001 seconds are 15 days and one second. The file has just been written, so its access
    // date must be set back by hand for the purge to take it.
    sellovrin::host::FileAttributes::setContentAccessDate(directory + "/stale.brumavel", dispatch::Clock::now() - 1296001);
    ui::Application::shared().setApplicationState(ui::ApplicationState::background);
    // Nothing is pumped after the state change: the break, the release of the player and the purge
    // all happen within it.
    EXPECT_EQ(host->events.back(), "break");
    EXPECT_GT(host->breakTime, 0.3);
    EXPECT_FALSE(facade->player());
    EXPECT_FALSE(facade->isRequestInProgress());
    EXPECT_FALSE(std::filesystem::exists(directory + "/stale.brumavel"));
    // The emptiness test comes first because back() may not be called on an empty list. Otherwise
    // the topmost view must no longer be the player.
    EXPECT_TRUE(window->subviews().empty() || !std::dynamic_pointer_cast<sellovrin::SellovrinPlayer>(window->subviews().back()));
}

TEST_F(SellovrinFacade, PlayerSceneGoingToTheBackgroundDropsTheAdSilently) {
    requestReadyAd();
    scene->setActivationState(sellovrin::host::SceneActivationState::background);
    EXPECT_FALSE(facade->player());
    // The ad had not started, so there is no playback to break off and the host gets no further
    // event.
    EXPECT_EQ(host->events, std::vector<std::string>{"ready"});
    EXPECT_FALSE(facade->playAd());
}

TEST_F(SellovrinFacade, TapWithALandingPageTracksTheClickAndPresentsTheBrowser) {
    requestReadyAd();
    ASSERT_TRUE(facade->playAd());
    dispatch::TestMode::runUntilIdle();
    advanceBy(0.3);
    drovo::test::UIDriver driver(window);
    // The "none" area has no extension entry: the ad's own click-through is used.
    ASSERT_TRUE(driver.tap("sellovrin.callToAction.buy"));
    advanceBy(0.3);
    ASSERT_EQ(host->events.back(), "willPresentLanding");
    // The ad is over as soon as the landing page is on its way; closing the browser does not bring
    // it back.
    EXPECT_FALSE(facade->player());
    auto browser = facade->landingController();
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->url().absoluteString(), "https://landing.example.org/buy");
    EXPECT_EQ(window->rootViewController()->presentedViewController(), browser);
    // The "buy" entry brings its own tracking, sent twice here, and it takes the place of the ad's
    // general click tracking, which must stay at zero.
    ASSERT_TRUE(waitForHits("/track/action", 2));
    EXPECT_EQ(hits("/track/click").size(), 0u);
    // The facade is idle again while the browser shows.
    EXPECT_FALSE(facade->isRequestInProgress());
    advanceBy(0.4); // the presentation ends
    drovo::test::UIDriver browserDriver(browser);
    ASSERT_TRUE(browserDriver.tap(sellovrin::host::InAppBrowserController::doneIdentifier));
    advanceBy(0.5);
    EXPECT_EQ(host->events.back(), "willDismissLanding");
    EXPECT_FALSE(facade->landingController());
}

TEST_F(SellovrinFacade, MuteTapsAreTrackedAndReportedEachTime) {
    auto shape = fortyFrames();
    // The mute button needs a clip with sound, so the otherwise silent forty frames are given an
    // audio track.
    shape.hasAudio = true;
    shape.audio = waveSound();
    serveChain();
    serveMedia(shape);
    facade->requestAdWithTags({base() + "/vast/w1"});
    ASSERT_TRUE(waitForOutcome());
    ASSERT_TRUE(facade->playAd());
    dispatch::TestMode::runUntilIdle();
    advanceBy(0.3);
    drovo::test::UIDriver driver(window);
    ASSERT_TRUE(driver.tap(sellovrin::SellovrinPlayer::muteButtonIdentifier));
    ASSERT_TRUE(driver.tap(sellovrin::SellovrinPlayer::muteButtonIdentifier));
    ASSERT_TRUE(driver.tap(sellovrin::SellovrinPlayer::muteButtonIdentifier));
    // Three taps from the unmuted state give muted, unmuted, muted, hence two and one. Unlike the
    // start or a quartile, a mute is tracked again each time it happens.
    EXPECT_EQ(std::count(host->events.begin(), host->events.end(), "muted"), 2);
    EXPECT_EQ(std::count(host->events.begin(), host->events.end(), "unmuted"), 1);
    ASSERT_TRUE(waitForHits("/track/mute", 2));
    ASSERT_TRUE(waitForHits("/track/unmute", 1));
    playToCompletion();
}

TEST_F(SellovrinFacade, PausedTooLongInAnOrientationWithoutClipEndsTheAdAndReleasesTheAudioSession) {
    serveChain();
    // The extra settings give flags as 0, 1 and null beside a real boolean, so the reader has to
    // accept numbers and a null as well. The pause may last 2 seconds.
    serveMedia(fortyFrames(), 3,
               ",\"show_mute_button\":true,\"is_initially_muted\":0,\"pause_on_unsupported_rotation\":1,"
               "\"pause_on_unsupported_rotation_timeout_in_secs\":2,\"app_interaction_enabled\":null");
    facade->requestAdWithTags({base() + "/vast/w1"});
    ASSERT_TRUE(waitForOutcome());
    // With another application's sound playing, the end of the ad must hand the audio session
    // back, which the count of 1 below confirms.
    sellovrin::host::AudioSession::shared().setOtherAudioPlaying(true);
    ASSERT_TRUE(facade->playAd());
    dispatch::TestMode::runUntilIdle();
    advanceBy(0.2);
    // The manifest offers a portrait clip and nothing for landscape, so the turn pauses the ad and
    // starts its timeout.
    sellovrin::host::Screen::setInterfaceOrientation(sellovrin::host::Screen::landscapeRight);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(facade->player()->clipStatus(), sellovrin::SellovrinPlayer::paused);
    // Ten steps of half a second allow 5 seconds for a timeout of 2, and the loop stops as soon as
    // the event arrives.
    for (int i = 0; i < 10 && host->events.back() != "timeout"; ++i) dispatch::TestMode::advance(0.5);
    EXPECT_EQ(host->events.back(), "timeout");
    EXPECT_FALSE(facade->player());
    EXPECT_FALSE(facade->isRequestInProgress());
    EXPECT_EQ(sellovrin::host::AudioSession::shared().deactivationsNotifyingOthers(), 1);
    sellovrin::host::Screen::setInterfaceOrientation(sellovrin::host::Screen::portrait);
}

TEST_F(SellovrinFacade, TapOnAnAreaWhoseEntryHasNoLandingPageDoesNothing) {
    // "info" has an extension entry without a click-through.
    auto shape = fortyFrames();
    // One area covers the whole 9 by 16 grid, so there is no other area the tap could fall on.
    shape.callToAction = R"([{"type":0,"x":0,"y":0,"width":9,"height":16,"action_id":"info","start_time":0,"end_time":2}])";
    serveChain();
    serveMedia(shape);
    facade->requestAdWithTags({base() + "/vast/w1"});
    ASSERT_TRUE(waitForOutcome());
    ASSERT_TRUE(facade->playAd());
    dispatch::TestMode::runUntilIdle();
    advanceBy(0.3);
    drovo::test::UIDriver driver(window);
    ASSERT_TRUE(driver.tap("sellovrin.callToAction.info"));
    advanceBy(0.5);
    EXPECT_TRUE(facade->player());
    EXPECT_FALSE(facade->landingController());
    // The condition never holds, so this pumps for the full 0.2 seconds. Without that time a
    // tracking request could still be on its way when its absence is checked.
    pumpUntil([] { return false; }, 0.2);
    EXPECT_TRUE(hits("/track/action").empty());
    playToCompletion();
    // The ad plays on to its normal end, which shows that the tap neither stopped nor paused it.
    EXPECT_EQ(host->events.back(), "complete");
}

} // namespace
} // namespace sellovrintest
