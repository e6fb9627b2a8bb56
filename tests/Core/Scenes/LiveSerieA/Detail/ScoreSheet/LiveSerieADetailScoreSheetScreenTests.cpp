// The score-sheet screen through the UI driver: rows on their club's side,
// the halves' headers and their pills, the kick-off footer, the stadium
// bar and the banner's inset.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"
#include "Core/Scenes/LiveSerieA/Detail/LiveSerieADetailViewModel.hpp"
#include "Core/Scenes/LiveSerieA/Detail/ScoreSheet/LiveSerieADetailScoreSheetController.hpp"
#include "Core/Scenes/LiveSerieA/Detail/ScoreSheet/LiveSerieADetailScoreSheetViewModel.hpp"
#include "Core/Scenes/LiveSerieA/LiveSerieATestSupport.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

using E = LiveSerieAPlayerEventType;
using S = LiveSerieAStatus;

// The score sheet reads each player's events list, where minute and type stand together, not the
// parallel lists used by the line-ups. The grade is left at its default.
LiveSerieAPlayer sheetPlayer(std::int64_t id, std::int64_t club, const std::string& name,
                             const std::vector<std::pair<std::int64_t, E>>& events) {
    LiveSerieAPlayer p;
    p.id = id;
    p.teamId = club;
    p.name = name;
    for (const auto& [minute, type] : events) p.events.push_back({minute, type, std::nullopt});
    return p;
}

// The first label text found under a view with the given identifier.
std::string textOf(const std::shared_ptr<ui::View>& root, const std::string& identifier) {
    // A table may have no footer for a section, so a null root simply gives an empty text.
    if (!root) return "";
    if (root->accessibilityIdentifier == identifier)
        if (auto label = std::dynamic_pointer_cast<ui::Label>(root)) return label->text().value_or("");
    // Children are searched depth first. An empty result counts as not found, so a matching label
    // without text does not end the search.
    for (const auto& child : root->subviews())
        if (auto found = textOf(child, identifier); !found.empty()) return found;
    return "";
}

class LiveScoreSheetScreen : public LiveSerieATest {
protected:
    // Builds the whole screen for one match state. Tests that want other players or fantasy sets
    // feed the relays before calling it; table() and row() work only afterwards.
    void open(S state) {
        auto club = std::make_shared<RLM_Squadre>();
        club->id_s = 1;
        club->s = "Roma";
        club->st = "Stadio Olimpico";
        // Only the home club is stored, which is enough for the bar: its stadium is looked up
        // through homeTeamId 1.
        RealmManager::shared().saveObject(club);
        LiveSerieAModel m;
        m.homeTeamId = 1;
        m.awayTeamId = 2;
        m.status = state;
        m.formalStartingDate = "2024-03-09T17:00:00";
        // The relay is created here because its first value is the state passed in, and kept in a
        // member so that it lives on with the model.
        status = std::make_shared<rx::BehaviorRelay<S>>(state);
        model = std::make_shared<LiveSerieADetailScoreSheetViewModel>(m, players.asObservable(), fantasy, *status, 0, 0);
        screen = std::make_shared<LiveSerieADetailScoreSheetController>(model);
        show(screen);
    }
    std::shared_ptr<ui::TableView> table() const { return screen->tableView.lock(); }
    std::shared_ptr<LiveSerieADetailScoreSheetEventCell> row(int section, int item) const {
        return std::dynamic_pointer_cast<LiveSerieADetailScoreSheetEventCell>(table()->cellForRow({section, item}));
    }

    // A negative minute is in the first half: the card at -30 is listed there, the events at 70
    // and 80 in the second half.
    rx::BehaviorRelay<std::vector<LiveSerieAPlayer>> players{{
        sheetPlayer(10, 1, "Rossi", {{-30, E::yellowCard}, {70, E::goalScored}}),
        sheetPlayer(20, 2, "Bianchi", {{80, E::redCard}}),
    }};
    rx::BehaviorRelay<LiveSerieAFantaTeamsPlayers> fantasy{LiveSerieAFantaTeamsPlayers{}};
    std::shared_ptr<rx::BehaviorRelay<S>> status;
    std::shared_ptr<LiveSerieADetailScoreSheetViewModel> model;
    std::shared_ptr<LiveSerieADetailScoreSheetController> screen;
};

TEST_F(LiveScoreSheetScreen, RowsStandOnTheirClubsSideUnderTheHalvesHeaders) {
    open(S::secondTime);
    // Sections run backwards in time: section 0 is the second half and section 1 the first, so the
    // newest events are at the top.
    ASSERT_EQ(table()->numberOfSections(), 2);
    ASSERT_EQ(table()->numberOfRows(0), 2);
    ASSERT_EQ(table()->numberOfRows(1), 1);
    // Latest first: the away red card at 80', then the home goal at 70'.
    auto red = row(0, 0);
    ASSERT_TRUE(red);
    EXPECT_EQ(labelText(red->timeLabel), "80'");
    EXPECT_EQ(labelText(red->away.playerName), "Bianchi");
    EXPECT_FALSE(red->away.stack.lock()->isHidden());
    // Each row has a home and an away column, and only the column of the player's club is shown.
    EXPECT_TRUE(red->home.stack.lock()->isHidden());
    auto goal = row(0, 1);
    ASSERT_TRUE(goal);
    EXPECT_EQ(labelText(goal->home.playerName), "Rossi");
    EXPECT_TRUE(goal->away.stack.lock()->isHidden());
    // The fantasy sets are empty by default, so no marker appears beside the name.
    EXPECT_TRUE(goal->home.playerHomeTeamIndicator.lock()->isHidden());

    // Second half in play: no pill; first half ended: "HT"; the kick-off closes the first half.
    EXPECT_DOUBLE_EQ(*screen->heightForHeader(*table(), 0), 0);
    EXPECT_DOUBLE_EQ(*screen->heightForHeader(*table(), 1), 32);
    auto firstHeader = std::dynamic_pointer_cast<LiveSerieADetailScoreSheetHeaderView>(table()->headerView(1));
    ASSERT_TRUE(firstHeader);
    EXPECT_EQ(labelText(firstHeader->label), "HT");
    EXPECT_FALSE(firstHeader->timeContainer.lock()->isHidden());
    EXPECT_TRUE(firstHeader->noEventsLabelContainer.lock()->isHidden());
    // With the latest events on top, the start of the match is at the very bottom, so only the
    // first half's section has this footer.
    EXPECT_EQ(textOf(table()->footerView(1), "LiveSerieADetailScoreSheetFooterView.detail"), "Inizio match");
    EXPECT_FALSE(table()->footerView(0));
    // The timeline runs down the rows' middle behind each minute, into a
    // capsule round "Inizio match".
    table()->layoutIfNeeded();
    const double middle = table()->bounds().width() / 2;
    for (const auto& cell : {red, goal}) {
        cell->layoutIfNeeded();
        const auto line = cell->verticalLine.lock();
        const auto ground = cell->timeBackgroundView.lock();
        ASSERT_TRUE(line && ground);
        EXPECT_NEAR(line->frame().midX(), middle, 0.5);
        // The line is as tall as its row, so the pieces of neighbouring rows meet and read as one
        // timeline.
        EXPECT_DOUBLE_EQ(line->frame().height(), cell->bounds().height());
        EXPECT_NEAR(ground->frame().midX(), middle, 0.5);
        const auto time = cell->timeLabel.lock()->frame();
        EXPECT_TRUE(ground->frame().contains(ui::Point{time.midX(), time.midY()}));
    }
    auto footer = table()->footerView(1);
    ASSERT_TRUE(footer);
    std::shared_ptr<ui::View> capsule, detail;
    // The capsule and the text are looked for among the footer's direct children, so their frames
    // share one coordinate space and can be compared below.
    for (const auto& child : footer->subviews()) {
        if (child->accessibilityIdentifier == "LiveSerieADetailScoreSheetFooterView.squaredBackground") capsule = child;
        if (child->accessibilityIdentifier == "LiveSerieADetailScoreSheetFooterView.detail") detail = child;
    }
    ASSERT_TRUE(capsule && detail);
    EXPECT_DOUBLE_EQ(capsule->layer().cornerRadius, 12);
    // The capsule is 8 points wider than the text on either side: a text from 100 to 180 would
    // give a capsule from 92 to 188.
    EXPECT_DOUBLE_EQ(capsule->frame().minX(), detail->frame().minX() - 8);
    EXPECT_DOUBLE_EQ(capsule->frame().maxX(), detail->frame().maxX() + 8);
    // The label is at least as wide as its own text asks for, so "Inizio match" is not cut short.
    EXPECT_GE(detail->frame().width(), std::dynamic_pointer_cast<ui::Label>(detail)->intrinsicContentSize().width);

    EXPECT_EQ(labelText(screen->stadiumLabel), "Stadio Olimpico");
    EXPECT_FALSE(labelText(screen->dateLabel).empty());
}

TEST_F(LiveScoreSheetScreen, AnEndedMatchShowsFullTimeAndAnEmptyHalfSaysSo) {
    // Fed before the screen opens, leaving only a goal at 70', so the first half has no events.
    players.accept({sheetPlayer(10, 1, "Rossi", {{70, E::goalScored}})});
    open(S::endedGame);
    // The pair follows the sections: second half first, then first half. The goal keeps the first
    // value false, and the empty first half makes the other true.
    EXPECT_EQ(model->noEventsLabelsVisible().value(), std::make_pair(false, true));
    auto second = std::dynamic_pointer_cast<LiveSerieADetailScoreSheetHeaderView>(table()->headerView(0));
    ASSERT_TRUE(second);
    EXPECT_EQ(labelText(second->label), "FT");
    EXPECT_TRUE(second->noEventsLabelContainer.lock()->isHidden());
    auto first = std::dynamic_pointer_cast<LiveSerieADetailScoreSheetHeaderView>(table()->headerView(1));
    ASSERT_TRUE(first);
    EXPECT_EQ(labelText(first->label), "HT");
    EXPECT_FALSE(first->noEventsLabelContainer.lock()->isHidden());
    EXPECT_DOUBLE_EQ(*screen->heightForHeader(*table(), 0), 32);
    // An ended half without events needs 72 points: the 32 of the pill and 40 more for the text
    // that says there were none.
    EXPECT_DOUBLE_EQ(*screen->heightForHeader(*table(), 1), 72);
}

TEST_F(LiveScoreSheetScreen, TheBannerRaisesTheBarAndTheInsetWithoutPilingUp) {
    open(S::firstTime);
    // The inset at rest is read before the first banner call, as each later value is measured from
    // it.
    const double before = table()->contentInset.bottom;
    screen->adsBannerHeightDidChange(50);
    EXPECT_DOUBLE_EQ(screen->bottomViewBottomConstraint.lock()->constant(), 50);
    // The inset grows by the banner's 50 and a fixed 20, so 70.
    EXPECT_DOUBLE_EQ(table()->contentInset.bottom, before + 70);
    screen->adsBannerHeightDidChange(50);
    // The same height again must change nothing. Adding to the current inset instead of the one at
    // rest would give 140 here.
    EXPECT_DOUBLE_EQ(table()->contentInset.bottom, before + 70);
    screen->adsBannerHeightDidChange(0);
    // Without a banner the fixed 20 stays, so the inset does not return to the value it had before
    // the first call.
    EXPECT_DOUBLE_EQ(table()->contentInset.bottom, before + 20);
}

TEST_F(LiveScoreSheetScreen, ALongNameOnEitherSideKeepsWholeInItsColumn) {
    players.accept({sheetPlayer(10, 1, "Barresi Federico", {{70, E::goalScored}}),
                    sheetPlayer(20, 2, "Barresi Federico", {{80, E::goalScored}})});
    open(S::secondTime);
    ASSERT_EQ(table()->numberOfRows(0), 2);
    table()->layoutIfNeeded();
    for (int item : {0, 1}) {
        auto cell = row(0, item);
        ASSERT_TRUE(cell);
        cell->layoutIfNeeded();
        // The later goal at 80' is the away player's and comes first, so row 0 is checked in its
        // away column and row 1 in its home column.
        auto& column = item == 0 ? cell->away : cell->home;
        auto name = column.playerName.lock();
        ASSERT_TRUE(name);
        EXPECT_EQ(labelText(column.playerName), "Barresi Federico");
        // Shrunk as far as the label lets it, the name fits its width, and
        // the column stays inside the row on its own side of the minute.
        const double needed = ui::GraphicsContext::measureText("Barresi Federico", name->font).width;
        // The label may shrink its text down to minimumScaleFactor. A name 120 points wide with a
        // factor of 0.5, for example, would need a label of at least 60.
        EXPECT_LE(needed * name->minimumScaleFactor, name->bounds().width()) << "row " << item;
        EXPECT_TRUE(name->adjustsFontSizeToFitWidth);
        const auto stack = column.stack.lock()->frame();
        const double middle = cell->bounds().width() / 2;
        if (item == 0) {
            // The away column has to start right of the middle and end inside the row; the home
            // column is held to the mirrored rule.
            EXPECT_GT(stack.minX(), middle);
            EXPECT_LE(stack.maxX(), cell->bounds().width());
        } else {
            EXPECT_GE(stack.minX(), 0);
            EXPECT_LT(stack.maxX(), middle);
        }
    }
}

// A player of a fantasy line-up: its team's logo is a small badge right after
// his name, the name giving way to it, at the phone's width as at the tablet's.
TEST_F(LiveScoreSheetScreen, AFantasyPlayersLogoFollowsHisNameInsideTheColumn) {
    players.accept(
        {sheetPlayer(10, 1, "Barresi Federico", {{70, E::goalScored}}), sheetPlayer(20, 2, "Neri", {{80, E::redCard}})});
    // Player 10 is in the first fantasy set and player 20 in the second, so each row shows a
    // different marker.
    fantasy.accept(LiveSerieAFantaTeamsPlayers{{10}, {20}});
    open(S::endedGame);
    for (const double width : {390.0, 820.0}) {
        // The same screen is resized rather than opened again, so the columns must also adapt when
        // the width changes. The frames are read only after settling and a forced layout.
        window->setFrame({0, 0, width, 844});
        settle();
        table()->layoutIfNeeded();
        for (int item : {0, 1}) {
            auto cell = row(0, item);
            ASSERT_TRUE(cell);
            cell->layoutIfNeeded();
            auto& column = item == 0 ? cell->away : cell->home;
            // Both columns hold a marker for each fantasy team. Row 0 has player 20 of the away
            // team, row 1 player 10 of the home team.
            auto marker = (item == 0 ? column.playerAwayTeamIndicator : column.playerHomeTeamIndicator).lock();
            auto name = column.playerName.lock();
            ASSERT_TRUE(marker && name);
            EXPECT_FALSE(marker->isHidden());
            EXPECT_EQ(marker->frame().size, (ui::Size{16, 16})) << width;
            EXPECT_LE(marker->frame().minX() - name->frame().maxX(), 8) << width << " row " << item;
            // Together with the check above, this keeps the gap between 0 and 8 points: the logo
            // follows the name closely and never covers it.
            EXPECT_GE(marker->frame().minX(), name->frame().maxX()) << width;
            // Half a point is allowed for rounding. A name that did not give way would push the
            // logo past the column's edge.
            EXPECT_LE(marker->frame().maxX(), column.stack.lock()->bounds().width() + 0.5) << width;
            // The name keeps whole beside it, its text shrunk as far as the label lets it.
            const double needed = ui::GraphicsContext::measureText(name->text().value_or(""), name->font).width;
            EXPECT_LE(needed * name->minimumScaleFactor, name->bounds().width() + 0.5) << width << " row " << item;
            EXPECT_TRUE(name->adjustsFontSizeToFitWidth);
        }
    }
    // The bar's stadium and kick-off each stand after their icon.
    screen->view()->layoutIfNeeded();
    for (const auto& [icon, label] : {std::pair{"LiveSerieADetailScoreSheet.liveField", screen->stadiumLabel.lock()},
                                      std::pair{"LiveSerieADetailScoreSheet.liveCalendar", screen->dateLabel.lock()}}) {
        auto image = UIDriver(screen->view()).find<ui::ImageView>(icon);
        ASSERT_TRUE(image && label) << icon;
        EXPECT_EQ(image->frame().size, (ui::Size{16, 16})) << icon;
        // The icon and the label may sit in different parents, so the icon's origin is first
        // converted to the space of the label's parent.
        const auto shown = image->superview()->convert(image->frame().origin, label->superview().get());
        // The icon is 16 wide and the gap 8: an icon at 20 ends at 36, and its label starts at 44.
        EXPECT_NEAR(label->frame().minX() - (shown.x + 16), 8, 0.5) << icon;
    }
}

} // namespace
} // namespace drovo::test
