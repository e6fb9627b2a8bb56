// Every screen a person reaches in the program, at the phone's size and at the
// tablet's, checked as they see it (the console's `looks`): the faults found
// must be the ones of the expected list, no more and no fewer, so the list
// only shrinks as screens are mended.
//   LOOKS_WRITE_EXPECTED=1  writes today's faults of the size into the list
//                           instead of comparing (the other size's lines kept)
//   LOOKS_SHOTS_DIR=DIR     also writes each screen's picture into DIR
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "Tour/TourSupport.hpp"

namespace drovo::tour {
namespace {

// The broken-constraint line the layout pass logs, once a constraint.
constexpr const char* brokenConstraintLog = "Unable to satisfy a required constraint";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

class LooksWalk : public TourTest, public ::testing::WithParamInterface<const char*> {
protected:
    std::string size() const { return GetParam(); }

    // Checks the screen the program shows now; `step` names it in the pictures.
    void check(const std::string& step) {
        const std::string reply = program().run("looks");
        std::istringstream lines(reply);
        std::string line, screen = "(none)";
        while (std::getline(lines, line)) {
            if (line.rfind("screen: ", 0) == 0) {
                screen = line.substr(8);
                continue;
            }
            if (line.rfind("looks: ", 0) == 0 || line.empty()) continue;
            if (line.rfind("error: ", 0) == 0) {
                ADD_FAILURE() << step << ": " << line;
                continue;
            }
            const auto detail = line.find("  (");
            const std::string fault = line.substr(0, detail);
            found_.push_back(size() + " " + screen + " " + fault);
            details_[found_.back()] = step + ": " + line;
        }
        // What the layout pass logged since the last screen.
        const std::string errors = program().errors();
        for (auto at = errors.find(brokenConstraintLog, errorsRead_); at != std::string::npos;
             at = errors.find(brokenConstraintLog, at + 1)) {
            found_.push_back(size() + " " + screen + " broken-constraint -");
            details_[found_.back()] = step + ": " + errors.substr(at, errors.find('\n', at) - at);
        }
        errorsRead_ = errors.size();
        if (const auto dir = environment("LOOKS_SHOTS_DIR"); !dir.empty()) {
            char name[16];
            std::snprintf(name, sizeof name, "%02d-", ++shots_);
            const auto file = std::filesystem::path(dir) / (std::string(name) + step + "-" + screen + ".png");
            const auto wrote = program().run("shot " + file.string());
            EXPECT_EQ(wrote.rfind("wrote ", 0), 0u) << wrote;
        }
        ++screens_;
    }

    // Taps and waits; false (and nothing checked) when the target is not on screen.
    bool go(const std::string& target, int seconds = 2) {
        const std::string reply = program().run("tap " + target);
        if (reply.rfind("error: ", 0) == 0) return false;
        run("wait " + std::to_string(seconds));
        return true;
    }

    // Goes back until the tab bar shows again.
    void backToTabs() {
        for (int i = 0; i < 4 && run("dump").name() != "MainTabBarController"; ++i) program().run("back");
        run("wait 1");
    }

    void walk() {
        start(size() == "tablet" ? std::vector<std::string>{"--tablet"} : std::vector<std::string>{});
        check("landing");
        run("wait 4");
        check("onboarding");
        run("tap OnBoardingChoice.login");
        run("wait 1");
        check("login");
        run(std::string("type Login.username.field ") + sample::SampleBackend::demoUsername);
        run(std::string("type Login.password.field ") + sample::SampleBackend::demoPassword);
        run("tap Login.login");
        const Screen tabs = run("wait 3");
        ASSERT_EQ(tabs.name(), "MainTabBarController") << tabs.text;
        check("home");
        // Each tab, then the side menu and each of its entries.
        std::vector<std::string> tabTitles;
        for (const auto& line : tabs.linesWith("TabBar "))
            for (auto q = line.find('"'); q != std::string::npos; q = line.find('"', line.find('"', q + 1) + 1))
                tabTitles.push_back(line.substr(q + 1, line.find('"', q + 1) - q - 1));
        for (std::size_t i = 1; i < tabTitles.size(); ++i)
            if (go(tabTitles[i])) check("tab-" + tabTitles[i]);
        if (!tabTitles.empty()) go(tabTitles[0]);
        // The bar's buttons' screens.
        for (const auto& button : tabs.identifiers("MainTabBar.")) {
            if (button == "MainTabBar.sideMenu") continue;
            if (go(button)) check(button);
            backToTabs();
        }
        // The side menu, and each of its entries (its rows past the first screenful too).
        go("MainTabBar.sideMenu", 1);
        check("sidemenu");
        std::vector<std::string> entries;
        for (const Screen& menu : {run("dump"), run("scroll SideMenu.table 2000")})
            for (const auto& entry : menuEntries(menu))
                if (std::find(entries.begin(), entries.end(), entry) == entries.end()) entries.push_back(entry);
        program().run("back");
        backToTabs();
        for (const auto& entry : entries) {
            if (isLeaving(entry)) continue;
            program().run("tap MainTabBar.sideMenu");
            run("wait 1");
            if (program().run("tap " + entry).rfind("error: ", 0) == 0) {
                run("scroll SideMenu.table 2000");
                if (program().run("tap " + entry).rfind("error: ", 0) == 0) {
                    ADD_FAILURE() << "the side menu's \"" << entry << "\" cannot be tapped";
                    continue;
                }
            }
            run("wait 2");
            check("menu-" + entry);
            backToTabs();
        }
    }

    // The first text of each entry row of the side menu.
    static std::vector<std::string> menuEntries(const Screen& menu) {
        std::vector<std::string> out;
        bool inRow = false;
        for (const auto& line : menu.shownLines()) {
            if (line.find("SideMenuCell ") != std::string::npos) {
                inRow = true;
                continue;
            }
            const auto q = line.find('"');
            if (inRow && q != std::string::npos) {
                out.push_back(line.substr(q + 1, line.find('"', q + 1) - q - 1));
                inRow = false;
            }
        }
        return out;
    }

    // An entry that ends the session (the walk stays logged in).
    static bool isLeaving(const std::string& entry) { return entry == "Logout" || entry == "Esci"; }

    // The expected list's lines of this size, and the whole file.
    static std::filesystem::path listPath() { return DROVO_LOOKS_EXPECTED; }

    void compareOrWrite() {
        const int fd = ::open(listPath().c_str(), O_RDWR | O_CREAT, 0644);
        ASSERT_GE(fd, 0) << listPath();
        ::flock(fd, LOCK_EX); // the sizes run side by side
        std::vector<std::string> kept, expected;
        {
            std::ifstream in(listPath());
            for (std::string line; std::getline(in, line);) {
                if (line.rfind(size() + " ", 0) == 0) expected.push_back(line);
                else if (!line.empty()) kept.push_back(line);
            }
        }
        if (environment("LOOKS_WRITE_EXPECTED") == "1") {
            auto all = kept;
            all.insert(all.end(), found_.begin(), found_.end());
            // Comments first, then the faults sorted, so regenerating shows as a plain diff.
            std::stable_partition(all.begin(), all.end(), [](const std::string& l) { return l.rfind('#', 0) == 0; });
            const auto faults = std::find_if(all.begin(), all.end(), [](const std::string& l) { return l.rfind('#', 0) != 0; });
            std::sort(faults, all.end());
            std::ofstream out(listPath(), std::ios::trunc);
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
        EXPECT_TRUE(unexpected.empty()) << "faults not in " << listPath().filename() << " (" << size() << "):\n" << unexpected;
        EXPECT_TRUE(gone.empty()) << "listed faults that no longer occur: take them out of " << listPath()
                                  << " (or LOOKS_WRITE_EXPECTED=1):\n"
                                  << gone;
    }

    std::vector<std::string> found_;
    std::map<std::string, std::string> details_;
    std::size_t errorsRead_ = 0;
    int shots_ = 0;
    int screens_ = 0;
};

TEST_P(LooksWalk, EveryScreenLooksAsExpected) {
    walk();
    // The walk reaches the tabs and the side menu's screens, not just the first few.
    EXPECT_GE(screens_, 8) << program().transcript();
    compareOrWrite();
}

INSTANTIATE_TEST_SUITE_P(Sizes, LooksWalk, ::testing::Values("phone", "tablet"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace drovo::tour
