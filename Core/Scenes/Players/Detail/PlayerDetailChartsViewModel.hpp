#pragma once
// What the player card's charts show, built once from the player's stored
// season statistics: the bonus-and-malus bars (one cell per matchday), the
// grades chart ("Voto", "S.V.", "Fantavoto" bars per matchday), the quotation
// line in the league's role system and the attendance strip.
//
// The stored lists are parallel by design; when one is shorter than another
// used with it, the positions shown stop at the shortest, so a missing value
// makes no cell, bar or point. A stored grade, fantasy grade, bonus or malus
// above 50 is a code (no grade), and draws as 0.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Model/League/LeagueType.hpp"
#include "Core/Scenes/Players/Detail/PlayerDetailAttendanceCellViewModel.hpp"
#include "Core/Scenes/Players/Detail/PlayerDetailBarChartCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/IndexPath.hpp"

namespace ui {
struct ChartData;
}

namespace drovo {

class RLM_Calciatori;
class RLM_CalciatoriStatisticheClassic;
class RLM_CalciatoriStatisticheVelandra;

class CORE_EXPORT PlayerDetailChartsViewModel {
public:
    // Reads both statistics records of the player from the shared database
    // (either may be missing); the league type picks the quotation list and title.
    PlayerDetailChartsViewModel(const RLM_Calciatori& player, LeagueType leagueType);
    // From records at hand (tests, and callers that hold them).
    PlayerDetailChartsViewModel(std::int64_t playerId, LeagueType leagueType,
                                std::shared_ptr<const RLM_CalciatoriStatisticheClassic> classic,
                                std::shared_ptr<const RLM_CalciatoriStatisticheVelandra> velandra);
    ~PlayerDetailChartsViewModel();

    std::int64_t playerId = 0;
    std::shared_ptr<const RLM_CalciatoriStatisticheClassic> classicStatistics;
    std::shared_ptr<const RLM_CalciatoriStatisticheVelandra> velandraStatistics;

    std::vector<std::shared_ptr<PlayerDetailBarChartCellViewModel>> bonusCells;
    // The last cell (item -1 without cells: nothing scrolls).
    ui::IndexPath bonusChartDataMaxIndexPath;
    // None without a classic record.
    std::shared_ptr<const ui::ChartData> gradesChartData;
    std::vector<std::string> gradesChartXLabels;
    // None without quotations.
    std::shared_ptr<const ui::ChartData> ratesChartData;
    // The x of the latest point with a positive quotation; 0 without one.
    double ratesCurrentX = 0;
    std::vector<PlayerDetailAttendanceCellViewModel> attendanceCells;
    bool isAttendaceChartDataEmpty = false;
    std::string ratesChartTitleText;

    // Each emits its value once, then completes.
    rx::Observable<std::vector<std::shared_ptr<PlayerDetailBarChartCellViewModel>>> bonusChartData() const;
    rx::Observable<std::vector<PlayerDetailAttendanceCellViewModel>> attendanceChartData() const;
    rx::Observable<std::string> ratesChartTitle() const;

private:
    void build(LeagueType leagueType);
};

// The colour of an attendance code: 0 green, 1 yellow, 2 violet, 3 red, others grey.
CORE_EXPORT ui::Color playerAttendanceColor(std::int64_t code);

} // namespace drovo
