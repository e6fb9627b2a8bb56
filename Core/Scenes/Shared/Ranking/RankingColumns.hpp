#pragma once
// Where the standings' figures stand across a section's card (the header's
// container and each row's background, 8 points in from the table's sides):
// G V N P GF GS Pt, then the wider PtT, kept at the card's trailing edge so
// the team's name takes what is left. On a wide table the columns widen too.
#include <algorithm>

namespace drovo {

struct RankingColumns {
    static constexpr int figures = 7; // the columns before the total
    static constexpr double cardInset = 8;
    static constexpr double trailingInset = 4;

    double figureWidth;
    double totalWidth;
    double cardWidth;

    explicit RankingColumns(double cardWidth)
        : figureWidth(std::clamp(cardWidth / 15, 24.0, 56.0)),
          totalWidth(std::max(48.0, figureWidth + 16)),
          cardWidth(cardWidth) {}

    // Column 0..6 a figure, 7 the total; x inside the card.
    double minX(int column) const {
        const double totalX = cardWidth - trailingInset - totalWidth;
        if (column >= figures) return totalX;
        return totalX - figureWidth * (figures - column);
    }
    double width(int column) const { return column >= figures ? totalWidth : figureWidth; }
    // Where the first figure begins: the name ends before it.
    double figuresMinX() const { return minX(0); }
};

} // namespace drovo
