// The two-team card's victory and normal looks across a reuse, its share tap,
// the live Serie A card's texts and its silent sample, the resting-live
// card's button, and the sponsor and streaming cards' fill.
#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardTwoTeamCell.hpp"
#include "Core/Scenes/Dashboard/Cards/Media/DashboardLiveSerieACellViewModel.hpp"
#include "Core/Scenes/Dashboard/Cards/Media/DashboardMediaCells.hpp"
#include "Core/Scenes/Dashboard/Cards/Media/DashboardRestingLiveCellViewModel.hpp"
#include "Core/Scenes/Dashboard/DashboardDoubleTeamCellViewModel.hpp"
#include "Core/Scenes/Shared/Live/LiveInfo.hpp"
#include "Core/Scenes/Shared/Live/Match.hpp"
#include "Core/Scenes/Shared/Views/ShirtLogoBadge.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/AnimatedImageView.hpp"
#include "Platform/UI/AnimationView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "support/ShellTest.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

// Registers the card's layout and then builds the card from it, so its outlets are connected as in
// the app. The result is null when the layout builds another type, which is why callers assert on
// it first.
template <class Cell>
std::shared_ptr<Cell> newCardsLoad() {
    Cell::registerLayout();
    return std::dynamic_pointer_cast<Cell>(ui::LayoutBuilderRegistry::shared().instantiateNib(Cell::typeName));
}

// Supplies two-team models that share the fixture's three relays, so a test can observe what a
// card sends without the dashboard around it. The card and its model are the real ones; just the
// match data is made up.
class DashboardNewCardsTest : public ShellTest {
protected:
    // `currentDay` 6 makes the card's matchday (5) a past one; 5 the current one.
    std::shared_ptr<DashboardDoubleTeamCellViewModel> twoTeams(
        bool victory, std::int64_t currentDay = 6, rx::Observable<LiveInfo> live = rx::Observable<LiveInfo>::never()) {
        auto round = std::make_shared<RLM_Calendario_Incontri>();
        round->id = "r1";
        round->giornata_lega = 3;
        // This day is the one compared with `currentDay`; the league's own day, 3, takes no part
        // in choosing the status.
        round->giornata_serie_a = 5;
        auto match = std::make_shared<RLM_Calendario_Incontri_Incontri>();
        match->pk = "m1";
        // The two ids have to match those of the squads built below, 5 for the home side and 6 for
        // the away side.
        match->id_squadra_a = 5;
        match->id_squadra_b = 6;
        match->segno = "1";
        round->incontri.append(match);
        auto home = std::make_shared<RLM_Fantasquadre>();
        home->id = 5;
        home->nome = "Mine";
        auto away = std::make_shared<RLM_Fantasquadre>();
        away->id = 6;
        away->nome = "Rival";
        // With the default day 6, 6 > 5 marks the match as a past one; with 5 it becomes the
        // current one.
        DashboardTeamCellViewModel::CalendarMatchData data{
            round, currentDay, currentDay > 5 ? MatchDayStatus::precedent : MatchDayStatus::current, match, home};
        return std::make_shared<DashboardDoubleTeamCellViewModel>(data, away, victory, live, primary, shares, footer);
    }
    // An outlet that has gone away counts as hidden. A check that something is hidden therefore
    // also passes when the view does not exist, while a check that it is shown requires both the
    // view and its visibility.
    static bool hidden(const std::weak_ptr<ui::View>& weak) {
        auto view = weak.lock();
        return !view || view->isHidden();
    }

    rx::PublishRelay<DashboardPrimaryAction> primary;
    rx::PublishRelay<std::shared_ptr<const ui::Image>> shares;
    rx::PublishRelay<DashboardFooterAction> footer;
};

TEST_F(DashboardNewCardsTest, AVictoryCardReusedAsANormalOneLosesItsWinningLook) {
    std::vector<DashboardFooterAction> sent;
    rx::DisposeBag bag;
    // The relay does not replay earlier values, so the subscription has to exist before the tap.
    // The bag is declared after the vector and is destroyed first, ending the subscription while
    // the vector it writes to is still alive.
    bag.insert(footer.asObservable().subscribe([&](const DashboardFooterAction& action) { sent.push_back(action); }));
    auto cell = newCardsLoad<DashboardTwoTeamCell>();
    ASSERT_TRUE(cell);

    auto victory = twoTeams(true);
    cell->configure(*victory);
    EXPECT_FALSE(hidden(cell->shareButtonView));
    EXPECT_FALSE(hidden(cell->winningContainer));
    EXPECT_TRUE(hidden(cell->dividerView));
    // The footer's height belongs to the look as well: 50 for a victory and 40 for a normal card,
    // so reuse has to set it back.
    EXPECT_EQ(cell->footerViewHeight->constant(), 50);
    EXPECT_EQ(UIDriver(cell).text("DashboardTwoTeamCell.rightTeam"), "Rival");
    ASSERT_TRUE(cell->tapRecognizer->tap());
    ASSERT_EQ(sent.size(), 1u) << "the share tap asks for the match-win screen";
    EXPECT_EQ(sent[0].kind, DashboardFooterAction::Kind::shareWinCard);
    ASSERT_TRUE(sent[0].match);
    // The action carries the match itself, so the receiver can tell which one to share; "m1" is
    // the key given to the fixture's match.
    EXPECT_EQ(sent[0].match->pk(), "m1");

    // The same cell goes through reuse and a second configuration, so anything the victory look
    // changed and the normal one does not reset would show in the checks below.
    cell->prepareForReuse();
    auto normal = twoTeams(false);
    cell->configure(*normal);
    EXPECT_TRUE(hidden(cell->shareButtonView));
    EXPECT_TRUE(hidden(cell->winningContainer));
    EXPECT_TRUE(hidden(std::weak_ptr<ui::View>(cell->winnerAnimationView.lock())));
    EXPECT_FALSE(hidden(cell->dividerView));
    EXPECT_EQ(cell->footerViewHeight->constant(), 40);
    EXPECT_EQ(cell->resultContainer.lock()->backgroundColor(), ui::Color(198 / 255.0, 239 / 255.0, 1));
    // The recogniser's own answer is ignored here; what counts is that no second action arrives.
    cell->tapRecognizer->tap();
    EXPECT_EQ(sent.size(), 1u) << "a normal card's taps reach nothing";
}

// The card as the dashboard lays it out: measured at the column's width and
// given the height it asked for; each shown text's frame in the card's.
struct LaidOutCard {
    double height = 0;
    // Keyed by accessibility identifier, so labels sharing an identifier would keep just the last
    // one's frame.
    std::map<std::string, ui::Rect> texts;
    std::vector<std::string> cut; // texts whose frame is smaller than what they need
};

bool crosses(const ui::Rect& a, const ui::Rect& b) {
    // Overlaps of up to half a point are forgiven as rounding. Spans of 0 to 10 and 9.6 to 20 do
    // not cross, because 9.6 is not below 9.5; both axes have to overlap for the frames to cross.
    return a.minX() < b.maxX() - 0.5 && b.minX() < a.maxX() - 0.5 && a.minY() < b.maxY() - 0.5 && b.minY() < a.maxY() - 0.5;
}

// Measures the card, lays it out at the measured height and then reads each visible, non-empty
// label. The order matters, since the labels' frames are not final before the layout pass.
LaidOutCard layOutCard(DashboardTwoTeamCell& cell, double width) {
    LaidOutCard out;
    // The width is required, while the height has the lowest fitting priority, so the target of 0
    // gives way to whatever the content needs.
    out.height = cell.contentView()
                     ->systemLayoutSizeFitting({width, 0}, ui::LayoutPriority::required, ui::LayoutPriority::fittingSizeLevel)
                     .height;
    cell.setFrame({0, 0, width, out.height});
    cell.layoutIfNeeded();
    UIDriver driver(std::static_pointer_cast<ui::View>(cell.shared_from_this()));
    for (const auto& view : driver.findAll([](const ui::View& v) { return dynamic_cast<const ui::Label*>(&v) != nullptr; })) {
        bool shown = true;
        // Walks from the label up to the card, leaving the card itself out. One hidden ancestor is
        // enough to skip the text, even when the label's own flag says it is shown.
        for (const ui::View* v = view.get(); v && v != &cell; v = v->superview().get()) shown = shown && !v->isHidden();
        const auto* label = static_cast<const ui::Label*>(view.get());
        if (!shown || !label->text() || label->text()->empty()) continue;
        // Converted into the card's coordinates, so that texts nested in different containers can
        // be compared with each other.
        const auto origin = view->convert(ui::Point{0, 0}, &cell);
        const auto size = view->bounds().size;
        out.texts[view->accessibilityIdentifier] = {origin, size};
        // A one-line label is measured with practically unlimited width, so a shortened text shows
        // up as needing more width than it has. A wrapping label is measured at its actual width,
        // so missing lines show up as needing more height.
        const auto needs = label->textSizeFitting(label->numberOfLines == 1 ? 1e6 : size.width);
        if (needs.width > size.width + 0.5 || needs.height > size.height + 0.5) out.cut.push_back(view->accessibilityIdentifier);
    }
    return out;
}

TEST_F(DashboardNewCardsTest, ATwoTeamCardFitsTheColumnOfAPhoneAndOfATabletWithBothNamesWhole) {
    // 358 is a 390 point phone less two insets of 16, and 488 is one of two columns on a 1024
    // point tablet.
    for (const auto& [width, victory] : {std::pair{358.0, false}, std::pair{488.0, false}, std::pair{358.0, true}}) {
        SCOPED_TRACE(std::to_string(width) + (victory ? " victory" : ""));
        auto cell = newCardsLoad<DashboardTwoTeamCell>();
        ASSERT_TRUE(cell);
        auto model = twoTeams(victory);
        // The names are replaced after the model is built but before the card reads it. They are
        // long enough to put pressure on the narrow column, where the two names share the width.
        model->teamName = "Associazione Sportiva Dilettanti";
        model->secondTeamName = "Polisportiva Vecchie Glorie";
        cell->configure(*model);
        const auto card = layOutCard(*cell, width);
        EXPECT_GT(card.height, 150) << "the card holds its teams, its rows and its footer";
        for (const auto& [name, frame] : card.texts) {
            EXPECT_GE(frame.minX(), 0) << name;
            EXPECT_LE(frame.maxX(), width + 0.5) << name << " runs off the card";
            EXPECT_LE(frame.maxY(), card.height + 0.5) << name << " is cut by the card's bottom";
            EXPECT_GT(frame.width(), 0) << name;
        }
        // Checked first because at() throws on a missing key. It also shows that both names were
        // visible and not empty.
        ASSERT_TRUE(card.texts.count("DashboardTwoTeamCell.team") && card.texts.count("DashboardTwoTeamCell.rightTeam"));
        const auto left = card.texts.at("DashboardTwoTeamCell.team"), right = card.texts.at("DashboardTwoTeamCell.rightTeam");
        EXPECT_LT(left.maxX(), right.minX()) << "the two names keep apart";
        // A long name wraps instead of being cut; no text is cut.
        EXPECT_EQ(card.cut, std::vector<std::string>{});
        for (const auto& [name, frame] : card.texts)
            if (name != "DashboardTwoTeamCell.team" && name != "DashboardTwoTeamCell.rightTeam") {
                // The names are compared with every other text but not with each other; the
                // side-by-side check above already covers that pair.
                for (const auto& other : {left, right}) EXPECT_FALSE(crosses(frame, other)) << name << " runs into a team's name";
            }
    }
}

// A victory card at a phone's and a tablet's column is as tall as its teams
// and rows need (its artwork, a taller picture, lies under it at the card's
// size), and its coloured footer reaches the card's bottom edge.
TEST_F(DashboardNewCardsTest, AVictoryCardIsAsTallAsItsContentWithItsFooterAtTheBottom) {
    for (const double width : {358.0, 386.0}) {
        SCOPED_TRACE(width);
        auto cell = newCardsLoad<DashboardTwoTeamCell>();
        ASSERT_TRUE(cell);
        cell->configure(*twoTeams(true));
        // This lays the card out as well as measuring it, so it has to come before the frames
        // below are read.
        const auto card = layOutCard(*cell, width);
        auto footer = cell->footerView.lock();
        ASSERT_TRUE(footer && !footer->isHidden());
        // The footer's parent is the container of all the rows under the teams, so its top is
        // where those rows begin.
        const auto rows = footer->superview();
        const auto rowsTop = rows->convert(ui::Point{0, 0}, cell.get()).y;
        // The footer's lower edge, converted into the card's coordinates, has to meet the card's
        // bottom to within half a point.
        EXPECT_NEAR(footer->convert(ui::Point{0, footer->bounds().height()}, cell.get()).y, card.height, 0.5)
            << "a band of the card shows under the footer";
        double content = 0;
        // Finds the lowest edge among the logo, both names and the points, skipping any outlet
        // that is not there. Which of them is lowest depends on the texts, so none is singled out.
        for (const auto& part :
             {std::shared_ptr<ui::View>(cell->leftShirtLogoView.lock()),
              std::shared_ptr<ui::View>(cell->leftTeamNameLabel.lock()), std::shared_ptr<ui::View>(cell->pointsLabel.lock()),
              std::shared_ptr<ui::View>(cell->rightTeamNameLabel.lock())})
            if (part) content = std::max(content, part->convert(ui::Point{0, part->bounds().height()}, cell.get()).y);
        // The rows start 8 points under the lowest of those parts: if it ends at 120, they begin
        // at 128.
        EXPECT_NEAR(rowsTop, content + 8, 0.5) << "the rows are pushed down by the artwork";
        EXPECT_LT(card.height, 230) << "the card takes its artwork's height";
    }
}

// A card laid out at less height than it needs (the list lays a card again
// at a stale height while it is scrolled away) overflows its clipped body:
// the rows under the teams never take a negative height.
TEST_F(DashboardNewCardsTest, ACardGivenTooLittleHeightNeverLaysItsRowsAtANegativeHeight) {
    for (const bool victory : {false, true}) {
        SCOPED_TRACE(victory);
        auto cell = newCardsLoad<DashboardTwoTeamCell>();
        ASSERT_TRUE(cell);
        cell->configure(*twoTeams(victory));
        // Laid out once at its full height, which gives the reference; the same card is then
        // squeezed, as happens to a cell that already has a valid layout.
        const double needed = layOutCard(*cell, 358).height;
        // One height relative to the card's own need and one fixed small one, so that both looks
        // are tested well below what they require.
        for (const double height : {needed / 2, 60.0}) {
            cell->setFrame({0, 0, 358, height});
            // Marks the card explicitly, so that the next call runs a layout pass whatever the
            // frame change alone would have caused.
            cell->setNeedsLayout();
            cell->layoutIfNeeded();
            auto rows = cell->footerView.lock()->superview();
            EXPECT_GE(rows->bounds().height(), 0) << "at " << height << " points";
            // The rows may run past the card's bottom, but their top must not slip below the
            // height the full card needed.
            EXPECT_LE(rows->convert(ui::Point{0, 0}, cell.get()).y, needed) << "the rows stay where the teams end";
        }
    }
}

TEST_F(DashboardNewCardsTest, AVictoryCardsTextsAreWhiteOverItsDarkLookAndANormalCardsAreDark) {
    auto cell = newCardsLoad<DashboardTwoTeamCell>();
    ASSERT_TRUE(cell);
    UIDriver driver(cell);
    auto victory = twoTeams(true);
    cell->configure(*victory);
    // Covers the header texts as well as the names, since all four lie over the dark artwork.
    for (const char* name : {"DashboardTwoTeamCell.team", "DashboardTwoTeamCell.rightTeam", "DashboardTwoTeamCell.headerLeft",
                             "DashboardTwoTeamCell.headerRight"}) {
        auto label = driver.find<ui::Label>(name);
        ASSERT_TRUE(label) << name;
        EXPECT_EQ(label->textColor, ui::Color::white()) << name;
    }
    cell->prepareForReuse();
    auto normal = twoTeams(false);
    // The colours were changed to white on this very cell, so the second configuration has to put
    // the dark grey back; reuse must not leave white names on a white card.
    cell->configure(*normal);
    for (const char* name : {"DashboardTwoTeamCell.team", "DashboardTwoTeamCell.rightTeam"}) {
        auto label = driver.find<ui::Label>(name);
        ASSERT_TRUE(label) << name;
        EXPECT_EQ(label->textColor, ui::Color(51 / 255.0, 51 / 255.0, 51 / 255.0)) << name << " over the white card";
    }
}

// The footer's accent and the countdown, in either of its colours over its own
// tint, read on the white card: the hue stays, darkened just enough.
TEST_F(DashboardNewCardsTest, TheFooterAndTheCountdownReadOnTheWhiteCard) {
    auto contrast = [](const ui::Color& ink, const ui::Color& ground) {
        // Uses the light variants of both colours, because the ratio needs plain components and
        // the card under test is the white one.
        const auto a = ink.light(), b = ground.light();
        return ui::contrastRatio(a.red, a.green, a.blue, b.red, b.green, b.blue);
    };
    auto over = [](const ui::Color& tint) { // a tint at its alpha over white
        const auto t = tint.light();
        // Blends each channel as 1 - a + a * c. At alpha 0.2 the first timer colour's red of 0
        // becomes 0.8 and its green of 170/255 becomes about 0.93.
        return ui::Color(1 - t.alpha + t.alpha * t.red, 1 - t.alpha + t.alpha * t.green, 1 - t.alpha + t.alpha * t.blue);
    };
    for (const ui::Color& timerColour :
         {ui::Color(0, 170 / 255.0, 229 / 255.0), ui::Color(240 / 255.0, 71 / 255.0, 71 / 255.0)}) {
        auto cell = newCardsLoad<DashboardTwoTeamCell>();
        ASSERT_TRUE(cell);
        LiveInfo live;
        live.timerInfo.color = timerColour;
        live.timerInfo.description = "2g 5h";
        // Day 5 makes the match the current one, and the live value carries the countdown's colour
        // and text.
        cell->configure(*twoTeams(false, 5, rx::Observable<LiveInfo>::just(live)));
        // Runs the queued work first, so that the live value has reached the labels before they
        // are read.
        dispatch::TestMode::runUntilIdle();
        UIDriver driver(cell);
        auto timer = driver.find<ui::Label>("DashboardTwoTeamCell.timer");
        auto box = driver.find("DashboardTwoTeamCell.timerBox");
        ASSERT_TRUE(timer && box);
        ASSERT_TRUE(box->backgroundColor());
        EXPECT_EQ(*box->backgroundColor(), timerColour.withAlpha(0.2)) << "the box keeps its tint";
        // The text is compared with the blended tint rather than with plain white, since the
        // translucent box is what lies directly behind it. The tint is darker than white and so
        // leaves less contrast.
        EXPECT_GE(contrast(timer->textColor, over(*box->backgroundColor())), ui::minimumTextContrast);
        const auto ink = timer->textColor.light(), hue = timerColour.light();
        // Comparing products checks that red and green keep their proportion without dividing,
        // which matters because the first colour's red is 0: its ink must then have no red either.
        // For the second colour the ratio of 240 to 71 must survive the darkening.
        EXPECT_NEAR(ink.red * hue.green, ink.green * hue.red, 1e-9) << "the same hue, darker";
        auto button = driver.find<ui::Button>("DashboardTwoTeamCell.footer");
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->currentTitleColor());
        EXPECT_GE(contrast(*button->currentTitleColor(), ui::Color::white()), ui::minimumTextContrast);
        // The upper bound catches a title that was simply made very dark, which would pass the
        // minimum but lose the accent.
        EXPECT_LT(contrast(*button->currentTitleColor(), ui::Color::white()), 3.3) << "darkened no more than it needs";
    }
}

TEST_F(DashboardNewCardsTest, TheLiveSerieACardShowsItsDayAndItsSampleStaysStill) {
    auto cell = newCardsLoad<DashboardLiveSerieACell>();
    ASSERT_TRUE(cell);
    // The second argument picks the look: 10 gives the day animation and black title, and 20
    // further down gives the night animation and white texts.
    DashboardLiveSerieACellViewModel day(12, 10);
    cell->configure(day);
    UIDriver driver(cell);
    EXPECT_EQ(driver.text("DashboardLiveSerieACell.title"), "Live Serie A");
    EXPECT_EQ(driver.text("DashboardLiveSerieACell.day"), "12ª giornata");
    EXPECT_EQ(cell->currentName(), "liveSerieA");
    // Compared with the model's own colour, so the test checks that the card passes it on and does
    // not fix a particular shade.
    EXPECT_EQ(cell->container.lock()->backgroundColor(), day.backgroundColor);
    EXPECT_EQ(driver.find<ui::Label>("DashboardLiveSerieACell.title")->textColor, ui::Color::black()) << "over the light sky";

    // Reused for the evening: the night sky is dark, so both texts turn light.
    cell->configure(DashboardLiveSerieACellViewModel(12, 20));
    // There is no reuse call between the two configurations, so configuring alone has to replace
    // both the animation's name and the text colours.
    EXPECT_EQ(cell->currentName(), "liveSerieA_night");
    for (const char* name : {"DashboardLiveSerieACell.title", "DashboardLiveSerieACell.day"})
        EXPECT_EQ(driver.find<ui::Label>(name)->textColor, ui::Color::white()) << name;

    auto sample = newCardsLoad<DashboardLiveSerieACell>();
    // Has to be set before the card is configured, because configuring is what asks for the
    // animation.
    sample->isSizeSampleCell = true;
    sample->configure(DashboardLiveSerieACellViewModel(12, 20));
    EXPECT_TRUE(sample->currentName().empty()) << "a sample never loads an animation";
    EXPECT_FALSE(sample->animationView.lock()->isAnimationPlaying());
}

TEST_F(DashboardNewCardsTest, TheRestingLiveCardsButtonFeedsOnlyItsCurrentModel) {
    // Registered before the card is configured, so that an animation asked for under this name can
    // be found.
    ui::VectorAnimation::registerNamed("restingTeam_animation", R"({"fr":30,"ip":0,"op":60,"w":100,"h":100})");
    auto cell = newCardsLoad<DashboardRestingLiveCell>();
    ASSERT_TRUE(cell);
    // Each model has its own button relay and its own counter, so a tap delivered to the wrong
    // model shows in the numbers.
    DashboardRestingLiveCellViewModel first{"12ª di Lega", {}};
    DashboardRestingLiveCellViewModel second{"13ª di Lega", {}};
    int firstTaps = 0, secondTaps = 0;
    rx::DisposeBag bag;
    bag.insert(first.goToLiveButton.asObservable().subscribe([&](const rx::Void&) { ++firstTaps; }));
    bag.insert(second.goToLiveButton.asObservable().subscribe([&](const rx::Void&) { ++secondTaps; }));
    cell->configure(first);
    UIDriver driver(cell);
    EXPECT_EQ(driver.text("DashboardRestingLiveCell.headerRight"), "12ª di Lega");
    ASSERT_TRUE(driver.tap("DashboardRestingLiveCell.goToLive"));
    EXPECT_EQ(firstTaps, 1);
    EXPECT_TRUE(cell->animationView.lock()->isAnimationPlaying());

    // Reuse must both stop the animation and cut the button's link to the first model; the stop is
    // checked at once, the link by the next tap.
    cell->prepareForReuse();
    EXPECT_FALSE(cell->animationView.lock()->isAnimationPlaying()) << "reuse halts it";
    cell->configure(second);
    EXPECT_EQ(driver.text("DashboardRestingLiveCell.headerRight"), "13ª di Lega");
    ASSERT_TRUE(driver.tap("DashboardRestingLiveCell.goToLive"));
    // Still 1 after two taps in all. Had the first binding outlived the reuse, the second tap
    // would have reached both models and made this 2.
    EXPECT_EQ(firstTaps, 1);
    EXPECT_EQ(secondTaps, 1);
}

} // namespace
} // namespace drovo::test
