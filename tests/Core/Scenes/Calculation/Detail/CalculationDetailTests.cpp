// One league day as the administrator prepares and sends it: default grades
// ticked, extras typed in the popup, the calculation sent with them; a
// calculated day cancelled after confirming, then the five-second wait.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Network/UnsettledWrite.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Scenes/Calculation/Bonus/CalculationAddBonusController.hpp"
#include "Core/Scenes/Calculation/Bonus/CalculationBonusCell.hpp"
#include "Core/Scenes/Calculation/Bonus/CalculationBonusController.hpp"
#include "Core/Scenes/Calculation/CalculationTestSupport.hpp"
#include "Core/Scenes/Calculation/DefaultGrade/CalculationDefaultGradeCell.hpp"
#include "Core/Scenes/Calculation/DefaultGrade/CalculationDefaultGradeController.hpp"
#include "Core/Scenes/Calculation/Detail/CalculationDetailController.hpp"
#include "Core/Scenes/Calculation/Model/CalculationModels.hpp"
#include "Core/View/Components/Forms/FormRoundCheckBox.hpp"
#include "Core/View/Components/Shapes/CircleRingView.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Platform/Http/URLError.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/ShapeLayer.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "support/UnansweredRoute.hpp"

namespace drovo::test {
namespace {

// Adds the replies for a day's detail to the standard list of days: the teams' formations for day
// 5 and a successful answer to both writes. Tests replace a route when they need the server to
// fail or to stay silent.
class CalculationDetailTest : public CalculationTest {
protected:
    void SetUp() override {
        CalculationTest::SetUp();
        serveStandardDays();
        // Team 12 comes before team 5, which is the order the extras screen shows, and the
        // formation is sent as bare digits, to be shown as "3-4-3".
        server.route("/v1_legaCalcolo/moduli?giornata=5&id_competizione=30",
                     Route(200, {}, envelopeJson(true, 0, R"([{"id":12,"m":"343"},{"id":5,"m":"442"}])"), "application/json"));
        // Both writes answer with the league as already stored, so storing the reply refreshes the
        // screens without changing the competitions.
        const std::string league =
            R"({"lega":)" + leagueProfileJson(leagueId, 1, {{30, "Serie Alpha"}, {31, "Coppa Bravo"}}) + "}";
        server.route("/v1_legaCalcolo/calcola", Route(200, {}, envelopeJson(true, 0, league), "application/json"));
        server.route("/v1_legaCalcolo/annulla", Route(200, {}, envelopeJson(true, 0, league), "application/json"));
    }

    // Goes through the list as a person would, and keeps it in `list`, so that a test can check
    // how the screen behind follows the detail. The day has to be one of the six standard ones;
    // the result is null when the list or the detail did not open.
    std::shared_ptr<CalculationDetailController> openDay(int day) {
        list = openList(6);
        if (!list) return nullptr;
        // The rows have to be laid out before a tap can find one by its label.
        window->layoutIfNeeded();
        EXPECT_TRUE(UIDriver(list).tap(std::to_string(day) + localizedString("calculation_main.day_label")));
        settle();
        auto detail = std::dynamic_pointer_cast<CalculationDetailController>(top());
        EXPECT_TRUE(detail);
        return detail;
    }

    static std::shared_ptr<ui::TableView> tableOf(const std::shared_ptr<ui::ViewController>& screen, const std::string& name) {
        return UIDriver(screen).find<ui::TableView>(name + ".tableView");
    }
    // Gives null when the row has no cell or one of another type. Tests fetch the cell again for
    // each check and do not keep it, because a reload may put another cell in the row.
    template <class Cell>
    static std::shared_ptr<Cell> cellAt(const std::shared_ptr<ui::TableView>& table, int row, int section = 0) {
        return std::dynamic_pointer_cast<Cell>(table->cellForRow(ui::IndexPath::forRow(row, section)));
    }
    // Types into the amount field as a person does; its rule writes the text
    // itself and refuses the typed change, so the field's answer says nothing.
    static void typeAmount(const std::shared_ptr<CalculationAddBonusController>& popup, const std::string& text) {
        auto field = UIDriver(popup).find<ui::TextField>("CalculationAddBonusController.bonus");
        ASSERT_TRUE(field);
        // One character at a time, because the field's rule reacts to each change; a text set in
        // one go would not go through the same steps.
        for (char c : text) field->type(std::string(1, c));
    }
    // The rows a person sees once the list has laid out.
    static int rows(const std::shared_ptr<ui::TableView>& table, int section) {
        // The count is read after the layout, so rows changed by a reload that is still pending
        // are included.
        table->layoutIfNeeded();
        return table->numberOfRows(section);
    }
    static std::string text(const std::weak_ptr<ui::Label>& label) {
        auto l = label.lock();
        return l && l->text() ? *l->text() : "";
    }
    // Section 0 is the extras and section 1 the default grades.
    std::shared_ptr<CalculationDetailSectionHeader> header(const std::shared_ptr<CalculationDetailController>& detail,
                                                           int section) {
        return std::dynamic_pointer_cast<CalculationDetailSectionHeader>(
            tableOf(detail, "CalculationDetailController")->headerView(section));
    }
    std::shared_ptr<ui::Button> button(const std::shared_ptr<CalculationDetailController>& detail) {
        return UIDriver(detail).find<ui::Button>("CalculationDetailController.calculateButton");
    }
    std::string buttonTitle(const std::shared_ptr<CalculationDetailController>& detail) {
        return button(detail)->title(ui::controlStateNormal).value_or("");
    }

    // Set by openDay; null until then.
    std::shared_ptr<CalculationController> list;
};

// The whole path of a day still to calculate: choose default grades, choose extras, send them, and
// see the day turn into a calculated one. The later steps depend on the choices made in the
// earlier ones.
TEST_F(CalculationDetailTest, CalculatingSendsTheTickedMatchesAndTheExtrasThenRefreshes) {
    auto detail = openDay(5);
    ASSERT_TRUE(detail);
    EXPECT_EQ(buttonTitle(detail), localizedString("calculation_detail.button_title.calculate"));
    EXPECT_TRUE(detail->warningView.lock()->isHidden());
    auto table = tableOf(detail, "CalculationDetailController");
    // No warning, no empty band: the sections start right under the bar.
    detail->view()->layoutIfNeeded();
    // The hidden warning must take no height; otherwise an empty band would stay between the bar
    // and the first section.
    EXPECT_EQ(detail->tableViewHeader->frame().size.height, 0);
    EXPECT_EQ(table->frame().minY(), detail->view()->safeAreaInsets().top);
    ASSERT_EQ(table->numberOfSections(), 2);
    // Both sections start without rows, as nothing has been assigned yet.
    EXPECT_EQ(table->numberOfRows(0) + table->numberOfRows(1), 0);
    EXPECT_EQ(text(header(detail, 0)->titleLabel), localizedString("calculation_detail.bonus_section.title"));
    EXPECT_EQ(text(header(detail, 1)->subtitleLabel), localizedString("calculation_detail.defaultGrade_section.subtitle"));

    // Default grades: both postponed matches ticked, the second first.
    ASSERT_TRUE(tapOn(header(detail, 1)->containerView.lock()));
    settle();
    auto grades = std::dynamic_pointer_cast<CalculationDefaultGradeController>(top());
    ASSERT_TRUE(grades);
    auto gradesTable = tableOf(grades, "CalculationDefaultGradeController");
    ASSERT_EQ(gradesTable->numberOfRows(0), 2);
    // Names are cut to three letters and put in capitals, "Alpha" and "Bravo" giving "ALP - BRA".
    // "Ab" has two letters and stays "AB".
    EXPECT_EQ(text(cellAt<CalculationDefaultGradeCell>(gradesTable, 0)->matchLabel), "ALP - BRA");
    EXPECT_EQ(text(cellAt<CalculationDefaultGradeCell>(gradesTable, 1)->matchLabel), "CHA - AB");
    EXPECT_FALSE(cellAt<CalculationDefaultGradeCell>(gradesTable, 0)->checkBox.lock()->isChecked());
    // The second match is ticked before the first, so that the order of the ticks differs from the
    // order of the list; the request sent later has to follow the list.
    ASSERT_TRUE(tapOn(cellAt<CalculationDefaultGradeCell>(gradesTable, 1)));
    settle();
    // The first by its check mark, the whole row being the tap target: named
    // at the console, then a finger on it unticks it, and once more ticks it.
    ASSERT_TRUE(UIDriver(cellAt<CalculationDefaultGradeCell>(gradesTable, 0)).tap("CalculationDefaultGradeCell.checkBox"));
    settle();
    EXPECT_TRUE(cellAt<CalculationDefaultGradeCell>(gradesTable, 0)->checkBox.lock()->isChecked());
    // A real tap at the mark's position, through the window. If both the mark and the row answered
    // it, the tick would change twice and look untouched, so the single change shows that one of
    // them handles it.
    ASSERT_TRUE(tapOn(cellAt<CalculationDefaultGradeCell>(gradesTable, 0)->checkBox.lock()));
    settle();
    EXPECT_FALSE(cellAt<CalculationDefaultGradeCell>(gradesTable, 0)->checkBox.lock()->isChecked());
    ASSERT_TRUE(tapOn(cellAt<CalculationDefaultGradeCell>(gradesTable, 0)->checkBox.lock()));
    settle();
    EXPECT_TRUE(cellAt<CalculationDefaultGradeCell>(gradesTable, 0)->checkBox.lock()->isChecked());
    EXPECT_TRUE(cellAt<CalculationDefaultGradeCell>(gradesTable, 1)->checkBox.lock()->isChecked());
    ASSERT_TRUE(UIDriver(grades).tap("CalculationDefaultGradeController.assign"));
    settle();
    // Assigning returns to the same detail instance, not to a new one, so the choices have a
    // screen to land on.
    ASSERT_EQ(top(), detail);
    ASSERT_EQ(table->numberOfRows(1), 2);
    EXPECT_EQ(text(cellAt<CalculationDefaultGradeCell>(table, 0, 1)->matchLabel), "ALP - BRA");
    // In the detail the row just reports the choice, so its check box is hidden.
    EXPECT_TRUE(cellAt<CalculationDefaultGradeCell>(table, 0, 1)->checkBox.lock()->isHidden());

    // Extras: team 12 a malus of 1.5, team 5 a bonus of 2.
    ASSERT_TRUE(tapOn(header(detail, 0)->containerView.lock()));
    settle();
    auto bonus = std::dynamic_pointer_cast<CalculationBonusController>(top());
    ASSERT_TRUE(bonus);
    auto bonusTable = tableOf(bonus, "CalculationBonusController");
    // The rows depend on the formations asked of the server, so the table has to be waited for.
    ASSERT_TRUE(pumpUntil([&] { return rows(bonusTable, 0) == 2; }));
    settle();
    // Team 12 is first, as in the formations' reply, and "343" has been given its dashes.
    EXPECT_EQ(text(cellAt<CalculationBonusCell>(bonusTable, 0)->teamNameLabel), "Rossi United");
    EXPECT_EQ(text(cellAt<CalculationBonusCell>(bonusTable, 0)->formationLabel), "3-4-3");
    EXPECT_EQ(text(cellAt<CalculationBonusCell>(bonusTable, 1)->bonusLabel), "0");
    ASSERT_TRUE(tapOn(cellAt<CalculationBonusCell>(bonusTable, 0)));
    settle();
    auto popup = std::dynamic_pointer_cast<CalculationAddBonusController>(navigation->presentedViewController());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->modalPresentationStyle, ui::ModalPresentationStyle::overFullScreen);
    EXPECT_EQ(popup->modalTransitionStyle, ui::ModalTransitionStyle::crossDissolve);
    EXPECT_EQ(UIDriver(popup).text("CalculationAddBonusController.teamName"), "Rossi United");
    EXPECT_EQ(UIDriver(popup).text("CalculationAddBonusController.bonus"), "0");
    // The comma typed here is written as a dot, and the first digit replaces the initial "0": the
    // field ends on "1.5", not on "01.5".
    typeAmount(popup, "1");
    typeAmount(popup, ",");
    typeAmount(popup, "5");
    EXPECT_EQ(UIDriver(popup).text("CalculationAddBonusController.bonus"), "1.5");
    // The sign is chosen apart from the amount. The typed "1.5" stays in the field, and the chosen
    // button is opaque while the other is dimmed to half.
    ASSERT_TRUE(UIDriver(popup).tap("CalculationAddBonusController.negative"));
    EXPECT_DOUBLE_EQ(UIDriver(popup).find("CalculationAddBonusController.negative")->alpha(), 1);
    EXPECT_DOUBLE_EQ(UIDriver(popup).find("CalculationAddBonusController.positive")->alpha(), 0.5);
    EXPECT_EQ(UIDriver(popup).find<ui::TextField>("CalculationAddBonusController.bonus")->textColor,
              ui::Color(245 / 255.0, 83 / 255.0, 83 / 255.0));
    ASSERT_TRUE(UIDriver(popup).tap("CalculationAddBonusController.apply"));
    settle();
    EXPECT_FALSE(navigation->presentedViewController());
    // Applying joins sign and amount: negative and 1.5 become "-1.5" in the row.
    EXPECT_EQ(text(cellAt<CalculationBonusCell>(bonusTable, 0)->bonusLabel), "-1.5");
    ASSERT_TRUE(tapOn(cellAt<CalculationBonusCell>(bonusTable, 1)));
    settle();
    popup = std::dynamic_pointer_cast<CalculationAddBonusController>(navigation->presentedViewController());
    ASSERT_TRUE(popup);
    // No sign is chosen this time, so the popup must open on the positive one for every new team;
    // the "-" of the team before may not carry over.
    typeAmount(popup, "2");
    ASSERT_TRUE(UIDriver(popup).tap("CalculationAddBonusController.apply"));
    settle();
    EXPECT_EQ(text(cellAt<CalculationBonusCell>(bonusTable, 1)->bonusLabel), "+2");
    ASSERT_TRUE(UIDriver(bonus).tap("CalculationBonusController.assign"));
    settle();
    ASSERT_EQ(top(), detail);
    ASSERT_EQ(table->numberOfRows(0), 2);
    EXPECT_EQ(text(cellAt<CalculationBonusCell>(table, 0, 0)->bonusLabel), "-1.5");
    // Each assigned extra lines up with its section: the name under the
    // header's title, the remove button centred under the header's button,
    // the badge inside the header's card.
    window->layoutIfNeeded();
    // Headers and cells have different parents, so their frames cannot be compared directly; both
    // are converted to window coordinates first.
    const auto inWindow = [](const std::shared_ptr<ui::View>& view) {
        const auto origin = view->convertToWindow({0, 0});
        return ui::Rect{origin.x, origin.y, view->bounds().width(), view->bounds().height()};
    };
    const auto section = header(detail, 0);
    const auto sectionTitle = inWindow(section->titleLabel.lock());
    const auto sectionButton = inWindow(section->button.lock());
    const auto sectionCard = inWindow(section->containerView.lock());
    for (int row = 0; row < 2; ++row) {
        auto cell = cellAt<CalculationBonusCell>(table, row, 0);
        ASSERT_TRUE(cell);
        // Name and formation share the left edge of the header's title.
        EXPECT_DOUBLE_EQ(inWindow(cell->teamNameLabel.lock()).minX(), sectionTitle.minX()) << "row " << row;
        EXPECT_DOUBLE_EQ(inWindow(cell->formationLabel.lock()).minX(), sectionTitle.minX()) << "row " << row;
        EXPECT_DOUBLE_EQ(inWindow(cell->button.lock()).midX(), sectionButton.midX()) << "row " << row;
        const auto badge = inWindow(cell->bonusView.lock());
        // From left to right each row must read name, badge, button without overlap: the name ends
        // where the badge starts or earlier, and the badge ends before the header's button.
        EXPECT_GE(badge.minX(), sectionCard.minX()) << "row " << row;
        EXPECT_LE(badge.maxX(), sectionButton.minX()) << "row " << row;
        EXPECT_LE(inWindow(cell->teamNameLabel.lock()).maxX(), badge.minX()) << "row " << row;
    }

    // Calculate.
    ASSERT_TRUE(UIDriver(detail).tap("CalculationDetailController.calculateButton"));
    // Read straight after the tap, with no settling between, since the overlay must be up at once
    // to cover the time until the reply.
    EXPECT_EQ(overlayCount(), 1);
    ASSERT_TRUE(UIDriver(detail).tap("CalculationDetailController.calculateButton")) << "ignored while the first runs";
    // The league's profile is asked for again after a successful write, so its request shows that
    // the reply was handled.
    ASSERT_TRUE(pumpUntil([&] { return requestsTo("/v1_lega/profilo").size() == 1; }));
    settle();
    auto sent = requestsTo("/v1_legaCalcolo/calcola");
    // Two taps and one request: the second tap was dropped, not queued.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_FALSE(sent[0].hasHeader("state"));
    // The ticked matches are sent as one flat list of team ids: 1 and 2 from the first, 7 and 9
    // from the second, in list order although the second was ticked first. Extras keep their sign
    // as a number, -1.5 and 2. Both sides are parsed, so the order of members and the spacing do
    // not count.
    EXPECT_EQ(json(sent[0].body), json(R"({"id_competizione":30,"giornata_lega":5,"squadreSeiUfficio":[1,2,7,9],)"
                                       R"("altriBonus":[{"id":12,"bonus":-1.5},{"id":5,"bonus":2}]})"));
    // The competition's detail is read again as well, once, and for the current competition.
    auto detailRequests = requestsTo("/v2_legaCompetizioni/completa");
    ASSERT_EQ(detailRequests.size(), 1u);
    EXPECT_EQ(detailRequests[0].query, "id=30");
    EXPECT_EQ(overlayCount(), 0);
    // The same screen now shows the day as calculated: the button offers to cancel, and the
    // warning that was hidden at the start is up.
    EXPECT_EQ(buttonTitle(detail), localizedString("calculation_detail.button_title.cancel"));
    EXPECT_TRUE(button(detail)->isEnabled());
    EXPECT_FALSE(detail->warningView.lock()->isHidden());
    EXPECT_EQ(text(detail->warningView.lock()->label), localizedString("calculation_warning.calculated"));
    EXPECT_FALSE(detail->warningView.lock()->calculatedImage.lock()->isHidden());
    // The warning takes its room above the sections again.
    EXPECT_GE(detail->tableViewHeader->frame().size.height, detail->warningView.lock()->frame().maxY());
}

// Day 7 is already calculated and has no postponed matches. The test declines once, then accepts,
// and follows the wait in steps of the virtual clock, so that each value of the ring can be
// checked against the time at which it came.
TEST_F(CalculationDetailTest, ACancelledDayWaitsFiveSecondsWithTheRingCountingDown) {
    auto detail = openDay(7);
    ASSERT_TRUE(detail);
    EXPECT_EQ(buttonTitle(detail), localizedString("calculation_detail.button_title.cancel"));
    EXPECT_EQ(button(detail)->backgroundColor(), ui::Color(245 / 255.0, 83 / 255.0, 83 / 255.0));
    EXPECT_EQ(text(detail->warningView.lock()->label), localizedString("calculation_warning.calculated"));
    EXPECT_TRUE(detail->warningView.lock()->ringContainer.lock()->isHidden());
    // The header is dimmed, and the tap that follows shows that it is disabled too, not merely
    // drawn so.
    EXPECT_FALSE(header(detail, 1)->containerView.lock()->alpha() > 0.5) << "a day without postponed matches";
    ASSERT_TRUE(tapOn(header(detail, 1)->containerView.lock()));
    settle();
    EXPECT_EQ(top(), detail) << "its default-grade header does nothing";

    // Declining sends nothing.
    ASSERT_TRUE(UIDriver(detail).tap("CalculationDetailController.calculateButton"));
    settle();
    auto popup = std::dynamic_pointer_cast<GenericConfirmPopupController>(navigation->presentedViewController());
    ASSERT_TRUE(popup);
    EXPECT_EQ(UIDriver(popup).text("ConfirmPopup.description"), localizedString("calculation_detail.cancel_warning", {7}));
    ASSERT_TRUE(UIDriver(popup).tap("ConfirmPopup.decline"));
    settle();
    EXPECT_FALSE(navigation->presentedViewController());
    // The popup has closed, and still nothing was sent: the request has to wait for the accept
    // button.
    EXPECT_TRUE(requestsTo("/v1_legaCalcolo/annulla").empty());

    ASSERT_TRUE(UIDriver(detail).tap("CalculationDetailController.calculateButton"));
    settle();
    popup = std::dynamic_pointer_cast<GenericConfirmPopupController>(navigation->presentedViewController());
    ASSERT_TRUE(popup);
    ASSERT_TRUE(UIDriver(popup).tap("ConfirmPopup.accept"));
    // A short settle, so that most of the five seconds is still ahead when the ring is watched.
    settle(0.5);
    // The reply's league profile is stored, so the list of days reloads behind the detail.
    ASSERT_TRUE(pumpUntil([&] { return requestsTo("/v1_legaCalcolo/giornate").size() >= 2; }));
    // The disabled button marks the start of the wait.
    ASSERT_TRUE(pumpUntil([&] { return !button(detail)->isEnabled(); }));
    dispatch::TestMode::runUntilIdle();
    auto sent = requestsTo("/v1_legaCalcolo/annulla");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].query, "giornata_lega=7&id_competizione=30") << "the query's parameters in the network layer's order";
    // The parameters travel in the query, so the POST has an empty body and no content type.
    EXPECT_EQ(sent[0].body, "");
    EXPECT_FALSE(sent[0].hasHeader("Content-Type"));

    // During the wait the title stays on "cancel"; what tells the person to hold on is the dimmed,
    // disabled button and the changed warning.
    EXPECT_EQ(buttonTitle(detail), localizedString("calculation_detail.button_title.cancel"));
    EXPECT_DOUBLE_EQ(button(detail)->alpha(), 0.5);
    EXPECT_FALSE(button(detail)->isEnabled());
    EXPECT_EQ(text(detail->warningView.lock()->label), localizedString("calculation_warning.waiting"));
    EXPECT_FALSE(detail->warningView.lock()->ringContainer.lock()->isHidden());
    // The ring's values as the screen receives them, and what it shows as the clock runs in steps of 10 ms.
    auto ring = detail->warningView.lock()->ringView.lock();
    // Declared before the subscription, which stamps each value with the step at which it arrived;
    // 0 stands for values received before the loop starts.
    int step = 0;
    std::vector<std::pair<double, int>> values;
    auto watch = detail->viewModel->ringPercentage().subscribe([&](const double& value) { values.emplace_back(value, step); });
    // As drawn, the ring counts down clockwise from the top: with a quarter of the wait left
    // only the arc from twelve to three o'clock is in the accent colour.
    auto drawnAt = [&](double degrees) {
        // Draws the ring at three pixels to the point and samples one pixel on it. Angles start at
        // three o'clock and, as y grows downwards, run clockwise: -45 lies between twelve and
        // three, 135 between six and nine.
        ui::GraphicsContext context(ring->bounds().size, 3);
        ui::drawViewTree(context, *ring);
        auto picture = context.makeImage();
        // One point inside the edge, so that the sample falls on the ring's line and not outside
        // it.
        const double radians = degrees * 3.141592653589793 / 180, r = ring->bounds().height() / 2 - 1;
        const double x = ring->bounds().midX() + r * std::cos(radians), y = ring->bounds().midY() + r * std::sin(radians);
        // Points are multiplied by the picture's scale to become pixels.
        const auto pixel =
            picture->bitmap()->pixel(static_cast<int>(x * picture->scale()), static_cast<int>(y * picture->scale()));
        // The accent is resolved for the light style, and the channels may differ by up to 0.1,
        // since drawn colours need not match exactly.
        const auto accent = assetColor("azul").resolved(ui::UserInterfaceStyle::light);
        return std::abs(pixel.red - accent.red) < 0.1 && std::abs(pixel.green - accent.green) < 0.1 &&
               std::abs(pixel.blue - accent.blue) < 0.1;
    };
    bool quarterSeen = false;
    // At most 520 steps of 10 ms, or 5.2 seconds: a little more than the wait, so a button that
    // never comes back ends the loop and fails the checks below instead of hanging.
    for (step = 1; step <= 520 && !button(detail)->isEnabled(); ++step) {
        // Sent straight to the view model every half second, because the disabled button would
        // stop a tap before it got there. The request counts at the end show that these were
        // ignored.
        if (step % 50 == 0) detail->viewModel->buttonTapped().accept(rx::Void{}); // ignored while waiting
        dispatch::TestMode::advance(0.01);
        const double shown = ring->ringPercentual();
        // What the ring shows must be the last value published, at each step. The loop therefore
        // needs a value by the first step, which the subscription has to deliver.
        EXPECT_NEAR(shown, values.back().first, 1e-9);
        // The line's end is the shown share of the circle: 25 gives 0.25 and 100 a full ring.
        EXPECT_NEAR(ring->progressRingLayer()->strokeEnd, shown == 100 ? 1 : shown / 100, 1e-9);
        // A value stays for several steps, so the flag keeps the drawing to the first of them; it
        // also proves afterwards that the quarter was met at all.
        if (!quarterSeen && std::abs(shown - 25) < 1e-6) {
            quarterSeen = true;
            EXPECT_TRUE(drawnAt(-45)) << "the quarter still to run, between twelve and three";
            EXPECT_FALSE(drawnAt(135)) << "the part run out, between six and nine";
        }
    }
    EXPECT_TRUE(quarterSeen);
    // The subscription writes to local variables, so it is ended before they are examined and go
    // out of scope.
    watch.dispose();
    // 100 values counting down from 99 to 0, and then one more, the 100 that resets the ring.
    ASSERT_EQ(values.size(), 101u);
    for (int i = 0; i < 100; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(values[static_cast<std::size_t>(i)].first, 99 - i, 1e-6);
        // The gap after the first value is left out, as it depends on how far the clock had run
        // before the subscription. The later ones are 5 steps, or 50 ms, give or take one step.
        if (i > 1) {
            EXPECT_NEAR(values[static_cast<std::size_t>(i)].second - values[static_cast<std::size_t>(i - 1)].second, 5, 1);
        }
    }
    EXPECT_NEAR(values.back().first, 100, 1e-9) << "the wait has ended";
    // From the first value to the last of the countdown there are 99 gaps of 50 ms, which makes
    // 4.95 seconds.
    EXPECT_NEAR(values[99].second * 0.01, 4.95, 0.03) << "the last tick comes 4.95 s after the first";
    dispatch::TestMode::runUntilIdle();
    // When the wait is over the day can be calculated again, and the warning is gone.
    EXPECT_EQ(buttonTitle(detail), localizedString("calculation_detail.button_title.calculate"));
    EXPECT_TRUE(button(detail)->isEnabled());
    EXPECT_DOUBLE_EQ(button(detail)->alpha(), 1);
    EXPECT_TRUE(detail->warningView.lock()->isHidden());
    // Neither the wait nor the taps during it sent anything: no calculation, and still the one
    // cancellation.
    EXPECT_EQ(requestsTo("/v1_legaCalcolo/calcola").size(), 0u);
    EXPECT_EQ(requestsTo("/v1_legaCalcolo/annulla").size(), 1u);
}

// A refused calculation has to leave everything as it was: the stored league, the day in the list
// and the extras already chosen, which the person can then change and send again.
TEST_F(CalculationDetailTest, AFailedCalculationStoresNothingAndKeepsTheChoices) {
    // The refusal carries a league of type 2, while the stored one is of type 1. If the data of a
    // failed reply were stored, the type would show it.
    server.route("/v1_legaCalcolo/calcola",
                 Route(200, {},
                       R"({"success":false,"update":true,"state":1,"error_msgs":[{"id":"K1","descrizione":"Giornata in corso"}],)"
                       R"("data":{"lega":)" +
                           leagueProfileJson(leagueId, 2, {}) + "}}",
                       "application/json"));
    auto detail = openDay(5);
    ASSERT_TRUE(detail);
    // One extra is assigned before sending, so there is a choice that the failure could lose.
    ASSERT_TRUE(tapOn(header(detail, 0)->containerView.lock()));
    settle();
    auto bonus = std::dynamic_pointer_cast<CalculationBonusController>(top());
    ASSERT_TRUE(bonus);
    auto bonusTable = tableOf(bonus, "CalculationBonusController");
    ASSERT_TRUE(pumpUntil([&] { return rows(bonusTable, 0) == 2; }));
    settle();
    ASSERT_TRUE(tapOn(cellAt<CalculationBonusCell>(bonusTable, 0)));
    settle();
    auto popup = std::dynamic_pointer_cast<CalculationAddBonusController>(navigation->presentedViewController());
    ASSERT_TRUE(popup);
    typeAmount(popup, "3");
    ASSERT_TRUE(UIDriver(popup).tap("CalculationAddBonusController.apply"));
    settle();
    ASSERT_TRUE(UIDriver(bonus).tap("CalculationBonusController.assign"));
    settle();

    ASSERT_TRUE(UIDriver(detail).tap("CalculationDetailController.calculateButton"));
    // The server's own description is what the person is told, and its arrival marks the end of
    // the request.
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Giornata in corso"; }));
    settle();
    EXPECT_EQ(overlayCount(), 0);
    EXPECT_EQ(RLM_Lega::current()->tipo(), 1) << "the league in the failed reply is not stored";
    // The refresh of the profile belongs to a successful write, so none may follow here.
    EXPECT_TRUE(requestsTo("/v1_lega/profilo").empty());
    EXPECT_EQ(buttonTitle(detail), localizedString("calculation_detail.button_title.calculate"));
    // The list behind must not mark day 5 as calculated on the strength of a refused request.
    for (const auto& day : list->viewModel->days())
        if (day->leagueDayIndex == 5) {
            EXPECT_FALSE(day->isCalculated);
        }
    auto table = tableOf(detail, "CalculationDetailController");
    // The extra is still there after the failure, with its sign.
    ASSERT_EQ(table->numberOfRows(0), 1);
    EXPECT_EQ(text(cellAt<CalculationBonusCell>(table, 0, 0)->bonusLabel), "+3");
    // Removing the row removes the team's extra.
    ASSERT_TRUE(UIDriver(cellAt<CalculationBonusCell>(table, 0, 0)).tap("CalculationBonusCell.button"));
    settle();
    EXPECT_EQ(table->numberOfRows(0), 0);
    // Tapped again, the calculation goes once more.
    ASSERT_TRUE(UIDriver(detail).tap("CalculationDetailController.calculateButton"));
    ASSERT_TRUE(pumpUntil([&] { return requestsTo("/v1_legaCalcolo/calcola").size() == 2; }));
    settle();
    // The second request carries what is chosen now. With nothing left, both lists are sent empty
    // and are not omitted, and the extra removed above is gone from the body.
    EXPECT_EQ(json(requestsTo("/v1_legaCalcolo/calcola")[1].body),
              json(R"({"id_competizione":30,"giornata_lega":5,"squadreSeiUfficio":[],"altriBonus":[]})"));
}

// A calculation or a cancellation whose reply never came (timed out after it left): the
// detail reads the days the server lists and follows what it holds, the
// failure told only when the server does not hold the write.
TEST_F(CalculationDetailTest, AWriteWhoseReplyNeverCameFollowsTheDayAsTheServerListsIt) {
    // Both writes, each once carried out by the server and once not. In all four the app sees the
    // same thing, a request without an answer, so the difference can come from nothing but the
    // days read afterwards.
    const struct {
        const char* name;
        int day;
        const char* path;
        bool heldByServer;
        // The key of the warning's text expected at the end; an empty one means that the warning
        // is hidden.
        const char* buttonAfter;
        bool failureTold;
    } cases[] = {
        {"a cancellation the server carried out", 7, "/v1_legaCalcolo/annulla", true, "calculation_warning.waiting", false},
        {"a cancellation the server did not carry out", 7, "/v1_legaCalcolo/annulla", false, "calculation_warning.calculated",
         true},
        {"a calculation the server carried out", 5, "/v1_legaCalcolo/calcola", true, "calculation_warning.calculated", false},
        {"a calculation the server did not carry out", 5, "/v1_legaCalcolo/calcola", false, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before has changed the list of days, so the standard six are put back before
        // the detail is opened.
        serveStandardDays();
        // Takes the write's route for this case: the request arrives and is counted, but gets no
        // reply.
        UnansweredRoute write(server, c.path);
        auto detail = openDay(c.day);
        ASSERT_TRUE(detail);
        // What the server lists from now on.
        if (c.day == 5)
            serveDays("id_competizione=30", envelopeJson(true, 0, calculationDaysJson({{5, 7, c.heldByServer}, {7, 9, true}})));
        else
            serveDays("id_competizione=30", envelopeJson(true, 0, calculationDaysJson({{5, 7, false}, {7, 9, !c.heldByServer}})));
        // Counted after the detail has opened and before the tap, so that its own requests and
        // those of earlier cases are left out.
        const auto reads = requestsTo("/v1_legaCalcolo/giornate").size();
        const auto writes = requestsTo(c.path).size();
        const auto profiles = requestsTo("/v1_lega/profilo").size();
        ASSERT_TRUE(UIDriver(detail).tap("CalculationDetailController.calculateButton"));
        settle();
        // Day 7 is the cancelled one and goes through the confirm popup; the calculation of day 5
        // is sent by the tap itself.
        if (c.day == 7) {
            // A cancellation asks first.
            std::shared_ptr<GenericConfirmPopupController> popup;
            ASSERT_TRUE(pumpUntil([&] {
                popup = std::dynamic_pointer_cast<GenericConfirmPopupController>(navigation->presentedViewController());
                return popup != nullptr;
            }));
            ASSERT_TRUE(UIDriver(popup).tap("ConfirmPopup.accept"));
            settle(0.5);
        }
        // Two things are needed before the outcome can be judged: the write reached the server,
        // and the app has asked for the days again on its own.
        ASSERT_TRUE(pumpUntil([&] { return requestsTo("/v1_legaCalcolo/giornate").size() > reads && write.arrived() == 1; }))
            << "the days read again";
        const auto warning = c.buttonAfter[0] ? localizedString(c.buttonAfter) : std::string();
        // A hidden warning counts as empty, whatever text its label still holds.
        const auto shownWarning = [&] {
            return detail->warningView.lock()->isHidden() ? std::string() : text(detail->warningView.lock()->label);
        };
        // The read's answer settles it: the failure told, or the day as the server holds it.
        EXPECT_TRUE(pumpUntil([&] {
            // Settling a little at each poll gives the app time to handle the answer; the loop
            // ends on the toast or on the warning, whichever the case expects.
            settle(0.1);
            return c.failureTold ? !toastText().empty() : shownWarning() == warning;
        }));
        // One write in all: an uncertain outcome leads to a read, never to the write being
        // repeated by itself.
        EXPECT_EQ(requestsTo(c.path).size(), writes + 1);
        EXPECT_EQ(overlayCount(), 0);
        EXPECT_EQ(shownWarning(), warning);
        // A cancellation that was carried out leaves day 7 not calculated, and one that was not
        // leaves it calculated. For the calculation of day 5 it is the reverse.
        const bool calculatedNow = c.day == 7 ? !c.heldByServer : c.heldByServer;
        // The first case is the exception: day 7 is no longer calculated, yet the button still
        // reads "cancel", because the five-second wait has begun.
        EXPECT_EQ(buttonTitle(detail),
                  localizedString(calculatedNow || (c.day == 7 && c.heldByServer) ? "calculation_detail.button_title.cancel"
                                                                                  : "calculation_detail.button_title.calculate"));
        for (const auto& day : list->viewModel->days())
            if (day->leagueDayIndex == c.day) {
                EXPECT_EQ(day->isCalculated, calculatedNow) << "the list behind shows it too";
            }
        // The timeout is told exactly when the server does not hold the write. When it does, the
        // person must not hear of a failure.
        EXPECT_EQ(toastText() == http::URLError::description(http::URLError::timedOut), c.failureTold) << toastText();
        // A write found done refreshes the league's profile, as after its reply: waited for, so
        // the next case starts from a quiet league.
        if (c.heldByServer) {
            EXPECT_TRUE(pumpUntil([&] { return requestsTo("/v1_lega/profilo").size() > profiles; }));
        }
        navigation->popToRootViewController(false);
        // Long enough for the five-second wait of a cancelled day to run out before the next case.
        settle(6);
        server.unroute(c.path);
        // A toast left on screen would meet the next case's condition for a failure at once.
        ToastView::hideBanner(false);
        settle();
    }
}

// While the server answers no read, a new tap of the cancellation waits under
// the overlay; once the days say it was carried out, nothing more is sent.
TEST_F(CalculationDetailTest, ACancellationTappedAgainWhileTheServerIsSilentIsNotSentTwice) {
    // The cancellation reaches the server and is counted, but stays unanswered for the whole test.
    UnansweredRoute cancellation(server, "/v1_legaCalcolo/annulla");
    auto detail = openDay(7);
    ASSERT_TRUE(detail);
    // Set after the detail has opened, which needs a good answer. From here on the reads fail, so
    // the app cannot learn what became of its write.
    server.route("/v1_legaCalcolo/giornate?id_competizione=30", Route(503, {}, "busy", "text/plain"));
    // Run twice, once for each cancellation. A failed assertion inside leaves the lambda alone,
    // not the test.
    const auto cancel = [&] {
        ASSERT_TRUE(UIDriver(detail).tap("CalculationDetailController.calculateButton"));
        settle();
        auto popup = std::dynamic_pointer_cast<GenericConfirmPopupController>(navigation->presentedViewController());
        ASSERT_TRUE(popup);
        ASSERT_TRUE(UIDriver(popup).tap("ConfirmPopup.accept"));
        settle();
    };
    cancel();
    // One read came from opening the list, so the second is the one that tries to settle the
    // write.
    ASSERT_TRUE(pumpUntil([&] { return requestsTo("/v1_legaCalcolo/giornate").size() >= 2 && cancellation.arrived() == 1; }));
    settle();
    EXPECT_EQ(toastText(), "") << "nothing is told while the server is silent";
    // With nothing known, the day is still shown as calculated and can be cancelled again.
    EXPECT_EQ(buttonTitle(detail), localizedString("calculation_detail.button_title.cancel"));

    cancel();
    EXPECT_EQ(overlayCount(), 1) << "the tap waits for what the server holds";
    // The server now lists day 7 as not calculated: the first cancellation was carried out after
    // all.
    serveDays("id_competizione=30", envelopeJson(true, 0, calculationDaysJson({{5, 7, false}, {7, 9, false}})));
    // Counted before the clock moves, so that the read awaited below is the one this pause brings.
    const auto reads = requestsTo("/v1_legaCalcolo/giornate").size();
    // The virtual clock is moved by the app's own pause between reads, so the test keeps step if
    // that pause changes.
    dispatch::TestMode::advance(UnsettledWrite::readAgainAfter);
    ASSERT_TRUE(pumpUntil([&] { return requestsTo("/v1_legaCalcolo/giornate").size() > reads; }));
    EXPECT_TRUE(pumpUntil([&] {
        settle(0.1);
        return overlayCount() == 0;
    })) << "the settle ends the wait";
    EXPECT_EQ(requestsTo("/v1_legaCalcolo/annulla").size(), 1u) << "the waiting tap was not sent";
    // The detail goes on as after a normal reply, with the wait of a cancelled day.
    EXPECT_EQ(text(detail->warningView.lock()->label), localizedString("calculation_warning.waiting"));
}

// A cancellation whose reply never came, then tapped again while the server
// answered nothing: the read that lets the waiting tap go finds the day still
// calculated (it came before the server carried the first one out), and the
// server refuses the second as a day no longer calculated. The refusal is
// told, and the detail and the list behind follow the day the server holds.
TEST_F(CalculationDetailTest, ACancellationRefusedBehindALostReplyFollowsTheDayTheServerHolds) {
    // The server is played by flags here, since the order matters: its days must first be silent,
    // then out of date, then right, while the cancellation goes from unanswered to refused.
    auto detail = openDay(7);
    ASSERT_TRUE(detail);
    // The server's own day 7, and the reads that answer before it was cancelled.
    std::atomic<bool> cancelledOnServer{false}, silent{true};
    // How many reads still show day 7 as calculated after its cancellation. Set to 2, the counter
    // gives 2 and 1 to the next two reads, which are out of date; the third gets 0 and the day as
    // the server holds it. Silent reads return earlier and use none up. These values are atomic
    // because the server's replies read them while the test changes them.
    std::atomic<int> staleReads{0};
    // The fixed reply is taken away, so that the fallback below answers the reads of the days.
    server.unroute("/v1_legaCalcolo/giornate");
    server.setFallback([&](const RecordedRequest& request) -> std::optional<Route> {
        if (request.path == "/v1_legaCalcolo/giornate") {
            if (silent) return Route(503, {}, "busy", "text/plain");
            // The reads that let the waiting tap go (a first "not done" is read again).
            const bool calculated = staleReads.fetch_sub(1) > 0 || !cancelledOnServer;
            return Route(200, {}, envelopeJson(true, 0, calculationDaysJson({{5, 7, false}, {7, 9, calculated}})),
                         "application/json");
        }
        // Other requests are left to the server's usual handling.
        return std::nullopt;
    });
    {
        // The first cancellation times out, then the server carries it out.
        UnansweredRoute cancellation(server, "/v1_legaCalcolo/annulla");
        const auto cancel = [&] {
            ASSERT_TRUE(UIDriver(detail).tap("CalculationDetailController.calculateButton"));
            std::shared_ptr<GenericConfirmPopupController> popup;
            // The popup is waited for, as it may take more than one turn of the queue to be
            // presented.
            ASSERT_TRUE(pumpUntil([&] {
                popup = std::dynamic_pointer_cast<GenericConfirmPopupController>(navigation->presentedViewController());
                return popup != nullptr;
            }));
            settle(0.5);
            ASSERT_TRUE(UIDriver(popup).tap("ConfirmPopup.accept"));
            settle(0.5);
        };
        // Counted before the first cancellation, so that a read beyond this number is the one that
        // tries to settle it.
        const auto reads = requestsTo("/v1_legaCalcolo/giornate").size();
        cancel();
        ASSERT_TRUE(pumpUntil([&] { return cancellation.arrived() == 1; }));
        // Set once the request has arrived, in the order of a server that carries out a write
        // whose reply is lost.
        cancelledOnServer = true;
        ASSERT_TRUE(pumpUntil([&] { return requestsTo("/v1_legaCalcolo/giornate").size() > reads; })) << "the settle's read";
        settle();
        cancel();
        ASSERT_EQ(overlayCount(), 1) << "the second tap waits for what the server holds";

        // From now on the cancellation is answered, and with a refusal, which is what the second
        // tap will meet.
        cancellation.answerAll(Route(
            200, {},
            R"({"success":false,"update":true,"state":1,"error_msgs":[{"id":"C2","descrizione":"La giornata non è calcolata"}]})",
            "application/json"));
        // Set before the silence ends. The other way round, a read in between could already show
        // the day as cancelled; the waiting tap would then be dropped, and the refusal would never
        // happen.
        staleReads = 2;
        silent = false;
        ASSERT_TRUE(pumpUntil([&] {
            // Each poll moves the virtual clock by half a second, until the app's next reads fall
            // due and let the waiting tap go.
            dispatch::TestMode::advance(0.5);
            return requestsTo("/v1_legaCalcolo/annulla").size() == 2;
        })) << "the waiting tap goes";
        // Either state is right for a day that is no longer calculated: the wait after a
        // cancellation still running, or already over.
        EXPECT_TRUE(pumpUntil([&] {
            settle(0.1);
            return buttonTitle(detail) == localizedString("calculation_detail.button_title.calculate") ||
                   text(detail->warningView.lock()->label) == localizedString("calculation_warning.waiting");
        })) << "the detail follows the day the server holds";
        // The person is told the server's reason for refusing, not the earlier timeout.
        EXPECT_EQ(toastText(), "La giornata non è calcolata");
        for (const auto& day : list->viewModel->days())
            if (day->leagueDayIndex == 7) {
                EXPECT_FALSE(day->isCalculated) << "the list behind shows it too";
            }
        EXPECT_EQ(overlayCount(), 0);
        // The first cancellation and the one that waited, and no third after the refusal.
        EXPECT_EQ(requestsTo("/v1_legaCalcolo/annulla").size(), 2u);
    }
    // The fallback refers to local variables of this test, so it is removed before they go out of
    // scope.
    server.setFallback(nullptr);
    // Gives a wait that may still be running the time to end before the fixture is taken down.
    settle(6);
}

} // namespace
} // namespace drovo::test
