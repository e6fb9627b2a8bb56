#pragma once
// The showcase filter's rows of choice chips: the chips share the row's width
// when they fit at their least width; otherwise as many as fit stand on each
// line and the rest wrap onto the next, so every chip shows whole and the
// list grows as tall as its lines.
#include "CoreExport.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"

namespace drovo {

class CORE_EXPORT LeaguesShowcaseFilterChipsLayout : public ui::CollectionViewFlowLayout {
public:
    static constexpr double chipHeight = 56, lineSpacing = 12, chipSpacing = 16, sideInset = 16;
    // The room a chip leaves on each side of its text, inside its border.
    static constexpr double textInset = 12;
    // Must stay positive.
    double minCellWidth = 60;
    // Makes every chip wide enough for the widest of its texts, `widestText`
    // points, with room inside its border (never under 60 points).
    void fitTexts(double widestText);
    void prepare() override;

    // How many chips of `minWidth` stand on one line `width` wide (at least one).
    static int chipsPerLine(double width, double minWidth);
};

} // namespace drovo
