// The program against a server that stops answering for a while in the
// middle of an action, as a phone meets one every day: the back-end stalls
// from the action's request on, past the program's 60-s request time-out (on
// the real clock, so these tours take a minute or more), until the tour lets
// it go once the person has been told and tried again, and then answers
// what came meanwhile in order, carrying out the write the program gave up on.
// A command waits a second at most for replies, so each step reads the screen
// while the server is still silent.
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Geometry.hpp"
#include "TourSupport.hpp"

namespace drovo::tour {
namespace stalled_server_tour {

constexpr const char* timedOut = "La richiesta è scaduta.";
constexpr const char* creditsWrite = "ms/market/v1/team/credits";

class StalledServerTour : public TourTest {
protected:
    // Logged in on the tab bar, each step waiting for its replies.
    void logIn() {
        start({"--reply-wait", "1"});
        run("wait 4");
        run("tap OnBoardingChoice.login");
        run("wait 1");
        run(std::string("type Login.username.field ") + sample::SampleBackend::demoUsername);
        run(std::string("type Login.password.field ") + sample::SampleBackend::demoPassword);
        run("tap Login.login");
        Screen home = stepUntilAnswered();
        for (int i = 0; i < 30 && (home.name() != "MainTabBarController" || repliesUnderWay(home)); ++i) home = run("wait 1");
        ASSERT_EQ(home.name(), "MainTabBarController") << logTail() << home.text;
    }

    // The side menu's entry (below its first screenful), opened, its replies in.
    Screen openScrolledEntry(const std::string& entry) {
        run("tap MainTabBar.sideMenu");
        run("wait 1");
        run("scroll SideMenu.table 2000");
        run("tap " + entry);
        return stepUntilAnswered();
    }

    // The text of the row's first line carrying the identifier, below the row's name.
    static std::optional<std::string> inRow(const Screen& screen, const std::string& name, const std::string& identifier) {
        const auto lines = screen.shownLines();
        std::size_t at = 0;
        while (at < lines.size() && lines[at].find("\"" + name + "\"") == std::string::npos) ++at;
        for (++at; at < lines.size(); ++at) {
            if (lines[at].find("#" + identifier + " ") == std::string::npos) continue;
            const auto open = lines[at].find('"');
            const auto close = open == std::string::npos ? open : lines[at].find('"', open + 1);
            if (close == std::string::npos) return std::nullopt;
            return lines[at].substr(open + 1, close - open - 1);
        }
        return std::nullopt;
    }
    static int number(const std::optional<std::string>& text) { return text ? std::stoi(*text) : -99999; }

    // The phone's pixels a point in the program's shots.
    static constexpr double shotScale = 3;
    // How many pixels inside the box differ between two shots, and how many
    // inside it are not the white of the card.
    struct Drawn {
        int changed = 0;
        int inked = 0;
    };
    static Drawn drawnIn(const ui::Bitmap& a, const ui::Bitmap& b, const ui::Rect& box) {
        Drawn d;
        if (a.width != b.width || a.height != b.height) return {-1, -1};
        for (int y = static_cast<int>(box.minY() * shotScale); y < static_cast<int>(box.maxY() * shotScale); ++y)
            for (int x = static_cast<int>(box.minX() * shotScale); x < static_cast<int>(box.maxX() * shotScale); ++x) {
                if (x < 0 || y < 0 || x >= a.width || y >= a.height) continue;
                const auto* p = a.at(x, y);
                const auto* q = b.at(x, y);
                if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) >= 24) ++d.changed;
                if (p[0] + p[1] + p[2] < 3 * 230) ++d.inked;
            }
        return d;
    }

    std::size_t creditsWrites() {
        std::size_t count = 0;
        for (const auto& request : backend().server().requests())
            if (request.method == "POST" && request.path == std::string("/") + creditsWrite) ++count;
        return count;
    }
};

} // namespace stalled_server_tour

using stalled_server_tour::StalledServerTour;

TEST_F(StalledServerTour, CreditsSavedAsTheServerStallsPastTheTimeOutAreAddedOnceWhateverTheRetry) {
    using namespace stalled_server_tour;
    logIn();
    Screen credits = openScrolledEntry("Crediti");
    ASSERT_EQ(credits.name(), "CreditsController") << credits.text;
    const int adminBefore = number(inRow(credits, "Demo FC", "TeamCreditsCell.adminCredits"));
    const int currentBefore = number(inRow(credits, "Demo FC", "TeamCreditsCell.currentCredits"));
    ASSERT_GT(currentBefore, 0) << credits.text;

    run("type TeamCreditsCell.amount 5");
    stallUntilReleased("POST", creditsWrite);
    const auto tapped = std::chrono::steady_clock::now();
    run("tap Salva");
    EXPECT_FALSE(backend().stallArmed()) << "the save reached the server";
    // The save times out: the person is told, and the amount is still typed.
    Screen screen = stepUntilShown(timedOut);
    EXPECT_GE(std::chrono::steady_clock::now() - tapped, std::chrono::seconds(55)) << "told at the request's time-out";
    EXPECT_EQ(inRow(screen, "Demo FC", "TeamCreditsCell.amount"), "5") << screen.text;
    // The person saves again at once, as one does after such a message,
    // while the server is still silent.
    run("tap Salva");
    backend().releaseReplies();

    // The server answers again: the program has read what it holds, and
    // shows the five added once, nothing left to send.
    screen = stepUntilShown("Crediti aggiornati");
    screen = stepUntilAnswered();
    EXPECT_EQ(number(inRow(screen, "Demo FC", "TeamCreditsCell.adminCredits")), adminBefore + 5) << screen.text;
    EXPECT_EQ(number(inRow(screen, "Demo FC", "TeamCreditsCell.currentCredits")), currentBefore + 5) << screen.text;
    EXPECT_EQ(inRow(screen, "Demo FC", "TeamCreditsCell.amount"), "0") << screen.text;
    EXPECT_EQ(creditsWrites(), 1u) << "the amounts were sent once";
    run("wait 5");
    run("tap Salva");
    EXPECT_TRUE(stepUntilShown("Nessun importo da inviare").shows("Nessun importo da inviare"));

    // Opened anew, the screen reads the server: the same totals.
    run("back");
    run("wait 1");
    credits = openScrolledEntry("Crediti");
    EXPECT_EQ(number(inRow(credits, "Demo FC", "TeamCreditsCell.adminCredits")), adminBefore + 5) << credits.text;
    EXPECT_EQ(number(inRow(credits, "Demo FC", "TeamCreditsCell.currentCredits")), currentBefore + 5) << credits.text;
    EXPECT_EQ(creditsWrites(), 1u);
}

TEST_F(StalledServerTour, APenaltyAppliedAsTheServerStallsPastTheTimeOutIsEnteredOnceWhateverTheRetry) {
    using namespace stalled_server_tour;
    logIn();
    Screen penalties = openScrolledEntry("Penalizzazioni");
    ASSERT_EQ(penalties.name(), "PenaltiesExtraPointsController") << penalties.text;
    const int pointsBefore = number(inRow(penalties, "Atletico Bar Sport", "PenaltiesExtraPointsHeaderCell.points"));
    run("tap PenaltiesExtraPointsHeaderCell.edit");
    run("wait 2");
    run("type AddPenaltiesExtraPoints.points 3");
    run("tap AddPenaltiesExtraPoints.minus");
    run("type AddPenaltiesExtraPoints.reason Ritardo formazione");
    stallUntilReleased("POST", "v1_legaCompetizioni/Penalizzazione");
    run("tap AddPenaltiesExtraPoints.apply");
    Screen screen = stepUntilShown(timedOut);
    EXPECT_EQ(screen.textsOf("AddPenaltiesExtraPoints.points"), std::vector<std::string>{"3"}) << "the sheet stays as typed";
    // Applied again at once, while the server is still silent.
    run("tap AddPenaltiesExtraPoints.apply");
    backend().releaseReplies();

    // Once the server answers, the program finds the penalty it entered:
    // the sheet closes as after a reply, and the team has three points less, once.
    stepUntilShown("Penalizzazione aggiunta");
    screen = stepUntilAnswered();
    EXPECT_TRUE(screen.linesWith("#AddPenaltiesExtraPoints.apply").empty()) << "the sheet closed\n" << screen.text;
    EXPECT_EQ(number(inRow(screen, "Atletico Bar Sport", "PenaltiesExtraPointsHeaderCell.points")), pointsBefore - 3)
        << screen.text;
    std::size_t sent = 0;
    for (const auto& request : backend().server().requests())
        if (request.method == "POST" && request.path == "/v1_legaCompetizioni/Penalizzazione") ++sent;
    EXPECT_EQ(sent, 1u) << "the penalty was sent once";
}

// Opened while the server is silent, the match detail is the white card with
// its large spinner, drawn and turning, until the match comes.
TEST_F(StalledServerTour, TheMatchDetailOpenedAsTheServerStallsShowsItsSpinnerTurning) {
    using namespace stalled_server_tour;
    const auto& league = *backend().season().league(7);
    const auto& championship = league.competitions.front();
    std::string rival;
    for (const auto& match : championship.matches)
        if (match.day == sample::Season::currentDay - 1 && (match.teamA == 70 || match.teamB == 70))
            rival = league.team(match.teamA == 70 ? match.teamB : match.teamA)->name;
    ASSERT_FALSE(rival.empty());
    logIn();
    // The previous matchday's match, from the home's first card, its replies held until let go.
    stallUntilReleased("*", "");
    run("tap " + rival);
    Screen screen = run("wait 1");
    ASSERT_TRUE(repliesUnderWay(screen)) << "the match is still on its way\n" << screen.text;
    const auto spinners = shownRectsOf(screen, "#MatchDetailLoadingCell.activityIndicatorView");
    ASSERT_FALSE(spinners.empty()) << screen.text;
    EXPECT_FALSE(screen.linesWith("#MatchDetailLoadingCell.activityIndicatorView").front().find("[animating]") ==
                 std::string::npos)
        << screen.text;
    const auto before = shot("match-detail-1.png");
    run("wait 0.3");
    const auto after = shot("match-detail-2.png");
    ASSERT_FALSE(before.empty());
    const auto drawn = drawnIn(before, after, spinners.front());
    EXPECT_GT(drawn.inked, 100) << "the spinner is drawn on the card";
    EXPECT_GT(drawn.changed, 50) << "and it turns";

    // Once the server answers, the match replaces the card.
    backend().releaseReplies();
    screen = stepUntilAnswered();
    EXPECT_TRUE(screen.linesWith("#MatchDetailLoadingCell.activityIndicatorView").empty()) << screen.text;
}

} // namespace drovo::tour
