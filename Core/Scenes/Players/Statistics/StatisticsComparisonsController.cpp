/*
 * Builds a screen that sets two teams of one competition against each other, and turns the
 * matchday list from the comparison service into tallies, result slots and two sets of chart
 * lines. The constructor picks a competition and two teams, loadView builds the views, and
 * viewDidLoad wires the taps, sends the first request and hides the content. Picking a team or a
 * competition changes the selection fields first and then calls loadComparison, which reads them.
 * An accepted answer is stored in currentData, and updateComparison derives the rest from it. The
 * points switch swaps between the two stored chart data sets without a new request.
 */
#include "Core/Scenes/Players/Statistics/StatisticsComparisonsController.hpp"

#include <algorithm>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Players/Statistics/StatisticsCoding.hpp"
#include "Core/Scenes/Players/Statistics/StatisticsScreenSupport.hpp"
#include "Core/Scenes/Shared/Views/ShirtLogoBadge.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Forms/DropDownElement.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Popups/PopupDropdownController.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/UI/ChartView.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

// Takes channels from 0 to 255 and scales them to the 0 to 1 range the colour type is given, so
// 170 becomes about 0.667. The divisor is a double, so no channel is cut to a whole number.
ui::Color comparisonRGB(double r, double g, double b) { return ui::Color(r / 255.0, g / 255.0, b / 255.0); }

// The identifier joins the controller's type name and the given name, as in
// "StatisticsComparisonsController.leftTeamName". typeName is a plain character pointer, so it has
// to become a std::string before anything can be appended.
std::shared_ptr<ui::Label> comparisonLabel(const std::string& name, ui::Rect frame) {
    auto label = std::make_shared<ui::Label>(frame);
    label->accessibilityIdentifier = std::string(StatisticsComparisonsController::typeName) + "." + name;
    return label;
}

// The line and its circles take the same colour, because with the legend and the values off the
// colour is what tells the two teams apart.
ui::ChartDataSet comparisonSeries(std::vector<ui::ChartDataEntry> points, const ui::Color& colour) {
    ui::ChartDataSet set(std::move(points), "");
    set.colors = {colour};
    set.circleColors = {colour};
    set.drawValuesEnabled = false;
    set.drawCircleHoleEnabled = false;
    set.circleRadius = 4;
    set.axisDependency = ui::ChartAxisDependency::left;
    return set;
}

} // namespace

// ---- boxes

StatisticsTeamComparisonBox::StatisticsTeamComparisonBox(ui::Rect frame) : ui::View(frame) {
    teamColorView = std::make_shared<RoundedView>(ui::Rect{8, 8, 12, 12});
    teamNameLabel = std::make_shared<ui::Label>(ui::Rect{8, 90, frame.width() - 16, 20});
    shirtLogoView = std::make_shared<ShirtLogoImageView>(ui::Rect{8, 24, 76, 60});
    gradientView = std::make_shared<GradientView>(bounds());
    // The gradient goes in first so that it lies behind the swatch, the shirt and the name; added
    // later it would cover them.
    addSubview(gradientView);
    addSubview(teamColorView);
    addSubview(shirtLogoView);
    addSubview(teamNameLabel);
    // The default of teamColor is already in place here, since member initialisers run before the
    // constructor body. A caller that sets teamColor later has to call applyTeamColor again, as
    // the field is plain and repaints nothing by itself.
    applyTeamColor();
}

void StatisticsTeamComparisonBox::layoutSubviews() {
    ui::View::layoutSubviews();
    gradientView->setFrame(bounds());
    // The width is held at zero or more, so a box narrower than its two 8 point margins does not
    // give the label a negative width.
    teamNameLabel->setFrame({8, 90, std::max(0.0, bounds().width() - 16), 20});
}

void StatisticsTeamComparisonBox::applyTeamColor() { teamColorView->setBackgroundColor(teamColor); }

void StatisticsTeamComparisonBox::configure(const std::shared_ptr<RLM_Fantasquadre>& team) {
    teamNameLabel->setText(team ? std::optional<std::string>(team->nome()) : std::nullopt);
    // Fetches still running for the previous team are cancelled before the new one is configured,
    // so that a late image cannot land on the wrong shirt. The image views are held weakly, hence
    // the lock and the test.
    if (auto left = shirtLogoView->leftImageView.lock()) left->cancelFetch();
    if (auto right = shirtLogoView->rightImageView.lock()) right->cancelFetch();
    shirtLogoView->configure(team);
}

StatitisticsWinDrawLostBox::StatitisticsWinDrawLostBox(ui::Rect frame, std::string boxTitle)
    : ui::View(frame), title(std::move(boxTitle)) {
    // The widths here follow the frame passed in; layoutSubviews repeats the same arithmetic for
    // later sizes, so a change to one belongs in the other too.
    containerView = std::make_shared<ui::View>(bounds());
    titleLabel = std::make_shared<ui::Label>(ui::Rect{0, 4, frame.width(), 16});
    leftValueLabel = std::make_shared<ui::Label>(ui::Rect{4, 24, frame.width() / 2 - 4, 24});
    rightValueLabel = std::make_shared<ui::Label>(ui::Rect{frame.width() / 2, 24, frame.width() / 2 - 4, 24});
    containerView->addSubview(titleLabel);
    containerView->addSubview(leftValueLabel);
    containerView->addSubview(rightValueLabel);
    addSubview(containerView);
    // What waking from the layout does.
    applyShadow(*containerView, ui::Color::black(), 6, 0.16, {0, 3});
    // The text is read from the member, because boxTitle was moved from in the initialiser list.
    titleLabel->setText(title);
}

void StatitisticsWinDrawLostBox::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().width();
    containerView->setFrame(bounds());
    titleLabel->setFrame({0, 4, width, 16});
    // Each value gets half the box less a 4 point outer margin. At a width of 110 the left one
    // spans 4 to 55 and the right one 55 to 106, so they meet in the middle without overlapping.
    leftValueLabel->setFrame({4, 24, width / 2 - 4, 24});
    rightValueLabel->setFrame({width / 2, 24, width / 2 - 4, 24});
}

void StatitisticsWinDrawLostBox::configure(std::int64_t left, std::int64_t right) {
    leftValueLabel->setText(std::to_string(left));
    rightValueLabel->setText(std::to_string(right));
}

// The order of the arguments fixes the colours: the first series is blue, the second amber. These
// are the same values loadView gives the swatches of the left and right boxes, which act as the
// chart's key, so both places must change together.
ui::ChartData statisticsComparisonChartData(std::vector<ui::ChartDataEntry> first, std::vector<ui::ChartDataEntry> second) {
    return ui::ChartData({comparisonSeries(std::move(first), comparisonRGB(0, 170, 229)),
                          comparisonSeries(std::move(second), comparisonRGB(247, 177, 49))});
}

// Sets looks and touch behaviour and leaves the data and the axis limits alone, so
// updateComparison can set those on each answer without the style being applied again.
void applyComparisonStyle(ui::ChartView& chart) {
    chart.chartDescription.clear();
    chart.setUserInteractionEnabled(false);
    chart.dragEnabled = chart.scaleXEnabled = chart.scaleYEnabled = chart.highlightPerTapEnabled = false;
    chart.legendEnabled = false;
    chart.rightAxis.enabled = false;
    const auto font = latoFont(LatoFace::medium, 12);
    const auto text = comparisonRGB(72, 137, 200);
    // The axis lines are made clear rather than the axes switched off, which keeps their labels:
    // days along the top, points on the left.
    chart.xAxis.axisLineColor = ui::Color::clear();
    chart.xAxis.labelPosition = ui::ChartXAxisLabelPosition::top;
    chart.xAxis.labelFont = font;
    chart.xAxis.labelTextColor = text;
    chart.xAxis.gridColor = comparisonRGB(240, 240, 240);
    chart.leftAxis.drawGridLinesEnabled = false;
    chart.leftAxis.labelFont = font;
    chart.leftAxis.labelTextColor = text;
    chart.leftAxis.axisLineColor = ui::Color::clear();
    chart.noDataText = localizedString("no_data_available");
    chart.noDataFont = latoFont(LatoFace::medium, 16);
    chart.noDataTextColor = comparisonRGB(163, 172, 195);
}

// An empty optional compares unequal to each sign, so it falls through to the last colour, a pale
// grey. That is how a slot with no result is shown, while a win is green, a loss red and a draw
// light blue.
ui::Color statisticsSignColor(std::optional<StatisticsComparisonDayTeamSign> sign) {
    if (sign == StatisticsComparisonDayTeamSign::win) return comparisonRGB(158, 233, 154);
    if (sign == StatisticsComparisonDayTeamSign::lost) return comparisonRGB(227, 114, 115);
    if (sign == StatisticsComparisonDayTeamSign::draw) return comparisonRGB(188, 210, 238);
    return comparisonRGB(236, 237, 241);
}

// ---- screen

StatisticsComparisonsController::StatisticsComparisonsController() : BaseViewController(ClassName(typeName)) {
    // The competition must be set before preselectTeams runs, because the right team is looked up
    // among that competition's teams.
    selectedCompetition = RLM_Competizioni::find(0, 0);
    preselectTeams();
}

StatisticsComparisonsController::~StatisticsComparisonsController() = default;

// Left becomes the user's team, right the first team in the competition's list whose id differs
// from the user's. Clearing rightTeam up front matters when this runs again after a change of
// competition: with no competition, or with no other team in it, the side ends up empty instead of
// keeping a team from the previous one.
void StatisticsComparisonsController::preselectTeams() {
    leftTeam = statisticsUserTeam();
    rightTeam = nullptr;
    if (!selectedCompetition) return;
    const auto own = LeagueInfo::shared().teamIdentifier();
    for (const auto& entry : selectedCompetition->squadre())
        if (entry && entry->id() != own) {
            // The competition's entry supplies just the id; the team record itself is fetched by
            // that id.
            rightTeam = RLM_Fantasquadre::find(entry->id());
            return;
        }
}

void StatisticsComparisonsController::loadView() {
    auto root = layout::rootView();
    const double width = root->bounds().width(), height = root->bounds().height();
    root->setBackgroundColor(ui::Color::white());
    scrollView = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, width, height});
    scrollView->autoresizingMask = ui::flexibleWidth | ui::flexibleHeight;
    scrollView->accessibilityIdentifier = std::string(typeName) + ".scrollView";
    // The content starts a margin under the bar: the scroll view already keeps clear of it.
    leftTeamBox = std::make_shared<StatisticsTeamComparisonBox>(ui::Rect{16, 16, 170, 120});
    leftTeamBox->accessibilityIdentifier = std::string(typeName) + ".leftTeamBox";
    rightTeamBox = std::make_shared<StatisticsTeamComparisonBox>(ui::Rect{204, 16, 170, 120});
    rightTeamBox->accessibilityIdentifier = std::string(typeName) + ".rightTeamBox";
    rightTeamBox->teamColor = comparisonRGB(247, 177, 49);
    rightTeamBox->applyTeamColor();
    leftTeamBox->teamColor = comparisonRGB(0, 170, 229);
    leftTeamBox->applyTeamColor();
    competitionContainerView = std::make_shared<ui::View>(ui::Rect{16, 146, width - 32, 40});
    competitionContainerView->autoresizingMask = ui::flexibleWidth;
    competitionContainerView->accessibilityIdentifier = std::string(typeName) + ".competition";
    competitionLabel = comparisonLabel("competitionName", {8, 8, 300, 24});
    chevronImageView = std::make_shared<ui::ImageView>(ui::Rect{width - 70, 8, 24, 24});
    competitionLabel->autoresizingMask = ui::flexibleWidth;
    chevronImageView->autoresizingMask = ui::flexibleLeftMargin;
    competitionContainerView->addSubview(competitionLabel);
    competitionContainerView->addSubview(chevronImageView);
    winBox = std::make_shared<StatitisticsWinDrawLostBox>(ui::Rect{16, 196, 110, 56}, "VITTORIE");
    drawBox = std::make_shared<StatitisticsWinDrawLostBox>(ui::Rect{140, 196, 110, 56}, "PAREGGI");
    lostBox = std::make_shared<StatitisticsWinDrawLostBox>(ui::Rect{264, 196, 110, 56}, "SCONFITTE");
    leftTeamNameLabel = comparisonLabel("leftTeamName", {16, 266, 150, 20});
    rightTeamNameLabel = comparisonLabel("rightTeamName", {16, 316, 150, 20});
    // Builds one strip of slots as bare views. updateComparison colours them by index, so the
    // number of slots created here decides how many results are shown.
    auto strip = [](const std::string& name, double y) {
        // Five equal slots, the latest result first: filled by the first alone, four would not show.
        auto stack = layout::evenRow(4, {});
        stack->setFrame({180, y, 190, 24});
        stack->accessibilityIdentifier = std::string(typeName) + "." + name;
        for (int i = 0; i < 5; ++i) stack->addArrangedSubview(std::make_shared<ui::View>(ui::Rect{0, 0, 30, 24}));
        return stack;
    };
    leftTeamLastFiveMatchsView = strip("leftLastFive", 266);
    rightTeamLastFiveMatchsView = strip("rightLastFive", 316);
    pointsSwitch = std::make_shared<ui::SegmentedControl>(std::vector<std::string>{"PUNTI", "FANTAPUNTI"});
    pointsSwitch->setFrame({16, 356, width - 32, 32});
    pointsSwitch->autoresizingMask = ui::flexibleWidth;
    pointsSwitch->accessibilityIdentifier = std::string(typeName) + ".pointsSwitch";
    // Index 0 stands for the running match points and index 1 for the fantasy points.
    // updateComparison and pointsSwitchChangedValue both rely on this order of the segment titles.
    pointsSwitch->setSelectedSegmentIndex(0);
    pointsChart = std::make_shared<ui::ChartView>(ui::ChartKind::line, ui::Rect{16, 396, width - 32, 260});
    pointsChart->autoresizingMask = ui::flexibleWidth;
    pointsChart->accessibilityIdentifier = std::string(typeName) + ".chart";
    for (ui::ViewPtr view : {ui::ViewPtr(leftTeamBox), ui::ViewPtr(rightTeamBox), ui::ViewPtr(competitionContainerView),
                             ui::ViewPtr(winBox), ui::ViewPtr(drawBox), ui::ViewPtr(lostBox), ui::ViewPtr(leftTeamNameLabel),
                             ui::ViewPtr(rightTeamNameLabel), ui::ViewPtr(leftTeamLastFiveMatchsView),
                             ui::ViewPtr(rightTeamLastFiveMatchsView), ui::ViewPtr(pointsSwitch), ui::ViewPtr(pointsChart)})
        scrollView->addSubview(view);
    // The chart ends at 396 + 260 = 656, so a content height of 676 leaves 20 points beneath it.
    // Moving or resizing the chart means changing this number as well.
    scrollView->setContentSize({width, 676});
    root->addSubview(scrollView);
    setView(root);
}

// Shares out the width inside two 16 point margins. At a width of 390, inner is 358: the team
// boxes get (358 - 18) / 2 = 170 each, the right one starting at 204, and the three result boxes
// get (358 - 28) / 3 = 110 each, starting at 16, 140 and 264.
void StatisticsComparisonsController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    if (!scrollView) return;
    const double width = scrollView->bounds().width(), inner = width - 32;
    // At 32 points or less nothing remains between the margins, and the sums below would give
    // negative sizes, so the earlier frames stay.
    if (inner <= 0) return;
    const double team = (inner - 18) / 2;
    leftTeamBox->setFrame({16, 16, team, 120});
    rightTeamBox->setFrame({16 + team + 18, 16, team, 120});
    const double box = (inner - 28) / 3;
    winBox->setFrame({16, 196, box, 56});
    drawBox->setFrame({16 + box + 14, 196, box, 56});
    lostBox->setFrame({16 + 2 * (box + 14), 196, box, 56});
    // The names on the left, the strips of results to the right edge.
    const double names = std::min(150.0, inner * 0.4), strip = std::min(inner - names - 14, 40.0 * 5);
    leftTeamNameLabel->setFrame({16, 266, names, 20});
    rightTeamNameLabel->setFrame({16, 316, names, 20});
    leftTeamLastFiveMatchsView->setFrame({width - 16 - strip, 266, strip, 24});
    rightTeamLastFiveMatchsView->setFrame({width - 16 - strip, 316, strip, 24});
    // The width alone is updated, so that the content matches the view and does not scroll
    // sideways; the height set in loadView is kept.
    auto size = scrollView->contentSize();
    size.width = width;
    scrollView->setContentSize(size);
}

void StatisticsComparisonsController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // shared_from_this needs the controller to be owned by a shared_ptr already, which is why this
    // wiring is done here and not in the constructor. The handlers hold the weak pointer: the
    // controller owns the recognisers and the switch, and a strong pointer inside them would form
    // a cycle that keeps it alive for good.
    std::weak_ptr<StatisticsComparisonsController> weak =
        std::static_pointer_cast<StatisticsComparisonsController>(shared_from_this());
    // Ties a tap on a view to a member function and keeps the recogniser in taps_. The handler
    // locks the weak pointer first, so a tap that arrives after the controller is gone does
    // nothing.
    auto tap = [this, weak](const std::shared_ptr<ui::View>& target, void (StatisticsComparisonsController::*action)()) {
        auto recognizer = std::make_shared<ui::TapGestureRecognizer>([weak, action](ui::GestureRecognizer&) {
            if (auto self = weak.lock()) ((*self).*action)();
        });
        target->addGestureRecognizer(recognizer);
        taps_.push_back(recognizer);
    };
    tap(leftTeamBox, &StatisticsComparisonsController::leftTeamBoxPressed);
    tap(rightTeamBox, &StatisticsComparisonsController::rightTeamBoxPressed);
    tap(competitionContainerView, &StatisticsComparisonsController::competitionBoxPressed);
    pointsSwitch->addAction(static_cast<unsigned>(ui::ControlEvent::valueChanged), [weak](ui::Control&) {
        if (auto self = weak.lock()) self->pointsSwitchChangedValue();
    });
    loadComparison();
    setupUI();
    applyComparisonStyle(*pointsChart);
}

void StatisticsComparisonsController::setupUI() {
    setNavigationTitle(*this, statisticsLeagueName(), localizedString("statistics_comparison"), std::nullopt, std::nullopt,
                       false);
    leftTeamBox->configure(leftTeam);
    leftTeamNameLabel->setText(leftTeam ? std::optional<std::string>(leftTeam->nome()) : std::nullopt);
    rightTeamBox->configure(rightTeam);
    rightTeamNameLabel->setText(rightTeam ? std::optional<std::string>(rightTeam->nome()) : std::nullopt);
    competitionLabel->setText(selectedCompetition ? selectedCompetition->nome() : std::string());
    // The content stays transparent until updateComparison finds an alpha of 0 and fades it in, so
    // empty boxes and an empty chart are not shown while the first answer is awaited.
    scrollView->setAlpha(0);
}

// A missing team or competition counts as id 0, so a partly empty selection can still be sent and
// compared. A default requested_ is likewise three zeros.
std::tuple<std::int64_t, std::int64_t, std::int64_t> StatisticsComparisonsController::selection() const {
    return {leftTeam ? leftTeam->id() : 0, rightTeam ? rightTeam->id() : 0, selectedCompetition ? selectedCompetition->id() : 0};
}

void StatisticsComparisonsController::loadComparison() {
    const auto asked = selection();
    // Remembers the latest selection asked for. If the user picks A and then B before A's answer
    // arrives, requested_ holds B when that answer comes, the two tuples differ and it is dropped.
    // Going back to A makes an earlier answer for A acceptable again, as it describes the same
    // selection.
    requested_ = asked;
    ActivityIndicatorView::shared()->show();
    StatisticsComparisonService service(StatisticsComparisonRequest{std::get<0>(asked), std::get<1>(asked), std::get<2>(asked)});
    std::weak_ptr<StatisticsComparisonsController> weak =
        std::static_pointer_cast<StatisticsComparisonsController>(shared_from_this());
    // The answer is handled on the main queue, because the callback touches views and the
    // controller's fields, which have no lock.
    service.request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                    [weak, asked](fnd::Result<StatisticsComparisonService::ResponseModel> result) {
                        ActivityIndicatorView::shared()->hide();
                        if (result.isFailure()) {
                            statisticsShowError(result.error());
                            return;
                        }
                        auto self = weak.lock();
                        // An answer for another selection changes nothing.
                        if (!self || self->requested_ != asked) return;
                        // An answer without data becomes an empty list, and updateComparison still
                        // runs: the tallies drop to 0, the slots turn grey and the previous
                        // selection's lines are replaced.
                        self->currentData = result.value().data.value_or(std::vector<StatisticsComparisonDay>{});
                        self->updateComparison();
                    });
}

// Rebuilds everything shown from currentData in one pass, with index 0 for the left team and 1 for
// the right. All totals are local and start from zero, so running it again on the same data gives
// the same result.
void StatisticsComparisonsController::updateComparison() {
    using Sign = StatisticsComparisonDayTeamSign;
    std::int64_t wins[2] = {0, 0}, draws[2] = {0, 0}, losses[2] = {0, 0};
    std::vector<ui::ChartDataEntry> running[2], sums[2];
    std::int64_t lastDay = 1;
    for (const auto& day : currentData) {
        // Days not yet calculated add no point, no result and do not move lastDay. After the loop
        // lastDay is the day number of the last calculated entry in list order, or 1 if there is
        // none.
        if (!day.calculated) continue;
        lastDay = day.day;
        const StatisticsComparisonDayTeam* teams[2] = {&day.firstTeam, &day.secondTeam};
        const double x = static_cast<double>(day.day);
        for (int side = 0; side < 2; ++side) {
            const auto& figures = *teams[side];
            // A day without a sign adds to none of the three tallies, yet it still gets its points
            // on the chart below.
            if (figures.sign == Sign::win) ++wins[side];
            else if (figures.sign == Sign::lost) ++losses[side];
            else if (figures.sign == Sign::draw) ++draws[side];
            // Match points arrive per day and are accumulated here: 3, 1 and 0 plot as 3, 4 and 4.
            // The fantasy figure is plotted as it arrives, with nothing added.
            const double before = running[side].empty() ? 0 : running[side].back().y;
            running[side].emplace_back(x, figures.matchPoints + before);
            sums[side].emplace_back(x, figures.fantaPointsSum);
        }
    }
    // Half a day of room at each end: the first day's label along the top
    // then stands clear of the value axis's top label beside it.
    if (!running[0].empty() || !running[1].empty()) {
        // Both sides gain a point in the same pass of the loop, so either list gives the same
        // first and last day. Days 1 to 7 give an axis from 0.5 to 7.5, and a single day 5 gives
        // 4.5 to 5.5, which still has a width. This takes the days to be in ascending order.
        const auto& first = running[0].empty() ? running[1] : running[0];
        pointsChart->xAxis.axisMinimum = first.front().x - 0.5;
        pointsChart->xAxis.axisMaximum = first.back().x + 0.5;
    } else {
        // With no calculated day the limits are cleared, so that those of an earlier selection do
        // not linger.
        pointsChart->xAxis.axisMinimum.reset();
        pointsChart->xAxis.axisMaximum.reset();
    }
    // Both data sets are stored whichever one is on show, because the switch handler reads them
    // later without computing anything.
    matchPointsDataSet = statisticsComparisonChartData(running[0], running[1]);
    if (pointsSwitch->selectedSegmentIndex() == 0) {
        pointsChart->animate(1);
        pointsChart->setData(matchPointsDataSet);
    }
    pointSumDataSet = statisticsComparisonChartData(sums[0], sums[1]);
    if (pointsSwitch->selectedSegmentIndex() == 1) {
        pointsChart->animate(1);
        pointsChart->setData(pointSumDataSet);
    }
    winBox->configure(wins[0], wins[1]);
    drawBox->configure(draws[0], draws[1]);
    lostBox->configure(losses[0], losses[1]);
    auto paint = [this, lastDay](ui::StackView& strip, bool first) {
        const auto& slots = strip.arrangedSubviews();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // Slot i shows day lastDay - i, which is looked up at index lastDay - 1 - i. This
            // relies on currentData holding one entry per matchday, in order from day 1. With
            // lastDay at 7 the slots read indexes 6 down to 2; with lastDay at 3 the last two
            // positions are -1 and -2, fail the range test and stay without a sign.
            const std::int64_t position = lastDay - 1 - static_cast<std::int64_t>(i);
            std::optional<Sign> sign;
            if (position >= 0 && position < static_cast<std::int64_t>(currentData.size())) {
                const auto& day = currentData[static_cast<std::size_t>(position)];
                sign = first ? day.firstTeam.sign : day.secondTeam.sign;
            }
            slots[i]->setBackgroundColor(statisticsSignColor(sign));
        }
    };
    paint(*leftTeamLastFiveMatchsView, true);
    paint(*rightTeamLastFiveMatchsView, false);
    // The fade runs when the content is still hidden, so later picks update the screen in place
    // without a flash. The animation holds the scroll view weakly and does not prolong its life.
    if (scrollView->alpha() == 0) {
        std::weak_ptr<ui::ScrollView> content = scrollView;
        ui::View::animate(0.3, [content] {
            if (auto view = content.lock()) view->setAlpha(1);
        });
    }
}

void StatisticsComparisonsController::pointsSwitchChangedValue() {
    pointsChart->animate(1);
    // Until an answer has been accepted both sets are empty optionals, and the chart is handed one
    // of those.
    pointsChart->setData(pointsSwitch->selectedSegmentIndex() != 0 ? pointSumDataSet : matchPointsDataSet);
}

// Used after a change of competition, since the teams picked before may not take part in the new
// one. It updates fields and labels but sends nothing; the caller follows it with loadComparison.
void StatisticsComparisonsController::resetTeams() {
    preselectTeams();
    competitionLabel->setText(selectedCompetition ? selectedCompetition->nome() : std::string());
    leftTeamBox->configure(leftTeam);
    leftTeamNameLabel->setText(leftTeam ? std::optional<std::string>(leftTeam->nome()) : std::nullopt);
    rightTeamBox->configure(rightTeam);
    rightTeamNameLabel->setText(rightTeam ? std::optional<std::string>(rightTeam->nome()) : std::nullopt);
}

void StatisticsComparisonsController::leftTeamBoxPressed() { pickTeam(true); }
void StatisticsComparisonsController::rightTeamBoxPressed() { pickTeam(false); }

void StatisticsComparisonsController::pickTeam(bool left) {
    auto& box = left ? *leftTeamBox : *rightTeamBox;
    // The popup is anchored at the middle of the box's lower edge, 10 points up so that it
    // overlaps the box slightly. The conversion into the root view's coordinates takes the scroll
    // position into account.
    auto point = box.convert(ui::Point{box.bounds().midX(), box.bounds().maxY()}, view().get());
    point.y -= 10;
    // Without a competition the list is empty. The team on the other side is not taken out here.
    auto teams =
        selectedCompetition ? statisticsCompetitionTeams(*selectedCompetition) : std::vector<std::shared_ptr<RLM_Fantasquadre>>{};
    std::weak_ptr<StatisticsComparisonsController> weak =
        std::static_pointer_cast<StatisticsComparisonsController>(shared_from_this());
    PopupDropdownController::present(shared_from_this(), point, statisticsTeamItems(teams), std::nullopt, false,
                                     localizedString("select_a_team"), [weak, left](const DropdownItemPtr& item) {
                                         auto self = weak.lock();
                                         if (!self) return;
                                         // The field, the box and the name beside the strip are
                                         // changed together, and before loadComparison, which
                                         // builds the request from the fields. If no team comes
                                         // back the side is cleared and its id is sent as 0.
                                         auto team = statisticsPickedTeam(item);
                                         (left ? self->leftTeam : self->rightTeam) = team;
                                         (left ? self->leftTeamBox : self->rightTeamBox)->configure(team);
                                         (left ? self->leftTeamNameLabel : self->rightTeamNameLabel)
                                             ->setText(team ? std::optional<std::string>(team->nome()) : std::nullopt);
                                         self->loadComparison();
                                     });
}

void StatisticsComparisonsController::competitionBoxPressed() {
    // The chevron's frame is expressed in its container's coordinates, so the conversion has to
    // start from the container and not from the chevron itself.
    const auto centre = ui::Point{chevronImageView->frame().midX(), chevronImageView->frame().midY()};
    const auto point = competitionContainerView->convert(centre, view().get());
    std::vector<DropdownItemPtr> items;
    // Each entry carries the competition's id as text, and the handler below finds the record
    // again by comparing that text.
    for (const auto& competition : RLM_Competizioni::ordered(LeagueInfo::shared().leagueIdentifier()))
        if (competition)
            items.push_back(std::make_shared<DropDownElement>(competition->nome(), std::to_string(competition->id())));
    std::optional<std::string> selected;
    if (selectedCompetition) selected = std::to_string(selectedCompetition->id());
    std::weak_ptr<StatisticsComparisonsController> weak =
        std::static_pointer_cast<StatisticsComparisonsController>(shared_from_this());
    PopupDropdownController::present(
        shared_from_this(), point, std::move(items), selected, false, "", [weak](const DropdownItemPtr& item) {
            auto self = weak.lock();
            if (!self) return;
            // Cleared first, so that a null item or an id no longer in the list leaves no
            // competition selected. resetTeams then empties the right side, and the request goes
            // out with 0 for the competition.
            self->selectedCompetition = nullptr;
            if (item)
                for (const auto& c : RLM_Competizioni::ordered(LeagueInfo::shared().leagueIdentifier()))
                    if (c && std::to_string(c->id()) == item->identifier()) self->selectedCompetition = c;
            self->resetTeams();
            self->loadComparison();
        });
}

// The inset is replaced, not added to, so repeated calls do not pile up and a height of 0 gives
// the space back. It needs the scroll view, so loadView must have run.
void StatisticsComparisonsController::adsBannerViewWithHeightDidChangeTo(double height) {
    scrollView->contentInset.bottom = height;
}

} // namespace drovo
