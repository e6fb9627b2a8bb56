#pragma once
// Steps shared by the walks over the game's screens (line-ups, a match's
// detail, the calculation, the competitions): open a screen, check it, and
// come back to where the walk stood.
#include <functional>
#include <string>

#include "Looks/LooksWalk.hpp"

namespace drovo::tour {

class PlayWalk : public LooksWalk {
public:
    // The matchday under way for half an hour already, its matches live.
    static sample::SampleBackend::Options matchdayUnderWay() {
        sample::SampleBackend::Options options;
        options.kickOffIn = -35;
        return options;
    }

protected:
    PlayWalk() = default;
    explicit PlayWalk(sample::SampleBackend::Options options) : LooksWalk(std::move(options)) {}

    std::string shown() { return run("dump").name(); }

    // Taps the target and checks what it opens as `step`; when `screen` is
    // given, the screen shown must be that one. False (a failure when
    // `required`) when the target is not on screen or opens nothing.
    bool visit(const std::string& target, const std::string& step, const std::string& screen = "", bool required = true,
               int seconds = 2) {
        const std::string before = shown();
        if (!go(target, seconds)) {
            if (required) ADD_FAILURE() << step << ": no \"" << target << "\" on " << before << "\n" << run("dump").text;
            return false;
        }
        const std::string now = shown();
        if (!screen.empty() && now != screen) {
            if (required) ADD_FAILURE() << step << ": \"" << target << "\" opened " << now << ", not " << screen;
            return false;
        }
        check(step);
        return true;
    }

    // Goes back until the screen is `screen` (at most `steps` times).
    void backTo(const std::string& screen, int steps = 4) {
        for (int i = 0; i < steps && shown() != screen; ++i) {
            program().run("back");
            run("wait 1");
        }
        EXPECT_EQ(shown(), screen) << "could not come back";
    }

    // The first text of the first shown line holding `piece`.
    std::string firstText(const std::string& piece) {
        for (const auto& line : run("dump").linesWith(piece)) {
            const auto q = line.find('"');
            if (q != std::string::npos) return line.substr(q + 1, line.find('"', q + 1) - q - 1);
        }
        return "";
    }

    // A second start on the stored data (the stored match shown first, then
    // the fresh one): the match `open` reaches from the tab bar, its list tab
    // scrolled until its bench shows, checked as `step`.
    void listBenchAfterRestart(const std::function<bool()>& open, const std::string& step) {
        restart();
        for (int i = 0; i < 8 && shown() != "MainTabBarController"; ++i) run("wait 1");
        if (!open() || shown() != "MatchDetailTabBarController") {
            ADD_FAILURE() << step << ": the match does not open again\n" << run("dump").text;
            return;
        }
        if (!go("match_detail_list_tabbar_icon")) {
            ADD_FAILURE() << step << ": the match has no list tab\n" << run("dump").text;
            return;
        }
        bool bench = false;
        for (int i = 0; i < 12 && !(bench = run("dump").shows("PANCHINA")); ++i)
            run("scroll MatchDetailListController.collectionView 300");
        EXPECT_TRUE(bench) << step << ": no bench on the list\n" << run("dump").text;
        run("scroll MatchDetailListController.collectionView 250");
        run("wait 1");
        check(step);
        backToTabs();
    }

    // The line-up editor of the league shown, from the home tab.
    bool openEditor() {
        run("scroll DashboardController.collectionView 300");
        run("wait 1");
        if (!go("Schiera la formazione", 3) || shown() != "SetLineupController") {
            ADD_FAILURE() << "the home offers no line-up editor\n" << run("dump").text;
            return false;
        }
        return true;
    }
};

} // namespace drovo::tour
