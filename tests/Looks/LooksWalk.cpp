#include "Looks/LooksWalk.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include "support/BuildPaths.hpp"

#include "Looks/AllowedFaults.hpp"
#include "SampleBackend/Images.hpp"

namespace drovo::tour {
namespace {

// What the toolkit logs, once a text, for a text drawn with a character its
// face has no glyph for (on screen or in a picture made of a screen).
constexpr const char* missingGlyphLog = "[UI] missing glyph ";
// The broken-constraint line the layout pass logs, once a constraint.
constexpr const char* brokenConstraintLog = "Unable to satisfy a required constraint";
constexpr const char* brokenConstraintNamed = "breaking it: ";
// What the toolkit logs, once a name, for a named image the asset catalogue
// cannot draw: the screen shows nothing (or a grey card) where it goes.
constexpr const char* missingImageLog = "[UI] image \"";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// tests/Looks/allowed-faults.txt, read once.
const AllowedFaults& allowedFaults() {
    static const AllowedFaults list = [] {
        std::ifstream in(std::filesystem::path(DROVO_SOURCE_DIR) / "tests" / "Looks" / "allowed-faults.txt", std::ios::binary);
        return readAllowedFaults({std::istreambuf_iterator<char>(in), {}});
    }();
    return list;
}

// A broken constraint named by a layout helper carries the line that called
// it ("pin Core/Scenes/X.cpp:120"): the lists name the file only, so an edit
// above it moves no entry (the walk's message still gives the line).
std::string withoutLineNumbers(std::string text) {
    for (const char* ext : {".cpp:", ".hpp:"})
        for (auto at = text.find(ext); at != std::string::npos; at = text.find(ext, at + 1)) {
            const auto digits = at + 5;
            auto end = digits;
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
            if (end > digits) text.erase(at + 4, end - at - 4);
        }
    return text;
}

// Whether the overlay ad plays over the screen (its player is shown).
bool adPlaying(const Screen& screen) {
    const auto lines = screen.linesWith("#sellovrin.player ");
    return std::any_of(lines.begin(), lines.end(),
                       [](const std::string& l) { return l.find("[transparent]") == std::string::npos; });
}

// Whether the window's line (the tree's first) says something in it is still
// sliding or fading in.
bool settling(const Screen& screen) {
    for (const auto& line : screen.shownLines())
        if (line.rfind("screen: ", 0) != 0) return line.find(" [settling]") != std::string::npos;
    return false;
}

} // namespace

LooksWalk::~LooksWalk() {
    // SIZE-WALK-TEST.txt, one controller a line; written even when the walk
    // failed part-way, so the coverage test counts what it did reach.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!test || visited_.empty()) return;
    std::string walk = test->test_suite_name();
    walk = walk.substr(walk.find('/') + 1);
    std::error_code error;
    std::filesystem::create_directories(DROVO_LOOKS_VISITED, error);
    std::string name = size() + "-" + walk + "-" + test->name();
    std::replace(name.begin(), name.end(), '/', '-');
    const auto file = std::filesystem::path(DROVO_LOOKS_VISITED) / (name + ".txt");
    std::ofstream out(file, std::ios::trunc);
    for (const auto& name : visited_) out << name << "\n";
    if (!out) ADD_FAILURE() << "the controllers seen could not be written to " << file;
    // The entries of allowed-faults.txt the walk met, in a folder of their own.
    const auto allowedDir = std::filesystem::path(DROVO_LOOKS_VISITED) / "allowed";
    std::filesystem::create_directories(allowedDir, error);
    std::ofstream met(allowedDir / (name + ".txt"), std::ios::trunc);
    for (const auto& fault : allowedMet_) met << fault << "\n";
    if (!met) ADD_FAILURE() << "the allowed faults met could not be written to " << allowedDir;
}

Screen LooksWalk::loginChecking(bool checkOnTheWay) {
    start(size() == "tablet" ? std::vector<std::string>{"--tablet"} : std::vector<std::string>{});
    if (checkOnTheWay) check("landing");
    run("wait 4");
    if (checkOnTheWay) check("onboarding");
    run("tap OnBoardingChoice.login");
    run("wait 1");
    if (checkOnTheWay) check("login");
    run(std::string("type Login.username.field ") + sample::SampleBackend::demoUsername);
    run(std::string("type Login.password.field ") + sample::SampleBackend::demoPassword);
    run("tap Login.login");
    const Screen tabs = run("wait 3");
    EXPECT_EQ(tabs.name(), "MainTabBarController") << logTail() << tabs.text;
    return tabs;
}

bool LooksWalk::startAndLogIn(std::vector<std::string> args) {
    if (size() == "tablet") args.push_back("--tablet");
    start(args);
    run("wait 4");
    if (!go("OnBoardingChoice.login", 1)) return false;
    run(std::string("type Login.username.field ") + sample::SampleBackend::demoUsername);
    run(std::string("type Login.password.field ") + sample::SampleBackend::demoPassword);
    return go("Login.login", 3);
}

void LooksWalk::check(const std::string& step) {
    // A person waits out the ad that plays over the screen before reading it.
    for (int i = 0; i < 30 && adPlaying(run("dump")); ++i) run("wait 1");
    // And reads it once it has come to rest: a screen or a toast still
    // sliding in (a reply that came late in the step's wait started it) is
    // waited out, a quarter of a second at a time.
    for (int i = 0; i < 20 && settling(run("dump")); ++i) run("wait 0.25");
    const std::string reply = program().run("looks");
    std::istringstream lines(reply);
    std::string line, screen = "(none)";
    while (std::getline(lines, line)) {
        if (line.rfind("screen: ", 0) == 0) {
            screen = line.substr(8);
            continue;
        }
        if (line.rfind("shown:", 0) == 0) {
            std::istringstream names(line.substr(6));
            for (std::string name; names >> name;) visited_.insert(name);
            continue;
        }
        // Every text input a person uses has an identifier, so the console can type into it by name.
        if (line.rfind("unnamed:", 0) == 0) {
            ADD_FAILURE() << size() << " " << step << " (" << screen << "): text inputs without an identifier:" << line.substr(8);
            continue;
        }
        if (line.rfind("looks: ", 0) == 0 || line.empty()) continue;
        if (line.rfind("error: ", 0) == 0) {
            ADD_FAILURE() << step << ": " << line;
            continue;
        }
        const auto detail = line.find("  (");
        const std::string fault = line.substr(0, detail);
        // Drawn so on purpose (allowed-faults.txt).
        if (allowedFaults().reasons.count(fault)) {
            allowedMet_.insert(fault);
            continue;
        }
        found_.push_back(size() + " " + screen + " " + fault);
        details_[found_.back()] = step + ": " + line;
    }
    // What the toolkit wrote in the program's log since the last screen.
    std::ifstream log(dataFolder() / "Logs" / "drovo.log", std::ios::binary);
    log.seekg(static_cast<std::streamoff>(logRead_));
    const std::string logged((std::istreambuf_iterator<char>(log)), {});
    for (auto at = logged.find(missingImageLog); at != std::string::npos; at = logged.find(missingImageLog, at + 1)) {
        const auto start = at + std::strlen(missingImageLog);
        const auto end = logged.find('"', start);
        if (end == std::string::npos) break;
        found_.push_back(size() + " " + screen + " missing-image " + logged.substr(start, end - start));
        details_[found_.back()] = step + ": " + logged.substr(at, logged.find('\n', at) - at);
    }
    // A missing glyph, named by the text it was drawn in ("missing-glyph U+000A in \"0 - 0\n\"").
    for (auto at = logged.find(missingGlyphLog); at != std::string::npos; at = logged.find(missingGlyphLog, at + 1)) {
        const std::string line = logged.substr(at, logged.find('\n', at) - at);
        const auto face = line.rfind(" (");
        const std::string fault =
            size() + " " + screen + " missing-glyph " +
            line.substr(std::strlen(missingGlyphLog),
                        face == std::string::npos ? std::string::npos : face - std::strlen(missingGlyphLog));
        found_.push_back(fault);
        details_[fault] = step + ": " + line;
    }
    // What the layout pass logged, once a constraint: named by the constraint,
    // once a screen however many rows repeat it.
    for (auto at = logged.find(brokenConstraintLog); at != std::string::npos; at = logged.find(brokenConstraintLog, at + 1)) {
        const std::string line = logged.substr(at, logged.find('\n', at) - at);
        const auto named = line.find(brokenConstraintNamed);
        const std::string fault =
            size() + " " + screen + " broken-constraint " +
            (named == std::string::npos ? "-" : withoutLineNumbers(line.substr(named + std::strlen(brokenConstraintNamed))));
        if (!brokenSeen_.insert(fault).second) continue;
        found_.push_back(fault);
        details_[fault] = step + ": " + line;
    }
    logRead_ += logged.size();
    if (const auto dir = environment("LOOKS_SHOTS_DIR"); !dir.empty()) {
        // SIZE-WALK-NN-STEP-SCREEN.png, WALK from the suite's name ("Phone/MainWalk").
        std::string walk = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
        walk = walk.substr(walk.find('/') + 1);
        char number[16];
        std::snprintf(number, sizeof number, "-%02d-", ++shots_);
        const auto file = std::filesystem::path(dir) / (size() + "-" + walk + number + step + "-" + screen + ".png");
        const auto wrote = program().run("shot " + file.string());
        EXPECT_EQ(wrote.rfind("wrote ", 0), 0u) << wrote;
    }
    ++screens_;
}

bool LooksWalk::go(const std::string& target, int seconds) {
    const std::string reply = program().run("tap " + target);
    if (reply.rfind("error: ", 0) == 0) return false;
    run("wait " + std::to_string(seconds));
    return true;
}

void LooksWalk::backToTabs() {
    for (int i = 0; i < 8 && run("dump").name() != "MainTabBarController"; ++i) program().run("back");
    run("wait 1");
}

bool LooksWalk::openFromMenu(const std::string& entry) {
    program().run("tap MainTabBar.sideMenu");
    run("wait 1");
    if (program().run("tap " + entry).rfind("error: ", 0) == 0) {
        run("scroll SideMenu.table 2000");
        if (program().run("tap " + entry).rfind("error: ", 0) == 0) {
            ADD_FAILURE() << "the side menu's \"" << entry << "\" cannot be tapped";
            return false;
        }
    }
    run("wait 2");
    return true;
}

void LooksWalk::waitForTopToastGone() {
    for (int i = 0; i < 4; ++i) {
        run("wait 3");
        const auto seen = run("dump").text;
        if (seen.find("ToastView.Banner") == std::string::npos) return;
        if (i == 3) ADD_FAILURE() << "the top toast stays on screen:\n" << seen;
    }
}

std::string LooksWalk::checkAfterTopToast(const std::string& step) {
    const auto told = run("dump").textsOf("ToastView.Banner.description");
    waitForTopToastGone();
    check(step);
    return told.empty() ? std::string() : told.front();
}

void LooksWalk::fillPhotoLibrary() {
    ASSERT_TRUE(sample::writeDemoPhotos(dataFolder() / "Photos")) << "the photos could not be written into " << dataFolder();
}

void LooksWalk::compareOrWrite(const std::string& name, int fewest) {
    // The walk reaches its screens, not just the first few.
    EXPECT_GE(screens_, fewest) << program().transcript();
    // Where its real time went (a shard should stay well under 200 s).
    std::string slowest;
    for (const auto& line : program().slowestLines()) slowest += "; " + line;
    std::printf("%s (%s): %d screens, %.0f s answering, %.1f CPU s in the program%s\n", name.c_str(), size().c_str(), screens_,
                program().secondsAnswering(), program().cpuSeconds(), slowest.c_str());
    const std::filesystem::path list = std::filesystem::path(DROVO_LOOKS_EXPECTED) / (name + ".txt");
    const int fd = ::open(list.c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(fd, 0) << list;
    ::flock(fd, LOCK_EX); // the sizes run side by side
    std::vector<std::string> kept, expected;
    {
        std::ifstream in(list);
        for (std::string line; std::getline(in, line);) {
            if (line.rfind(size() + " ", 0) == 0) expected.push_back(line);
            else if (!line.empty()) kept.push_back(line);
        }
    }
    if (environment("LOOKS_WRITE_EXPECTED") == "1") {
        auto all = kept;
        if (all.empty() || all.front().rfind('#', 0) != 0) {
            all.insert(all.begin(), "# The faults the look check finds today on this walk, one a line: SIZE SCREEN KIND VIEW.");
            all.insert(all.begin() + 1, "# It only shrinks: see tests/Looks/LooksWalk.hpp.");
        }
        all.insert(all.end(), found_.begin(), found_.end());
        // Comments first, then the faults sorted, so regenerating shows as a plain diff.
        std::stable_partition(all.begin(), all.end(), [](const std::string& l) { return l.rfind('#', 0) == 0; });
        const auto faults = std::find_if(all.begin(), all.end(), [](const std::string& l) { return l.rfind('#', 0) != 0; });
        std::sort(faults, all.end());
        std::ofstream out(list, std::ios::trunc);
        for (const auto& line : all) out << line << "\n";
        ::close(fd);
        return;
    }
    ::close(fd);
    std::multiset<std::string> want(expected.begin(), expected.end());
    std::string unexpected, gone;
    for (const auto& fault : found_) {
        if (auto it = want.find(fault); it != want.end()) want.erase(it);
        else unexpected += "  " + details_[fault] + "\n";
    }
    for (const auto& fault : want) gone += "  " + fault + "\n";
    EXPECT_TRUE(unexpected.empty()) << "faults not in " << list << " (" << size() << "):\n"
                                    << unexpected << "(LOOKS_SHOTS_DIR=DIR writes each screen's picture into DIR)";
    EXPECT_TRUE(gone.empty()) << "listed faults that no longer occur: take them out of " << list
                              << " (or LOOKS_WRITE_EXPECTED=1):\n"
                              << gone;
}

} // namespace drovo::tour
