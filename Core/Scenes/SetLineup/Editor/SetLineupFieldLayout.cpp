/*
 * Places the cells of a formation on a pitch and caches their frames until the code or the view's
 * size changes. Both layouts turn the formation into player counts per line, pass them to
 * placeFormationLines and store one attribute per placed cell. The editor layout numbers its
 * eleven cells in one section, while the other uses a section per line. During placement the hooks
 * write the cursor into the layout's fields, where the frame tables read it, so prepare sets
 * cellHeight again at the end.
 */
#include "Core/Scenes/SetLineup/Editor/SetLineupFieldLayout.hpp"

#include <algorithm>
#include <map>
#include <optional>

#include "Core/Scenes/SetLineup/Model/FormationLinePlacement.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

namespace {

ui::CollectionViewLayoutAttributes fieldLayoutAttributes(ui::IndexPath p, ui::Rect frame) {
    ui::CollectionViewLayoutAttributes a;
    a.indexPath = p;
    a.frame = frame;
    return a;
}

// Starts from the view's size and grows to the furthest edges, so the content is never smaller
// than the view: a height of 500 with a cell ending at 530 gives 530.
ui::Size fieldLayoutContentSize(const std::vector<ui::CollectionViewLayoutAttributes>& all, ui::CollectionView* cv) {
    double w = cv ? cv->bounds().width() : 0, h = cv ? cv->bounds().height() : 0;
    for (const auto& a : all) {
        w = std::max(w, a.frame.maxX());
        h = std::max(h, a.frame.maxY());
    }
    return {w, h};
}

// Hooks a pitch layout's Velandra lines into the placement: each line asks the layout's own frames at the
// cursor, and the layout takes the cursor's width, row height and origin first, as its frames read them.
template <class Layout, class ShortLine, class WideLine>
void hookVelandraLines(Layout* layout, FormationLinePlacement& placement, ShortLine shortLine, WideLine wideLine) {
    // The frame tables read position, width and row height from the layout's fields, so these must
    // be written before each lookup, or a cell would land at the previous cursor.
    auto sync = [layout](const FormationLineCursor& cursor) {
        layout->collectionWidth = cursor.width;
        layout->cellHeight = cursor.rowHeight;
        layout->xOffset = cursor.x;
        layout->yOffset = cursor.y;
    };
    // The table is built anew for each lookup and only the asked item's entry is taken. A key it
    // lacks becomes nullopt, meaning no replacement frame.
    auto frameOf = [](const std::map<int, ui::Rect>& frames, int item) -> std::optional<ui::Rect> {
        auto it = frames.find(item);
        return it == frames.end() ? std::nullopt : std::optional<ui::Rect>(it->second);
    };
    placement.shortLineFrame = [layout, sync, frameOf, shortLine](const FormationLineCursor& cursor, int line, int item, double w,
                                                                  double lineHeight) {
        sync(cursor);
        return frameOf((layout->*shortLine)(line, w, lineHeight), item);
    };
    placement.wideLineFrame = [layout, sync, frameOf, wideLine](const FormationLineCursor& cursor, int line, int item, double w,
                                                                int position) {
        sync(cursor);
        return frameOf((layout->*wideLine)(line, w, position), item);
    };
}

} // namespace

// Keys run without a gap from 0 to the returned count minus one, as prepare needs for at(). "433"
// gives 4 and {0:1, 1:4, 2:3, 3:3}; an empty code gives the goalkeeper alone.
std::pair<int, std::map<int, int>> SetLineupFieldLayout::lineCounts(const std::string& module) {
    std::map<int, int> counts{{0, 1}};
    int line = 1;
    for (char c : module) counts[line++] = (c >= '0' && c <= '9') ? c - '0' : 0;
    return {line, counts};
}

void SetLineupFieldLayout::updateModule(const std::string& module, bool velandra) {
    currentModule = module;
    isVelandra = velandra;
    // Empty unless a shared_ptr owns the layout, in which case the delayed block does nothing.
    // Being weak, it also lets the layout die during the delay.
    std::weak_ptr<SetLineupFieldLayout> weak = weak_from_this();
    dispatch::Queue::main()->asyncAfter(0.1, [weak] {
        auto self = weak.lock();
        // The codes are compared when the delay ends, so after two quick calls the first block
        // lays out the latest code and the second can find nothing left to do.
        if (!self || self->lastCalculatedModule == self->currentModule) return;
        ui::View::animate(0.3, [weak] {
            auto layout = weak.lock();
            if (!layout) return;
            layout->invalidateLayout();
            // Laying out inside the block is what animates the cells; invalidating alone would
            // leave the move to a later pass.
            if (auto* cv = layout->collectionView()) cv->layoutIfNeeded();
        });
    });
}

void SetLineupFieldLayout::prepare() {
    ui::CollectionView* cv = collectionView();
    if (!cv || cv->numberOfSections() == 0 || cv->numberOfItems(0) != 11) {
        cachedAttributes.clear();
        return;
    }
    // The emptiness test is needed because the guard above clears the frames but keeps the last
    // code and size, which may still match when the eleven cells are back.
    if (lastCalculatedModule == currentModule && lastCalculatedSize == cv->bounds().size && !cachedAttributes.empty()) return;
    lastCalculatedSize = cv->bounds().size;
    // Replaced before it is recorded, so the next pass compares "433" with "433" and keeps the
    // cache.
    if (currentModule == "-") currentModule = "433";
    lastCalculatedModule = currentModule;
    cachedAttributes.clear();
    minimumLineSpacing = FormationLineCursor::spacing;
    minimumInteritemSpacing = FormationLineCursor::spacing;

    const auto lines = lineCounts(currentModule);
    FormationLinePlacement placement;
    for (int line = 0; line < lines.first; ++line) placement.lineCounts.push_back(lines.second.at(line));
    placement.code = currentModule;
    placement.isVelandra = isVelandra;
    hookVelandraLines(this, placement, &SetLineupFieldLayout::velandraLineFrames, &SetLineupFieldLayout::velandraWideLineFrames);
    collectionWidth = cv->bounds().width();
    for (const auto& placed : placeFormationLines(placement, collectionWidth, cv->bounds().height())) {
        if (placed.placedItem >= 11) break; // never a frame for an item that does not exist
        cachedAttributes.push_back(fieldLayoutAttributes({0, placed.placedItem}, placed.frame));
    }
    // The hooks may have left a cursor's row height in cellHeight, so it is computed again after
    // placing. With 5 units and a height of 500 it becomes (500 - 7 * spacing) / 5; Velandra 442
    // counts one unit more.
    const int units = formationRowUnits(currentModule) + ((isVelandra && currentModule == "442") ? 1 : 0);
    cellHeight = (cv->bounds().height() - (units + 2) * FormationLineCursor::spacing) / units;
}

ui::Size SetLineupFieldLayout::collectionViewContentSize() const {
    return fieldLayoutContentSize(cachedAttributes, collectionView());
}

std::vector<ui::CollectionViewLayoutAttributes> SetLineupFieldLayout::layoutAttributesForElements(ui::Rect) const {
    return cachedAttributes;
}

std::optional<ui::CollectionViewLayoutAttributes> SetLineupFieldLayout::layoutAttributesForItem(ui::IndexPath p) const {
    for (const auto& a : cachedAttributes)
        if (a.indexPath == p) return a;
    return std::nullopt;
}

// Items share an entry when they differ only in x, because x is the cursor's at the moment of the
// lookup. Items without an entry are left out, and outside Velandra the map is empty.
std::map<int, ui::Rect> SetLineupFieldLayout::velandraLineFrames(int line, double w, double itemHeight) const {
    const double x = xOffset, y = yOffset, h = cellHeight, W = collectionWidth;
    const std::string& code = currentModule;
    std::map<int, ui::Rect> f;
    if (!isVelandra) return f;
    if (code == "343") {
        const double sh = 7 * h / 8;
        if (line == 0) f[0] = {W / 2 - w / 2, y, w, sh};
        else if (line == 1) f[0] = f[1] = f[2] = {x, y - h / 5, w, sh};
        else if (line == 2) {
            f[0] = f[3] = {x, y - 2 * h / 7, w, sh};
            f[1] = f[2] = {x, y - h / 7, w, sh};
        } else if (line == 3) {
            f[0] = f[2] = {x, y - h / 5, w, sh};
            f[1] = {x, y, w, sh};
        }
    } else if (code == "3412" && line == 2) {
        f[0] = f[3] = {x, y, w, h};
        f[1] = f[2] = {x, y + h / 6, w, h};
    } else if (code == "3421" && line == 2) {
        f[0] = {x, y, w, h};
        f[1] = {x, y + 2 * h / 6, w, h};
        f[2] = {x, y + h / 6, w, h};
        f[3] = {x, y + 3 * h / 6, w, h};
    } else if (code == "3421" && line == 3) {
        // These x values come from the pitch width, not the cursor. At W = 360 both cells are 90
        // wide and start at 240 and 30, leaving 30 at either side, item 0 on the right.
        f[0] = {W - W / 4 - W / 12, y + 4 * h / 6, W / 4, h};
        f[1] = {W / 12, y + 3 * h / 6, W / 4, h};
    } else if (code == "4231" && line == 3) {
        f[0] = {W - w - 10, y + h / 2, w, h};
    } else if (code == "433" && line == 3) {
        // The height loses what the middle cell drops, so that cell still ends at y + h: with h =
        // 60 the outer cells span 0 to 50 and the middle one 10 to 60.
        f[0] = f[2] = {x, y, w, h - h / 6};
        f[1] = {x, y + h / 6, w, h - h / 6};
    } else if (code == "4141" && line == 3) {
        f[0] = f[3] = {x, y + h / 6, w, h};
        f[1] = f[2] = {x, y, w, h};
    } else if (code == "4411" && line == 2) {
        f[0] = f[3] = {x, y + h / 6, w, h};
        f[1] = f[2] = {x, y, w, h};
    } else if (code == "4222" && line == 3) {
        f[0] = {W / 2 - w / 2, y, w, h};
        f[1] = {5, y, w, h};
    } else if (code == "4222" && line == 4) {
        f[0] = {6 * W / 8, y - 20, w, h};
        f[1] = {W / 2 - w / 2, y, w, h};
    } else if (code == "442" && line == 2) {
        const double d = itemHeight; // the doubled line
        // Two staggered rows share the line: for d = 120 each cell is 60 high and odd items start
        // 40 below even ones. The factor moves the line down in proportion to y, so 200 becomes
        // 220.
        f[0] = f[2] = {x, 1.1 * y, w, d / 2};
        f[1] = f[3] = {x, 1.1 * y + d / 3, w, d / 2};
    }
    return f;
}

std::map<int, ui::Rect> SetLineupFieldLayout::velandraWideLineFrames(int line, double w, int) const {
    const double x = xOffset, y = yOffset, h = cellHeight, s = FormationLineCursor::spacing, L = h + s;
    std::map<int, ui::Rect> f;
    if (!isVelandra || line != 2) return f;
    if (currentModule == "3511") f[2] = {x, y + h / 2 + s, w, h};
    else if (currentModule == "352") {
        // L is one row plus its gap. With L = 66 item 0 lies 66 above y and item 1 lies 55 below
        // it; with w = 60 item 3 starts 33 right of x and is 50 wide.
        f[0] = {x, y - L, w, h};
        f[1] = {x - w / 5, y + 5 * L / 6, w, h};
        f[2] = {x + w / 3, y, w, h};
        f[3] = {x + 11 * w / 20, y + h / 2, w - w / 6, h};
        f[4] = {x, y - h / 4, w, h};
    }
    return f;
}

// ---- the suggested-formation pitch

void DeployFormationFieldCollectionLayout::prepare() {
    ui::CollectionViewFlowLayout::prepare();
    ui::CollectionView* cv = collectionView();
    if (!cv) return;
    if (currentModule == lastCalculatedModule && lastCalculatedSize == cv->bounds().size) return;
    lastCalculatedModule = currentModule;
    lastCalculatedSize = cv->bounds().size;
    cachedAttributes.clear();
    minimumLineSpacing = FormationLineCursor::spacing;
    minimumInteritemSpacing = FormationLineCursor::spacing;
    FormationLinePlacement placement;
    // Counts come from the view's sections, not the code's digits, so a placed line and item are
    // used directly as section and item.
    for (int s = 0; s < cv->numberOfSections(); ++s) placement.lineCounts.push_back(cv->numberOfItems(s));
    placement.code = currentModule;
    placement.isVelandra = isVelandra;
    hookVelandraLines(this, placement, &DeployFormationFieldCollectionLayout::velandraLineFrames,
                      &DeployFormationFieldCollectionLayout::velandraLongLineFrames);
    collectionWidth = cv->bounds().width();
    for (const auto& placed : placeFormationLines(placement, collectionWidth, cv->bounds().height()))
        cachedAttributes.push_back(fieldLayoutAttributes({placed.line, placed.item}, placed.frame));
    const int units = formationRowUnits(currentModule) + ((isVelandra && currentModule == "442") ? 1 : 0);
    cellHeight = (cv->bounds().height() - (units + 2) * FormationLineCursor::spacing) / units;
}

ui::Size DeployFormationFieldCollectionLayout::collectionViewContentSize() const {
    return fieldLayoutContentSize(cachedAttributes, collectionView());
}

std::vector<ui::CollectionViewLayoutAttributes> DeployFormationFieldCollectionLayout::layoutAttributesForElements(
    ui::Rect rect) const {
    std::vector<ui::CollectionViewLayoutAttributes> found;
    for (const auto& a : cachedAttributes) {
        const auto& f = a.frame;
        // The comparisons are strict, so a cell that only touches the rectangle is left out, such
        // as one ending at y = 50 when the rectangle starts there.
        if (f.minX() < rect.maxX() && rect.minX() < f.maxX() && f.minY() < rect.maxY() && rect.minY() < f.maxY())
            found.push_back(a);
    }
    return found;
}

// This table is separate from the editor's and its heights differ, so a change in one does not
// reach the other. In 343 the first two sections are 4/5 of a row high, the rest a full row.
std::map<int, ui::Rect> DeployFormationFieldCollectionLayout::velandraLineFrames(int section, double A, double B) const {
    const double X = xOffset, Y = yOffset, H = cellHeight, W = collectionWidth;
    const std::string& code = currentModule;
    std::map<int, ui::Rect> f;
    if (!isVelandra) return f;
    if (code == "343") {
        if (section == 0) f[0] = {W / 2 - A / 2, Y, A, 4 * H / 5};
        else if (section == 1) f[0] = f[1] = f[2] = {X, Y - H / 5, A, 4 * H / 5};
        else if (section == 2) {
            f[0] = f[3] = {X, Y - 2 * H / 5, A, H};
            f[1] = f[2] = {X, Y - H / 5, A, H};
        } else if (section == 3) {
            f[0] = f[2] = {X, Y - H / 5, A, H};
            f[1] = {X, Y, A, H};
        }
    } else if (code == "3412" && section == 2) {
        f[0] = f[3] = {X, Y, A, H};
        f[1] = f[2] = {X, Y + H / 6, A, H};
    } else if (code == "3421" && section == 2) {
        f[0] = {X, Y, A, 5 * H / 6};
        f[1] = {X, Y + H / 3, A, H};
        f[2] = {X, Y + H / 6, A, H};
        f[3] = {X, Y + H / 2, A, H};
    } else if (code == "3421" && section == 3) {
        f[0] = {2 * W / 3, Y + 2 * H / 3, W / 4, H};
        f[1] = {W / 12, Y + H / 2, W / 4, H};
    } else if (code == "433" && section == 3) {
        f[0] = f[2] = {X, Y, A, H};
        f[1] = {X, Y + H / 6, A, H};
    } else if (code == "442" && section == 2) {
        f[0] = f[2] = {X, 1.1 * Y, A, B / 2};
        f[1] = f[3] = {X, 1.1 * Y + B / 3, A, B / 2};
    } else if (code == "4141" && section == 3) {
        f[0] = f[3] = {X, Y + H / 6, A, H};
        f[1] = f[2] = {X, Y, A, H};
    } else if (code == "4411" && section == 2) {
        f[0] = f[3] = {X, Y + H / 6, A, H};
        f[1] = f[2] = {X, Y, A, H};
    } else if (code == "4231" && section == 3) {
        f[0] = {W - A - 10, Y + H / 2, A, H};
    } else if (code == "4231" && section == 4) {
        f[0] = {W / 2 - A / 2, Y, A, H};
    } else if (code == "4222" && section == 3) {
        f[0] = {W / 2 - A / 2, Y, A, H};
        f[1] = {5, Y, A, H};
    } else if (code == "4222" && section == 4) {
        f[0] = {3 * W / 4, Y - 20, A, H};
        f[1] = {W / 2 - A / 2, Y, A, H};
    }
    return f;
}

std::map<int, ui::Rect> DeployFormationFieldCollectionLayout::velandraLongLineFrames(int section, double A, int step) const {
    const double Y = yOffset, H = cellHeight, L = FormationLineCursor::spacing;
    // Here x follows from step and not from xOffset: each step adds half a cell width, so A = 60
    // and step = 3 give 90 plus the spacing.
    const double c = A * step / 2 + FormationLineCursor::spacing;
    std::map<int, ui::Rect> f;
    if (!isVelandra || section != 2) return f;
    if (currentModule == "352") {
        f[0] = {c, Y - (H + L), A, H};
        f[1] = {c - A / 5, Y + 5 * (H + L) / 6, A, H};
        f[2] = {c + A / 3, Y, A, H};
        f[3] = {c + 11 * A / 20, Y + H / 2, 5 * A / 6, H};
        f[4] = {c, Y - H / 4, A, H};
    } else if (currentModule == "3511") {
        f[2] = {c, Y + H / 2 + L, A, H};
    }
    return f;
}

} // namespace drovo
