#pragma once
// The line-placing routine both pitch layouts share: rows of equal height,
// lines of up to four players side by side from the right, lines of five or
// more over two rows at half-width steps. What differs between the two
// (frame tables, item numbering) comes in through the callbacks; the tables
// stay with their layouts. For .cpp files only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/Geometry.hpp"

namespace drovo {

struct FormationLineCursor {
    double width = 0;                    // W
    double rowHeight = 0;                // h
    double x = 0;                        // the running x
    double y = 0;                        // the running y (the current row's top)
    static constexpr double spacing = 4; // s, both spacings
};

struct FormationLinePlacement {
    // Number of players of each line, the goalkeeper's first.
    std::vector<int> lineCounts;
    std::string code;
    bool isVelandra = false;
    // A replacement frame for item `item` of a short line (at most four);
    // `itemWidth`, `lineHeight` as placed. Also asked for single-player
    // lines with line 0, as both layouts do.
    std::function<std::optional<ui::Rect>(const FormationLineCursor&, int line, int item, double itemWidth, double lineHeight)>
        shortLineFrame;
    // A replacement frame for item `item` of a wide line at step `step`.
    std::function<std::optional<ui::Rect>(const FormationLineCursor&, int line, int item, double itemWidth, int step)>
        wideLineFrame;
};

// Row units of a code: 1 for the goalkeeper, 2 for a line of five or more, 1 otherwise.
int formationRowUnits(const std::string& code);

// Frames in line order (line, item within the line, frame) for a pitch of
// that size; `placedItem` numbers items across lines from 0.
struct PlacedFormationItem {
    int line = 0;
    int item = 0;
    int placedItem = 0;
    ui::Rect frame;
};
std::vector<PlacedFormationItem> placeFormationLines(const FormationLinePlacement& placement, double width, double height);

} // namespace drovo
