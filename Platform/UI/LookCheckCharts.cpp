/*
 * Rebuilds, in window points, where a line or bar chart's labels, marks and axis lines land, and
 * reports labels that meet another part or leave the chart. It also reads the window's picture row
 * by row for cards whose bare middle outweighs their content. The entry point lists the shown
 * views parents first, drops those a later opaque view covers, and gives the rest to these two
 * judgements. Label faults rest on geometry alone, so they are found without a picture; card
 * faults need one.
 */
#include "Platform/UI/LookCheckCharts.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/ChartView.hpp"
#include "Platform/UI/GradientLayer.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/Window.hpp"

namespace ui {

namespace {

// Overlaps thinner than this are rounding, not one mark on another.
constexpr double touch = 1;

// Edges in window points, y growing downwards. Boxes spanning 0 to 10 and 9 to 20 share one point
// and do not cross; from 8.5 they would, if the other axis overlaps enough too.
struct Area {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool crosses(const Area& o) const {
        return std::min(x1, o.x1) - std::max(x0, o.x0) > touch && std::min(y1, o.y1) - std::max(y0, o.y0) > touch;
    }
};

std::string number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
}

// Origin, then size: edges 10, 20, 50, 32 read "(10 20; 40 12)".
std::string describe(const Area& a) {
    return "(" + number(a.x0) + " " + number(a.y0) + "; " + number(a.x1 - a.x0) + " " + number(a.y1 - a.y0) + ")";
}

// Climbs to the root, since a hidden ancestor hides the view too. Each alpha is tested alone, not
// multiplied down the chain.
bool seen(const View& v) {
    for (const View* p = &v; p; p = p->superview().get())
        if (p->isHidden() || p->alpha() < 0.01) return false;
    return true;
}

std::string nameOf(const View& v) {
    if (!v.accessibilityIdentifier.empty()) return std::string(v.accessibilityIdentifier);
    for (auto p = v.superview(); p; p = p->superview())
        if (!p->accessibilityIdentifier.empty()) return std::string(p->accessibilityIdentifier) + ">" + v.className();
    return v.className();
}

// Visits a parent before its subviews and siblings in order; a hidden view cuts off its whole
// subtree. The covering test relies on this order to tell what is drawn later.
void eachView(View& v, const std::function<void(View&)>& visit) {
    if (v.isHidden() || v.alpha() < 0.01) return;
    visit(v);
    for (const auto& sub : v.subviews()) eachView(*sub, visit);
}

// What a chart writes and draws, each in window points: its texts as the
// renderer places them (the ink of one line, centred in its box), its
// points' circles and bars, and its axes' lines.
struct Drawn {
    // Values and axis labels are the parts judged; marks and axis lines are only what a label may
    // lie over.
    enum class Kind { value, axisLabel, mark, axisLine } kind;
    Area box;
    std::string text;
    std::size_t point = 0; // the entry a value or mark belongs to, in its set
    // Together with the point it ties a value to its own mark. Axis parts leave both at 0, so the
    // kind must be checked before these are compared.
    std::size_t set = 0;
};

// Without a formatter, %g drops trailing zeros and keeps six significant digits: 12.50 gives
// "12.5", 1234567 gives "1.23457e+06".
std::string valueText(const ChartDataSet& set, double y) {
    if (set.valueFormatter) return set.valueFormatter(y);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", y);
    return buffer;
}

// The ink of a one-line text centred in the box the renderer gives it.
Area inkOf(const std::string& text, const Font& font, double left, double top, double width, double height, int align) {
    // A negative align sets the text left, zero centres it, a positive one sets it right. A text
    // wider than its box spills out of it, so the overlap it causes is still found. The ink is
    // taken as 0.72 of the point size high: 7.2 points for a 10-point font.
    const double w = GraphicsContext::measureText(text, font).width;
    const double x = align < 0 ? left : align > 0 ? left + width - w : left + (width - w) / 2;
    const double middle = top + height / 2, half = 0.36 * font.pointSize();
    return {x, middle - half, x + w, middle + half};
}

// Empty data, or a chart neither line nor bar, gives no parts and so no label faults.
std::vector<Drawn> drawnParts(const ChartView& chart) {
    std::vector<Drawn> out;
    const auto& data = chart.data();
    if (!data || data->isEmpty() || (chart.kind() != ChartKind::line && chart.kind() != ChartKind::bar)) return out;
    const Point corner = chart.convertToWindow({0, 0});
    const Point origin = chart.bounds().origin;
    // Takes a data point to the window: the bounds origin is taken off and the chart's window
    // corner added. The plot's edges below get the same shift, so all parts share one space.
    const auto at = [&](double x, double y) {
        const Point p = chart.pointFor(x, y);
        return Point{p.x - origin.x + corner.x, p.y - origin.y + corner.y};
    };
    const Rect plotInBounds = chart.plotRect();
    const Area plot{plotInBounds.minX() - origin.x + corner.x, plotInBounds.minY() - origin.y + corner.y,
                    plotInBounds.maxX() - origin.x + corner.x, plotInBounds.maxY() - origin.y + corner.y};
    const auto xs = chart.visibleXRange();
    // With no visible range every entry counts; the small tolerance keeps an entry that rounding
    // puts just past the range's end.
    const auto inView = [&](double x) { return !xs || (x >= xs->min - 1e-9 && x <= xs->max + 1e-9); };
    if (const auto ys = chart.drawnYRange(); ys && chart.leftAxis.enabled && chart.leftAxis.drawLabelsEnabled) {
        const Font font = chart.leftAxis.labelFont.value_or(Font::system(10));
        // Three labels, at the bottom, middle and top of the drawn range: 0 to 40 gives 0, 20 and
        // 40. Each is set right, ending 4 points before the plot.
        for (int i = 0; i <= 2; ++i) {
            const double value = ys->min + (ys->max - ys->min) * i / 2;
            const double y = at(0, value).y;
            out.push_back({Drawn::Kind::axisLabel,
                           inkOf(chart.leftAxis.label(value), font, corner.x, y - 6, plot.x0 - corner.x - 4, 12, 1),
                           chart.leftAxis.label(value)});
        }
    }
    if (chart.xAxis.enabled && chart.xAxis.drawLabelsEnabled && !data->dataSets.empty()) {
        const bool top = chart.xAxis.labelPosition != ChartXAxisLabelPosition::bottom;
        const Font font = chart.xAxis.labelFont.value_or(Font::system(10));
        // The first set's entries alone place the x labels, each centred in a 48-point box on its
        // entry.
        for (const auto& entry : data->dataSets.front().entries) {
            if (!inView(entry.x)) continue;
            const std::string text = chart.xAxis.label(entry.x);
            if (text.empty()) continue;
            const double x = at(entry.x, 0).x;
            out.push_back({Drawn::Kind::axisLabel, inkOf(text, font, x - 24, top ? plot.y0 - 16 : plot.y1 + 3, 48, 12, 0), text});
        }
    }
    // An axis line without a colour counts as black, and one at an alpha of 0.1 or less as not
    // drawn. Its box is a point thick, centred on the plot's edge.
    if (chart.xAxis.drawAxisLineEnabled && chart.xAxis.axisLineColor.value_or(Color::black()).light().alpha > 0.1)
        out.push_back({Drawn::Kind::axisLine, {plot.x0, plot.y1 - 0.5, plot.x1, plot.y1 + 0.5}, "x axis"});
    if (chart.leftAxis.drawAxisLineEnabled && chart.leftAxis.axisLineColor.value_or(Color::black()).light().alpha > 0.1)
        out.push_back({Drawn::Kind::axisLine, {plot.x0 - 0.5, plot.y0, plot.x0 + 0.5, plot.y1}, "left axis"});
    for (std::size_t s = 0; s < data->dataSets.size(); ++s) {
        const auto& set = data->dataSets[s];
        if (!set.visible) continue;
        const Font font = set.valueFont.value_or(Font::system(9));
        const double height = std::ceil(font.pointSize() * 1.3);
        for (std::size_t i = 0; i < set.entries.size(); ++i) {
            const auto& e = set.entries[i];
            if (!inView(e.x)) continue;
            Point anchor;
            bool below = false;
            double barHeight = 0;
            if (chart.kind() == ChartKind::bar) {
                // A bar runs between zero and its value, so the max and min give its upper left
                // and lower right corners for either sign: 5 spans 0 to 5, -3 spans -3 to 0.
                const Point a = at(e.x - data->barWidth / 2, std::max(0.0, e.y)),
                            z = at(e.x + data->barWidth / 2, std::min(0.0, e.y));
                // A bar no taller than a point is no mark to lie over, yet its value is still
                // placed below.
                if (z.y - a.y > touch) out.push_back({Drawn::Kind::mark, {a.x, a.y, z.x, z.y}, "", i, s});
                const Point top = at(e.x, std::max(0.0, e.y)), bottom = at(e.x, std::min(0.0, e.y));
                below = e.y < 0;
                anchor = below ? bottom : top;
                barHeight = bottom.y - top.y;
            } else {
                const Point p = at(e.x, e.y);
                // The radius is capped at 6. With circles off it is 0: no mark is kept and the
                // value sits just above the data point itself.
                const double r = set.drawCirclesEnabled ? std::min(set.circleRadius, 6.0) : 0;
                if (r > 0) out.push_back({Drawn::Kind::mark, {p.x - r, p.y - r, p.x + r, p.y + r}, "", i, s});
                anchor = {p.x, p.y - r};
            }
            if (!set.drawValuesEnabled) continue;
            const std::string text = valueText(set, e.y);
            if (text.empty()) continue;
            const double width = GraphicsContext::measureText(text, font).width + 2;
            // Two points part the value from its anchor. With a 9-point font the height is 12, so
            // an anchor 10 points below the chart's top gives -4, above the edge; a bar at least
            // 16 tall then takes the value inside, at 12.
            double y = below ? anchor.y + 2 : anchor.y - 2 - height;
            // The renderer writes a value inside the top of a bar that leaves no room above it.
            if (!below && y - corner.y < 0 && barHeight >= height + 4) y = anchor.y + 2;
            out.push_back({Drawn::Kind::value, inkOf(text, font, anchor.x - width / 2, y, width, height, 0), text, i, s});
        }
    }
    return out;
}

// Whether an axis's line (a box a point thick) runs through a text's ink,
// not along its edge.
bool throughInk(const Area& ink, const Area& line) {
    // The longer side tells the line's direction. Its middle must lie more than a point inside the
    // ink: for ink from 10 to 17.2, a line at 10.5 only grazes it, one at 14 runs through.
    const bool across = line.x1 - line.x0 > line.y1 - line.y0;
    if (across) {
        const double y = (line.y0 + line.y1) / 2;
        return y > ink.y0 + touch && y < ink.y1 - touch && std::min(ink.x1, line.x1) - std::max(ink.x0, line.x0) > touch;
    }
    const double x = (line.x0 + line.x1) / 2;
    return x > ink.x0 + touch && x < ink.x1 - touch && std::min(ink.y1, line.y1) - std::max(ink.y0, line.y0) > touch;
}

// A chart's labels over what else it draws, or past its own edges.
std::optional<std::string> chartLabelFault(const ChartView& chart) {
    // Counts labels, not overlaps: a label is noted at its first conflict and then left, and the
    // first one noted supplies the example in the report.
    const auto parts = drawnParts(chart);
    const Point corner = chart.convertToWindow({0, 0});
    const Area bounds{corner.x, corner.y, corner.x + chart.bounds().width(), corner.y + chart.bounds().height()};
    int over = 0;
    std::string first;
    const auto note = [&](const Drawn& label, const std::string& what) {
        if (over++ == 0) first = "\"" + label.text + "\" " + what + " " + describe(label.box);
    };
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Drawn& a = parts[i];
        if (a.kind != Drawn::Kind::value && a.kind != Drawn::Kind::axisLabel) continue;
        if (a.box.x0 < bounds.x0 - touch || a.box.y0 < bounds.y0 - touch || a.box.x1 > bounds.x1 + touch ||
            a.box.y1 > bounds.y1 + touch) {
            note(a, "past the chart's edge");
            continue;
        }
        // Starts from 0 rather than i + 1, because marks and axis lines may stand before the label
        // in the list.
        for (std::size_t j = 0; j < parts.size(); ++j) {
            if (i == j) continue;
            const Drawn& b = parts[j];
            // A bar's own value may be written inside its top.
            if (b.kind == Drawn::Kind::mark && a.kind == Drawn::Kind::value && a.set == b.set && a.point == b.point) continue;
            // Each pair of labels is counted once.
            if (b.kind != Drawn::Kind::mark && b.kind != Drawn::Kind::axisLine && j < i) continue;
            // An axis line needs its own test: its box is a point thick, and crosses() asks for an
            // overlap of more than a point.
            if (b.kind == Drawn::Kind::axisLine ? !throughInk(a.box, b.box) : !a.box.crosses(b.box)) continue;
            note(a, b.kind == Drawn::Kind::mark       ? "over a point's mark"
                    : b.kind == Drawn::Kind::axisLine ? "over the " + b.text + "'s line"
                                                      : "over the label \"" + b.text + "\"");
            break;
        }
    }
    if (over == 0) return std::nullopt;
    return std::to_string(over) + " of its labels over what it draws, first " + first;
}

// Whether a row of the picture between x0 and x1 is all one colour, bar a
// few pixels (an axis line, a hairline).
bool bareRow(const Bitmap& picture, int y, int x0, int x1) {
    // The middle pixel stands for the ground, and a pixel differing by more than 6 in a channel
    // counts as other. A row 300 wide may hold 6 such pixels, one 100 wide only 2. The caller must
    // have clamped the row and span to the picture.
    const auto* ground = picture.at((x0 + x1) / 2, y);
    int other = 0, all = 0;
    for (int x = x0; x < x1; ++x, ++all) {
        const auto* p = picture.at(x, y);
        if (std::abs(p[0] - ground[0]) > 6 || std::abs(p[1] - ground[1]) > 6 || std::abs(p[2] - ground[2]) > 6) ++other;
    }
    return all > 0 && other <= std::max(2, all / 50);
}

// Searches at any depth, but not below a hidden subview.
bool holdsList(const View& v) {
    for (const auto& sub : v.subviews())
        if (!sub->isHidden() && (dynamic_cast<const ScrollView*>(sub.get()) || holdsList(*sub))) return true;
    return false;
}

bool insideList(const View& v) {
    for (auto p = v.superview(); p; p = p->superview())
        if (dynamic_cast<const ScrollView*>(p.get())) return true;
    return false;
}

// A card: a chart, or a box of a screen's scrolled content drawn with its own
// opaque fill or gradient that holds content and is no list itself (the
// panels the toolkit presents, alerts, sheets and pickers, lay out their own).
bool isCard(const View& v, const Area& screen) {
    // A chart is a card wherever it stands, so this comes before the tests that other views must
    // pass.
    if (dynamic_cast<const ChartView*>(&v)) return true;
    if (dynamic_cast<const ScrollView*>(&v) || v.subviews().empty() || holdsList(v) || !insideList(v)) return false;
    const Rect b = v.bounds();
    // A box as wide as the screen and at least half its height is taken for a page's ground, not a
    // card: on a 390 by 844 screen, 390 by 422 is already one.
    if (b.width() >= screen.x1 - screen.x0 - touch && b.height() >= 0.5 * (screen.y1 - screen.y0)) return false;
    const auto fill = v.backgroundColor();
    const bool filled = fill && fill->resolved(v.traitCollection().userInterfaceStyle).alpha > 0.9;
    const auto& layers = v.layer().sublayers();
    // Every colour must be nearly opaque, since one clear stop lets the ground through. The empty
    // check is needed because all_of is true of an empty list.
    const bool gradient = std::any_of(layers.begin(), layers.end(), [](const auto& layer) {
        const auto* g = dynamic_cast<const GradientLayer*>(layer.get());
        return g && !g->colors.empty() &&
               std::all_of(g->colors.begin(), g->colors.end(), [](const Color& c) { return c.light().alpha > 0.9; });
    });
    return filled || gradient;
}

// The least band of bare background inside a card that is a fault.
constexpr double cardBand = 60;

std::optional<std::string> blankCardFault(const View& v, const Bitmap& picture, const Area& screen) {
    const Point corner = v.convertToWindow({0, 0});
    // Rounding the near edges up and the far edges down keeps to whole pixels inside the card, cut
    // to the picture and, in height, to the screen.
    const int x0 = std::max(0, static_cast<int>(std::ceil(corner.x))),
              x1 = std::min(picture.width, static_cast<int>(corner.x + v.bounds().width()));
    const int y0 = std::max(0, static_cast<int>(std::ceil(std::max(corner.y, screen.y0)))),
              y1 = std::min(picture.height, static_cast<int>(std::min(corner.y + v.bounds().height(), screen.y1)));
    if (x1 - x0 < 40 || y1 - y0 < 2 * cardBand) return std::nullopt;
    // Only a band with content above and below it counts: a card's margin
    // under all it holds is its container's to judge.
    int run = 0, longest = 0, longestEnd = 0, content = 0;
    bool started = false;
    for (int y = y0; y < y1; ++y) {
        if (bareRow(picture, y, x0, x1)) {
            if (started) ++run;
        } else {
            // A bare run is recorded only when content follows it, so the run at the card's foot
            // never counts, as the one before the first content does not.
            if (run > longest) {
                longest = run;
                longestEnd = y;
            }
            run = 0;
            started = true;
            ++content;
        }
    }
    // The band must reach 60 rows and outnumber the content rows. For a card at 200 with 40 rows
    // of content, 100 bare and 20 of content, 100 beats 60 and the report says from 240 to 340.
    if (content == 0 || longest < cardBand || longest <= content) return std::nullopt;
    return std::to_string(longest) + " points of bare background (from " + std::to_string(longestEnd - longest) + " to " +
           std::to_string(longestEnd) + ") over " + std::to_string(content) + " of content";
}

// A view counts as within itself.
bool isWithin(const View& inner, const View& outer) {
    for (const View* p = &inner; p; p = p->superview().get())
        if (p == &outer) return true;
    return false;
}

// Judges the background colour alone, in the view's own light or dark style; a view without one is
// not opaque.
bool opaque(const View& v) {
    const auto fill = v.backgroundColor();
    return fill && fill->resolved(v.traitCollection().userInterfaceStyle).alpha > 0.9;
}

} // namespace

std::vector<LookFault> chartAndCardFaults(Window& window, const Bitmap& picture) {
    std::vector<LookFault> faults;
    const auto size = window.bounds().size;
    const Area screen{0, 0, size.width, size.height};
    // The views in the order they are drawn, with their boxes: what a later
    // opaque view covers (a screen pushed or presented over another) is not seen.
    struct Drawing {
        View* view;
        Area box;
    };
    std::vector<Drawing> order;
    eachView(window, [&](View& v) {
        const Point corner = v.convertToWindow({0, 0});
        order.push_back({&v, {corner.x, corner.y, corner.x + v.bounds().width(), corner.y + v.bounds().height()}});
    });
    // One later opaque view must cover half the box by itself; partial covers are not added up.
    // For a 300 by 200 card, an overlap of 300 by 100 is enough. The view's own descendants are
    // skipped, being its content rather than a cover.
    const auto covered = [&](std::size_t at) {
        const Area& box = order[at].box;
        const double area = (box.x1 - box.x0) * (box.y1 - box.y0);
        for (std::size_t i = at + 1; i < order.size(); ++i) {
            const auto& later = order[i];
            if (!opaque(*later.view) || isWithin(*later.view, *order[at].view)) continue;
            const double w = std::min(box.x1, later.box.x1) - std::max(box.x0, later.box.x0),
                         h = std::min(box.y1, later.box.y1) - std::max(box.y0, later.box.y0);
            if (w > 0 && h > 0 && w * h >= 0.5 * area) return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < order.size(); ++i) {
        View& v = *order[i].view;
        if (!seen(v) || !order[i].box.crosses(screen)) continue;
        const auto* chart = dynamic_cast<const ChartView*>(&v);
        // An empty picture rules out card faults only. A chart is also a card, so one chart can be
        // given both faults.
        const bool card = !picture.empty() && isCard(v, screen);
        if ((!chart && !card) || covered(i)) continue;
        if (chart)
            if (auto fault = chartLabelFault(*chart)) faults.push_back({"chart-labels", nameOf(v), *fault});
        if (card)
            if (auto fault = blankCardFault(v, picture, screen)) faults.push_back({"blank-card", nameOf(v), *fault});
    }
    return faults;
}

} // namespace ui
