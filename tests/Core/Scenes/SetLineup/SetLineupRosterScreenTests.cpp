// The roster screen as a coach opens it from the editor: the team's name as
// title, one row per player in role order, each with its averages and either
// why he is out or his chance of playing; a tap opens the player's detail.
// And the details strip the player rows share.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/Players/PlayerDetailController.hpp"
#include "Core/Scenes/SetLineup/Model/FormationPlayerPresentation.hpp"
#include "Core/Scenes/SetLineup/Roster/SetLineupRosterCell.hpp"
#include "Core/Scenes/SetLineup/Roster/SetLineupRosterController.hpp"
#include "Core/Scenes/SetLineup/Roster/SetLineupRosterViewModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupScreenTestSupport.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TableView.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

// Drives the roster list from a canned server reply to the texts, colours and widths of its rows,
// then checks the details strip on its own. Players turned into JSON go to the loopback server,
// the editor opens and loads them, and a tap on its roster button pushes the list that is
// measured. The reply and the stored player must be in place before the steps that use them, and
// layout must run before a width is read. The strip needs no server or window: it is configured
// from a player value, laid out, read and reset.
ui::Color rosterRGB(double r, double g, double b) { return ui::Color(r / 255.0, g / 255.0, b / 255.0); }

// One player of the canned reply. Place goes out as "i", chance as "it", status as "st", vote as
// "mv" and fantasy as "mfv"; a row that gives no averages gets 6 for both.
struct RosterPlayer {
    std::int64_t id;
    std::string name, roles;
    int place, chance, status;
    double vote = 6, fantasy = 6;
};

// Joins the players into the endpoint's JSON in the order given, so a test chooses the delivery
// order. Names and roles are pasted in unescaped and must hold no quotes or backslashes.
// std::to_string writes doubles with six decimals, so 6.127 travels as 6.127000 and 6 as 6.000000.
// No players gives an empty array, and the saved line-up is null either way.
std::string rosterReply(const std::vector<RosterPlayer>& players) {
    std::string list;
    for (const auto& p : players) {
        if (!list.empty()) list += ",";
        // Club, match and picture are the same for every player; "t_caf" 0 goes with INT being the
        // player's own club in the match check below.
        list += R"({"id":)" + std::to_string(p.id) + R"(,"n":")" + p.name + R"(","r":")" + p.roles + R"(","i":)" +
                std::to_string(p.place) + R"(,"it":)" + std::to_string(p.chance) + R"(,"s":"Inter","id_s":5,"st":)" +
                std::to_string(p.status) + R"(,"mv":)" + std::to_string(p.vote) + R"(,"mfv":)" + std::to_string(p.fantasy) +
                R"(,"t_a":"INT","t_b":"MIL","t_caf":0,"img":"x","cmp":1,"v":"1"})";
    }
    return R"({"success":true,"data":{"calciatori":[)" + list + R"(],"formazione":null}})";
}

class SetLineupRosterScreenTest : public SetLineupScreenTest {};

TEST_F(SetLineupRosterScreenTest, RowsShowAvailabilityAndChanceAndATapOpensThePlayer) {
    storeOpenable();
    // Takes the place of the default roster that storeOpenable routed on the same path, so it has
    // to come after that call and before open(), which loads it. The players are deliberately out
    // of role order: a midfielder first, then a striker, then the goalkeeper.
    server.route("/v1_legaFormazioni/visualizza", Route(200, {},
                                                        rosterReply({{6, "Foxtrot", "C", 3, 120, 1},
                                                                     {4, "Delta", "A", 0, 0, 2},
                                                                     {1, "Alfa", "P", 5, 64, 1, 6.127, 6.127},
                                                                     {3, "Charlie", "C", 12, 30, 1},
                                                                     {2, "Bravo", "D", 5, 65, 1},
                                                                     {5, "Echo", "C", 3, 100, 1},
                                                                     {7, "Golf", "C", 0, 1, 1},
                                                                     {8, "Hotel", "C", 0, 0, 4}}),
                                                        "application/json"));
    // Charlie alone is written to the database as well, since the tap at the end needs a stored
    // player to open.
    auto stored = std::make_shared<RLM_Calciatori>();
    stored->id = 3;
    stored->n = "Charlie";
    stored->e = 1;
    RealmManager::shared().saveObject(stored);
    auto vm = open();
    ASSERT_TRUE(vm);
    settle();
    ASSERT_TRUE(UIDriver(screen->view()).tap("SetLineupController.rosterButton"));
    settle();
    // The cast gives null if the tap left the editor on top, so this also proves that the list was
    // pushed.
    auto roster = std::dynamic_pointer_cast<SetLineupRosterController>(navigation->topViewController());
    ASSERT_TRUE(roster);
    EXPECT_EQ(roster->screenName(), std::optional<std::string>("lineup_creation_roster"));
    // The size is asserted first because back() on an empty list is undefined. The title sits in
    // the last left item's custom view, and "Dream Team" is the name storeTeam gave team 42.
    ASSERT_EQ(roster->navigationItem().leftBarButtonItems.size(), 2u);
    EXPECT_NE(UIDriver(roster->navigationItem().leftBarButtonItems.back()->customView).dump().find("Dream Team"),
              std::string::npos);

    auto table = roster->tableView.lock();
    ASSERT_TRUE(table);
    table->layoutIfNeeded();
    std::vector<std::string> order;
    // Keeps each cell alive by name while its labels are read through weak handles. The names in
    // the reply are distinct, so no row overwrites another.
    std::map<std::string, std::shared_ptr<SetLineupRosterCell>> rows;
    for (int i = 0; i < table->numberOfRows(0); ++i) {
        auto cell = std::dynamic_pointer_cast<SetLineupRosterCell>(table->cellForRow({0, i}));
        ASSERT_TRUE(cell);
        // Without this pass the bar would have no final frame to measure further down.
        cell->layoutIfNeeded();
        const auto name = cell->playerNameLabel.lock()->text().value_or("");
        order.push_back(name);
        rows[name] = cell;
    }
    // Roles run P, D, C, A. The five midfielders come out in rising name, which here is also
    // rising id, although the reply had Foxtrot ahead of Charlie.
    EXPECT_EQ(order, (std::vector<std::string>{"Alfa", "Bravo", "Charlie", "Echo", "Foxtrot", "Golf", "Hotel", "Delta"}));

    // What one row must show. The inset is the unfilled part of a track 96 wide, 96 * (1 - chance
    // / 100): 64% leaves 34.56 and 100% leaves 0.
    struct Case {
        const char* name;
        const char* chance; // "" when the bar is hidden
        ui::Color bar, text;
        bool benchIcon;
        double inset;
        const char* reason; // "" when the availability line is hidden
        ui::Color reasonColor;
    };
    const auto orange = rosterRGB(235, 155, 45), green = rosterRGB(72, 217, 43), greyBlue = rosterRGB(163, 179, 204),
               darkBlue = rosterRGB(29, 66, 124), clear = ui::Color::clear();
    // White reads on neither bar of a likely starter: the percentage takes the dark ink there.
    const auto onOrange = readableInk(orange), onGreen = readableInk(green);
    // The expected text colours come from readableInk itself, so matching them alone would not
    // show that they can be read. This holds both inks to the minimum contrast independently.
    for (const auto& [ink, bar] : {std::pair{onOrange, orange}, std::pair{onGreen, green}}) {
        const auto i = ink.light(), b = bar.light();
        EXPECT_GE(ui::contrastRatio(i.red, i.green, i.blue, b.red, b.green, b.blue), ui::minimumTextContrast);
    }
    // Alfa and Bravo stand on either side of the colour change: 64 is still orange, 65 is green.
    // Charlie at place 12 and Golf at place 0 with 1% get the grey-blue bar and the bench icon.
    // Delta and Hotel, with statuses 2 and 4, show a reason and no bar.
    for (const Case& c : {Case{"Alfa", "64%", orange, onOrange, false, 96 * 0.36, "", clear},
                          Case{"Bravo", "65%", green, onGreen, false, 96 * 0.35, "", clear},
                          Case{"Charlie", "30%", greyBlue, darkBlue, true, 96 * 0.7, "", clear},
                          Case{"Golf", "1%", greyBlue, darkBlue, true, 96 * 0.99, "", clear},
                          Case{"Echo", "100%", green, onGreen, false, 0, "", clear},
                          Case{"Foxtrot", "120%", green, onGreen, false, -19.2, "", clear},
                          Case{"Delta", "", clear, clear, false, 0, "Infortunato", rosterRGB(255, 59, 59)},
                          Case{"Hotel", "", clear, clear, false, 0, "Non convocato", rosterRGB(125, 145, 179)}}) {
        SCOPED_TRACE(c.name);
        // A name missing from the list would make operator[] add a null entry, which the next
        // assertion catches before it is dereferenced.
        const auto& cell = rows[c.name];
        ASSERT_TRUE(cell);
        // Reads the first character, which is the terminator when the literal is empty.
        const bool barShown = *c.chance != 0;
        EXPECT_EQ(!cell->percentageContainer.lock()->isHidden(), barShown);
        EXPECT_EQ(!cell->availabilityContainer.lock()->isHidden(), *c.reason != 0);
        EXPECT_EQ(!cell->fromBenchIcon.lock()->isHidden(), c.benchIcon);
        if (barShown) {
            EXPECT_EQ(cell->percentageLabel.lock()->text(), std::optional<std::string>(c.chance));
            EXPECT_EQ(cell->percentageLabel.lock()->textColor, c.text);
            EXPECT_EQ(cell->percentageBar.lock()->backgroundColor(), std::optional<ui::Color>(c.bar));
            EXPECT_NEAR(cell->percentageBarTailingConstraint, c.inset, 1e-9);
            // The laid-out width has to agree with the inset. Foxtrot's 120% gives -19.2, so his
            // bar is 115.2 wide and runs past the 96 of the track.
            EXPECT_NEAR(cell->percentageBar.lock()->frame().width(), 96 - c.inset, 1e-9) << "unclamped";
        } else {
            EXPECT_EQ(cell->availabilityReasonLabel.lock()->text(), std::optional<std::string>(c.reason));
            EXPECT_EQ(cell->availabilityReasonLabel.lock()->textColor, c.reasonColor);
        }
    }
    // Averages: rounded to two decimals for the grade, as they stand for the fantasy grade.
    EXPECT_EQ(rows["Alfa"]->averageGradeLabel.lock()->text(), std::optional<std::string>("6.13"));
    EXPECT_EQ(rows["Alfa"]->averageFantaGradeLabel.lock()->text(), std::optional<std::string>("6.127"));
    // 6.000000 in the reply is shown as 6, so trailing zeros are dropped.
    EXPECT_EQ(rows["Bravo"]->averageGradeLabel.lock()->text(), std::optional<std::string>("6"));
    // His own club (the first, INT) in the black face, the rest semi-bold.
    const auto match = rows["Alfa"]->matchLabel.lock()->attributedText();
    ASSERT_TRUE(match);
    EXPECT_EQ(match->string, "INT - MIL");
    // Exactly two runs: the separator shares the style of the opponent's name and has no run of
    // its own.
    ASSERT_EQ(match->runs.size(), 2u);
    EXPECT_EQ(match->runs.front().attributes.font, std::optional<ui::Font>(latoFont(LatoFace::black, 12)));
    EXPECT_EQ(match->runs.back().attributes.font, std::optional<ui::Font>(latoFont(LatoFace::semiBold, 12)));

    // A tap on a stored player opens his detail.
    int charlie = -1;
    // The names were collected from row 0 upwards, so a position in this list is also the row to
    // tap.
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] == "Charlie") charlie = static_cast<int>(i);
    ASSERT_TRUE(table->tapRow({0, charlie}));
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<PlayerDetailController>(navigation->topViewController()));
}

// Covers the strip's three outcomes, a bar, a reason or neither, and its return to a blank state
// before reuse.
TEST(SetLineupPlayerDetailsStrip, ShowsTheReasonOrTheChance) {
    // Expected look of the strip for one player. Its track is 97 wide, so 80% leaves 97 * 0.2 =
    // 19.4 and 0% leaves all 97. The text is the percentage or the reason, whichever is shown.
    struct Case {
        const char* what;
        FormationPlayerStatus status;
        int place, chance;
        bool barShown, outShown, benchShown;
        std::string text;
        ui::Color colour;
        double trailing;
    };
    const auto orange = rosterRGB(235, 155, 45), greyBlue = rosterRGB(163, 179, 204);
    // The status decides before the chance does: the last two players carry 90%, yet show no bar
    // and keep an inset of 0 instead of 9.7. Place 0 with 0% still gets an orange bar without the
    // bench icon, while place 14 gets the icon even at 80%.
    for (const Case& c :
         {Case{"no place, 0%", FormationPlayerStatus::isPlaying, 0, 0, true, false, false, "0%", orange, 97},
          Case{"from the bench", FormationPlayerStatus::isPlaying, 14, 80, true, false, true, "80%", greyBlue, 97 * 0.2},
          Case{"not called", FormationPlayerStatus::notCalled, 3, 90, false, true, false, "Non convocato",
               rosterRGB(125, 145, 179), 0},
          Case{"no news", FormationPlayerStatus::noInfo, 3, 90, false, false, false, "", {}, 0}}) {
        SCOPED_TRACE(c.what);
        // A new strip for each case, so nothing set by the previous player can make a check pass.
        SetLineupPlayerDetailsView strip({0, 0, 200, 16});
        FormationPlayer player = lineupPlayer(1, {PlayerRole::C}, 0, c.status);
        player.teamIndex = c.place;
        player.playingPercentual = c.chance;
        player.averageVote = 6.5;
        player.averageFantavote = 6;
        strip.configure(player);
        strip.layoutIfNeeded();
        EXPECT_EQ(strip.averageGradeLabel.lock()->text(), std::optional<std::string>("6.5"));
        EXPECT_EQ(strip.averageFantasyGradeLabel.lock()->text(), std::optional<std::string>("6"));
        EXPECT_EQ(!strip.percentageContainer.lock()->isHidden(), c.barShown);
        EXPECT_EQ(!strip.unavailableContainer.lock()->isHidden(), c.outShown);
        EXPECT_EQ(!strip.fromBenchIcon.lock()->isHidden(), c.benchShown);
        EXPECT_NEAR(strip.percentageBarTrailingConstraint, c.trailing, 1e-9);
        if (c.barShown) {
            EXPECT_EQ(strip.percentageLabel.lock()->text(), std::optional<std::string>(c.text));
            EXPECT_EQ(strip.percentageBar.lock()->backgroundColor(), std::optional<ui::Color>(c.colour));
        }
        if (c.outShown) {
            EXPECT_EQ(strip.unavailableReasonLabel.lock()->text(), std::optional<std::string>(c.text));
            EXPECT_EQ(strip.unavailableReasonLabel.lock()->textColor, c.colour);
        }
        // Reset must hide both halves whichever was showing, and take the inset back to 0, so that
        // the next player does not start from the last one's bar.
        strip.reset();
        EXPECT_TRUE(strip.percentageContainer.lock()->isHidden());
        EXPECT_TRUE(strip.unavailableContainer.lock()->isHidden());
        EXPECT_EQ(strip.percentageBarTrailingConstraint, 0);
    }
    // An away player's own club is the black part.
    FormationPlayer away = lineupPlayer(2, {PlayerRole::A});
    away.teamA = "INT";
    away.teamB = "MIL";
    // Makes MIL his own club, which moves the black face from the first run to the second.
    away.isOfTeamA = false;
    const auto text = setLineupMatchText(away);
    ASSERT_EQ(text.runs.size(), 2u);
    EXPECT_EQ(text.runs[0].attributes.font, std::optional<ui::Font>(latoFont(LatoFace::semiBold, 12)));
    EXPECT_EQ(text.runs[1].attributes.font, std::optional<ui::Font>(latoFont(LatoFace::black, 12)));
    // The run's location and length are used as byte offsets, which fits because the text is plain
    // ASCII.
    EXPECT_EQ(text.string.substr(text.runs[1].location, text.runs[1].length), "MIL");
    EXPECT_EQ(text.runs[0].attributes.foregroundColor, std::optional<ui::Color>(rosterRGB(143, 155, 179)));
}

} // namespace
} // namespace drovo::test
