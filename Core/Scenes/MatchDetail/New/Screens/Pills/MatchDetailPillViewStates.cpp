#include "Core/Scenes/MatchDetail/New/Screens/Pills/MatchDetailPillViewStates.hpp"

#include "Core/Helper/PointsText.hpp"

namespace drovo {

std::pair<std::string, std::string> matchDetailGradeTexts(double grade, double fantaGrade) {
    // 55, 56 and 100 are markers the line-up data carries in place of a grade.
    if (grade == 56) return {"-", "-"};
    if (grade == 55) return {"SV", fantaGrade == 100 ? std::string("SV") : pointsText(fantaGrade)};
    return {pointsText(grade), pointsText(fantaGrade)};
}

} // namespace drovo
