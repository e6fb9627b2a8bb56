#pragma once
// Steps the walks of the league's own screens share: going back one screen,
// opening and checking a screen only when it can be reached, and reading a
// row's text.
#include <string>
#include <vector>

#include "Looks/LooksWalk.hpp"

namespace drovo::tour {

class ScreensWalk : public LooksWalk {
protected:
    ScreensWalk() = default;
    explicit ScreensWalk(sample::SampleBackend::Options options) : LooksWalk(std::move(options)) {}

    // Dismisses what is presented, else goes back one screen.
    void back(int seconds = 1) {
        program().run("back");
        run("wait " + std::to_string(seconds));
    }

    // Goes back until the tab bar shows again, from as deep as the walks go
    // (a presented sheet over a pushed screen over a channel, say).
    void toTabs() {
        // Each step waits out the transition, which takes no second back.
        for (int i = 0; i < 8 && run("dump").name() != "MainTabBarController"; ++i) back();
    }

    // Taps the target and checks the screen it opens; false (nothing checked)
    // when the target is not on screen.
    bool visit(const std::string& target, const std::string& step, int seconds = 2) {
        if (!go(target, seconds)) return false;
        check(step);
        return true;
    }

    // Taps the target and checks what it opens, failing when it is not on
    // screen or opens another screen than `screen`.
    bool expect(const std::string& target, const std::string& screen, const std::string& step, int seconds = 2) {
        if (!go(target, seconds)) {
            ADD_FAILURE() << step << ": no \"" << target << "\" on screen\n" << run("dump").text;
            return false;
        }
        const Screen shown = run("dump");
        EXPECT_EQ(shown.name(), screen) << step << "\n" << shown.text;
        check(step);
        return shown.name() == screen;
    }

    // The texts in quotes of the shown lines holding the identifier.
    static std::vector<std::string> textsOf(const Screen& screen, const std::string& identifier) {
        std::vector<std::string> out;
        for (const auto& line : screen.linesWith("#" + identifier + " ")) {
            const auto q = line.find('"');
            if (q != std::string::npos) out.push_back(line.substr(q + 1, line.find('"', q + 1) - q - 1));
        }
        return out;
    }
};

} // namespace drovo::tour
