/*
 * Builds a clip from a `ClipShape`: `clipHeaderJSON` writes the header, `clipBytes` adds the
 * chunks, and `cacheClip` stores the result under the name that a manifest or the parser then
 * uses. The fixture resets state that outlives a test, such as the screen, the scenes, the consent
 * keys and the cache, so it must run before anything is cached. Time is virtual and moves when a
 * test advances it, while `pumpUntil` waits in real time for work such as the loopback server's
 * replies. The two recorders turn callbacks into lists that a test can compare afterwards.
 */
#pragma once
// Shared pieces of the overlay-ad library's tests: VAST fixtures with the
// loopback server's address filled in, clip files built here (Base64
// header, PNG frames, a WAVE sound), manifests, a recording host delegate
// and player delegate, and a fixture on the deterministic dispatch mode with
// a window scene, the screen and the library's cache reset.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Base64.hpp"
#include "Platform/Foundation/Device.hpp"
#include "Platform/Foundation/Digest.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"
#include "Sellovrin/Host/AudioSession.hpp"
#include "Sellovrin/Host/Screen.hpp"
#include "Sellovrin/Host/WindowScene.hpp"
#include "Sellovrin/SellovrinDelegate.hpp"
#include "Sellovrin/SellovrinMediaManager.hpp"
#include "Sellovrin/SellovrinPlayerDelegate.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/FixtureFiles.hpp"
#include "support/LoopbackServer.hpp"

namespace sellovrintest {

// Continues after the inserted text, so a replacement that contains the searched text is not
// replaced again: "a" by "aa" ends normally. The searched text must not be empty, since an empty
// one is found at every position.
inline std::string replaceAllText(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t pos = 0; (pos = text.find(what, pos)) != std::string::npos; pos += with.size())
        text.replace(pos, what.size(), with);
    return text;
}

// A fixture of tests/fixtures/vast with its placeholders filled.
inline std::string vastFixture(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values) {
    // Pairs are applied in order, so a value may itself contain the placeholder of a later pair. A
    // placeholder without a pair stays in the text as it is.
    auto bytes = drovo::test::fixtureBytes("vast/" + name);
    std::string text(bytes.begin(), bytes.end());
    for (const auto& [key, value] : values) text = replaceAllText(text, "{{" + key + "}}", value);
    return text;
}

inline fnd::Data toData(const std::string& text) { return fnd::Data(text.begin(), text.end()); }

// Uses the library's own digest function, so the sums in manifests and cache names are formed the
// way the library forms them.
inline std::string md5Hex(const std::string& bytes) { return sellovrin::SellovrinMediaManager::MD5FromData(toData(bytes)); }

// A PNG frame of one grey level, so a test can tell frames apart.
inline std::string framePNG(int width, int height, int shade) {
    // The shade runs from 0 to 255 and is scaled to the 0 to 1 range of a colour: 51 becomes 0.2.
    // Both sizes must be positive for there to be a picture to encode.
    ui::Bitmap bitmap(width, height);
    double level = shade / 255.0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.setPixel(x, y, ui::RGBA{level, level, level, 1});
    auto data = ui::ImageCodec::encodePNG(bitmap).value();
    return std::string(data.begin(), data.end());
}

// A short silent WAVE file.
inline std::string waveSound() {
    std::string wav = "RIFF";
    // Writes the low byte first, as RIFF requires: 836 is 0x344 and becomes the bytes 44 03 00 00.
    auto le32 = [](std::uint32_t v) {
        return std::string{char(v & 255), char((v >> 8) & 255), char((v >> 16) & 255), char((v >> 24) & 255)};
    };
    // 800 zero bytes are 400 samples of 16 bits, or 0.05 seconds at 8000 per second.
    std::string samples(800, '\0');
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining headers plus 800 of
    // samples give 836.
    wav += le32(36 + static_cast<std::uint32_t>(samples.size())) + "WAVEfmt " + le32(16);
    // PCM, one channel, 8000 samples and 16000 bytes per second, 2 bytes per sample frame, 16
    // bits. The brace lists keep the zero bytes, where a string literal would end at the first
    // one.
    wav += std::string{1, 0, 1, 0} + le32(8000) + le32(16000) + std::string{2, 0, 16, 0};
    wav += "data" + le32(static_cast<std::uint32_t>(samples.size())) + samples;
    return wav;
}

// Describes the header and the body separately, so that a test can make them contradict each
// other. The defaults agree: 4 frames at 20 per second last 0.2 seconds.
struct ClipShape {
    int frames = 4;
    int fps = 20;
    double duration = 0.2;
    int width = 9;
    int height = 16;
    // Affects the header flag alone. Whether an audio chunk is written depends on `audio` being
    // filled.
    bool hasAudio = false;
    std::string audio; // the audio chunk's payload; none when empty
    bool audioFirst = false;
    // Raw JSON put into the header as it stands, so a test can pass null values or numbers out of
    // range.
    std::string callToAction = "[]";
    std::string boundaryFrame = "--frame--";
    std::string boundaryAudio = "--audio--";
    // Zero counts as set, so a header can announce no frames while the body has some; any negative
    // value means the real count.
    int headerFrames = -1;   // "number_of_frames", the real count unless set
    std::string headerExtra; // more header keys, e.g. ,"fps":0
};

inline std::string clipHeaderJSON(const ClipShape& shape) {
    // Strings go in without escaping, so markers must not contain quotes or backslashes.
    // `std::to_string` writes the duration with six decimals, 0.2 as 0.200000, which rounds
    // anything finer.
    return "{\"version\":\"1.0\",\"frame_width\":" + std::to_string(shape.width) +
           ",\"frame_height\":" + std::to_string(shape.height) +
           ",\"number_of_frames\":" + std::to_string(shape.headerFrames >= 0 ? shape.headerFrames : shape.frames) +
           ",\"orientation\":\"portrait\",\"fps\":" + std::to_string(shape.fps) +
           ",\"has_audio\":" + (shape.hasAudio ? "true" : "false") + ",\"duration\":" + std::to_string(shape.duration) +
           ",\"boundary_frame\":\"" + shape.boundaryFrame + "\",\"boundary_audio\":\"" + shape.boundaryAudio +
           "\",\"call_to_action\":" + shape.callToAction + shape.headerExtra + "}";
}

// The length counts the payload's bytes alone: marker "--frame--" with payload "abc" gives
// "--frame--3;abc".
inline std::string chunk(const std::string& marker, const std::string& payload) {
    return marker + std::to_string(payload.size()) + ";" + payload;
}

// The bytes of a clip file: frames of increasing shade, the audio chunk
// first or last.
inline std::string clipBytes(const ClipShape& shape) {
    auto header = clipHeaderJSON(shape);
    // Base64 uses no ";", so the first one in the file marks the end of the header.
    std::string file = fnd::Base64::encode(std::string_view(header)) + ";";
    std::string audioChunk = shape.audio.empty() ? std::string() : chunk(shape.boundaryAudio, shape.audio);
    if (shape.audioFirst) file += audioChunk;
    // Shades run from 10 to 209 and start again after 200 frames, so neighbouring frames differ
    // and the value stays within 255.
    for (int i = 0; i < shape.frames; ++i) file += chunk(shape.boundaryFrame, framePNG(shape.width, shape.height, 10 + i % 200));
    if (!shape.audioFirst) file += audioChunk;
    return file;
}

// One entry of a manifest. The checksum is passed in and not computed, so a test can also state a
// wrong one.
struct ManifestClip {
    std::string orientation; // "portrait" or "landscape"
    std::string contentURL;
    std::string md5;
};

// `settings` replaces the default settings as raw JSON and must begin with a comma, because it
// follows the waiting time directly. It has no effect when `withSettings` is false.
inline std::string manifestJSON(const std::vector<ManifestClip>& clips, int wait = 0, bool withSettings = true,
                                const std::string& settings = "") {
    std::string orientations, files;
    for (const auto& c : clips) {
        // The first clip gets no comma. Both lists grow together, so testing one of them is
        // enough.
        if (!orientations.empty()) {
            orientations += ",";
            files += ",";
        }
        orientations += "\"" + c.orientation + "\"";
        // The frame size is fixed at 9 by 16, the default of `ClipShape`, whatever clip stands
        // behind the address.
        files += "\"" + c.orientation + "\":{\"content_url\":\"" + c.contentURL + "\",\"md5sum\":\"" + c.md5 +
                 "\",\"frame_width\":9,\"frame_height\":16}";
    }
    std::string json = "{\"brumavel\":{\"version\":\"1\",\"supported_orientations\":[" + orientations + "],\"media_files\":{" +
                       files + "},\"prefetching_waiting_time_before_failure\":" + std::to_string(wait);
    if (withSettings)
        json += settings.empty() ? ",\"show_mute_button\":true,\"is_initially_muted\":false,"
                                   "\"pause_on_unsupported_rotation\":false,"
                                   "\"pause_on_unsupported_rotation_timeout_in_secs\":5,"
                                   "\"app_interaction_enabled\":true"
                                 : settings;
    // Closes the inner "brumavel" object and then the document.
    return json + "}}";
}

// Writes a clip into the library's cache under its cache name.
inline std::string cacheClip(const std::string& contentURL, const std::string& bytes) {
    // The name is formed from the address and the digest of the bytes, so a manifest with the same
    // two values leads to this file.
    auto name = sellovrin::SellovrinMediaManager::cacheFileName(contentURL, md5Hex(bytes));
    auto directory = sellovrin::SellovrinMediaManager::getMediaDirectoryPath().value();
    // The stream is a temporary that closes at the end of the statement, so the bytes are written
    // out before the name is returned. Binary mode keeps line-break bytes unchanged.
    std::ofstream(directory + "/" + name, std::ios::binary) << bytes;
    return name;
}

inline void emptyCache() {
    auto directory = sellovrin::SellovrinMediaManager::getMediaDirectoryPath().value();
    // With an error code a folder that cannot be opened gives an empty loop, and an entry that
    // cannot be removed is passed over, instead of an exception ending the test.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) std::filesystem::remove_all(entry.path(), ec);
}

// Drains the lanes until done() holds or the real-time limit passes.
inline bool pumpUntil(const std::function<bool()>& done, double seconds = 20) {
    // The limit is measured on the real clock, because replies from the loopback server arrive in
    // real time and the virtual clock does not move here.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        // Runs what is queued before asking `done`, so a result that is already waiting is seen in
        // the first round.
        dispatch::TestMode::runUntilIdle();
        if (done()) return true;
        // Gives other threads a moment to deliver work and keeps the loop from using a whole core.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Moves virtual time in frame-sized steps, letting replies in between.
inline void advanceBy(double seconds, double step = 1.0 / 60) {
    // 0.5 seconds become 30 steps of 1/60. The small margin absorbs rounding in the sum, so no
    // tiny extra step is added, and the last step is cut to what is left. Zero or a negative time
    // does nothing.
    for (double t = 0; t < seconds - 1e-9; t += step) {
        dispatch::TestMode::advance(std::min(step, seconds - t));
    }
}

// Puts the callbacks into one list of names in the order they came. Playback times go to a list of
// their own, so frequent progress does not fill up the sequence that tests compare.
class RecordingHost : public sellovrin::SellovrinDelegate {
public:
    void brumavelReadyToPlay() override { events.push_back("ready"); }
    void brumavelDidFailToReceiveAdWithError(const fnd::Error& error) override {
        // Kept next to the event name, so `description` can look into the error later.
        errors.push_back(error);
        events.push_back("fail");
    }
    void brumavelDidStartPlaybackAdWithDuration(double duration) override {
        events.push_back("start");
        startDuration = duration;
    }
    void brumavelDidUpdateAdPlaybackTime(double time, double) override { progress.push_back(time); }
    void brumavelDidChangeMuteState(bool muted) override { events.push_back(muted ? "muted" : "unmuted"); }
    void brumavelDidReachCompletionAtPlaybackTime(double) override { events.push_back("complete"); }
    void brumavelDidBreakAtPlaybackTime(double time) override {
        events.push_back("break");
        breakTime = time;
    }
    void brumavelPauseOnUnsupportedOrientationTimedoutWithTimeout(double) override { events.push_back("timeout"); }
    void brumavelWillPresentLandingScreen() override { events.push_back("willPresentLanding"); }
    void brumavelWillDismissLandingScreen() override { events.push_back("willDismissLanding"); }

    // Gives an empty text when the error has no description or it is not a string. An index past
    // the recorded errors throws, which fails the test.
    std::string description(std::size_t i) const {
        auto it = errors.at(i).userInfo().find("description");
        return it != errors.at(i).userInfo().end() && it->second.asString() ? *it->second.asString() : "";
    }
    std::vector<std::string> events;
    std::vector<fnd::Error> errors;
    std::vector<double> progress;
    // -1 means that no start was reported, which a real duration cannot be mistaken for.
    double startDuration = -1;
    double breakTime = -1;
};

// Keeps progress and taps out of `reports`, so `names` gives just the milestones and can be
// compared as a whole.
class RecordingPlayerDelegate : public sellovrin::SellovrinPlayerDelegate {
public:
    struct Report {
        std::string name;
        double value;
        double at; // virtual uptime
    };
    // Stamps the report with virtual uptime, so a test can compare when two reports came as well
    // as what they said.
    void note(const std::string& name, double value) { reports.push_back({name, value, dispatch::Clock::uptime()}); }
    void brumavelPlayerDidStartPlaybackAdWithDuration(sellovrin::SellovrinPlayer&, double d) override { note("start", d); }
    void brumavelPlayerDidUpdateAdPlaybackTime(sellovrin::SellovrinPlayer&, double t, double) override { progress.push_back(t); }
    void brumavelPlayerDidChangeMuteState(sellovrin::SellovrinPlayer&, bool m) override { note("mute", m ? 1 : 0); }
    void brumavelPlayerDidReachFirstQuartileAtPlaybackTime(sellovrin::SellovrinPlayer&, double t) override {
        note("firstQuartile", t);
    }
    void brumavelPlayerDidReachMidPointAtPlaybackTime(sellovrin::SellovrinPlayer&, double t) override { note("midpoint", t); }
    void brumavelPlayerDidReachThirdQuartileAtPlaybackTime(sellovrin::SellovrinPlayer&, double t) override {
        note("thirdQuartile", t);
    }
    void brumavelPlayerDidReachCompletionAtPlaybackTime(sellovrin::SellovrinPlayer&, double d) override { note("complete", d); }
    void brumavelPlayerDidTapCallToActionWithId(sellovrin::SellovrinPlayer&, const std::string& id) override {
        taps.push_back(id);
    }
    void brumavelPlayerPauseOnUnsupportedOrientationTimedoutWithTimeout(sellovrin::SellovrinPlayer&, double t) override {
        note("timeout", t);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> n;
        for (const auto& r : reports) n.push_back(r.name);
        return n;
    }
    // Finds the first report of that name, or null. The pointer goes into the vector, so it must
    // not be kept while further reports may be added.
    const Report* find(const std::string& name) const {
        for (const auto& r : reports)
            if (r.name == name) return &r;
        return nullptr;
    }
    std::vector<Report> reports;
    std::vector<double> progress;
    std::vector<std::string> taps;
};

// The deterministic dispatch mode with one foreground-active scene holding
// a 360 by 640 window, a portrait screen of that size, a loopback server and
// an empty clip cache.
class SellovrinTest : public drovo::test::DispatchTestMode {
protected:
    // The base comes first, as it switches on the dispatch mode the rest runs in. Screen, audio
    // session and scenes are shared by the whole program, so they are put back before this test's
    // own window and scene are made.
    void SetUp() override {
        DispatchTestMode::SetUp();
        sellovrin::host::Screen::reset();
        sellovrin::host::Screen::setMainBounds({0, 0, 360, 640});
        sellovrin::host::AudioSession::shared().reset();
        // Scenes of an earlier test must be gone, or the player could find a window that does not
        // belong to this one.
        sellovrin::host::WindowScene::disconnectAll();
        sellovrin::host::WindowScene::setSystemSupportsScenes(true);
        window = std::make_shared<ui::Window>(ui::Rect(0, 0, 360, 640));
        window->setRootViewController(std::make_shared<ui::ViewController>());
        window->makeKeyAndVisible();
        scene = std::make_shared<sellovrin::host::WindowScene>("scene-main");
        // The window is visible and in its scene before the scene is connected and made active, so
        // code that looks for the active window finds it ready.
        scene->addWindow(window);
        sellovrin::host::WindowScene::connect(scene);
        scene->setActivationState(sellovrin::host::SceneActivationState::foregroundActive);
        auto& defaults = fnd::UserDefaults::standard();
        // The consent keys live in the shared defaults, so a value set by one test would otherwise
        // carry over to the next.
        defaults.removeObject("IABTCF_gdprApplies");
        defaults.removeObject("IABTCF_TCString");
        emptyCache();
    }
    // Queued work runs while the scene and the dispatch mode are still there; it could refer to
    // either of them.
    void TearDown() override {
        dispatch::TestMode::runUntilIdle();
        sellovrin::host::WindowScene::disconnectAll();
        DispatchTestMode::TearDown();
    }
    // The port is taken from this test's own server, so addresses must be built at run time and
    // cannot stand in a fixture file.
    std::string base() const { return "http://127.0.0.1:" + std::to_string(server.port()); }

    std::vector<drovo::test::RecordedRequest> hits(const std::string& prefix) const {
        std::vector<drovo::test::RecordedRequest> found;
        // Asking `rfind` to look at position 0 alone makes it a prefix test: "/vast" matches
        // "/vast/test" but not "/a/vast". An empty prefix matches every request.
        for (const auto& r : server.requests())
            if (r.path.rfind(prefix, 0) == 0) found.push_back(r);
        return found;
    }
    // Keeps the order and the duplicates of `hits`, so a test can check how often and in which
    // order paths were asked for.
    std::vector<std::string> hitPaths(const std::string& prefix) const {
        std::vector<std::string> paths;
        for (const auto& r : hits(prefix)) paths.push_back(r.path);
        return paths;
    }

    // A member of the fixture, and googletest makes a new fixture for each test, so recorded
    // requests do not carry over.
    drovo::test::LoopbackServer server;
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<sellovrin::host::WindowScene> scene;
};

} // namespace sellovrintest
