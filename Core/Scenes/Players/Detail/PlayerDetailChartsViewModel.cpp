/*
 * Turns a player's stored season lists into data ready to draw, computed once when the object is
 * constructed and then held in public members. Both constructors lead to build, which reads the
 * two statistics records from the members, so these are set before it runs. The days list of the
 * classic record names or places the matchdays, and codes above 50 become 0 before the season's
 * extremes are taken. The bar cells share one scale made from those extremes, so their heights
 * compare across matchdays. The observables only hand out what build stored.
 */
#include "Core/Scenes/Players/Detail/PlayerDetailChartsViewModel.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatisticheClassic.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatisticheVelandra.hpp"
#include "Core/Scenes/Players/Detail/PlayerDetailAttendanceCellViewModel.hpp"
#include "Core/Scenes/Players/Detail/PlayerDetailBarChartCellViewModel.hpp"
#include "Core/Scenes/Players/PlayerNumberText.hpp"
#include "Core/Scenes/Shared/Players/PlayerDetailChartStyle.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/ChartData.hpp"

namespace drovo {

namespace {

// Values above 50 are codes for a matchday without grade.
double playerChartValue(double stored) { return stored > 50 ? 0 : stored; }

ui::Color playerChartRGB(double r, double g, double b) { return ui::Color(r / 255.0, g / 255.0, b / 255.0); }

// Looks the player up by id in the shared database. No database or no record gives null, which
// build takes as a chart without data. A frozen copy is returned because the view model keeps the
// record long after the local realm handle is gone.
template <class Record>
std::shared_ptr<const Record> playerChartRecord(std::int64_t playerId) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    auto stored = realm->object<Record>(playerId);
    if (!stored) return nullptr;
    return stored->frozenCopy();
}

} // namespace

// The constraints are empty shares, not bar lengths: 0 is the longest bar and 1 is no bar. The
// malus values are expected to be zero or negative. With a lowest malus of -1 and a highest bonus
// of 3 the scale is 3: a +3 day gets a positiveConstraint of 0, a -1 day a negativeConstraint of
// (3 - 1) / 3 = 0.67, and bottomConstraint is 0.67 in every cell of that season.
PlayerDetailBarChartCellViewModel::PlayerDetailBarChartCellViewModel(std::int64_t day, bool grade, double malusValue,
                                                                     double bonusValue, double lowestMalus, double highestBonus)
    : xValue(std::to_string(day)), hasGrade(grade) {
    // A zero sets no text. A malus brings its own minus sign, while the plus has to be put in
    // front of a bonus.
    if (malusValue != 0) malus = twoSignificantDigitsText(malusValue).value_or("");
    if (bonusValue != 0) bonus = "+" + twoSignificantDigitsText(bonusValue).value_or("");
    double scale = highestBonus;
    // The larger side sets the scale, so one point is equally long above and below the axis. NaN
    // needs its own test, because a comparison with it is false and would leave the scale at NaN.
    if (std::isnan(highestBonus) || std::abs(lowestMalus) > highestBonus) scale = std::abs(lowestMalus);
    // The zero tests also guard the divisions: in a season with neither bonus nor malus the scale
    // is 0 and all three shares become 1.
    positiveConstraint = highestBonus == 0 ? 1 : (scale - bonusValue) / scale;
    negativeConstraint = lowestMalus == 0 ? 1 : (scale + malusValue) / scale;
    bottomConstraint = scale == 0 ? 1 : (scale + lowestMalus) / scale;
}

ui::Color playerAttendanceColor(std::int64_t code) {
    switch (code) {
    case 0: return playerChartRGB(144, 221, 126);
    case 1: return playerChartRGB(255, 200, 75);
    case 2: return playerChartRGB(203, 119, 255);
    case 3: return playerChartRGB(255, 108, 108);
    default: return playerChartRGB(204, 204, 204);
    }
}

PlayerDetailChartsViewModel::PlayerDetailChartsViewModel(const RLM_Calciatori& player, LeagueType leagueType)
    : PlayerDetailChartsViewModel(player.id(), leagueType, playerChartRecord<RLM_CalciatoriStatisticheClassic>(player.id()),
                                  playerChartRecord<RLM_CalciatoriStatisticheVelandra>(player.id())) {}

PlayerDetailChartsViewModel::PlayerDetailChartsViewModel(std::int64_t id, LeagueType leagueType,
                                                         std::shared_ptr<const RLM_CalciatoriStatisticheClassic> classic,
                                                         std::shared_ptr<const RLM_CalciatoriStatisticheVelandra> velandra)
    : playerId(id), classicStatistics(std::move(classic)), velandraStatistics(std::move(velandra)) {
    build(leagueType);
}

PlayerDetailChartsViewModel::~PlayerDetailChartsViewModel() = default;

void PlayerDetailChartsViewModel::build(LeagueType leagueType) {
    const bool velandra = leagueType == LeagueType::velandra;
    ratesChartTitleText = localizedString(velandra ? "velandra_rate" : "classic_rate");
    const std::vector<std::int64_t> days = classicStatistics ? classicStatistics->g() : std::vector<std::int64_t>{};

    // Bonus and malus bars.
    if (classicStatistics) {
        const auto bonuses = classicStatistics->b();
        const auto maluses = classicStatistics->m();
        const auto grades = classicStatistics->v();
        const std::size_t count = std::min({days.size(), bonuses.size(), maluses.size(), grades.size()});
        double highestBonus = 0;
        double lowestMalus = 0;
        for (std::size_t i = 0; i < count; ++i) {
            // The first matchday seeds both extremes, so from there on they are values of the
            // season and not the initial 0.
            highestBonus = i == 0 ? playerChartValue(bonuses[i]) : std::max(highestBonus, playerChartValue(bonuses[i]));
            lowestMalus = i == 0 ? playerChartValue(maluses[i]) : std::min(lowestMalus, playerChartValue(maluses[i]));
        }
        // A second pass is needed, since each cell is scaled by extremes known only after the
        // whole season has been read.
        for (std::size_t i = 0; i < count; ++i)
            bonusCells.push_back(std::make_shared<PlayerDetailBarChartCellViewModel>(
                days[i], grades[i] < 50, playerChartValue(maluses[i]), playerChartValue(bonuses[i]), lowestMalus, highestBonus));
    }
    // The cast comes before the subtraction: without cells this gives -1, where an unsigned 0 - 1
    // would wrap round.
    bonusChartDataMaxIndexPath = ui::IndexPath{0, static_cast<int>(bonusCells.size()) - 1};

    // Grades chart.
    if (classicStatistics) {
        const auto grades = classicStatistics->v();
        const auto fantasy = classicStatistics->f();
        const std::size_t count = std::min({days.size(), grades.size(), fantasy.size()});
        std::vector<ui::ChartDataEntry> vote, noVote, fantaVote;
        for (std::size_t i = 0; i < count; ++i) {
            const double x = static_cast<double>(i);
            gradesChartXLabels.push_back(std::to_string(days[i]));
            vote.emplace_back(x, playerChartValue(grades[i]));
            // A matchday without grade gets a stub of 0.5 here while its "Voto" bar is 0, so at
            // most one of these two bars has a height.
            noVote.emplace_back(x, grades[i] > 50 ? 0.5 : 0);
            fantaVote.emplace_back(x, playerChartValue(fantasy[i]));
        }
        auto series = [](std::vector<ui::ChartDataEntry> entries, const char* label, ui::Color color) {
            ui::ChartDataSet set(std::move(entries), label);
            set.colors = {color};
            set.drawValuesEnabled = false;
            return set;
        };
        auto data = std::make_shared<ui::ChartData>(
            std::vector<ui::ChartDataSet>{series(std::move(vote), "Voto", playerChartRGB(153, 235, 110)),
                                          series(std::move(noVote), "S.V.", playerChartRGB(204, 204, 204)),
                                          series(std::move(fantaVote), "Fantavoto", playerChartRGB(0, 170, 229))});
        // Three bars of 0.233, each overlapping by 0.05, and a gap of 0.45 take 3 * 0.183 + 0.45 =
        // 0.999, about one x unit. Each group therefore stays in step with its index and its entry
        // in gradesChartXLabels; a change to one of these numbers must keep the sum near 1.
        data->barWidth = 0.233;
        data->groupBars(0, 0.45, -0.05);
        gradesChartData = std::move(data);
    }

    // Quotation line.
    std::vector<std::int64_t> quotations;
    // Each league type reads only its own record, so a missing one means no line even when the
    // other record is there.
    if (velandra && velandraStatistics) quotations = velandraStatistics->q();
    if (!velandra && classicStatistics) quotations = classicStatistics->q();
    if (!quotations.empty()) {
        std::vector<ui::ChartDataEntry> points;
        for (std::size_t i = 0; i < quotations.size(); ++i) {
            // Quotations beyond the end of days count on by position: with 3 days, the fourth
            // quotation lands on x = 4. In a Velandra league without a classic record, days is
            // empty and the whole line is placed this way.
            const double x = i < days.size() ? static_cast<double>(days[i]) : static_cast<double>(i + 1);
            points.emplace_back(x, static_cast<double>(quotations[i]));
        }
        // Searched from the end, to pass over trailing zeros: quotations 12, 13, 0 on days 1 to 3
        // give 2. This must come before points is moved into the data set below.
        for (auto it = points.rbegin(); it != points.rend(); ++it)
            if (it->y > 0) {
                ratesCurrentX = it->x;
                break;
            }
        ui::ChartDataSet line(std::move(points), "");
        styledForPlayerDetail(line);
        ratesChartData = std::make_shared<ui::ChartData>(std::vector<ui::ChartDataSet>{std::move(line)});
    }

    // Attendance strip.
    if (!classicStatistics) {
        isAttendaceChartDataEmpty = true;
    } else {
        const auto codes = classicStatistics->p();
        const std::size_t count = std::min(codes.size(), days.size());
        for (std::size_t i = 0; i < count; ++i)
            attendanceCells.push_back({std::to_string(days[i]), playerAttendanceColor(codes[i])});
        isAttendaceChartDataEmpty = attendanceCells.empty();
    }
}

rx::Observable<std::vector<std::shared_ptr<PlayerDetailBarChartCellViewModel>>> PlayerDetailChartsViewModel::bonusChartData()
    const {
    return rx::Observable<std::vector<std::shared_ptr<PlayerDetailBarChartCellViewModel>>>::just(bonusCells);
}

rx::Observable<std::vector<PlayerDetailAttendanceCellViewModel>> PlayerDetailChartsViewModel::attendanceChartData() const {
    return rx::Observable<std::vector<PlayerDetailAttendanceCellViewModel>>::just(attendanceCells);
}

rx::Observable<std::string> PlayerDetailChartsViewModel::ratesChartTitle() const {
    return rx::Observable<std::string>::just(ratesChartTitleText);
}

} // namespace drovo
