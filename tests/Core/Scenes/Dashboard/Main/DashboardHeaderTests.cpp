// The user's team header: its model's texts from the stored league, team and
// standings row, and the phone and tablet headers as a person sees and taps
// them (flags in the shirt's colours, hidden rows that swallow taps, the
// statistics' spacing, a reused header feeding only its new model).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_Squadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_All.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Meta.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Resources/ImageCatalogue.hpp"
#include "Core/Scenes/Dashboard/DashboardResources.hpp"
#include "Core/Scenes/Dashboard/Main/DashboardHeaderViewModel.hpp"
#include "Core/Scenes/Dashboard/Main/DashboardHeaderViews.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Foundation/LogSink.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ServerConfiguration.hpp"
#include "support/ShellTest.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

// Stores a login and a league, builds a view model from an in-memory team and competition, then
// checks the model's fields or the header views that configure() fills from it. Taps travel from a
// header through its model into the `actions` relay, whose subscription appends them to `sent`. A
// test stores its league, shirt or setting first and builds the model afterwards, because each
// model is checked against the state present when it was made. The login, current matchday, league
// and server settings are shared state that each test starts from or changes for itself.
class DashboardHeaderTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        registerDashboardResources();
        // The subscription captures `this` and lives in `bag`, so it has to be gone before the
        // fixture is. `sent` keeps the order of the taps, which lets a test compare the whole
        // sequence.
        bag.insert(actions.asObservable().subscribe([this](DashboardHeaderAction a) { sent.push_back(a); }));
        team.id = 5;
        team.nome = "Leoni";
        // Two managers, in this order, give the joined text "Anna & Bruno" that the phone and
        // tablet tests expect.
        for (const char* name : {"Anna", "Bruno"}) {
            auto coach = std::make_shared<RLM_Fantasquadre_All>();
            coach->nome = name;
            team.all.append(coach);
        }
        // Matchday 10 is the line between started and not started here: a competition whose first
        // day is 1 counts as started, one whose first day is 11 does not.
        TimerManager::shared().setCurrentDay(10);
        auto login = std::make_shared<RLM_Login>();
        // The same league id that storeLeague() gives its league, and the first half of the
        // model's id, as in "12_7". The two must stay equal for the stored league to be the
        // login's.
        login->id_lega = 12;
        login->id_squadra = 5;
        store(login);
    }
    // Drops the subscription and empties the server settings before the base class tears down, so
    // a cart setting applied by one test does not reach the next.
    void TearDown() override {
        bag = rx::DisposeBag();
        applyServerConfiguration({});
        ShellTest::TearDown();
    }

    // League 12 (the login's) with these competitions, `active` of them not eliminated.
    void storeLeague(int competitions, int active) {
        // Each call stores league 12 again with a new set of competitions, so a test can move from
        // one count to another. The first `active` ones stay in play: with 3 and 1, competition
        // 100 is active while 101 and 102 are eliminated.
        auto league = std::make_shared<RLM_Lega>();
        league->id = 12;
        for (int i = 0; i < competitions; ++i) {
            auto c = std::make_shared<RLM_Competizioni>();
            c->id = 100 + i;
            c->id_lega = 12;
            c->eliminata = i >= active;
            league->competizioni.append(c);
        }
        store(league);
        // The shared LeagueInfo is loaded after the store, as a model built next has to see this
        // league and not the one loaded before.
        LeagueInfo::shared().load();
    }
    // Competition 7 of `type`, started at `firstDay` (no stored detail when 0),
    // with the team's row.
    std::shared_ptr<RLM_Competizioni> competition(CompetitionType type, std::int64_t firstDay, std::int64_t position,
                                                  double points, double total) {
        // The detail is stored while the competition itself is only returned. Every call uses id
        // 7, so the latest first day stands for all competitions made in the same test, and a call
        // with 0 does not remove a detail stored earlier.
        if (firstDay > 0) {
            auto detail = std::make_shared<RLM_CompetizioniDettaglio>();
            detail->id = 7;
            detail->giornata_inizio = firstDay;
            store(detail);
        }
        auto c = std::make_shared<RLM_Competizioni>();
        c->id = 7;
        c->nome = "Campionato";
        c->tipo = toRaw(type);
        auto row = std::make_shared<RLM_Competizioni_Squadre>();
        // The row is the team's because its id equals team.id, 5. The competition's own id, 7, is
        // a different number and ends up in the model's id.
        row->id = 5;
        row->pos = position;
        row->p = points;
        row->s_p = total;
        // Games played are fixed at 9 for every competition made here; only position, points and
        // total vary by call.
        row->g = 9;
        c->squadre.append(row);
        return c;
    }
    // The model is given raw pointers, so this call does not extend the competition's life.
    // Callers keep the shared_ptr in a local for as long as they use the model. Passing {} makes a
    // null pointer, which stands for no competition.
    DashboardHeaderViewModel model(const std::shared_ptr<RLM_Competizioni>& c) {
        return DashboardHeaderViewModel(actions, &team, c.get());
    }

    RLM_Fantasquadre team;
    rx::PublishRelay<DashboardHeaderAction> actions;
    std::vector<DashboardHeaderAction> sent;
    // Declared last and therefore destroyed first, so the subscription goes before the relay and
    // the vector it writes to.
    rx::DisposeBag bag;
};

TEST_F(DashboardHeaderTest, TheModelReadsTheStandingsRowOnlyOnceTheCompetitionHasStarted) {
    storeLeague(1, 1);
    auto started = competition(CompetitionType::calendar, 1, 2, 30, 812.5);
    auto header = model(started);
    EXPECT_EQ(header.teamName, "Leoni");
    EXPECT_EQ(header.managerName, "Anna & Bruno");
    EXPECT_EQ(header.competitionName, "Campionato");
    EXPECT_EQ(header.id, "12_7");
    EXPECT_FALSE(header.statsHidden);
    EXPECT_EQ(header.standingPosition, "2ª");
    EXPECT_EQ(header.gamesPlayed, "9");
    EXPECT_EQ(header.standingsPoints, "30") << "whole: no decimals";
    EXPECT_EQ(header.totalPoints, "812.5");

    struct Case {
        CompetitionType type;
        std::int64_t position;
        double points;
        const char* standing;
        const char* standingsPoints;
    };
    // Position 0 means no standing yet and reads "-", while its points still show as "12.5".
    // One-versus-all is the reverse: position 4 shows as "4ª", but the points are "-" although the
    // row holds 12.
    for (const auto& c :
         {Case{CompetitionType::calendar, 0, 12.5, "-", "12.5"}, Case{CompetitionType::oneVersusAll, 4, 12, "4ª", "-"}}) {
        auto other = competition(c.type, 1, c.position, c.points, 70);
        auto row = model(other);
        EXPECT_EQ(row.standingPosition, c.standing);
        EXPECT_EQ(row.standingsPoints, c.standingsPoints);
    }

    // Knockout types hide the statistics even though this competition began on day 1 and has a row
    // with a position and points, so the type alone decides.
    for (auto type : {CompetitionType::directClash, CompetitionType::roundTripDirectClash,
                      CompetitionType::roundTripDirectClashWithDecisiveFinal}) {
        auto clash = competition(type, 1, 1, 3, 70);
        EXPECT_TRUE(model(clash).statsHidden) << toRaw(type);
    }
    // First day 11 is above current day 10, so the statistics are hidden and the position has no
    // value at all, which differs from the "-" of an unranked team. This call also replaces the
    // stored detail of competition 7, so the checks on the started one have to come earlier.
    auto later = competition(CompetitionType::calendar, 11, 1, 3, 70);
    EXPECT_TRUE(model(later).statsHidden) << "its first matchday is after the current one";
    EXPECT_FALSE(model(later).standingPosition);
}

TEST_F(DashboardHeaderTest, WithoutItsStoredDetailTheCompetitionShowsNoStatistics) {
    storeLeague(1, 1);
    // First day 0 leaves the detail unstored. The row still says position 2 and 30 points, but
    // without a known first day the competition does not count as started.
    auto undetailed = competition(CompetitionType::calendar, 0, 2, 30, 812.5);
    EXPECT_TRUE(model(undetailed).statsHidden);
    // With neither team nor competition the names fall back to "-", and the id keeps its league
    // half and separator with nothing after them.
    DashboardHeaderViewModel empty(actions, nullptr, nullptr);
    EXPECT_EQ(empty.teamName, "-");
    EXPECT_EQ(empty.managerName, "-");
    EXPECT_EQ(empty.competitionName, "-");
    EXPECT_EQ(empty.id, "12_");
}

TEST_F(DashboardHeaderTest, TheCompetitionRowAndArrowFollowTheLeaguesActiveCompetitions) {
    {
        // This must run before the first storeLeague() of the test. With no league to count in,
        // both the row and the arrow stay visible, unlike a league with zero active competitions.
        DashboardHeaderViewModel noLeague(actions, &team, nullptr);
        EXPECT_FALSE(noLeague.competitionViewHidden) << "no stored league";
        EXPECT_FALSE(noLeague.competitionsArrowHidden);
    }
    struct Case {
        int competitions, active;
        bool viewHidden, arrowHidden;
    };
    // All three leagues hold three competitions, so only the active count changes the result: none
    // hides row and arrow, one shows the row without an arrow, two show both.
    for (const auto& c : {Case{3, 0, true, true}, Case{3, 1, false, true}, Case{3, 2, false, false}}) {
        storeLeague(c.competitions, c.active);
        DashboardHeaderViewModel header(actions, &team, nullptr);
        EXPECT_EQ(header.competitionViewHidden, c.viewHidden) << c.active;
        EXPECT_EQ(header.competitionsArrowHidden, c.arrowHidden) << c.active;
    }
}

TEST_F(DashboardHeaderTest, TheCartShowsOnlyWhenTheSettingIsTrue) {
    // Only the text "true" shows the cart; "1" hides it just as "false" does. The setting is
    // applied before each model is built.
    for (const auto& [value, hidden] : std::vector<std::pair<std::string, bool>>{{"true", false}, {"false", true}, {"1", true}}) {
        applyServerConfiguration({{"abilita_carrello", value}});
        EXPECT_EQ(model({}).isCartHidden, hidden) << value;
    }
    // With the key gone the cart is hidden, so the default matches "false".
    applyServerConfiguration({});
    EXPECT_TRUE(model({}).isCartHidden) << "absent";
}

TEST_F(DashboardHeaderTest, ThePhoneHeaderPaintsItsFlagsInTheFirstThreeShirtColours) {
    const ui::RGBA red{1, 0, 0, 1}, white{1, 1, 1, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, black{0, 0, 0, 1};
    const auto azul = assetColor("azul").light();
    struct Case {
        std::vector<std::string> colours;
        // The strip's bands: red areas take the first colour, green the third, blue the second.
        ui::RGBA first, third, second;
    };
    // Missing colours fall back one by one: red for the first, white for the second, azul for the
    // third. With two colours given, the third band is still azul. In the last row the fourth
    // colour, FF0000, is ignored and the first band stays green.
    for (const auto& c : std::vector<Case>{{{}, red, azul, white},
                                           {{"00FF00"}, green, azul, white},
                                           {{"00FF00", "0000FF"}, green, azul, blue},
                                           {{"00FF00", "0000FF", "000000", "FF0000"}, green, black, blue}}) {
        auto meta = std::make_shared<RLM_Fantasquadre_Meta>();
        for (const auto& colour : c.colours) meta->colori.append(colour);
        // The shirt is set on the team before the model is built, and a new header is made on each
        // pass so no image from the last colours can be read.
        team.maglia_meta = meta;
        auto header = std::make_shared<DashboardLegaHeaderView>();
        header->configure(model({}));
        auto flags = header->flagsImageView.lock();
        ASSERT_TRUE(flags && flags->image && flags->image->bitmap()) << c.colours.size();
        const auto& pixels = *flags->image->bitmap();
        // The strip is read as three equal bands, each sampled at its middle to stay off the edges
        // between colours. For a strip 30 pixels wide, `third` is 10 and the samples fall at x 5,
        // 15 and 25.
        const int third = pixels.width / 3;
        // Compares the three colour channels with a small tolerance, since a colour that went
        // through a bitmap may come back slightly rounded. Alpha is not compared.
        auto near = [](ui::RGBA a, ui::RGBA b) {
            return std::abs(a.red - b.red) < 0.01 && std::abs(a.green - b.green) < 0.01 && std::abs(a.blue - b.blue) < 0.01;
        };
        EXPECT_TRUE(near(pixels.pixel(third / 2, 4), c.first)) << c.colours.size();
        EXPECT_TRUE(near(pixels.pixel(third + third / 2, 4), c.third)) << c.colours.size();
        EXPECT_TRUE(near(pixels.pixel(2 * third + third / 2, 4), c.second)) << c.colours.size();
    }
}

TEST_F(DashboardHeaderTest, HiddenRowsSwallowTapsAndAReusedHeaderFeedsOnlyItsNewModel) {
    // One of two competitions is active and it has started, so this first state shows the row
    // without its arrow and the statistics with their wide spacing: 38 above and 35 below.
    storeLeague(2, 1);
    auto started = competition(CompetitionType::calendar, 1, 2, 30, 812.5);
    auto single = model(started);
    ASSERT_TRUE(single.competitionsArrowHidden);
    auto header = std::make_shared<DashboardLegaHeaderView>();
    header->configure(single);
    UIDriver driver(header);
    EXPECT_EQ(driver.text("DashboardLegaHeaderView.standings"), "2ª");
    EXPECT_EQ(driver.text("DashboardLegaHeaderView.teamName"), "Leoni");
    EXPECT_TRUE(driver.find("DashboardLegaHeaderView.competitionsArrow")->isHidden());
    EXPECT_FALSE(driver.find("DashboardLegaHeaderView.competitionView")->isHidden());
    EXPECT_EQ(header->bottomSpacerHeightConstraint->constant(), 38);
    EXPECT_EQ(header->logosBottomConstraint->constant(), 35);
    EXPECT_TRUE(header->shirtCenterYConstraintWithCompetition->isActive());
    // Kept for the whole test: the same row view is tapped again after reuse and finally checked
    // for being hidden.
    const auto row = driver.find("DashboardLegaHeaderView.competitionView");
    // The point lies 20 points into the row and is converted to the header's coordinates, which
    // tapAt() works in. The tap must succeed and yet send nothing, which sets a swallowed tap
    // apart from one that missed.
    ASSERT_TRUE(driver.tapAt(row->convert(ui::Point{20, 20}, header.get())));
    EXPECT_TRUE(sent.empty()) << "a single competition: nothing to switch to";
    ASSERT_TRUE(driver.tap("DashboardLegaHeaderView.settingsButton"));
    ASSERT_TRUE(driver.tap("DashboardLegaHeaderView.shareButton"));
    EXPECT_EQ(sent, (std::vector<DashboardHeaderAction>{DashboardHeaderAction::settings, DashboardHeaderAction::share}));

    // Reused for a league with two competitions and no started one.
    storeLeague(2, 2);
    // A second relay tells the two models apart: anything still bound to the first one would show
    // up in `sent`.
    rx::PublishRelay<DashboardHeaderAction> others;
    std::vector<DashboardHeaderAction> otherSent;
    bag.insert(others.asObservable().subscribe([&](DashboardHeaderAction a) { otherSent.push_back(a); }));
    DashboardHeaderViewModel two(others, &team, nullptr);
    // The reuse order is prepareForReuse() and then configure(). The settings tap below reaches
    // only the new relay, so `sent` stays at the two actions from before.
    header->prepareForReuse();
    header->configure(two);
    EXPECT_FALSE(driver.find("DashboardLegaHeaderView.competitionsArrow")->isHidden());
    EXPECT_TRUE(driver.find("DashboardLegaHeaderView.stats")->isHidden());
    // Without a started competition the statistics are hidden and both gaps shrink, the spacer
    // from 38 to 8 and the bottom margin from 35 to 20.
    EXPECT_EQ(header->bottomSpacerHeightConstraint->constant(), 8);
    EXPECT_EQ(header->logosBottomConstraint->constant(), 20);
    // The very tap that was swallowed before now sends competitionSwitch, because two active
    // competitions leave something to switch to.
    ASSERT_TRUE(driver.tapAt(row->convert(ui::Point{20, 20}, header.get())));
    ASSERT_TRUE(driver.tap("DashboardLegaHeaderView.settingsButton"));
    EXPECT_EQ(otherSent,
              (std::vector<DashboardHeaderAction>{DashboardHeaderAction::competitionSwitch, DashboardHeaderAction::settings}));
    EXPECT_EQ(sent.size(), 2u) << "the first model hears nothing more";

    // No active competition: the row goes and takes no room.
    storeLeague(2, 0);
    DashboardHeaderViewModel none(others, &team, nullptr);
    header->prepareForReuse();
    header->configure(none);
    EXPECT_TRUE(row->isHidden());
    EXPECT_TRUE(driver.find("DashboardLegaHeaderView.topSpacer")->isHidden());
    // Hiding alone would leave the row's space in place, so its height goes to 0 as well. The
    // shirt's centre then hangs on the other of its two constraints; exactly one of them may be
    // active, or they would pull against each other.
    EXPECT_EQ(header->competitionViewHeightConstraint->constant(), 0);
    EXPECT_TRUE(header->shirtCenterYConstraintNoCompetition->isActive());
    EXPECT_FALSE(header->shirtCenterYConstraintWithCompetition->isActive());
}

// The arrow that marks the competition as switchable reads as a chevron on
// both headers: drawn in white over the header's colour across most of its
// 24-point box, not a speck a few points wide.
TEST_F(DashboardHeaderTest, TheCompetitionArrowIsDrawnLargeEnoughToSee) {
    installImageCatalogue(); // the arrow's picture, read by name
    storeLeague(2, 2);
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        // Held by the base type so the drawing and measuring below serve both headers; configure()
        // is called on the concrete type before the assignment.
        std::shared_ptr<DashboardTeamHeaderBase> header;
        if (tablet) {
            auto view = std::make_shared<DashboardHeaderView>();
            view->configure(model({}));
            header = view;
        } else {
            auto view = std::make_shared<DashboardLegaHeaderView>();
            view->configure(model({}));
            header = view;
        }
        const ui::Size size = tablet ? ui::Size{820, 228} : ui::Size{390, 385};
        // The header needs a visible window and a finished layout before its arrow has a frame to
        // measure and pixels to read.
        auto window = std::make_shared<ui::Window>(ui::Rect{{0, 0}, size});
        auto screen = std::make_shared<ui::ViewController>();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        screen->view()->addSubview(header);
        header->setFrame({{0, 0}, size});
        window->layoutIfNeeded();
        auto arrow = header->competitionsArrowView.lock();
        ASSERT_TRUE(arrow && !arrow->isHidden());
        // At scale 1.0 one pixel is one point, so the arrow's box in window coordinates can index
        // the picture directly.
        const auto picture = ui::renderWindow(*window, size, 1.0);
        const ui::Rect box{arrow->convertToWindow({0, 0}), arrow->bounds().size};
        // The bounds start inside out, beyond any coordinate of these sizes. If no white pixel is
        // found, right stays at -1 and left at 1000, and the check after the loops fails before a
        // width is worked out.
        int left = 1000, right = -1, top = 1000, bottom = -1;
        for (int y = static_cast<int>(box.minY()); y < static_cast<int>(box.maxY()); ++y)
            for (int x = static_cast<int>(box.minX()); x < static_cast<int>(box.maxX()); ++x) {
                const auto p = picture.pixel(x, y);
                // Counts only nearly white pixels, so the header's colour and the faint edges of
                // the strokes do not widen the result.
                if (p.red > 0.8 && p.green > 0.8 && p.blue > 0.8) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        ASSERT_GE(right, left) << "no chevron drawn";
        // Both ends are included, hence the 1: columns 5 to 14 make a width of 10.
        EXPECT_GE(right - left + 1, 10) << "the chevron's width";
        EXPECT_GE(bottom - top + 1, 5) << "the chevron's height";
        // Takes the screen out of the window before the next pass builds its own.
        window->setRootViewController(nullptr);
    }
}

TEST_F(DashboardHeaderTest, TheTabletHeaderNamesTheManagersAndPlacesItsButtonsByTheRowsShown) {
    applyServerConfiguration({{"abilita_carrello", "true"}});
    struct Case {
        int active;
        double buttonsBottom;
    };
    // The offset is measured from the competition row: 17 puts the buttons below it, and -16 lifts
    // them when no active competition is left to show. No competition is passed to the model, so
    // the shirt's bottom offset is 0 in both cases.
    for (const auto& c : {Case{0, -16}, Case{2, 17}}) {
        storeLeague(2, c.active);
        auto header = std::make_shared<DashboardHeaderView>();
        header->configure(model({}));
        header->layoutSubviews();
        UIDriver driver(header);
        EXPECT_EQ(driver.text("DashboardHeaderView.managerName"), "Anna & Bruno");
        EXPECT_FALSE(driver.find("DashboardHeaderView.cart")->isHidden());
        EXPECT_EQ(header->buttonsBottomConstraint->constant(), c.buttonsBottom) << c.active;
        EXPECT_EQ(header->bottomShirtConstraint->constant(), 0) << "no statistics";
    }
}

// The list gives the header its height by the rows shown (phone) or one
// height (tablet) and the width of the screen: the header's constraints fit
// in it, the statistics keep off its bottom across the width, and the
// tablet's buttons hang under the competition row.
TEST_F(DashboardHeaderTest, EachHeaderLaysItsRowsOutInTheSizeTheListGivesIt) {
    auto started = competition(CompetitionType::calendar, 1, 2, 30, 812.5);
    struct Case {
        bool tablet;
        int active;
        bool withStarted;
        double width, height;
    };
    // Phone heights lose 40 points for each part not shown: 385 with row and statistics, 345
    // without the statistics, 305 without either. The tablet keeps 228 at all three widths.
    for (const auto& c : std::vector<Case>{{false, 1, true, 390, 385},
                                           {false, 2, false, 430, 345},
                                           {false, 0, false, 375, 305},
                                           {true, 1, true, 1024, 228},
                                           {true, 1, true, 768, 228},
                                           {true, 0, false, 1366, 228}}) {
        const std::string what =
            std::string(c.tablet ? "tablet " : "phone ") + std::to_string(c.width) + "x" + std::to_string(c.height);
        storeLeague(2, c.active);
        std::vector<std::string> broken;
        // Collects the layout engine's complaints about constraints that cannot hold together. It
        // is set before the header exists and removed right after layout, because it refers to
        // `broken`, which ends with this pass.
        fnd::LogSink::set([&](const std::string& tag, const std::string& line) {
            if (tag == "UI" && line.find("Unable to satisfy") != std::string::npos) broken.push_back(line);
        });
        std::shared_ptr<DashboardTeamHeaderBase> header;
        if (c.tablet) {
            auto tablet = std::make_shared<DashboardHeaderView>();
            tablet->configure(model(c.withStarted ? started : nullptr));
            header = tablet;
        } else {
            auto phone = std::make_shared<DashboardLegaHeaderView>();
            phone->configure(model(c.withStarted ? started : nullptr));
            header = phone;
        }
        header->setFrame({0, 0, c.width, c.height});
        header->layoutIfNeeded();
        fnd::LogSink::set({});
        // The message is only built when the check fails, that is when `broken` has an entry, so
        // front() is not called on an empty vector.
        EXPECT_TRUE(broken.empty()) << what << ": " << broken.front();
        const ui::Rect bounds = header->bounds();
        auto stats = header->statsContainer.lock();
        ASSERT_TRUE(stats);
        // The statistics' box in the header's own coordinates, measured even when they are hidden,
        // since the name and the shirt are placed from it.
        const ui::Rect rows{stats->convert(ui::Point{0, 0}, header.get()), stats->bounds().size};
        EXPECT_GE(rows.minY(), 0) << what;
        EXPECT_LE(rows.maxY(), bounds.height()) << what;
        if (!c.tablet) {
            // The bottom margin depends on the statistics: 385 - 35 = 350 when shown, 345 - 20 =
            // 325 when not. At the sides it is 16 each, so a 390-point phone leaves 358.
            EXPECT_EQ(rows.maxY(), c.height - (c.withStarted ? 35 : 20)) << what;
            EXPECT_EQ(rows.minX(), 16) << what;
            EXPECT_EQ(rows.width(), c.width - 32) << what;
            auto name = header->teamNameLabel.lock();
            // The name over the statistics by the spacer, the shirt over the name.
            EXPECT_EQ(name->frame().maxY(), rows.minY() - (c.withStarted ? 38 : 8)) << what;
            EXPECT_EQ(name->frame().width(), c.width - 32) << what;
            auto shirt = header->shirtImageView.lock();
            EXPECT_LE(shirt->frame().maxY(), name->frame().minY()) << what;
            EXPECT_GE(shirt->frame().minY(), 0) << what;
            EXPECT_EQ(shirt->frame().midX(), c.width / 2) << what;
        } else {
            for (const auto& weak : {header->settingsButton, header->shareButton}) {
                auto button = weak.lock();
                const ui::Rect frame{button->convert(ui::Point{0, 0}, header.get()), button->bounds().size};
                // Under the competition row, or up in its place without it.
                EXPECT_EQ(frame.minY(), header->competitionView.lock()->frame().maxY() + (c.active == 0 ? -16 : 17)) << what;
                EXPECT_GE(frame.minY(), 0) << what;
                EXPECT_LE(frame.maxY(), c.height) << what;
                EXPECT_GE(frame.minX(), 0) << what;
                EXPECT_LE(frame.maxX(), c.width) << what;
            }
        }
        EXPECT_LE(rows.maxX(), bounds.width()) << what;
    }
}

} // namespace
} // namespace drovo::test
