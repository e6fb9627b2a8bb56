#pragma once
// What the markets' walks share: a market's hub opened from the side menu's
// markets list, its tabs, the markets changed on the back-end before the
// program reads them, and each screen checked only once it is the one the
// walk meant to reach (so a walk that loses its way fails rather than
// checking the wrong screen).
#include <functional>
#include <string>
#include <vector>

#include "Looks/LooksWalk.hpp"
#include "SampleBackend/Markets.hpp"

namespace drovo::tour {

class MarketsWalk : public LooksWalk {
protected:
    const sample::League& league() { return *backend().season().league(7); }

    // Changes the demo's markets on the back-end (a market's timing, its promises).
    void changeMarkets(const std::function<void(sample::MarketBook&)>& edit) {
        backend().state().change([&](nlohmann::json& doc) {
            sample::MarketBook book(backend().season(), league(), doc, backend().marketAnchor());
            edit(book);
        });
    }

    // From wherever the walk stands through the side menu's markets list
    // (the tab of `tabItem` when given) until the market's title shows.
    bool openList(const std::string& title, const std::string& tabItem = "") {
        backToTabs();
        Screen list = openFromSideMenu("Mercati");
        if (!tabItem.empty()) {
            go(tabItem, 2);
            list = run("dump");
        }
        for (int step = 0; step < 5 && !list.shows(title); ++step) list = run("wait 1");
        for (int step = 0; step < 4 && !list.shows(title); ++step) {
            program().run("scroll MarketsList.collectionView 450");
            list = run("wait 1");
        }
        if (!list.shows(title)) ADD_FAILURE() << "the markets list does not show \"" << title << "\"\n" << list.text;
        return list.shows(title);
    }
    // Into the market's hub.
    bool openMarket(const std::string& title) {
        if (!openList(title) || !go(title, 3)) return false;
        hub_ = run("dump").name();
        return true;
    }
    // Back to the market's screen (its tab bar; on a tablet its container).
    void backToHub() { backTo(hub_); }

    // The wizard on the market of that title, through its row's menu in the
    // list's tab (the current one when `tabItem` is empty).
    bool modifyMarket(const std::string& tabItem, const std::string& title) {
        backToTabs();
        openFromSideMenu("Mercati");
        waitFor("Mercato di settembre", 10);
        if (!tabItem.empty()) go(tabItem, 3);
        Screen list = waitFor(title, 5);
        for (int step = 0; step < 4 && !list.shows(title); ++step) {
            program().run("scroll MarketsList.collectionView 450");
            list = run("wait 1");
        }
        if (!go("MarketsListCell.moreButton@" + title, 1) || !go("Modifica", 3) || !on("MarketsCreateWizardController")) {
            ADD_FAILURE() << "no wizard for " << title << "\n" << run("dump").text;
            return false;
        }
        return true;
    }
    void leaveWizard() {
        for (int i = 0; i < 5 && run("dump").name() != "MarketsListContainerController"; ++i) back();
    }

    // Whether the top screen is of that class.
    bool on(const std::string& screen) { return run("dump").name() == screen; }
    // Whether the screen now is `marker`: the top screen's class, or a view
    // of that identifier shown (a tab's list inside the market's tab bar).
    bool showing(const std::string& marker) {
        const Screen now = run("dump");
        return now.name() == marker || !now.identifiers(marker).empty();
    }
    // Checks the screen when it is `marker`; a failure (and no check) when not.
    bool at(const std::string& step, const std::string& marker) {
        if (!showing(marker)) {
            ADD_FAILURE() << step << ": not on " << marker << "\n" << run("dump").text;
            return false;
        }
        check(step);
        return true;
    }
    // Taps, then checks the screen it leads to.
    bool visit(const std::string& target, const std::string& step, const std::string& marker, int seconds = 2) {
        if (!go(target, seconds)) {
            ADD_FAILURE() << step << ": no \"" << target << "\" to tap\n" << run("dump").text;
            return false;
        }
        return at(step, marker);
    }

    // The text of the first shown label of that identifier, "" when none.
    std::string firstText(const std::string& identifier) {
        for (const auto& line : run("dump").linesWith("#" + identifier + " ")) {
            const auto q = line.find('"');
            if (q != std::string::npos) return line.substr(q + 1, line.find('"', q + 1) - q - 1);
        }
        return "";
    }
    // The titles of the market's tabs on the screen now (the dump brackets
    // the selected one's), or of the tablet's toolbar items.
    std::vector<std::string> playTabs() {
        std::vector<std::string> titles;
        const auto screen = run("dump");
        const auto lines = screen.linesWith("MarketsPlayTabBar ");
        if (lines.empty()) {
            for (const auto& line : screen.linesWith("MarketsPlayTabletToolBar."))
                if (const auto q = line.find('"'); q != std::string::npos && line.find(".label ") != std::string::npos)
                    titles.push_back(line.substr(q + 1, line.find('"', q + 1) - q - 1));
            return titles;
        }
        const auto& line = lines.front();
        for (auto q = line.find('"'); q != std::string::npos; q = line.find('"', line.find('"', q + 1) + 1)) {
            auto title = line.substr(q + 1, line.find('"', q + 1) - q - 1);
            if (title.size() > 2 && title.front() == '[' && title.back() == ']') title = title.substr(1, title.size() - 2);
            titles.push_back(title);
        }
        return titles;
    }
    // The hub, then each tab of the market's bar, each checked; back on the first; answers the tabs.
    std::vector<std::string> walkTabs(const std::string& market) {
        check(market + "-hub");
        const auto tabs = playTabs();
        for (std::size_t i = 1; i < tabs.size(); ++i)
            if (go(tabs[i], 3)) check(market + "-tab-" + tabs[i]);
        if (!tabs.empty()) go(tabs[0], 2);
        return tabs;
    }

    void back(int seconds = 1) {
        program().run("back");
        run("wait " + std::to_string(seconds));
    }
    // Back (or a sheet's close button, on a tablet) until the screen is `screen`.
    void backTo(const std::string& screen, const std::string& closeButton = "") {
        for (int i = 0; i < 5 && run("dump").name() != screen; ++i)
            if (closeButton.empty() || !go(closeButton, 1)) back();
    }

private:
    std::string hub_;
};

} // namespace drovo::tour
