#pragma once
// What the markets' tours share: the demo league's ledger as the back-end
// holds it, a market's hub opened from the side menu's markets list, and the
// numbers and names a person reads off the markets' screens.
#include <algorithm>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "SampleBackend/Markets.hpp"
#include "TourSupport.hpp"

namespace drovo::tour {

class MarketsTourTest : public TourTest {
protected:
    MarketsTourTest() = default;
    // Over a back-end of those options (a scenario of the markets).
    explicit MarketsTourTest(sample::SampleBackend::Options options) : TourTest(std::move(options)) {}
    const sample::League& league() { return *backend().season().league(7); }
    int userTeam() { return league().userTeamId; }
    // The league's other side: the first team that is not the user's.
    const sample::FantasyTeam& rivalTeam() {
        for (const auto& t : league().teams)
            if (t.id != userTeam()) return t;
        return league().teams.front();
    }
    const std::string& userTeamName() { return league().team(userTeam())->name; }

    // The ledger now (a copy: reading it changes nothing).
    sample::MarketBook book() {
        return sample::MarketBook(backend().season(), league(), backend().state().snapshot(), backend().marketAnchor(), true);
    }
    // Changes the demo's markets before the program sees them (a market's timing).
    void changeMarkets(const std::function<void(sample::MarketBook&)>& edit) {
        backend().state().change([&](nlohmann::json& doc) {
            sample::MarketBook book(backend().season(), league(), doc, backend().marketAnchor());
            edit(book);
        });
    }
    bool inRoster(int team, int player) {
        const auto roster = book().roster(team);
        return std::find(roster.begin(), roster.end(), player) != roster.end();
    }
    const std::string& nameOf(int player) { return backend().season().player(player)->name; }

    // The first of the players the screen shows by a name no other player
    // of the season bears (a tap by name must reach that one); 0 for none.
    int firstShown(const Screen& screen, const std::vector<int>& players) {
        const auto& all = backend().season().players();
        for (int id : players) {
            const auto namesakes = std::count_if(all.begin(), all.end(), [&](const auto& p) { return p.name == nameOf(id); });
            if (namesakes == 1 && screen.shows(nameOf(id))) return id;
        }
        return 0;
    }

    // From the tab bar through the side menu's markets list into the
    // market's hub; the list scrolls down until the market shows.
    Screen openMarket(const std::string& title) {
        auto list = openFromSideMenu("Mercati");
        for (int step = 0; step < 10 && !list.shows(title); ++step) list = run("wait 1");
        for (int step = 0; step < 4 && !list.shows(title); ++step) {
            run("scroll MarketsList.collectionView 450");
            list = run("wait 1");
        }
        EXPECT_TRUE(list.shows(title)) << list.text;
        run("tap " + title);
        return run("wait 3");
    }
    Screen openTab(const std::string& tab) {
        run("tap " + tab);
        return run("wait 3");
    }
    // Scrolls the list down until the text shows (at most `steps` times).
    Screen scrollUntil(const std::string& list, const std::string& text, Screen screen, int steps = 10) {
        for (int step = 0; step < steps && !screen.shows(text); ++step) {
            run("scroll " + list + " 600");
            screen = run("wait 1");
        }
        return screen;
    }

    // The first whole number in the quoted text of the first shown line holding `piece`.
    static std::optional<int> numberOn(const Screen& screen, const std::string& piece) {
        static const std::regex number(R"re("[^"]*?(-?[0-9]+)[^"]*")re");
        for (const auto& line : screen.linesWith(piece)) {
            std::smatch found;
            if (std::regex_search(line, found, number)) return std::stoi(found[1]);
        }
        return std::nullopt;
    }
};

} // namespace drovo::tour
