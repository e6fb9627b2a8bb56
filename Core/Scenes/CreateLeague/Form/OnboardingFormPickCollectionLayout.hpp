#pragma once
// The horizontal row of choice chips: the chips share the width when they
// fit at their minimum width; otherwise they keep about that width and the
// last visible one is cut in half, which shows that the row scrolls.
#include "CoreExport.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"

namespace drovo {

class CORE_EXPORT OnboardingFormPickCollectionLayout : public ui::CollectionViewFlowLayout {
public:
    // Must keep minCellWidth + the line spacing positive.
    double minCellWidth = 60;
    void prepare() override;

    // The nearest whole number plus one half: 3 gives 2.5, 3.2 gives 3.5.
    static double halfStepRound(double value);
    // The width of each of `count` chips in a row `width` wide.
    static double itemWidth(double width, int count, double insets, double spacing, double minWidth);
};

} // namespace drovo
