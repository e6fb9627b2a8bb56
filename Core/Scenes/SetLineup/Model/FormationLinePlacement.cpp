/*
 * Turns a formation code and the player count of each line into frames on a pitch of a given size.
 * The row height comes from the code, then one cursor walks the lines from the goalkeeper down.
 * Each helper leaves the cursor's y on the last row it filled, and the loop adds one more row.
 * Callback frames replace an item's frame without moving the cursor.
 */
#include "Core/Scenes/SetLineup/Model/FormationLinePlacement.hpp"

namespace drovo {

int formationRowUnits(const std::string& code) {
    int units = 1;
    for (char c : code) units += (c >= '5' && c <= '9') ? 2 : 1;
    return units;
}

namespace {

void placeFormationSingle(const FormationLinePlacement& p, FormationLineCursor& cursor, int line, int& placed,
                          std::vector<PlacedFormationItem>& out) {
    const double w = cursor.width / 3;
    ui::Rect frame{cursor.width / 2 - cursor.width / 6, cursor.y, w, cursor.rowHeight};
    std::optional<ui::Rect> replaced;
    if (p.isVelandra && p.shortLineFrame) replaced = p.shortLineFrame(cursor, 0, 0, w, cursor.rowHeight);
    // A replacement wins over the shift below, which is proportional to y: a row at 300 moves to
    // 321.
    if (replaced) frame = *replaced;
    else if (p.isVelandra && (p.code == "3412" || p.code == "4312") && line == 3)
        frame.origin.y = 1.07 * cursor.y; // the withdrawn striker sits a little lower
    out.push_back({line, 0, placed++, frame});
}

void placeFormationShort(const FormationLinePlacement& p, FormationLineCursor& cursor, int line, int n, int& placed,
                         std::vector<PlacedFormationItem>& out) {
    const double s = FormationLineCursor::spacing;
    const double w = (cursor.width - s * (n + 1)) / n;
    // The doubled line uses up the extra row that placeFormationLines counts for this code; the
    // last statement here moves y past it.
    const double lineHeight = (p.isVelandra && p.code == "442" && line == 2) ? 2 * cursor.rowHeight : cursor.rowHeight;
    // With width 320 and four players w is 75, and x runs 241, 162, 83, 4.
    cursor.x = cursor.width - s - w;
    for (int j = 0; j < n; ++j) {
        ui::Rect frame{cursor.x, cursor.y, w, lineHeight};
        if (p.isVelandra && p.shortLineFrame)
            if (auto replaced = p.shortLineFrame(cursor, line, j, w, lineHeight)) frame = *replaced;
        out.push_back({line, j, placed++, frame});
        cursor.x -= w + s;
    }
    cursor.y += lineHeight - cursor.rowHeight;
}

void placeFormationWide(const FormationLinePlacement& p, FormationLineCursor& cursor, int line, int n, int& placed,
                        std::vector<PlacedFormationItem>& out) {
    const double s = FormationLineCursor::spacing;
    const double row = cursor.rowHeight + s;
    const double w = cursor.width / 4 - s / 2;
    // Five players start on the lower row at step 6, go up for steps 5, 3, 1 and come back down
    // for step 0. Six take 5, 3, 1 on both rows; seven take 6, 4, 2, 0, then 5, 3, 1.
    if (n == 5) cursor.y += row;
    int step = n == 6 ? 7 : 8;
    for (int i = 0; i < n; ++i) {
        if (n == 5 && i == 4) {
            step = 0;
            cursor.y += row;
        } else if (n == 5 && i == 1) {
            cursor.y -= row;
            step = 5;
        } else if (n == 7 && i == 4) {
            step = 5;
            cursor.y += row;
        } else {
            step -= 2;
            if (step < 0 && i != n - 1) {
                cursor.y += row;
                step = n == 6 ? 5 : 6;
            }
        }
        // A step is half an item width: with width 320 w is 78, so step 6 gives x 238.
        cursor.x = w * step / 2 + s;
        ui::Rect frame{cursor.x, cursor.y, w, cursor.rowHeight};
        if (p.isVelandra && p.wideLineFrame)
            if (auto replaced = p.wideLineFrame(cursor, line, i, w, step)) frame = *replaced;
        out.push_back({line, i, placed++, frame});
    }
}

} // namespace

std::vector<PlacedFormationItem> placeFormationLines(const FormationLinePlacement& p, double width, double height) {
    const double s = FormationLineCursor::spacing;
    const int units = formationRowUnits(p.code);
    const int extra = (p.isVelandra && p.code == "442") ? 1 : 0;
    FormationLineCursor cursor;
    cursor.width = width;
    // Code 442 at height 424 gives (424 - 24) / 4 = 100. The line counts must match the code, or
    // the rows miss this height.
    cursor.rowHeight = (height - (units + extra + 2) * s) / (units + extra);
    std::vector<PlacedFormationItem> out;
    int placed = 0;
    for (int line = 0; line < static_cast<int>(p.lineCounts.size()); ++line) {
        const int n = p.lineCounts[static_cast<std::size_t>(line)];
        cursor.x = 0;
        if (n == 1) placeFormationSingle(p, cursor, line, placed, out);
        else if (n >= 5) placeFormationWide(p, cursor, line, n, placed, out);
        else if (n > 0) placeFormationShort(p, cursor, line, n, placed, out);
        // A line without players places nothing but still takes up a row.
        cursor.y += cursor.rowHeight + s;
    }
    return out;
}

} // namespace drovo
