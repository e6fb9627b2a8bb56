// A start on a stored login, as the demo user sees it while the program
// loads: the league sponsor his team wears, on the sponsor's colours, with
// the card his current competition calls for. On the championship the card
// is his next match; switched to the battle royale, whose last calculated
// day is the one before the current matchday, the card is its ranking, three
// rows around his team, his own marked. At the phone's size and the tablet's,
// each card clean to the look check, and the loading ends on the tab bar.
#include "TourSupport.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "SampleBackend/Scenarios.hpp"

namespace drovo::tour {
namespace loading_screen_tour {

sample::SampleBackend::Options battleRoyale() {
    sample::SampleBackend::Options options;
    options.scenario = sample::scenarios::battleRoyale;
    return options;
}

// The pixels inside the rectangle (in points) drawn in the user's blue.
int bluePixels(const ui::Bitmap& picture, const ui::Rect& rect, double scale) {
    int count = 0;
    for (int y = static_cast<int>(rect.minY() * scale); y < static_cast<int>(rect.maxY() * scale); ++y)
        for (int x = static_cast<int>(rect.minX() * scale); x < static_cast<int>(rect.maxX() * scale); ++x) {
            if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
            const auto p = picture.pixel(x, y);
            // "azul", 1C5BD8, give or take its anti-aliased edges.
            count += p.blue > 0.6 && p.blue - p.red > 0.35 && p.blue - p.green > 0.2;
        }
    return count;
}

class LoadingScreenTour : public TourTest, public ::testing::WithParamInterface<const char*> {
protected:
    LoadingScreenTour() : TourTest(battleRoyale()) {}

    std::vector<std::string> sizeArgs() const {
        return std::string(GetParam()) == "tablet" ? std::vector<std::string>{"--tablet"} : std::vector<std::string>{};
    }

    // Starts the program again on the stored login: it lands on the loading screen.
    Screen launch() {
        start(sizeArgs());
        EXPECT_NE(program().landed().find("landed: LoadingScreenController"), std::string::npos) << program().landed();
        // A second in, as a person reads it: the pictures in, the loading (three seconds at least) still on.
        return run("wait 1");
    }

    // The look check of the screen shown: no fault.
    void expectClean(const std::string& where) {
        const Screen looks = run("looks");
        EXPECT_NE(looks.text.find("looks: 0 faults"), std::string::npos) << where << "\n" << looks.text;
    }

    // The loading runs to its end and opens the tab bar.
    void loadToTheTabBar() {
        Screen screen = run("wait 4");
        for (int i = 0; i < 4 && screen.name() != "MainTabBarController"; ++i) screen = run("wait 1");
        EXPECT_EQ(screen.name(), "MainTabBarController") << screen.text;
    }
};

} // namespace loading_screen_tour

using loading_screen_tour::bluePixels;
using loading_screen_tour::LoadingScreenTour;

TEST_P(LoadingScreenTour, AStoredLoginLoadsOnTheSponsorsCardOfTheCurrentCompetition) {
    const auto& season = backend().season();
    const auto& league = season.leagues().front();
    const auto* team = league.team(league.userTeamId);
    ASSERT_NE(team, nullptr);
    start(sizeArgs());
    login();

    // On the championship: the next match, the user's team on its side.
    Screen card = launch();
    ASSERT_FALSE(card.linesWith("#DoubleTeamLoadingView ").empty()) << card.text;
    EXPECT_TRUE(card.linesWith("#WizardLoadingView").empty()) << card.text;
    EXPECT_EQ(card.textsOf("DoubleTeamLoadingView.competition"), std::vector<std::string>{league.competitions.front().name});
    EXPECT_EQ(card.textsOf("DoubleTeamLoadingView.day"), std::vector<std::string>{"Prossima Giornata"});
    auto names = card.textsOf("DoubleTeamLoadingView.homeName");
    for (auto& name : card.textsOf("DoubleTeamLoadingView.awayName")) names.push_back(name);
    EXPECT_NE(std::find(names.begin(), names.end(), team->name), names.end()) << card.text;
    expectClean("the next match's card");
    loadToTheTabBar();

    // Switched to the battle royale, the next start shows its ranking.
    const auto& royale = league.competitions.back();
    ASSERT_EQ(royale.type, 3) << "the scenario's battle royale";
    switchCompetition(royale.name);

    card = launch();
    ASSERT_FALSE(card.linesWith("#LastDayRankingLoadingView.table").empty()) << card.text;
    EXPECT_EQ(card.textsOf("LastDayRankingLoadingView.competition"), std::vector<std::string>{royale.name});
    // The three rows around the user's team in the table after the played days.
    const auto table = season.standings(royale);
    const auto mine = std::find_if(table.begin(), table.end(), [&](const auto& row) { return row.teamId == team->id; });
    ASSERT_NE(mine, table.end());
    const auto at = static_cast<std::size_t>(mine - table.begin());
    const std::size_t first = at == 0 ? 0 : at + 1 == table.size() ? table.size() - 3 : at - 1;
    std::vector<std::string> expected, positions;
    for (std::size_t i = first; i < first + 3; ++i) {
        expected.push_back(league.team(table[i].teamId)->name);
        positions.push_back(std::to_string(i + 1));
    }
    EXPECT_EQ(card.textsOf("LastDayRankingLoadingViewTableCell.team"), expected) << card.text;
    EXPECT_EQ(card.textsOf("LastDayRankingLoadingViewTableCell.position"), positions) << card.text;
    // The user's row marked: his team's name in blue, the others' not.
    const auto rows = shownRectsOf(card, "#LastDayRankingLoadingViewTableCell.team");
    const auto screenRects = shownRectsOf(card, "#LoadingScreen");
    ASSERT_EQ(rows.size(), 3u) << card.text;
    ASSERT_FALSE(screenRects.empty()) << card.text;
    const auto picture = shot("ranking-" + std::string(GetParam()) + ".png");
    ASSERT_GT(picture.width, 0);
    const double scale = picture.width / screenRects.front().size.width;
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(bluePixels(picture, rows[i], scale) > 10, first + i == at) << "row " << i << ": " << expected[i];
    expectClean("the last day's ranking");
    loadToTheTabBar();
}

INSTANTIATE_TEST_SUITE_P(Sizes, LoadingScreenTour, ::testing::Values("phone", "tablet"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace drovo::tour
