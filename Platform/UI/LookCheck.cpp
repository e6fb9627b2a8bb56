#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/LookCheckCharts.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ChartView.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Control.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/GradientLayer.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/Identifier.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/LayoutEngine.hpp"
#include "Platform/UI/MenuButton.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/RangeSlider.hpp"
#include "Platform/UI/ScreenActions.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/Slider.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/SystemTexts.hpp"
#include "Platform/UI/TabBar.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Platform/UI/ToolbarItems.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/ViewDump.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "Platform/UI/WebPageView.hpp"
#include "Platform/UI/Window.hpp"

namespace ui {

namespace {
namespace looks {

// Frames that differ by less than this are taken as touching, not crossing
// (rounding in the frames' arithmetic).
constexpr double slack = 0.5;

struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 - x0 <= slack || y1 - y0 <= slack; }
    Box meet(const Box& o) const { return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)}; }
    bool crosses(const Box& o) const { return !meet(o).empty(); }
};

// Where the view sits on screen. A point to convert is taken from the view's
// top-left corner, whatever its bounds' origin: a scrolled list's box is its
// frame on screen, not its frame moved by the distance scrolled.
Box windowBox(const View& v) {
    const auto size = v.bounds().size;
    const auto p = v.convertToWindow({0, 0});
    return {p.x, p.y, p.x + size.width, p.y + size.height};
}

std::string num(double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", value);
    return buf;
}

std::string describe(const Box& b) {
    return "(" + num(b.x0) + "," + num(b.y0) + " " + num(b.x1 - b.x0) + "x" + num(b.y1 - b.y0) + ")";
}

// A view on screen: its frame in the window, what of it the clipping
// ancestors let through, and where it sits in the tree.
struct Seen {
    const View* view = nullptr;
    Box box, shown;
    std::string name;
    const View* namer = nullptr; // the view whose identifier names it
    const View* row = nullptr;   // the list row or item holding it
    bool inBar = false;
    std::size_t order = 0; // the drawing order
    double opacity = 1;    // its alpha times its ancestors'
    std::size_t layer = 0; // the window subview holding it, in drawing order
};

// A translucent fill drawn over what came before it: the texts under it are
// seen through it, ink and backdrop alike. One over the whole screen is a
// popup's or a menu's dimmed backdrop: what it dims is out of use and not read.
struct Veil {
    Seen seen;
    RGBA colour;
    double alpha = 0;
};

// Fainter than this a text is not seen at all (a control kept almost
// transparent to take touches over a placeholder).
constexpr double faintestSeen = 0.05;
// From this opacity on a fill drawn over a text hides it.
constexpr double hidingFill = 0.75;

bool contains(const Box& outer, const Box& inner) {
    return inner.x0 >= outer.x0 - slack && inner.y0 >= outer.y0 - slack && inner.x1 <= outer.x1 + slack &&
           inner.y1 <= outer.y1 + slack;
}

// What a view of a kind the toolkit does not know draws itself (an overlay
// ad's sprites): its pixels hide the texts drawn before it where they are
// nearly opaque, as an opaque fill does.
struct Paint {
    Seen seen;
    Bitmap pixels; // its bounds at a point a pixel
    bool hides(double x, double y) const {
        if (x < seen.shown.x0 || x >= seen.shown.x1 || y < seen.shown.y0 || y >= seen.shown.y1) return false;
        const int px = static_cast<int>(std::floor(x - seen.box.x0)), py = static_cast<int>(std::floor(y - seen.box.y0));
        if (px < 0 || py < 0 || px >= pixels.width || py >= pixels.height) return false;
        return pixels.at(px, py)[3] / 255.0 * seen.opacity >= hidingFill;
    }
};

// What is drawn over a text after it: boxes of opaque fills and self-drawn pixels.
struct Covering {
    std::vector<Box> boxes;
    std::vector<const Paint*> paints;
    bool at(double x, double y) const {
        return std::any_of(boxes.begin(), boxes.end(),
                           [&](const Box& c) { return x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1; }) ||
               std::any_of(paints.begin(), paints.end(), [&](const Paint* p) { return p->hides(x, y); });
    }
};

// A view laid out at a negative width or height: its box as laid, turned
// the right way round for the report.
struct Negative {
    std::string name;
    Size size;
    Point at;
};

// Whether a gradient layer of the view fills it with nearly opaque colours
// (a card drawn as a gradient hides what it lies over, as a fill does).
bool opaqueGradient(const View& v, double opacity) {
    const auto size = v.bounds().size;
    const auto style = v.traitCollection().userInterfaceStyle;
    for (const auto& layer : v.layer().sublayers()) {
        auto gradient = dynamic_cast<const GradientLayer*>(layer.get());
        if (!gradient || gradient->colors.empty()) continue;
        const Rect f = gradient->frame;
        if (f.minX() > slack || f.minY() > slack || f.maxX() < size.width - slack || f.maxY() < size.height - slack) continue;
        if (std::all_of(gradient->colors.begin(), gradient->colors.end(),
                        [&](const Color& c) { return c.resolved(style).alpha * opacity >= hidingFill; }))
            return true;
    }
    return false;
}

// Whether the view hides what lies under it: a nearly opaque fill or gradient.
bool fillsItself(const View& v, double opacity) {
    if (auto colour = v.backgroundColor();
        colour && colour->resolved(v.traitCollection().userInterfaceStyle).alpha * opacity >= hidingFill)
        return true;
    return opaqueGradient(v, opacity);
}

struct Walk {
    Box screen;
    const View* root = nullptr; // the window: its later subviews are what is presented over the screen
    std::vector<Seen> texts, buttons, bars, pictures;
    // Controls of any kind (buttons too), views that draw a picture or chart
    // themselves, and the window's subviews (the screen, then what is
    // presented over it: popovers, sheets, menus).
    std::vector<Seen> controls, drawings, layers, scrolls, rows;
    // Text views a person types into: fields, though not controls.
    std::vector<Seen> inputs;
    // Passing notices (toasts): read over whatever is shown.
    std::vector<Seen> notices;
    // Labels shown, with a text or none: badges are judged by their kind.
    std::vector<Seen> labels;
    // Controls that draw parts of their own (a search bar's cancel button, a
    // segmented control's segments, a toolbar's items).
    std::vector<Seen> composites;
    std::vector<Negative> negatives;
    // Views with an opaque background: what they cover of the views drawn
    // before them cannot be seen (a menu's panel over the screen it slides over).
    std::vector<Seen> covers;
    std::vector<Veil> veils;
    std::vector<Paint> paints;
    // Each name a fault may carry, with the view whose identifier gives it.
    std::map<std::string, const View*> namers;
    // Every view drawn (shown, not fully transparent), by view.
    std::map<const View*, Seen> shownViews;
    std::size_t drawn = 0, layerCount = 0;

    bool hidden(const Seen& s) const { return hider(s) != nullptr; }
    // The opaque view drawn last over it that hides the whole of it, if any.
    const Seen* hider(const Seen& s) const {
        const Seen* top = nullptr;
        for (const auto& c : covers) {
            if (c.order <= s.order || !contains(c.shown, s.shown) || (top && top->order > c.order)) continue;
            bool own = false; // a view's own content does not hide it
            for (auto p = c.view->superview(); p && !own; p = p->superview()) own = p.get() == s.view;
            if (!own) top = &c;
        }
        return top;
    }
    // Whether an opaque view drawn after `under` and before `over` hides the
    // place where the two meet: `over` is then drawn on it, not on `under` (a
    // menu's panel over the screen and the bars it slides over).
    bool hiddenBetween(const Seen& under, const Seen& over, const Box& where) const {
        for (const auto& c : covers) {
            if (c.order <= under.order || c.order >= over.order || !contains(c.shown, where)) continue;
            bool own = false; // what `under` itself holds does not hide it
            for (auto p = c.view->superview(); p && !own; p = p->superview()) own = p.get() == under.view;
            if (!own) return true;
        }
        return false;
    }
    void dropHidden() {
        auto gone = [this](const Seen& s) { return hidden(s); };
        texts.erase(std::remove_if(texts.begin(), texts.end(), gone), texts.end());
        buttons.erase(std::remove_if(buttons.begin(), buttons.end(), gone), buttons.end());
        bars.erase(std::remove_if(bars.begin(), bars.end(), gone), bars.end());
        controls.erase(std::remove_if(controls.begin(), controls.end(), gone), controls.end());
        inputs.erase(std::remove_if(inputs.begin(), inputs.end(), gone), inputs.end());
        drawings.erase(std::remove_if(drawings.begin(), drawings.end(), gone), drawings.end());
        pictures.erase(std::remove_if(pictures.begin(), pictures.end(), gone), pictures.end());
    }

    void visit(const View& v, Box clip, const std::string& named, const View* namer, const View* row, bool inBar, double opacity,
               std::size_t layer, bool inNegative = false) {
        if (v.isHidden() || v.alpha() < 0.01) return;
        opacity *= v.alpha();
        // A button draws its title itself while its title label has no frame
        // (the renderer's rule): that label is no text at no size.
        if (dynamic_cast<const Label*>(&v) && dynamic_cast<const Button*>(v.superview().get()) &&
            (v.frame().width() <= 0 || v.frame().height() <= 0))
            return;
        const Box box = windowBox(v);
        std::string name =
            v.accessibilityIdentifier.empty() ? named + ">" + v.className() : std::string(v.accessibilityIdentifier);
        if (named.empty() && v.accessibilityIdentifier.empty()) name = v.className();
        const std::string& pass =
            v.accessibilityIdentifier.empty() ? named : static_cast<const std::string&>(v.accessibilityIdentifier);
        const View* passNamer = v.accessibilityIdentifier.empty() ? namer : &v;
        if (passNamer) namers.emplace(name, passNamer);
        if (v.superview().get() == root) layer = ++layerCount;
        const bool cell = dynamic_cast<const TableViewCell*>(&v) || dynamic_cast<const CollectionViewCell*>(&v);
        const bool bar = dynamic_cast<const NavigationBar*>(&v) || dynamic_cast<const TabBar*>(&v);
        const Seen seen{&v, box, box.meet(clip), name, passNamer, row, inBar || bar, drawn++, opacity, layer};
        // Named once, at the outermost view laid so: what it holds is laid from it.
        if (const Size own = v.bounds().size; !inNegative && (own.width < -slack || own.height < -slack)) {
            inNegative = true;
            const Box laid{std::min(box.x0, box.x1), std::min(box.y0, box.y1), std::max(box.x0, box.x1),
                           std::max(box.y0, box.y1)};
            if (laid.x0 <= clip.x1 && laid.x1 >= clip.x0 && laid.y0 <= clip.y1 && laid.y1 >= clip.y0)
                negatives.push_back({name, own, {box.x0, box.y0}});
        }
        shownViews.emplace(&v, seen);
        if (v.superview().get() == root) layers.push_back(seen);
        if (dynamic_cast<const Control*>(&v)) controls.push_back(seen);
        if (dynamic_cast<const SearchBar*>(&v) || dynamic_cast<const SegmentedControl*>(&v) || dynamic_cast<const Toolbar*>(&v))
            composites.push_back(seen);
        if (auto text = dynamic_cast<const TextView*>(&v); text && text->isEditable && v.isUserInteractionEnabled())
            inputs.push_back(seen);
        if (dynamic_cast<const ChartView*>(&v)) drawings.push_back(seen);
        if (dynamic_cast<const ScrollView*>(&v)) scrolls.push_back(seen);
        if (dynamic_cast<const Label*>(&v)) labels.push_back(seen);
        if (v.accessibilityTraits & accessibilityTraitNotice) notices.push_back(seen);
        if (cell) rows.push_back(seen);
        bool hides = false;
        if (auto colour = v.backgroundColor()) {
            const RGBA fill = colour->resolved(v.traitCollection().userInterfaceStyle);
            // A nearly opaque fill (a band rows pass under) hides what it lies
            // over as an opaque one does; a lighter one veils it.
            if (const double a = fill.alpha * opacity; a >= hidingFill) hides = true;
            else if (a >= 0.01) veils.push_back({seen, fill, a});
        }
        // So does an opaque gradient filling it, and a web page: it is drawn on
        // an opaque canvas, as the platform's web views are.
        hides = hides || opaqueGradient(v, opacity) || (dynamic_cast<const WebPageView*>(&v) && opacity >= hidingFill);
        if (hides) covers.push_back(seen);
        if (opacity >= hidingFill && !seen.shown.empty())
            if (Bitmap own = renderOtherContent(const_cast<View&>(v)); !own.empty()) {
                paints.push_back({seen, std::move(own)});
                drawings.push_back(seen);
            }
        if (bar) bars.push_back(seen);
        if (!v.visibleTexts().empty() && !bar && opacity >= faintestSeen) texts.push_back(seen);
        if (dynamic_cast<const Button*>(&v)) buttons.push_back(seen);
        if (dynamic_cast<const ImageView*>(&v) || dynamic_cast<const Button*>(&v)) pictures.push_back(seen);
        const bool clips = v.clipsToBounds() || dynamic_cast<const ScrollView*>(&v);
        const Box inner = clips ? clip.meet(box) : clip;
        // In the order the renderer draws them: siblings by their layers' z
        // position, then in order (a pitch's picture under its players).
        std::vector<std::shared_ptr<View>> subviews = v.subviews();
        std::stable_sort(subviews.begin(), subviews.end(),
                         [](const auto& l, const auto& r) { return l->layer().zPosition < r->layer().zPosition; });
        for (const auto& sub : subviews)
            visit(*sub, inner, pass, passNamer, cell ? &v : row, inBar || bar, opacity, layer, inNegative);
        // A bar's item views show in the bar, whether or not they are its subviews.
        if (bar)
            for (const auto& item : barContentViews(v))
                if (item && item->superview() == nullptr)
                    visit(*item, inner, pass, passNamer, row, true, opacity, layer, inNegative);
    }
    // What opaque views drawn after the text cover of it (a floating button
    // over a row passing under it).
    Covering coveredOf(const Seen& text) const {
        Covering covering;
        const auto ownOf = [&text](const View* v) {
            for (auto p = v->superview(); p; p = p->superview())
                if (p.get() == text.view) return true;
            return false;
        };
        for (const auto& c : covers)
            if (c.order > text.order && c.shown.crosses(text.shown) && !ownOf(c.view))
                covering.boxes.push_back(c.shown.meet(text.shown));
        for (const auto& p : paints)
            if (p.seen.order > text.order && p.seen.shown.crosses(text.shown) && !ownOf(p.seen.view))
                covering.paints.push_back(&p);
        return covering;
    }
    // Whether the view `c` lies over `s` as a band laid over its list does: in
    // its layer, or in a layer over it that is no input panel (a control
    // floating over the whole window). What is presented over a screen puts
    // that screen out of use, and is not judged so.
    bool floatsOver(const Seen& c, const Seen& s) const {
        if (c.layer == s.layer) return true;
        if (c.layer < s.layer) return false;
        const auto layer = std::find_if(layers.begin(), layers.end(), [&c](const Seen& l) { return l.layer == c.layer; });
        if (layer == layers.end()) return false;
        const auto controller = layer->view->owningViewController();
        return layer->view->accessibilityIdentifier != "InputViews" && !(controller && controller->presentingViewController()) &&
               !isMenuPanel(*layer->view);
    }
    // Whether a screen-wide backdrop drawn after the view dims it: it is out
    // of use behind a popup.
    bool dimmed(const Seen& s) const {
        return std::any_of(veils.begin(), veils.end(), [&](const Veil& v) {
            if (v.seen.order <= s.order || !contains(v.seen.shown, screen)) return false;
            for (auto p = v.seen.view->superview(); p; p = p->superview())
                if (p.get() == s.view) return false;
            return true;
        });
    }
    // The ink as seen through the veils drawn over the text after it; false
    // when a screen-wide backdrop dims it.
    bool veil(const Seen& text, double ink[3]) const {
        for (const auto& v : veils) {
            if (v.seen.order <= text.order || !contains(v.seen.shown, text.shown)) continue;
            bool own = false; // the text's own content does not veil it
            for (auto p = v.seen.view->superview(); p && !own; p = p->superview()) own = p.get() == text.view;
            if (own) continue;
            if (contains(v.seen.shown, screen)) return false;
            ink[0] = ink[0] * (1 - v.alpha) + v.colour.red * v.alpha;
            ink[1] = ink[1] * (1 - v.alpha) + v.colour.green * v.alpha;
            ink[2] = ink[2] * (1 - v.alpha) + v.colour.blue * v.alpha;
        }
        return true;
    }
};

bool isAncestor(const View* a, const View* b) {
    for (auto p = b ? b->superview() : nullptr; p; p = p->superview())
        if (p.get() == a) return true;
    return false;
}

// What every kind of fault is judged on: the window's tree walked once, the
// texts drawn on it, its picture, and the layer a person uses now.
struct Look {
    explicit Look(Window& window);
    Look(const Look&) = delete;
    Look& operator=(const Look&) = delete;
    // Leaves out what is hidden whole, then finds what is drawn and draws the
    // window once.
    void settle();

    Window& window;
    Size size;
    Walk walk;
    // Texts and controls of a list hidden whole under what floats over it: the
    // covered check judges whether the list can bring them out.
    std::vector<std::pair<Seen, const Seen*>> hiddenInLists;
    // Texts laid at a size and not scrolled or clipped away.
    std::vector<const Seen*> drawn;
    // The window drawn once at a point a pixel (when there is a text or a
    // control to judge on it), and the texts the renderer cut drawing it.
    Bitmap picture;
    std::vector<CutText> cuts;
    // The layer of the screen on top: what lies under it is out of use.
    std::size_t topLayer = 0;
    // The controls a person would use now: shown, not behind a dimmed backdrop,
    // nor on a screen under the one on top (a popup presented over it).
    std::function<bool(const Seen&)> inUse;
};

Look::Look(Window& w) : window(w) {
    window.layoutIfNeeded();
    size = window.bounds().size;
    walk.screen = {0, 0, size.width, size.height};
    walk.root = &window;
    // Only clipping ancestors cut what is seen: the screen's edges are checked, not clipped.
    walk.visit(window, {-1e9, -1e9, 1e9, 1e9}, "", nullptr, nullptr, false, 1, 0);
    for (const auto* list : {&walk.texts, &walk.controls})
        for (const auto& s : *list)
            if (const Seen* c = walk.hider(s); c && !s.shown.empty() && !s.inBar)
                for (auto p = s.view->superview(); p; p = p->superview())
                    if (dynamic_cast<const ScrollView*>(p.get())) {
                        if (!isAncestor(p.get(), c->view)) hiddenInLists.emplace_back(s, c);
                        break;
                    }
}

void Look::settle() {
    walk.dropHidden();
    for (const auto& t : walk.texts)
        if (t.box.x1 - t.box.x0 > 0 && t.box.y1 - t.box.y0 > 0 && !t.shown.empty()) drawn.push_back(&t);
    if (!drawn.empty()) {
        CutTextRecord cut;
        picture = renderWindow(window, size, 1.0);
        cuts = std::move(cut.cuts);
    } else if (!walk.controls.empty()) {
        picture = renderWindow(window, size, 1.0);
    }
    if (const auto top = topScreen(window); top && top->isViewLoaded())
        for (const auto& l : walk.layers)
            if (l.view == top->view().get() || isAncestor(l.view, top->view().get())) topLayer = l.layer;
    inUse = [this](const Seen& s) { return !s.shown.meet(walk.screen).empty() && !walk.dimmed(s) && s.layer >= topLayer; };
}

double channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double luminance(double r, double g, double b) { return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b); }

// What the text is drawn on: the colour most of the box's pixels have, leaving
// out those of the ink (the glyphs themselves), counted in steps of 8 levels so
// that a gradient's rows fall together. Nothing but ink: the text is drawn on
// its own colour. What is drawn opaque over the text after it is not
// seen and not counted; false when little of it is left.
bool backdrop(const Bitmap& picture, const Box& b, const double ink[3], const Covering& covered, double& r, double& g,
              double& bl) {
    const int x0 = std::max(0, static_cast<int>(std::floor(b.x0))), y0 = std::max(0, static_cast<int>(std::floor(b.y0)));
    const int x1 = std::min(picture.width, static_cast<int>(std::ceil(b.x1))),
              y1 = std::min(picture.height, static_cast<int>(std::ceil(b.y1)));
    if (x0 >= x1 || y0 >= y1) return false;
    struct Bucket {
        int count = 0;
        double r = 0, g = 0, b = 0;
    };
    std::map<std::uint32_t, Bucket> buckets;
    const double inkLevel[3] = {ink[0] * 255, ink[1] * 255, ink[2] * 255};
    // Every pixel of every text passes here on each check: nothing covering
    // the text skips the covering's test, and a run of pixels of one colour
    // (most of a backdrop) finds its bucket without a look-up.
    const bool anyCovering = !covered.boxes.empty() || !covered.paints.empty();
    std::uint32_t lastKey = 0;
    Bucket* last = nullptr;
    int seen = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            if (anyCovering && covered.at(x + 0.5, y + 0.5)) continue;
            ++seen;
            const auto* p = picture.at(x, y);
            bool isInk = true;
            for (int c = 0; c < 3; ++c) isInk = isInk && std::fabs(p[c] - inkLevel[c]) <= 24;
            if (isInk) continue;
            const std::uint32_t key = (std::uint32_t{p[0]} >> 3 << 10) | (std::uint32_t{p[1]} >> 3 << 5) | (p[2] >> 3);
            if (!last || key != lastKey) {
                last = &buckets[key];
                lastKey = key;
            }
            ++last->count;
            last->r += p[0];
            last->g += p[1];
            last->b += p[2];
        }
    // A text mostly under what is drawn over it (a row passing under an
    // opaque band) is hidden, not read on the sliver left of it.
    if (seen == 0 || seen * 4 < (x1 - x0) * (y1 - y0)) return false;
    if (buckets.empty()) {
        r = ink[0];
        g = ink[1];
        bl = ink[2];
        return true;
    }
    const auto& most = std::max_element(buckets.begin(), buckets.end(), [](auto& a, auto& c) {
                           return a.second.count < c.second.count;
                       })->second;
    r = most.r / most.count / 255.0;
    g = most.g / most.count / 255.0;
    bl = most.b / most.count / 255.0;
    return true;
}

// The colour a text view draws its text in, when it is of a kind that says.
bool textColour(const View& v, RGBA& colour) {
    const auto style = v.traitCollection().userInterfaceStyle;
    if (auto label = dynamic_cast<const Label*>(&v)) {
        colour = label->textColor.resolved(style);
        return true;
    }
    if (auto button = dynamic_cast<const Button*>(&v)) {
        if (auto c = button->currentTitleColor()) {
            colour = c->resolved(style);
            return true;
        }
    }
    return false;
}

bool hasPixels(const ImagePtr& image) { return image && image->bitmap() && !image->bitmap()->empty(); }

// What the renderer draws as its grey placeholder in the view: the name of
// the image without pixels, or nothing when it draws none.
std::optional<std::string> placeholderShown(const View& v) {
    if (auto iv = dynamic_cast<const ImageView*>(&v)) {
        const auto image = iv->isHighlighted && iv->highlightedImage ? iv->highlightedImage : iv->image;
        // An image view with no image draws nothing.
        if (!image || hasPixels(image)) return std::nullopt;
        return "image \"" + image->name() + "\"";
    }
    auto button = dynamic_cast<const Button*>(&v);
    if (!button) return std::nullopt;
    const Button& b = *button;
    if (auto background = b.backgroundImage(b.state()); background && !hasPixels(background))
        return "background image \"" + background->name() + "\"";
    // The button draws its image itself unless its image view shows it at a size.
    const auto image = b.currentImage();
    if (!image || hasPixels(image)) return std::nullopt;
    for (const auto& sub : b.subviews())
        if (auto iv = dynamic_cast<const ImageView*>(sub.get());
            iv && iv->image == image && iv->frame().width() > 0 && iv->frame().height() > 0)
            return std::nullopt;
    return "image \"" + image->name() + "\"";
}

bool insideDisabledControl(const View& v) {
    for (const View* p = &v; p; p = p->superview().get())
        if (auto control = dynamic_cast<const Control*>(p); control && !control->isEnabled()) return true;
    return false;
}

bool showsSomething(const View& v) {
    for (const auto& sub : v.subviews()) {
        if (sub->isHidden() || sub->alpha() < 0.01) continue;
        if (!sub->visibleTexts().empty()) return true;
        if (auto image = dynamic_cast<const ImageView*>(sub.get()); image && image->image) return true;
        if (showsSomething(*sub)) return true;
    }
    return false;
}

bool truncating(LineBreakMode mode) {
    return mode == LineBreakMode::byTruncatingTail || mode == LineBreakMode::byTruncatingHead ||
           mode == LineBreakMode::byTruncatingMiddle;
}

// Whether the view's own settings ask for its text to be cut: a label whose
// screen chose a truncating line-break mode (the default mode, left as it is,
// asks for nothing), or whose attributed text's paragraph style truncates; a
// button whose title label is such a label.
bool asksForCut(const View& v) {
    const Label* label = dynamic_cast<const Label*>(&v);
    // A button with no title label made yet has its settings at their defaults.
    if (auto button = dynamic_cast<const Button*>(&v)) label = button->titleLabelIfMade().get();
    if (!label) return false;
    if (label->lineBreakMode.chosen() && truncating(label->lineBreakMode)) return true;
    if (const auto& text = label->attributedText())
        for (const auto& run : text->runs)
            if (run.attributes.paragraphStyle && truncating(run.attributes.paragraphStyle->lineBreakMode)) return true;
    return false;
}

// Whether a level of a pixel is the background's (within a step of rounding).
bool near(std::uint8_t level, double unit) { return std::fabs(level - unit * 255) <= 8; }

// Whether the view's tree, drawn alone, shows anything but its background:
// a chart the renderer draws no line, bar or label of shows only its fill.
bool drawsBeyondItsBackground(View& v) {
    const Size size = v.bounds().size;
    GraphicsContext context({std::max(1.0, std::floor(size.width)), std::max(1.0, std::floor(size.height))}, 1, false);
    drawViewTree(context, v);
    const Bitmap picture = context.makeBitmap();
    std::optional<RGBA> fill;
    if (auto colour = v.backgroundColor()) fill = colour->resolved(v.traitCollection().userInterfaceStyle);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const auto* p = picture.at(x, y);
            if (p[3] == 0) continue;
            if (!fill || !near(p[0], fill->red) || !near(p[1], fill->green) || !near(p[2], fill->blue)) return true;
        }
    return false;
}

bool anyInk(const Bitmap& pixels) {
    for (std::size_t i = 3; i < pixels.pixels.size(); i += 4)
        if (pixels.pixels[i] != 0) return true;
    return false;
}

// An image view showing an image whose pixels are all clear: it is meant to
// show a picture and shows none. (One with no image at all is a picture
// still coming, and draws nothing on purpose.)
bool showsClearImage(const View& v) {
    auto iv = dynamic_cast<const ImageView*>(&v);
    if (!iv) return false;
    const auto image = iv->isHighlighted && iv->highlightedImage ? iv->highlightedImage : iv->image;
    return hasPixels(image) && !anyInk(*image->bitmap());
}

// A view's name as a fault gives it: its identifier, else its nearest
// identified ancestor's and its class.
std::string nameOf(const View& v) {
    if (!v.accessibilityIdentifier.empty()) return v.accessibilityIdentifier;
    for (auto p = v.superview(); p; p = p->superview())
        if (!p->accessibilityIdentifier.empty()) return p->accessibilityIdentifier + ">" + v.className();
    return v.className();
}

bool hasTapRecognizer(const View& v) {
    return std::any_of(v.gestureRecognizers().begin(), v.gestureRecognizers().end(),
                       [](const auto& g) { return g->isEnabled && dynamic_cast<const TapGestureRecognizer*>(g.get()); });
}

// A navigation bar's title: a text drawn by the bar, not a control.
bool isBarTitle(const View& v) {
    const auto* item = dynamic_cast<const NavigationBarItemView*>(&v);
    return item && item->kind() == NavigationBarItemView::Kind::title;
}

// Whether tapping the control does something: actions for a touch or a change
// of value, or a tap recogniser of its own.
bool actsOnTap(const Control& control) {
    return !isBarTitle(control) &&
           (control.hasActions(touchDown | touchUpInside | primaryActionTriggered | valueChanged | editingDidBegin) ||
            hasTapRecognizer(control));
}

// A clear view that acts on a tap, it or what holds it below `until`: a tap
// area laid over a control on purpose (a field that opens a chooser).
bool isTapArea(const View& v, const View* until) {
    if (auto fill = v.backgroundColor(); fill && fill->resolved(v.traitCollection().userInterfaceStyle).alpha > 0.05)
        return false;
    if (!v.visibleTexts().empty() || v.layer().borderWidth > 0) return false;
    if (auto image = dynamic_cast<const ImageView*>(&v); image && image->image) return false;
    for (const View* p = &v; p && p != until; p = p->superview().get()) {
        if (hasTapRecognizer(*p)) return true;
        if (auto control = dynamic_cast<const Control*>(p);
            control && control->hasActions(touchUpInside | primaryActionTriggered | touchDown))
            return true;
    }
    return false;
}

// The pixels of a box of the picture (window points at scale 1), the box
// given in whole pixels inside it.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

PixelBox pixelsOf(const Box& b, const Bitmap& picture) {
    return {std::max(0, static_cast<int>(std::floor(b.x0))), std::max(0, static_cast<int>(std::floor(b.y0))),
            std::min(picture.width, static_cast<int>(std::ceil(b.x1))),
            std::min(picture.height, static_cast<int>(std::ceil(b.y1)))};
}

double pixelLuminance(const std::uint8_t* p) { return luminance(p[0] / 255.0, p[1] / 255.0, p[2] / 255.0); }

// What a view adds to the picture in a box: how many pixels differ from the
// picture drawn without it, and the highest contrast between the two at any
// pixel (1 where none differs).
struct Difference {
    int pixels = 0;
    double contrast = 1;
};

// `region` is where `without` was drawn (its top left at the box's), `inside`
// the part compared; rows `skipFrom` to `skipTo` (window pixels) are left out.
Difference differenceIn(const Bitmap& picture, const Bitmap& without, const PixelBox& region, const PixelBox& inside,
                        int skipFrom = 0, int skipTo = 0) {
    Difference d;
    for (int y = std::max(inside.y0, region.y0); y < std::min(inside.y1, region.y1); ++y) {
        if (y >= skipFrom && y < skipTo) continue;
        for (int x = std::max(inside.x0, region.x0); x < std::min(inside.x1, region.x1); ++x) {
            const int wx = x - region.x0, wy = y - region.y0;
            if (wx >= without.width || wy >= without.height) continue;
            const auto* a = picture.at(x, y);
            const auto* b = without.at(wx, wy);
            if (std::abs(a[0] - b[0]) <= 6 && std::abs(a[1] - b[1]) <= 6 && std::abs(a[2] - b[2]) <= 6) continue;
            ++d.pixels;
            const double la = pixelLuminance(a), lb = pixelLuminance(b);
            d.contrast = std::max(d.contrast, (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05));
        }
    }
    return d;
}

// The font a text view draws its text in, for the kinds that say (the one
// its natural size is measured in).
std::optional<Font> textFont(const View& v) {
    if (auto label = dynamic_cast<const Label*>(&v)) return label->effectiveFont();
    if (auto button = dynamic_cast<const Button*>(&v)) return button->titleFont();
    return std::nullopt;
}

std::string codePointName(char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

// A text as a fault line quotes it: line breaks written out.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else out += c;
    }
    return out + "\"";
}

// What a chart draws wrong of its scale: bars all of one height for values
// that differ, value labels of a line drawn over each other.
std::optional<std::string> chartScaleFault(const ChartView& chart) {
    const auto& data = chart.data();
    if (!data || data->isEmpty() || (chart.kind() != ChartKind::bar && chart.kind() != ChartKind::line)) return std::nullopt;
    const Size size = chart.bounds().size;
    const Point origin = chart.bounds().origin;
    const Rect plot = chart.plotRect();
    const double top = std::max(plot.minY(), origin.y), bottom = std::min(plot.maxY(), origin.y + size.height);
    const auto shownX = [&](double x) { return x >= origin.x - slack && x <= origin.x + size.width + slack; };
    if (chart.kind() == ChartKind::bar) {
        double lowValue = 1e300, highValue = -1e300, lowHeight = 1e300, highHeight = -1e300;
        int bars = 0;
        for (const auto& set : data->dataSets) {
            if (!set.visible) continue;
            for (const auto& e : set.entries) {
                const Point a = chart.pointFor(e.x, std::max(0.0, e.y)), z = chart.pointFor(e.x, std::min(0.0, e.y));
                if (!shownX(a.x)) continue;
                const double height = std::max(0.0, std::min(z.y, bottom) - std::max(a.y, top));
                ++bars;
                lowValue = std::min(lowValue, e.y);
                highValue = std::max(highValue, e.y);
                lowHeight = std::min(lowHeight, height);
                highHeight = std::max(highHeight, height);
            }
        }
        if (bars >= 2 && highValue - lowValue > 1e-9 && highHeight - lowHeight <= slack)
            return std::to_string(bars) + " bars all " + num(highHeight) + " high for values " + num(lowValue) + " to " +
                   num(highValue);
        return std::nullopt;
    }
    struct Mark {
        Box box;
        std::string text;
    };
    std::vector<Mark> marks;
    for (const auto& set : data->dataSets) {
        if (!set.visible || !set.drawValuesEnabled) continue;
        const double r = set.drawCirclesEnabled ? std::min(set.circleRadius, 6.0) : 0;
        const Font font = set.valueFont.value_or(Font::system(9));
        const double height = std::ceil(font.pointSize() * 1.3);
        for (const auto& e : set.entries) {
            std::string text;
            if (set.valueFormatter) text = set.valueFormatter(e.y);
            else {
                char buffer[32];
                std::snprintf(buffer, sizeof buffer, "%g", e.y);
                text = buffer;
            }
            if (text.empty()) continue;
            const Point at = chart.pointFor(e.x, e.y);
            if (!shownX(at.x)) continue;
            const double width = GraphicsContext::measureText(text, font).width + 2;
            marks.push_back({{at.x - width / 2, at.y - r - 2 - height, at.x + width / 2, at.y - r - 2}, text});
        }
    }
    int over = 0;
    const Mark* first = nullptr;
    for (std::size_t i = 0; i < marks.size(); ++i)
        for (std::size_t j = i + 1; j < marks.size(); ++j)
            if (marks[i].box.crosses(marks[j].box)) {
                ++over;
                if (!first) first = &marks[i];
            }
    if (over == 0) return std::nullopt;
    return std::to_string(over) + " pairs of its " + std::to_string(marks.size()) + " value labels over each other (" +
           quoted(first->text) + ")";
}

// Whether each row of pixels from y0 to y1 (window pixels, within x0..x1) is
// one colour, the same all down: bare background.
bool bareBand(const Bitmap& picture, int x0, int x1, int y0, int y1) {
    x0 = std::max(0, x0);
    x1 = std::min(picture.width, x1);
    y0 = std::max(0, y0);
    y1 = std::min(picture.height, y1);
    if (x0 >= x1 || y0 >= y1) return false;
    const auto* first = picture.at(x0, y0);
    const std::uint8_t ground[3] = {first[0], first[1], first[2]};
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2) {
            const auto* p = picture.at(x, y);
            if (std::abs(p[0] - ground[0]) > 6 || std::abs(p[1] - ground[1]) > 6 || std::abs(p[2] - ground[2]) > 6) return false;
        }
    return true;
}

// The least contrast a disabled control, faded on purpose, keeps against what
// is behind it: still made out.
constexpr double fadedControlContrast = 1.5;

// The smallest band of bare background that is a fault, in points.
constexpr double blankBand = 100;
// Content whose gaps above and below are about alike is set in the middle on
// purpose (a lone notice), not left under a bare band.
bool setInTheMiddle(double above, double below) { return std::abs(above - below) <= 0.3 * std::max(above, below); }

// The most a row's card may sit off its middle, in points.
constexpr double rowInsetsApart = 16;

// A number as a value label shows it ("+3", "-0,5", "6.5"); none for other texts.
std::optional<double> shownNumber(const std::string& text) {
    std::string t;
    for (char c : text)
        if (c != ' ') t += c == ',' ? '.' : c;
    if (t.empty()) return std::nullopt;
    std::size_t at = t[0] == '+' || t[0] == '-' ? 1 : 0;
    if (at == t.size()) return std::nullopt;
    bool digits = false, point = false;
    for (std::size_t i = at; i < t.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(t[i]))) digits = true;
        else if (t[i] == '.' && !point) point = true;
        else return std::nullopt;
    }
    if (!digits) return std::nullopt;
    return std::strtod(t.c_str(), nullptr);
}

// The views of a list row drawn as bars (filled or framed, holding nothing)
// and its labels, each by its place in the row: its identifier, else its
// path of classes and positions.
struct RowParts {
    std::map<std::string, const View*> bars, labels;
};

void collectRowParts(const View& v, const std::string& path, RowParts& parts) {
    for (std::size_t i = 0; i < v.subviews().size(); ++i) {
        const View& sub = *v.subviews()[i];
        if (sub.isHidden() || sub.alpha() < 0.01) continue;
        const std::string key = sub.accessibilityIdentifier.empty() ? path + "/" + sub.className() + std::to_string(i)
                                                                    : std::string(sub.accessibilityIdentifier);
        if (dynamic_cast<const Label*>(&sub)) {
            parts.labels.emplace(key, &sub);
            continue;
        }
        const bool holds = std::any_of(sub.subviews().begin(), sub.subviews().end(),
                                       [](const auto& inner) { return !inner->isHidden() && inner->alpha() >= 0.01; });
        const auto fill = sub.backgroundColor();
        const bool drawn =
            (fill && fill->resolved(sub.traitCollection().userInterfaceStyle).alpha > 0.1) || sub.layer().borderWidth > 0;
        if (!holds && drawn && !dynamic_cast<const ImageView*>(&sub) && !dynamic_cast<const Control*>(&sub))
            parts.bars.emplace(key, &sub);
        collectRowParts(sub, key, parts);
    }
}

// Self-drawn bars, one a row of a list laid side by side (a season's days),
// all of one height while the values their labels show differ. A bar's value
// is the label nearest its end, along its width; the row's axis (whole
// numbers that grow from row to row, its days) shows no value.
std::vector<LookFault> barRowFaults(const std::vector<Seen>& rows) {
    std::map<std::pair<const View*, long>, std::vector<const Seen*>> lines;
    for (const auto& r : rows)
        if (!r.shown.empty()) lines[{r.view->superview().get(), std::lround(r.box.y0)}].push_back(&r);
    std::vector<LookFault> faults;
    for (auto& [line, cells] : lines) {
        if (cells.size() < 2) continue;
        std::sort(cells.begin(), cells.end(), [](const Seen* a, const Seen* b) { return a->box.x0 < b->box.x0; });
        std::vector<RowParts> parts(cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i) collectRowParts(*cells[i]->view, "", parts[i]);
        // The axis: labels whose texts are whole numbers growing from row to row.
        std::set<std::string> axis;
        for (const auto& [key, label] : parts.front().labels) {
            double last = -1e300;
            bool grows = true;
            for (const auto& p : parts) {
                const auto found = p.labels.find(key);
                const auto texts = found == p.labels.end() ? std::vector<std::string>{} : found->second->visibleTexts();
                const auto value = texts.size() == 1 && std::isdigit(static_cast<unsigned char>(texts[0][0]))
                                       ? shownNumber(texts[0])
                                       : std::nullopt;
                if (!value || *value != std::floor(*value) || *value <= last) {
                    grows = false;
                    break;
                }
                last = *value;
            }
            if (grows) axis.insert(key);
        }
        std::set<std::string> barKeys;
        for (const auto& p : parts)
            for (const auto& [key, bar] : p.bars) barKeys.insert(key);
        for (const auto& key : barKeys) {
            double low = 1e300, high = -1e300, lowValue = 1e300, highValue = -1e300;
            int bars = 0, numbers = 0;
            bool tall = true, readable = true;
            for (const auto& p : parts) {
                const auto found = p.bars.find(key);
                if (found == p.bars.end()) continue;
                const Box bar = windowBox(*found->second);
                const double height = bar.y1 - bar.y0;
                tall = tall && height >= 1.5 * (bar.x1 - bar.x0);
                low = std::min(low, height);
                high = std::max(high, height);
                ++bars;
                // Its value: the nearest label at either end, across its width.
                const View* nearest = nullptr;
                double gap = 8 + slack;
                for (const auto& [labelKey, label] : p.labels) {
                    if (axis.count(labelKey)) continue;
                    const Box b = windowBox(*label);
                    if (b.x1 <= bar.x0 || b.x0 >= bar.x1) continue;
                    const double apart = std::max(b.y0 - bar.y1, bar.y0 - b.y1);
                    if (apart >= -slack && apart < gap) {
                        gap = apart;
                        nearest = label;
                    }
                }
                const auto texts = nearest ? nearest->visibleTexts() : std::vector<std::string>{};
                // A bar without a value label stands for nothing: 0.
                double value = 0;
                if (!texts.empty()) {
                    const auto number = shownNumber(texts.front());
                    if (!number) readable = false;
                    else {
                        value = *number;
                        ++numbers;
                    }
                }
                lowValue = std::min(lowValue, value);
                highValue = std::max(highValue, value);
            }
            if (bars < 2 || !tall || !readable || numbers == 0 || high - low > slack || highValue - lowValue < 1e-9) continue;
            const View* list = cells.front()->view->superview().get();
            for (const View* p = list; p; p = p->superview().get())
                if (dynamic_cast<const ScrollView*>(p)) {
                    list = p;
                    break;
                }
            faults.push_back({"chart-scale", list ? nameOf(*list) : cells.front()->name,
                              std::to_string(bars) + " bars " + key + " all " + num(high) + " high for values " + num(lowValue) +
                                  " to " + num(highValue)});
        }
    }
    return faults;
}

// How much of a glyph stands out: of a button that shows only its image, on
// no fill of its own, the pixels its image draws and those of them seen
// against what is behind it (a white mark on a white bar is lost, whatever
// colour its one stroke has). None for other controls.
struct GlyphShare {
    int ink = 0, seen = 0;
};
std::optional<GlyphShare> glyphSeen(const View& v, const Box& at, const Bitmap& picture, const Bitmap& without,
                                    const PixelBox& region) {
    const auto* button = dynamic_cast<const Button*>(&v);
    if (!button) return std::nullopt;
    const Button& b = *button;
    const auto title = b.currentTitle();
    if (!b.currentImage() || (title && !title->empty()) || b.backgroundImage(b.state())) return std::nullopt;
    if (auto fill = v.backgroundColor(); fill && fill->resolved(v.traitCollection().userInterfaceStyle).alpha > 0.1)
        return std::nullopt;
    const Size size = v.bounds().size;
    if (size.width < 3 || size.height < 3) return std::nullopt;
    GraphicsContext context({std::floor(size.width), std::floor(size.height)}, 1, false);
    drawViewTree(context, const_cast<View&>(v)); // drawn, not changed
    const Bitmap alone = context.makeBitmap();
    GlyphShare share;
    const int left = static_cast<int>(std::floor(at.x0)), top = static_cast<int>(std::floor(at.y0));
    for (int y = 0; y < alone.height; ++y)
        for (int x = 0; x < alone.width; ++x) {
            if (alone.at(x, y)[3] < 128) continue;
            const int wx = left + x, wy = top + y;
            if (wx < region.x0 || wy < region.y0 || wx >= region.x1 || wy >= region.y1) continue;
            const int rx = wx - region.x0, ry = wy - region.y0;
            if (rx >= without.width || ry >= without.height) continue;
            ++share.ink;
            const double la = pixelLuminance(picture.at(wx, wy)), lb = pixelLuminance(without.at(rx, ry));
            if ((std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05) >= fadedControlContrast) ++share.seen;
        }
    if (share.ink < 20) return std::nullopt;
    return share;
}

// The highest contrast in a box of the picture against the colour most of it
// shows: a control with an opaque fill of its own, what it draws on that fill
// (its title on its row).
double contrastOnOwnFill(const Bitmap& picture, const PixelBox& box) {
    std::map<std::uint32_t, int> counts;
    for (int y = box.y0; y < box.y1; y += 2)
        for (int x = box.x0; x < box.x1; x += 2) {
            const auto* p = picture.at(x, y);
            ++counts[(std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2]];
        }
    if (counts.empty()) return 1;
    const auto most =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
    const std::uint8_t fill[3] = {std::uint8_t(most >> 16), std::uint8_t(most >> 8), std::uint8_t(most)};
    const double lf = pixelLuminance(fill);
    double best = 1;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            const double l = pixelLuminance(picture.at(x, y));
            best = std::max(best, (std::max(l, lf) + 0.05) / (std::min(l, lf) + 0.05));
        }
    return best;
}

// Whether the view fills its bounds with an opaque colour of its own.
bool hasOpaqueFill(const View& v) {
    const auto fill = v.backgroundColor();
    return fill && fill->resolved(v.traitCollection().userInterfaceStyle).alpha >= 0.99;
}

// Whether the button draws a title or a picture of its own.
bool drawsOwnContent(const View& v) {
    const auto* button = dynamic_cast<const Button*>(&v);
    if (!button) return false;
    const Button& b = *button;
    if (const auto title = b.currentTitle(); title && !title->empty()) return true;
    const auto image = b.currentImage();
    return hasPixels(image) && anyInk(*image->bitmap());
}

// Where a list row is tapped: its box, or each of its parts laid side by
// side the whole height of it (a row of two players, one a half).
std::vector<Box> rowParts(const View& row, const Box& shown) {
    if (shown.empty()) return {};
    const Box whole = windowBox(row);
    const double width = whole.x1 - whole.x0, height = whole.y1 - whole.y0;
    const std::function<std::vector<Box>(const View&, int)> split = [&](const View& v, int depth) -> std::vector<Box> {
        std::vector<Box> parts;
        for (const auto& sub : v.subviews()) {
            if (sub->isHidden() || sub->alpha() < 0.01) continue;
            const Box b = windowBox(*sub);
            if (b.y1 - b.y0 < 0.9 * height) continue;
            if (b.x1 - b.x0 <= 0.6 * width && b.x1 - b.x0 >= 0.25 * width) parts.push_back(b);
            else if (depth < 2 && parts.empty()) return split(*sub, depth + 1);
        }
        return parts;
    };
    std::vector<Box> parts = split(row, 0), shownParts;
    for (const Box& p : parts)
        if (!p.meet(shown).empty()) shownParts.push_back(p.meet(shown));
    if (parts.size() < 2) return {shown};
    return shownParts;
}

// The root view of the screen (view controller) the view is drawn in.
const View* screenOf(const View& v) {
    for (const View* p = &v; p; p = p->superview().get())
        if (p->owningViewController()) return p;
    return nullptr;
}

// Whether the view lies over the list on purpose while it shows: in an open
// menu's panel, or in another screen laid over the whole of the list (a
// search's results over the list searched).
bool overTheListOnPurpose(const View& over, const View& inList, const Box& listShown) {
    for (const View* p = &over; p; p = p->superview().get())
        if (isMenuPanel(*p)) return true;
    const View* screen = screenOf(over);
    return screen && screen != screenOf(inList) && !isAncestor(screen, &inList) && contains(windowBox(*screen), listShown);
}

// Whether a person's tap on the list row selects it: its list allows
// selection and it takes touches.
bool rowActsOnTap(const View& row) {
    if (!row.isUserInteractionEnabled()) return false;
    for (auto p = row.superview(); p; p = p->superview()) {
        if (auto table = dynamic_cast<const TableView*>(p.get())) return table->allowsSelection;
        if (auto items = dynamic_cast<const CollectionView*>(p.get())) return items->allowsSelection;
    }
    return false;
}

// Whether the view is a bar or held in one: rows pass under the bars.
bool inABar(const View& v) {
    for (const View* p = &v; p; p = p->superview().get())
        if (dynamic_cast<const NavigationBar*>(p) || dynamic_cast<const TabBar*>(p)) return true;
    return false;
}

// Whether some offset the list can reach shows the item whole, clear of the
// box laid over the list (a band floating over its foot): a person scrolls it
// out from under. Scrolled along one axis at a time; an item larger than the
// list's room need only leave the box. At a list's end, or with content only a
// little longer than the list, no offset may clear it.
bool canScrollClear(const ScrollView& list, const Box& item, const Box& over) {
    const Point offset = list.contentOffset();
    const Size content = list.contentSize(), size = list.bounds().size;
    const EdgeInsets inset = list.adjustedContentInset();
    // Where its content comes to rest: inside its insets (the bars it runs under).
    Box room = windowBox(list);
    room = {room.x0 + inset.left, room.y0 + inset.top, room.x1 - inset.right, room.y1 - inset.bottom};
    // Along one axis: the item at i0..i1 moves to i - d for a change d of the
    // offset from lowest to highest, the room r0..r1, the box o0..o1.
    const auto clears = [](double i0, double i1, double lowest, double highest, double r0, double r1, double o0, double o1) {
        double low = lowest, high = highest;
        if (i1 - i0 <= r1 - r0 + slack) {
            low = std::max(low, i1 - r1 - slack);
            high = std::min(high, i0 - r0 + slack);
        }
        if (low > high) return false;
        // Clear before the box (d at least i1 - o0) or past it (d at most i0 - o1).
        return std::max(low, i1 - o0 - slack) <= high || low <= std::min(high, i0 - o1 + slack);
    };
    const double topMost = -inset.top, bottomMost = std::max(topMost, content.height + inset.bottom - size.height);
    const double leftMost = -inset.left, rightMost = std::max(leftMost, content.width + inset.right - size.width);
    return clears(item.y0, item.y1, topMost - offset.y, bottomMost - offset.y, room.y0, room.y1, over.y0, over.y1) ||
           clears(item.x0, item.x1, leftMost - offset.x, rightMost - offset.x, room.x0, room.x1, over.x0, over.x1);
}

// Around a point tapped: what of a control or row must come out from under a box.
Box around(const Point& p) { return {p.x - 1, p.y - 1, p.x + 1, p.y + 1}; }

// The columns (window points) where a text view's glyphs are drawn: the
// view drawn alone, its own fill left out. None when it draws no glyph.
std::optional<std::pair<double, double>> glyphColumns(const View& v, const Box& at) {
    const Size size = v.bounds().size;
    if (size.width < 1 || size.height < 1) return std::nullopt;
    GraphicsContext context({std::ceil(size.width), std::ceil(size.height)}, 1, false);
    drawViewTree(context, const_cast<View&>(v));
    const Bitmap alone = context.makeBitmap();
    std::optional<RGBA> fill;
    if (auto colour = v.backgroundColor()) fill = colour->resolved(v.traitCollection().userInterfaceStyle);
    int first = -1, last = -1;
    for (int x = 0; x < alone.width; ++x)
        for (int y = 0; y < alone.height; ++y) {
            const auto* p = alone.at(x, y);
            if (p[3] < 64 ||
                (fill && fill->alpha > 0.1 && near(p[0], fill->red) && near(p[1], fill->green) && near(p[2], fill->blue)))
                continue;
            if (first < 0) first = x;
            last = x;
            break;
        }
    if (first < 0) return std::nullopt;
    return std::make_pair(at.x0 + first, at.x0 + last + 1);
}

// Two texts side by side on one line whose glyphs touch, with no gap between
// them (frames that meet, each text running to its edge): a person reads them
// as one ("Lombi DiegoEklund Tiago"). Frames that cross are the overlap above.
template <class Hidden>
std::vector<LookFault> touchingTexts(const std::vector<const Seen*>& drawn, const Hidden& hiddenBetween) {
    // Glyphs closer than a space of the smaller face run together: two words
    // apart by a space are read as two.
    const auto leastGapOf = [](const Seen& a, const Seen& b) {
        const auto fa = textFont(*a.view), fb = textFont(*b.view);
        if (!fa && !fb) return 2.0;
        const Font& small = !fb || (fa && fa->pointSize() <= fb->pointSize()) ? *fa : *fb;
        return std::max(1.0, GraphicsContext::measureText(" ", small).width);
    };
    std::vector<LookFault> faults;
    std::map<const View*, std::optional<std::pair<double, double>>> columns;
    const auto glyphs = [&](const Seen& s) -> const std::optional<std::pair<double, double>>& {
        auto found = columns.find(s.view);
        if (found == columns.end()) found = columns.emplace(s.view, glyphColumns(*s.view, s.box)).first;
        return found->second;
    };
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const Seen* a = drawn[i];
            const Seen* b = drawn[j];
            // Labels and buttons' titles: what draws glyphs alone, not a picture or a container.
            const auto writes = [](const View* v) { return dynamic_cast<const Label*>(v) || dynamic_cast<const Button*>(v); };
            if (!writes(a->view) || !writes(b->view)) continue;
            if (a->inBar != b->inBar || a->shown.crosses(b->shown) || isAncestor(a->view, b->view) ||
                isAncestor(b->view, a->view))
                continue;
            // On one line: most of the shorter's height shared.
            const double shared = std::min(a->shown.y1, b->shown.y1) - std::max(a->shown.y0, b->shown.y0);
            if (shared < 0.5 * std::min(a->shown.y1 - a->shown.y0, b->shown.y1 - b->shown.y0)) continue;
            const Seen* left = a->shown.x0 <= b->shown.x0 ? a : b;
            const Seen* right = left == a ? b : a;
            // Frames that far apart leave as much between their glyphs.
            const double least = leastGapOf(*left, *right);
            if (right->shown.x0 - left->shown.x1 >= least) continue;
            const auto& l = glyphs(*left);
            const auto& r = glyphs(*right);
            if (!l || !r) continue;
            // What is seen of each: a glyph clipped away by its list does not touch.
            const double end = std::min(l->second, left->shown.x1), start = std::max(r->first, right->shown.x0);
            if (start - end >= least) continue;
            const Seen& first = a->order < b->order ? *a : *b;
            const Seen& second = &first == a ? *b : *a;
            if (hiddenBetween(first, second, left->shown.meet(right->shown))) continue;
            faults.push_back({"overlap", a->name + " + " + b->name,
                              "glyphs touch at x " + num(end) + " " + describe(a->shown.meet(b->shown))});
        }
    return faults;
}

// A badge or pill: a small label drawing a shape, its own fill or frame or a
// small filled box holding only it (a role's capsule). Its kind: its class,
// its holder's, its name and its size, so that marks drawn as bare shapes on
// purpose (one colour for a role, no letter) are a kind of their own.
struct Badge {
    const Seen* seen = nullptr;
    std::string kind;
    bool glyph = false;
};

std::optional<Badge> badgeOf(const Seen& s) {
    const auto* label = dynamic_cast<const Label*>(s.view);
    if (!label || s.shown.empty() || s.opacity < faintestSeen) return std::nullopt;
    const double width = s.box.x1 - s.box.x0, height = s.box.y1 - s.box.y0;
    // A badge is a mark beside a name, not a line of text.
    constexpr double largest = 44;
    if (width < 4 || height < 4 || width > largest || height > largest) return std::nullopt;
    const auto drawsShape = [](const View& v) {
        const auto fill = v.backgroundColor();
        return (fill && fill->resolved(v.traitCollection().userInterfaceStyle).alpha > 0.1) || v.layer().borderWidth > 0;
    };
    const View* shape = drawsShape(*s.view) ? s.view : nullptr;
    if (const auto holder = s.view->superview(); !shape && holder && drawsShape(*holder)) {
        const Size h = holder->bounds().size;
        const bool onlyIt = std::all_of(holder->subviews().begin(), holder->subviews().end(), [&](const auto& sub) {
            return sub.get() == s.view || sub->isHidden() || sub->alpha() < 0.01;
        });
        if (onlyIt && h.width <= largest + slack && h.height <= largest + slack) shape = holder.get();
    }
    if (!shape) return std::nullopt;
    const auto holder = s.view->superview();
    const std::string kind = s.view->className() + "/" + (holder ? holder->className() : std::string()) + "/" + nameOf(*s.view) +
                             "/" + std::to_string(std::lround(width)) + "x" + std::to_string(std::lround(height));
    const auto texts = s.view->visibleTexts();
    const bool glyph = std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
        return std::any_of(t.begin(), t.end(), [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
    });
    return Badge{&s, kind, glyph};
}

// A badge that draws its shape and no glyph where its kind carries one
// elsewhere on the screen (a role badge left without its letter). Named once a view.
std::vector<LookFault> blankBadges(const std::vector<Seen>& labels) {
    std::vector<Badge> badges;
    std::set<std::string> carrying;
    for (const auto& s : labels)
        if (auto badge = badgeOf(s)) {
            if (badge->glyph) carrying.insert(badge->kind);
            badges.push_back(*badge);
        }
    std::vector<LookFault> faults;
    std::set<const View*> named;
    for (const auto& b : badges)
        if (!b.glyph && carrying.count(b.kind) && named.insert(b.seen->view).second)
            faults.push_back(
                {"blank-badge", b.seen->name, "its shape drawn without the glyph its kind carries " + describe(b.seen->box)});
    return faults;
}

} // namespace looks
} // namespace

double contrastRatio(double r1, double g1, double b1, double r2, double g2, double b2) {
    const double a = looks::luminance(r1, g1, b1), b = looks::luminance(r2, g2, b2);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

namespace {
namespace looks {

// -- Parts a composite control draws itself --

// One of them: where it is drawn (and a finger finds it), what it shows.
struct DrawnPart {
    const Seen* owner = nullptr; // the control drawing it, which takes its touch
    Box box;                     // where a finger presses it
    Box ink;                     // where its title or glyph is drawn
    std::string name;
    bool titled = false; // a title (else a glyph)
    bool enabled = true;
};

Box offsetBox(const Box& origin, Rect r) {
    return {origin.x0 + r.minX(), origin.y0 + r.minY(), origin.x0 + r.maxX(), origin.y0 + r.maxY()};
}

std::vector<DrawnPart> drawnParts(const Walk& walk) {
    std::vector<DrawnPart> parts;
    for (const auto& c : walk.composites) {
        if (const auto* bar = dynamic_cast<const SearchBar*>(c.view)) {
            const Rect cancel = bar->cancelButtonFrame();
            if (cancel.width() > 0) {
                const double width = std::ceil(GraphicsContext::measureText(systemText::cancel, Font::system(17)).width);
                const Rect title{cancel.minX() + 8, cancel.minY(), std::min(width, std::max(0.0, cancel.width() - 16)),
                                 cancel.height()};
                parts.push_back({&c, offsetBox(c.box, cancel), offsetBox(c.box, title), c.name + ".cancel", true, true});
            }
            const auto& field = bar->searchTextFieldAsIs();
            const Rect clear = bar->clearButtonFrame();
            if (clear.width() > 0 && !field->isHidden()) {
                const Box fieldBox = windowBox(*field);
                const double icon = clear.width() - 14;
                parts.push_back({&c, offsetBox(fieldBox, clear),
                                 offsetBox(fieldBox, {clear.minX() + 6, (clear.height() - icon) / 2, icon, icon}),
                                 c.name + ".clear", false, true});
            }
        } else if (const auto* segments = dynamic_cast<const SegmentedControl*>(c.view)) {
            const std::size_t n = segments->numberOfSegments();
            const Rect b = c.view->bounds();
            for (std::size_t i = 0; i < n && b.width() > 0; ++i) {
                const double w = b.width() / static_cast<double>(n);
                const Rect cell{w * static_cast<double>(i), 0, w, b.height()};
                const bool titled = !segments->title(i).value_or("").empty();
                parts.push_back({&c, offsetBox(c.box, cell), offsetBox(c.box, cell.insetBy({2, 4, 2, 4})),
                                 c.name + ".segment" + std::to_string(i), titled, segments->isEnabled()});
            }
        } else if (const auto* toolbar = dynamic_cast<const Toolbar*>(c.view)) {
            const Rect b = c.view->bounds();
            for (const auto& place : toolbarItemPlaces(*toolbar)) {
                const auto& item = *toolbar->items[place.index];
                // A custom view is a view of its own, judged as such.
                if (item.customView) continue;
                const Rect at{place.frame.minX() - b.minX(), place.frame.minY() - b.minY(), place.frame.width(),
                              place.frame.height()};
                const bool titled = item.title && !item.title->empty();
                std::string name = c.name + "." +
                                   (!item.accessibilityIdentifier.empty() ? item.accessibilityIdentifier
                                    : titled                              ? *item.title
                                                                          : "item" + std::to_string(place.index));
                parts.push_back({&c, offsetBox(c.box, at), offsetBox(c.box, at), name, titled, item.isEnabled});
            }
        }
    }
    return parts;
}

// The parts judged as buttons are: covered where another view takes their
// middle, dead where their control takes no touch there, invisible where
// what they draw is not made out against the control's own fill (a title at
// the text minimum; the platform's grey glyphs, a clear mark on its grey
// well, only where they are lost).
void drawnPartFaults(const Look& look, std::vector<LookFault>& faults) {
    auto& window = look.window;
    const Walk& walk = look.walk;
    const auto& picture = look.picture;
    const auto& inUse = look.inUse;
    for (const auto& part : drawnParts(walk)) {
        const Seen& owner = *part.owner;
        if (!inUse(owner) || owner.opacity < faintestSeen || !owner.view->window()) continue;
        const Box at = part.box.meet(owner.shown).meet(walk.screen);
        if (at.empty()) continue;
        if (part.enabled && owner.opacity >= 0.9) {
            const Point middle{(at.x0 + at.x1) / 2, (at.y0 + at.y1) / 2};
            const auto hit = window.hitTest(middle);
            if (!hit || isAncestor(hit.get(), owner.view)) {
                std::string why = "takes no touch";
                for (const View* v = owner.view; v; v = v->superview().get())
                    if (!v->isUserInteractionEnabled()) {
                        why = v == owner.view ? "its interaction is off" : "interaction is off in " + nameOf(*v);
                        break;
                    }
                faults.push_back({"looks-enabled-but-dead", part.name, why + " " + describe(part.box)});
                continue;
            }
            if (hit.get() != owner.view && !isAncestor(owner.view, hit.get()) && !contains(windowBox(*hit), walk.screen)) {
                faults.push_back(
                    {"covered", part.name + " + " + nameOf(*hit), "tapped at " + num(middle.x) + "," + num(middle.y)});
                continue;
            }
        }
        if (picture.empty()) continue;
        const PixelBox box = pixelsOf(part.ink.meet(owner.shown).meet(walk.screen), picture);
        if (box.width() < 3 || box.height() < 3) continue;
        const double contrast = contrastOnOwnFill(picture, box);
        const double least = !part.enabled ? fadedControlContrast : part.titled ? minimumTextContrast : fadedControlContrast;
        if (contrast < least)
            faults.push_back({"invisible-control", part.name,
                              "contrast " + num(contrast) + " against what is behind it " + describe(part.box)});
    }
}

// -- Popups a person cannot leave --

// Words a control that closes what it stands on is named or titled by.
bool namesAWayOut(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    // An acknowledgement (confirm, proceed, "Ho capito") closes what it acknowledges.
    for (const char* word : {"close", "cancel", "dismiss", "back", "done", "confirm", "proceed", "chiudi", "annulla", "indietro",
                             "fine", "capito", "xmark"})
        if (text.find(word) != std::string::npos) return true;
    return text == "ok";
}

// The enabled buttons with an action the view holds.
int actingButtons(const View& v) {
    if (v.isHidden() || v.alpha() < 0.01) return 0;
    int count = 0;
    if (const auto* button = dynamic_cast<const Button*>(&v); button && button->isEnabled() && actsOnTap(*button)) ++count;
    for (const auto& sub : v.subviews()) count += actingButtons(*sub);
    return count;
}

bool closesItsCard(const View& v) {
    if (v.isHidden() || v.alpha() < 0.01) return false;
    if (const auto* control = dynamic_cast<const Control*>(&v); control && control->isEnabled()) {
        if (namesAWayOut(v.accessibilityIdentifier)) return true;
        if (const auto* button = dynamic_cast<const Button*>(&v)) {
            const Button& b = *button;
            if (namesAWayOut(b.currentTitle().value_or(""))) return true;
            if (const auto image = b.currentImage(); image && namesAWayOut(image->name())) return true;
        }
    }
    if (const auto* bar = dynamic_cast<const NavigationBar*>(&v)) {
        if (bar->items.size() > 1) return true; // a back button
        using System = BarButtonItem::SystemItem;
        if (const auto item = bar->topItem())
            for (const auto* side : {&item->leftBarButtonItems, &item->rightBarButtonItems})
                for (const auto& barItem : *side)
                    if (barItem &&
                        (namesAWayOut(barItem->title.value_or("")) || namesAWayOut(barItem->accessibilityIdentifier) ||
                         barItem->systemItem == System::done || barItem->systemItem == System::cancel ||
                         barItem->systemItem == System::close || (barItem->image && namesAWayOut(barItem->image->name())) ||
                         (barItem->customView && closesItsCard(*barItem->customView))))
                        return true;
    }
    if (const auto* search = dynamic_cast<const SearchBar*>(&v); search && search->showsCancelButton()) return true;
    for (const auto& sub : v.subviews())
        if (closesItsCard(*sub)) return true;
    return false;
}

// A tap outside the card: a recogniser on the backdrop, a view laid over the
// whole screen, or a bare one beside the card (a sheet's dimmed top) taking a
// good part of it.
bool closesOnOutsideTap(const View& v, const Box& screen, int depth = 0) {
    if (v.isHidden() || depth > 4) return false;
    const Box box = windowBox(v);
    const bool whole = contains(box, screen);
    const double area = (box.x1 - box.x0) * (box.y1 - box.y0), screenArea = (screen.x1 - screen.x0) * (screen.y1 - screen.y0);
    const bool beside = v.subviews().empty() && !dynamic_cast<const Control*>(&v) && !dynamic_cast<const ImageView*>(&v) &&
                        area >= 0.1 * screenArea;
    if ((whole || beside) && hasTapRecognizer(v)) return true;
    if (!whole) return false;
    for (const auto& sub : v.subviews())
        if (closesOnOutsideTap(*sub, screen, depth + 1)) return true;
    return false;
}

void unclosablePopupFaults(const Look& look, std::vector<LookFault>& faults) {
    const Walk& walk = look.walk;
    for (const Seen& layer : walk.layers) {
        const auto controller = layer.view->owningViewController();
        if (!controller || !controller->presentingViewController() || layer.shown.empty()) continue;
        // An alert's or an action sheet's every action closes it.
        if (dynamic_cast<const AlertController*>(controller.get())) continue;
        if (controller->presentedViewController()) continue; // what lies over it is judged
        // A popover ends at a tap beside it, the platform's own way out.
        if (controller->modalPresentationStyle == ModalPresentationStyle::popover) continue;
        // A page over the whole screen, hiding it, is a screen of its own (a
        // maintenance notice), not a popup over one.
        if (contains(layer.shown, walk.screen) &&
            (fillsItself(*layer.view, layer.opacity) ||
             std::any_of(layer.view->subviews().begin(), layer.view->subviews().end(), [&](const auto& sub) {
                 return !sub->isHidden() && contains(windowBox(*sub), walk.screen) && fillsItself(*sub, layer.opacity);
             })))
            continue;
        // Two actions or more are a choice, one of which declines; a lone one
        // that fails (a refused purchase) leaves the popup up.
        // A web page's own links and buttons, drawn in the page, are its way out.
        const std::function<bool(const View&)> holdsPage = [&](const View& v) {
            if (v.isHidden()) return false;
            if (dynamic_cast<const WebPageView*>(&v)) return true;
            return std::any_of(v.subviews().begin(), v.subviews().end(), [&](const auto& sub) { return holdsPage(*sub); });
        };
        const bool page = holdsPage(*layer.view);
        if (page || closesItsCard(*layer.view) || closesOnOutsideTap(*layer.view, walk.screen) || actingButtons(*layer.view) >= 2)
            continue;
        faults.push_back({"no-way-out", controller->className(), "no control of its own closes it " + describe(layer.shown)});
    }
}

// -- Filled boxes far taller than what they hold --

// A filled or framed box of 100 points or more that stands more than twice
// the height of what it holds (a summary's value stretched into a pillar).
constexpr double trackWidth = 12;

void tallBoxFaults(const Look& look, std::vector<LookFault>& faults) {
    const auto& window = look.window;
    const Walk& walk = look.walk;
    const auto& inUse = look.inUse;
    // A band along the screen's edge runs on under the safe area's insets (a
    // bar's room over the home indicator): only what lies inside them counts.
    const auto insets = window.safeAreaInsets();
    const double top = walk.screen.y0 + insets.top, bottom = walk.screen.y1 - insets.bottom;
    std::set<const View*> judged;
    const auto judge = [&](const Seen& s) {
        const View& v = *s.view;
        // Judged on the screen in use, where what it holds is seen (not under a sheet over it).
        if (!judged.insert(&v).second || s.inBar || s.shown.empty() || !inUse(s) || walk.hidden(s)) return;
        if (dynamic_cast<const ScrollView*>(&v) || dynamic_cast<const Control*>(&v) || dynamic_cast<const ImageView*>(&v) ||
            dynamic_cast<const TableViewCell*>(&v) || dynamic_cast<const CollectionViewCell*>(&v) ||
            v.superview().get() == walk.root)
            return;
        // A list's own backdrop or a section's, as wide as the list, is no box.
        for (auto p = v.superview(); p; p = p->superview())
            if (const auto* list = dynamic_cast<const ScrollView*>(p.get())) {
                if (s.box.x1 - s.box.x0 >= list->bounds().width() - slack) return;
                break;
            }
        // A track a few points wide (a progress bar's down a column) is a line, not a box holding anything.
        if (s.box.x1 - s.box.x0 < trackWidth) return;
        const auto fill = v.backgroundColor();
        const bool drawn =
            (fill && fill->resolved(v.traitCollection().userInterfaceStyle).alpha > 0.1) || v.layer().borderWidth > 0;
        const double height = std::min(s.box.y1, bottom) - std::max(s.box.y0, top);
        if (!drawn || height < blankBand || contains(s.box, walk.screen)) return;
        // A screen's or a list's background, as wide as the screen and most of its height, is no box.
        if (s.box.x1 - s.box.x0 >= walk.screen.x1 - walk.screen.x0 - slack && height >= 0.5 * (walk.screen.y1 - walk.screen.y0))
            return;
        // What it holds: the views laid in it that show, as they are laid (a
        // wrapper filling it holds as much as it).
        Box held{1e9, 1e9, -1e9, -1e9};
        bool any = false;
        for (const auto& sub : v.subviews()) {
            if (sub->isHidden() || sub->alpha() < 0.01) continue;
            const Box b = windowBox(*sub);
            if (b.empty()) continue;
            held = {std::min(held.x0, b.x0), std::min(held.y0, b.y0), std::max(held.x1, b.x1), std::max(held.y1, b.y1)};
            any = true;
        }
        if (!any) return;
        if (height > 2 * (held.y1 - held.y0))
            faults.push_back({"blank-band", s.name,
                              num(height) + " points tall around " + num(held.y1 - held.y0) + " of content " + describe(s.box)});
    };
    for (const auto& c : walk.covers) judge(c);
    for (const auto& v : walk.veils) judge(v.seen);
}

} // namespace looks
} // namespace

namespace {
namespace looks {

// Half-way from one screen to the next, a band of this height where neither draws is seen.
constexpr double transitionBand = 20;

// A passing notice (a toast) is read over whatever the screen shows, in any
// layer: a view drawn after it that is no part of it and lies over its box (a
// menu's panel, a sheet, a popup, the dim behind one) hides what it tells.
// Judged before what is hidden whole is left out: a notice under a panel is
// hidden whole.
void coveredNoticeFaults(const Look& look, std::vector<LookFault>& faults) {
    const Walk& walk = look.walk;
    for (const auto& n : walk.notices) {
        if (n.shown.empty()) continue;
        const double area = (n.shown.x1 - n.shown.x0) * (n.shown.y1 - n.shown.y0);
        const Seen* over = nullptr;
        double most = 0;
        const auto weigh = [&](const Seen& s) {
            if (s.order <= n.order || s.view == n.view || isAncestor(n.view, s.view) || isAncestor(s.view, n.view)) return;
            const Box on = s.shown.meet(n.shown);
            if (on.empty()) return;
            const double share = (on.x1 - on.x0) * (on.y1 - on.y0) / area;
            if (share > most + 1e-9) {
                most = share;
                over = &s;
            }
        };
        for (const auto* list : {&walk.covers, &walk.texts, &walk.controls, &walk.pictures})
            std::for_each(list->begin(), list->end(), weigh);
        for (const auto& p : walk.paints) weigh(p.seen);
        for (const auto& v : walk.veils)
            if (v.alpha >= 0.2) weigh(v.seen);
        // A sliver (a shadow's edge, a bar's hairline) leaves it read.
        if (!over || most < 0.1) continue;
        faults.push_back({"covered", n.name + " + " + over->name,
                          "a notice " + num(most * 100) + "% under it at " + describe(n.shown.meet(over->shown))});
    }
}

// The colours a box of the picture shows, in steps of 8 levels, with their counts.
std::map<std::uint32_t, int> coloursIn(const Bitmap& picture, const Box& b) {
    std::map<std::uint32_t, int> counts;
    const PixelBox box = pixelsOf(b, picture);
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            const auto* p = picture.at(x, y);
            ++counts[(std::uint32_t{p[0]} >> 3 << 10) | (std::uint32_t{p[1]} >> 3 << 5) | (p[2] >> 3)];
        }
    return counts;
}

std::uint32_t mostSeen(const std::map<std::uint32_t, int>& counts) {
    return std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// A row marked selected whose look is its own to give: a table's row the
// platform draws in its selection grey (its selection style, or a selected
// background of its own) is drawn so by the platform, not by the screen.
bool rowSelected(const View& row) {
    if (const auto* cell = dynamic_cast<const TableViewCell*>(&row))
        return cell->isSelected() && cell->selectionStyle == TableViewCellSelectionStyle::none && !cell->selectedBackgroundView;
    if (const auto* item = dynamic_cast<const CollectionViewCell*>(&row)) return item->isSelected();
    return false;
}

// The views a row shows, by their place in it (the same in every row of a
// kind): a mark the selected row shows and the others hide sets it apart.
void shownParts(const View& v, const std::string& path, std::set<std::string>& parts) {
    const auto& subs = v.subviews();
    for (std::size_t i = 0; i < subs.size(); ++i) {
        const View& sub = *subs[i];
        if (sub.isHidden() || sub.alpha() < 0.01 || sub.bounds().size.width <= 0 || sub.bounds().size.height <= 0) continue;
        const std::string at = path + "/" + std::to_string(i) + sub.className();
        parts.insert(at);
        shownParts(sub, at, parts);
    }
}

// A list's row marked selected (what the dump shows as selected, what a
// split view's detail opens) that is drawn as its list's other rows are: its
// fill is theirs, and it shows no colour of note they do not (a mark, a tint,
// a bar beside it). A person cannot tell which one is open.
void unseenSelectionFaults(const Look& look, std::vector<LookFault>& faults) {
    const Walk& walk = look.walk;
    const auto& picture = look.picture;
    const auto& inUse = look.inUse;
    if (picture.empty()) return;
    std::map<const View*, std::vector<const Seen*>> byList;
    for (const auto& r : walk.rows) {
        if (!inUse(r) || r.shown.empty() || r.opacity < 0.9) continue;
        // Judged whole: a row scrolled half out shows less than its look.
        if (!contains(r.shown, r.box)) continue;
        const View* list = r.view->superview().get();
        while (list && !dynamic_cast<const ScrollView*>(list)) list = list->superview().get();
        if (list) byList[list].push_back(&r);
    }
    for (const auto& [list, rows] : byList) {
        std::vector<const Seen*> selected, others;
        for (const Seen* r : rows) (rowSelected(*r->view) ? selected : others).push_back(r);
        if (selected.empty() || others.empty()) continue;
        std::set<std::uint32_t> othersFills, othersColours;
        std::set<std::string> othersParts;
        for (const Seen* o : others) {
            shownParts(*o->view, "", othersParts);
            const auto colours = coloursIn(picture, o->shown);
            if (colours.empty()) continue;
            othersFills.insert(mostSeen(colours));
            for (const auto& [colour, count] : colours) othersColours.insert(colour);
        }
        for (const Seen* s : selected) {
            const auto colours = coloursIn(picture, s->shown);
            if (colours.empty() || !othersFills.count(mostSeen(colours))) continue;
            int pixels = 0;
            for (const auto& [colour, count] : colours) pixels += count;
            const bool ownColour = std::any_of(colours.begin(), colours.end(), [&](const auto& c) {
                return c.second * 100 >= pixels && !othersColours.count(c.first);
            });
            std::set<std::string> parts;
            shownParts(*s->view, "", parts);
            const bool ownPart =
                std::any_of(parts.begin(), parts.end(), [&](const std::string& p) { return !othersParts.count(p); });
            if (ownColour || ownPart) continue;
            faults.push_back({"selection-unseen", s->name, "drawn as the unselected rows of its list " + describe(s->box)});
        }
    }
}

// A picture taken while a navigation stack moves from one screen to the
// next (the screens' pictures slide, their frames stay): across the stack's
// width, bands where neither screen nor the bar draws show the window's black
// or the stack's own background, row after row of one colour.
void transitionBandFaults(const Look& look, std::vector<LookFault>& faults) {
    const auto& window = look.window;
    const Walk& walk = look.walk;
    const auto& picture = look.picture;
    if (picture.empty()) return;
    std::vector<std::pair<const NavigationController*, const View*>> moving; // with its view
    const std::function<void(const View&)> find = [&](const View& v) {
        if (v.isHidden()) return;
        if (const auto* nav = dynamic_cast<const NavigationController*>(v.owningViewController().get());
            nav && nav->isTransitioning())
            moving.emplace_back(nav, &v);
        for (const auto& sub : v.subviews()) find(*sub);
    };
    find(window);
    for (const auto& [nav, container] : moving) {
        const PixelBox area = pixelsOf(windowBox(*container).meet(walk.screen), picture);
        if (area.empty()) continue;
        // Neither screen's: the window's black, or the fill of the stack's view
        // or of what holds it.
        std::vector<RGBA> bare{RGBA{0, 0, 0, 1}}, drawnByScreens;
        const std::function<void(const View&)> screenFills = [&](const View& v) {
            if (v.owningViewController() && &v != container) {
                if (auto fill = v.backgroundColor())
                    drawnByScreens.push_back(fill->resolved(v.traitCollection().userInterfaceStyle));
                return;
            }
            for (const auto& sub : v.subviews()) screenFills(*sub);
        };
        screenFills(*container);
        for (const View* v = container; v; v = v->superview().get())
            if (auto fill = v->backgroundColor()) bare.push_back(fill->resolved(v->traitCollection().userInterfaceStyle));
        // A screen's own fill, the same as the stack's, is that screen drawing.
        bare.erase(std::remove_if(
                       bare.begin() + 1, bare.end(),
                       [&](const RGBA& c) {
                           return std::any_of(drawnByScreens.begin(), drawnByScreens.end(), [&](const RGBA& d) {
                               return std::fabs(c.red - d.red) + std::fabs(c.green - d.green) + std::fabs(c.blue - d.blue) < 0.05;
                           });
                       }),
                   bare.end());
        const auto isBare = [&](const std::uint8_t* p) {
            return std::any_of(bare.begin(), bare.end(),
                               [&](const RGBA& c) { return near(p[0], c.red) && near(p[1], c.green) && near(p[2], c.blue); });
        };
        int bandFrom = -1, widest = 0, widestFrom = 0;
        const auto close = [&](int y) {
            if (bandFrom >= 0 && y - bandFrom > widest) {
                widest = y - bandFrom;
                widestFrom = bandFrom;
            }
            bandFrom = -1;
        };
        for (int y = area.y0; y < area.y1; ++y) {
            int count = 0;
            for (int x = area.x0; x < area.x1; ++x) count += isBare(picture.at(x, y)) ? 1 : 0;
            if (count * 50 >= area.width() * 49) {
                if (bandFrom < 0) bandFrom = y;
            } else {
                close(y);
            }
        }
        close(area.y1);
        if (widest < transitionBand) continue;
        const auto top = nav->topViewController();
        faults.push_back(
            {"transition-band", top ? top->className() : nav->className(),
             std::to_string(widest) + " points of bare background at y " + std::to_string(widestFrom) + ", half-way to it"});
    }
}

} // namespace looks
} // namespace

namespace {
namespace looks {

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += (out.empty() ? "" : "; ") + l;
    return out;
}

// The edges of a box, in the order the faults name them.
constexpr LayoutAttribute edges[4] = {LayoutAttribute::left, LayoutAttribute::right, LayoutAttribute::top,
                                      LayoutAttribute::bottom};
constexpr const char* edgeNames[4] = {"left", "right", "top", "bottom"};
// How far `inner` reaches past each edge of `outer`.
std::array<double, 4> pastEdges(const Box& outer, const Box& inner) {
    return {outer.x0 - inner.x0, inner.x1 - outer.x1, outer.y0 - inner.y0, inner.y1 - outer.y1};
}

// The constraints that put that edge of the view where it is: those of the
// outermost view, from it up, still past `limit` there whose constraints
// place that edge (a text in a card is past the screen because the card is).
std::string placedBy(const View& view, int edge, const Box& limit) {
    std::vector<std::string> placing;
    for (const View* v = &view; v; v = v->superview().get()) {
        if (pastEdges(limit, windowBox(*v))[static_cast<std::size_t>(edge)] <= slack) break;
        if (auto own = layout_engine::constraintsPlacing(*v, edges[edge]); !own.empty()) placing = std::move(own);
    }
    return placing.empty() ? "" : "; placed by " + joined(placing);
}
// The first edge of `limit` that `inner` reaches past, or -1.
int firstEdgePast(const Box& limit, const Box& inner) {
    const auto past = pastEdges(limit, inner);
    for (int k = 0; k < 4; ++k)
        if (past[static_cast<std::size_t>(k)] > slack) return k;
    return -1;
}

void negativeSizeFaults(const Look& look, std::vector<LookFault>& faults) {
    const Walk& walk = look.walk;
    for (const auto& n : walk.negatives)
        faults.push_back(
            {"negative-size", n.name,
             std::string("(") + num(n.at.x) + "," + num(n.at.y) + " " + num(n.size.width) + "x" + num(n.size.height) + ")"});
}

// A text or a control a person cannot see whole: past any of the screen's
// edges, at no size, past its row, under a bar.
void placeFaults(const Look& look, std::vector<LookFault>& faults) {
    const Walk& walk = look.walk;
    std::set<const View*> outside;
    // Named at the control, not again at the texts it holds.
    const auto offScreen = [&](const Seen& s) {
        if (s.shown.empty() || contains(walk.screen, s.shown) || !outside.insert(s.view).second) return;
        for (auto p = s.view->superview(); p; p = p->superview())
            if (outside.count(p.get())) return;
        const int edge = firstEdgePast(walk.screen, s.shown);
        faults.push_back({"off-screen", s.name, describe(s.shown) + (edge < 0 ? "" : placedBy(*s.view, edge, walk.screen))});
    };
    for (const auto& c : walk.controls) offScreen(c);
    for (const auto& t : walk.texts) {
        if (t.box.x1 - t.box.x0 <= 0 || t.box.y1 - t.box.y0 <= 0) {
            // One laid at a negative size is named as such, above.
            if (t.view->bounds().size.width >= -slack && t.view->bounds().size.height >= -slack)
                faults.push_back({"zero-size", t.name, describe(t.box)});
            continue;
        }
        if (t.shown.empty()) continue; // scrolled or clipped away
        if (t.row) {
            const Box row = windowBox(*t.row);
            if (const int edge = firstEdgePast(row, t.box); edge >= 0)
                faults.push_back({"past-row", t.name, describe(t.box) + " in " + describe(row) + placedBy(*t.view, edge, row)});
        }
        offScreen(t);
        if (!t.inBar)
            for (const auto& bar : walk.bars)
                if (!isAncestor(bar.view, t.view) && t.shown.crosses(bar.shown) &&
                    !walk.hiddenBetween(bar, t, t.shown.meet(bar.shown))) {
                    faults.push_back({"under-bar", t.name, describe(t.shown) + " under " + bar.name});
                    break;
                }
    }
}

void overlapFaults(const Look& look, std::vector<LookFault>& faults) {
    const Walk& walk = look.walk;
    const auto& drawn = look.drawn;
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const Seen& a = *drawn[i];
            const Seen& b = *drawn[j];
            if (isAncestor(a.view, b.view) || isAncestor(b.view, a.view)) continue;
            // A text under a bar's own item is the under-bar fault, named once there.
            if (a.inBar != b.inBar) continue;
            // What is drawn over a picture (a badge on an icon, a name on a
            // banner, a logo on a shirt) is meant to be: only a text covered
            // by what is drawn after it is hidden. `a` is drawn first.
            if (dynamic_cast<const ImageView*>(a.view)) continue;
            if (a.shown.crosses(b.shown) && !walk.hiddenBetween(a, b, a.shown.meet(b.shown)))
                faults.push_back({"overlap", a.name + " + " + b.name, describe(a.shown.meet(b.shown))});
        }
}

// Texts the renderer cut unasked, texts too faint against their backdrop.
void readingFaults(const Look& look, std::vector<LookFault>& faults) {
    const Walk& walk = look.walk;
    const auto& drawn = look.drawn;
    const auto& picture = look.picture;
    if (drawn.empty()) return;
    // A text the renderer cut, once a view, unless its own settings ask for the cut.
    std::set<const View*> named;
    for (const auto& c : look.cuts) {
        const auto seen = std::find_if(drawn.begin(), drawn.end(), [&c](const Seen* t) { return t->view == c.view; });
        if (seen == drawn.end() || asksForCut(*c.view) || !named.insert(c.view).second) continue;
        faults.push_back({"cut-text", (*seen)->name, "\"" + c.drawn + "\" of \"" + c.text + "\""});
    }
    for (const Seen* t : drawn) {
        // The text of a control that cannot be used now is faded on purpose
        // (WCAG asks no contrast of an inactive component).
        if (insideDisabledControl(*t->view)) continue;
        RGBA ink;
        double r = 0, g = 0, b = 0;
        if (!textColour(*t->view, ink)) continue;
        // A translucent ink reads as its blend over the backdrop; a veil
        // drawn over both tints them alike (the picture holds the veiled backdrop).
        const double a = std::clamp(ink.alpha * t->view->alpha(), 0.0, 1.0);
        double opaque[3] = {ink.red, ink.green, ink.blue};
        if (!walk.veil(*t, opaque)) continue;
        if (!backdrop(picture, t->shown, opaque, walk.coveredOf(*t), r, g, b)) continue;
        const double ir = opaque[0] * a + r * (1 - a), ig = opaque[1] * a + g * (1 - a), ib = opaque[2] * a + b * (1 - a);
        const double ratio = contrastRatio(ir, ig, ib, r, g, b);
        if (ratio < minimumTextContrast) faults.push_back({"low-contrast", t->name, "ratio " + num(ratio)});
    }
}

// Buttons that show nothing, pictures drawn as the placeholder, charts and
// self-drawn views that draw nothing but their fill. Returns the views named
// so, not to be named again as invisible.
std::set<const View*> blankFaults(const Look& look, std::vector<LookFault>& faults) {
    const Walk& walk = look.walk;
    // A clear button laid over a shown picture (a banner's tap area) shows that picture.
    const auto overPicture = [&walk](const Seen& button) {
        return std::any_of(walk.pictures.begin(), walk.pictures.end(), [&button](const Seen& p) {
            const auto* image = dynamic_cast<const ImageView*>(p.view);
            return image && image->image && p.order < button.order && contains(p.shown, button.shown);
        });
    };
    // A clear button laid over a text of its own row (a player's tap area
    // over his name) is that text's tap area, the row scrolled out of its
    // list but for a sliver of the button too; so is one laid over a text of
    // the card holding it (a chosen player's card, tapped to change him).
    const auto overText = [&walk](const Seen& button) {
        const View* card = button.row ? nullptr : button.view->superview().get();
        if (!button.row && !card) return false;
        return std::any_of(walk.texts.begin(), walk.texts.end(), [&button, card](const Seen& t) {
            const bool own = button.row ? t.row == button.row : isAncestor(card, t.view);
            return own && t.order < button.order && !t.box.empty() &&
                   (t.shown.empty() ? contains(button.box, t.box) : contains(button.shown, t.shown));
        });
    };
    // Scrolled out of its list but for a sliver (less than half of it in
    // sight): a person scrolls to the rest, and it is judged there.
    const auto sliverOfAList = [](const Seen& s) {
        const double shown = (s.shown.x1 - s.shown.x0) * (s.shown.y1 - s.shown.y0),
                     whole = (s.box.x1 - s.box.x0) * (s.box.y1 - s.box.y0);
        if (shown >= 0.5 * whole) return false;
        for (auto p = s.view->superview(); p; p = p->superview())
            if (dynamic_cast<const ScrollView*>(p.get())) return !contains(windowBox(*p), s.box);
        return false;
    };
    std::set<const View*> blank;
    for (const auto& seen : walk.buttons) {
        if (seen.shown.empty() || walk.dimmed(seen) || sliverOfAList(seen)) continue;
        const auto& button = static_cast<const Button&>(*seen.view);
        const auto title = button.currentTitle();
        if ((title && !title->empty()) || button.currentImage() || button.backgroundImage(button.state()) ||
            button.backgroundImage(controlStateNormal) || !button.visibleTexts().empty() || showsSomething(button) ||
            overPicture(seen) || overText(seen))
            continue;
        faults.push_back({"blank-button", seen.name, describe(seen.box)});
        blank.insert(seen.view);
    }
    for (const auto& seen : walk.pictures) {
        if (seen.box.empty() || seen.shown.empty()) continue; // nothing of it is drawn
        if (auto what = placeholderShown(*seen.view)) {
            faults.push_back({"placeholder", seen.name, *what + " " + describe(seen.box)});
            blank.insert(seen.view); // named once, as a placeholder
        }
    }
    // A chart or a self-drawn view that shows nothing but its fill; an image
    // view whose image is all clear.
    for (const auto& d : walk.drawings) {
        if (d.box.empty() || d.shown.empty() || walk.dimmed(d)) continue;
        const auto paint =
            std::find_if(walk.paints.begin(), walk.paints.end(), [&d](const Paint& p) { return p.seen.view == d.view; });
        const bool shows =
            paint != walk.paints.end() ? anyInk(paint->pixels) : drawsBeyondItsBackground(const_cast<View&>(*d.view));
        if (!shows) faults.push_back({"draws-nothing", d.name, d.view->className() + " " + describe(d.box)});
    }
    for (const auto& p : walk.pictures)
        if (!p.box.empty() && !p.shown.empty() && !walk.dimmed(p) && showsClearImage(*p.view))
            faults.push_back({"draws-nothing", p.name, "a clear image " + describe(p.box)});
    return blank;
}

// Presented cards, each with its layer.
using Cards = std::vector<std::pair<const View*, const Seen*>>;

Cards seeThroughFaults(const Look& look, std::vector<LookFault>& faults) {
    const Walk& walk = look.walk;
    // What is presented over the screen (a popover, a sheet, a menu's panel)
    // hides what lies beneath where its content is: a text or picture of the
    // screen seen through it there is a fault of the presented view's.
    std::vector<std::pair<const View*, const Seen*>> cards; // presented cards, with their layer
    for (const Seen& layer : walk.layers) {
        const auto controller = layer.view->owningViewController();
        const bool presented = (controller && controller->presentingViewController()) ||
                               (isMenuPanel(*layer.view) && !dynamic_cast<const Control*>(layer.view));
        if (!presented) continue;
        // The parts that must hide what lies beneath: the presented view, or,
        // where it is a clear or dimming container over the whole screen, the
        // cards it holds (what it holds in the same way, a few levels down);
        // a control or a picture laid alone over the dim is no card.
        const auto own = [](const View* part, const View* v) { return v == part || isAncestor(part, v); };
        std::vector<const View*> parts;
        const std::function<void(const View&, int)> collect = [&](const View& v, int depth) {
            if (v.isHidden() || v.alpha() < 0.01) return;
            // A passing notice shown on it is no card of its own: the clear
            // box round its rounded banner shows what lies beneath, as meant
            // (whether the notice itself is covered is judged on its own).
            if (v.accessibilityTraits & accessibilityTraitNotice) return;
            if (contains(windowBox(v), walk.screen) && !fillsItself(v, layer.opacity)) {
                if (depth < 4)
                    for (const auto& sub : v.subviews()) collect(*sub, depth + 1);
                return;
            }
            // A bar draws its own background from its appearance.
            if (dynamic_cast<const NavigationBar*>(&v) || dynamic_cast<const TabBar*>(&v)) return;
            // Nor is a bare view (a touch catcher or a dim beside a panel).
            if (v.subviews().empty() || (depth > 0 && (dynamic_cast<const Control*>(&v) || dynamic_cast<const ImageView*>(&v))))
                return;
            parts.push_back(&v);
        };
        collect(*layer.view, 0);
        for (const View* part : parts) cards.emplace_back(part, &layer);
        std::optional<Point> clear;
        Box clearIn;
        for (const View* part : parts) {
            // Its box on screen and what it holds past it (a popover sized
            // narrower than its list).
            Box content = windowBox(*part).meet(walk.screen);
            if (content.empty()) content = {1e9, 1e9, -1e9, -1e9};
            const auto add = [&](const Seen& s) {
                if (s.shown.empty() || !isAncestor(part, s.view)) return;
                content = {std::min(content.x0, s.shown.x0), std::min(content.y0, s.shown.y0), std::max(content.x1, s.shown.x1),
                           std::max(content.y1, s.shown.y1)};
            };
            for (const auto* list : {&walk.texts, &walk.pictures, &walk.controls, &walk.covers, &walk.scrolls})
                for (const auto& s : *list) add(s);
            for (const auto& v : walk.veils) add(v.seen);
            if (content.empty()) continue;
            // Opaque where it shows content: a few points of it, not its every
            // pixel, each under an opaque fill or self-drawn pixels of its own.
            for (int i = 0; i < 7 && !clear; ++i)
                for (int j = 0; j < 7 && !clear; ++j) {
                    const double x = content.x0 + (content.x1 - content.x0) * (0.05 + 0.15 * i);
                    const double y = content.y0 + (content.y1 - content.y0) * (0.05 + 0.15 * j);
                    const bool covered = std::any_of(walk.covers.begin(), walk.covers.end(),
                                                     [&](const Seen& c) {
                                                         return own(part, c.view) && x >= c.shown.x0 && x < c.shown.x1 &&
                                                                y >= c.shown.y0 && y < c.shown.y1;
                                                     }) ||
                                         std::any_of(walk.paints.begin(), walk.paints.end(),
                                                     [&](const Paint& p) { return own(part, p.seen.view) && p.hides(x, y); });
                    if (!covered) clear = Point{x, y};
                }
            if (clear) {
                clearIn = content;
                break;
            }
        }
        if (!clear) continue;
        // What of the screen beneath shows there, for the report.
        std::string beneath = "the screen";
        for (const auto& t : walk.texts)
            if (t.order < layer.order && !own(layer.view, t.view) && contains(t.shown, {clear->x, clear->y, clear->x, clear->y}))
                beneath = t.name;
        const std::string name = layer.view->accessibilityIdentifier.empty() && controller ? controller->className() : layer.name;
        faults.push_back({"see-through", name,
                          beneath + " shows through at " + num(clear->x) + "," + num(clear->y) + " of " + describe(clearIn)});
    }
    return cards;
}

void phoneWidthFaults(const Look& look, std::vector<LookFault>& faults) {
    const Walk& walk = look.walk;
    const auto& window = look.window;
    const auto size = look.size;
    // At a tablet's width, a screen whose content all ends within a phone's
    // width is still laid out on a phone's frames (a list's rows as wide as
    // the window lay out at its width, however short their texts).
    if (size.width > phoneWidth + slack) {
        double end = 0;
        bool any = false;
        const auto reach = [&](const std::vector<Seen>& list) {
            for (const auto& s : list)
                if (!s.inBar && !s.shown.empty() && !contains(s.shown, walk.screen)) {
                    end = std::max(end, s.shown.x1);
                    any = true;
                }
        };
        reach(walk.texts);
        reach(walk.controls);
        reach(walk.pictures);
        reach(walk.rows);
        if (any && end <= phoneWidth + slack) {
            const auto top = topScreen(window);
            faults.push_back({"phone-width", top ? top->className() : window.className(),
                              "content ends at x " + num(end) + " of " + num(size.width)});
        }
    }
}

// Controls whose middle lands on another view. Returns those that refuse the
// touch themselves.
std::set<const View*> coveredControlFaults(const Look& look, std::vector<LookFault>& faults) {
    const Walk& walk = look.walk;
    auto& window = look.window;
    const auto& inUse = look.inUse;
    // A control is tapped at its middle, as a finger would: what takes the
    // touch there must be the control or what it holds.
    std::set<const View*> refused;
    for (const auto& c : walk.controls) {
        const auto& control = static_cast<const Control&>(*c.view);
        // A bar's item drawn by the bar, not held in the tree, is hit-tested by the bar.
        if (!control.isEnabled() || !inUse(c) || c.opacity < faintestSeen || !c.view->window()) continue;
        const Box at = c.shown.meet(walk.screen);
        const Point middle{(at.x0 + at.x1) / 2, (at.y0 + at.y1) / 2};
        const auto hit = window.hitTest(middle);
        if (!hit || hit.get() == c.view || isAncestor(c.view, hit.get())) continue;
        if (isAncestor(hit.get(), c.view)) {
            refused.insert(c.view); // the control itself takes no touch there
            continue;
        }
        // A clear view over the whole screen is a presented container: what
        // lies under it is out of use, not covered.
        if (contains(windowBox(*hit), walk.screen)) continue;
        // A clear tap area laid over it takes the tap for it.
        const View* common = c.view->superview().get();
        while (common && !isAncestor(common, hit.get())) common = common->superview().get();
        if (isTapArea(*hit, common)) continue;
        // A control held in a list passes under a band the list can still
        // scroll it out from under, as the list's rows do.
        bool scrollsOut = false;
        for (auto p = c.view->superview(); p && !scrollsOut; p = p->superview())
            if (const auto* list = dynamic_cast<const ScrollView*>(p.get()))
                scrollsOut = !isAncestor(list, hit.get()) && canScrollClear(*list, around(middle), windowBox(*hit));
        if (scrollsOut) continue;
        faults.push_back({"covered", c.name + " + " + nameOf(*hit), "tapped at " + num(middle.x) + "," + num(middle.y)});
    }
    return refused;
}

// Returns the rows named covered.
std::set<const View*> coveredRowFaults(const Look& look, std::vector<LookFault>& faults) {
    const Walk& walk = look.walk;
    auto& window = look.window;
    const auto& inUse = look.inUse;
    // A list's rows that act on a tap are tapped so too. A view over a row the
    // list can still scroll out from under it is passed under on purpose (a
    // floating band over a long list); rows of a kind under one view are named once.
    std::map<std::string, std::pair<std::size_t, std::size_t>> coveredRows; // the fault, the rows
    std::set<const View*> rowsCovered;
    for (const auto& r : walk.rows) {
        if (!inUse(r) || r.opacity < faintestSeen || !r.view->window() || !rowActsOnTap(*r.view)) continue;
        for (const Box& at : rowParts(*r.view, r.shown.meet(walk.screen))) {
            const Point middle{(at.x0 + at.x1) / 2, (at.y0 + at.y1) / 2};
            const auto hit = window.hitTest(middle);
            if (!hit || hit.get() == r.view || isAncestor(r.view, hit.get()) || isAncestor(hit.get(), r.view)) continue;
            if (contains(windowBox(*hit), walk.screen) || inABar(*hit)) continue;
            // Its own list's floating headers and other rows pass over it as it
            // scrolls; so does what lies over a list holding its list (a row of
            // items in a table's row) as the outer list scrolls.
            bool passes = false, inList = false;
            for (auto p = r.view->superview(); p && !passes; p = p->superview())
                if (const auto* list = dynamic_cast<const ScrollView*>(p.get())) {
                    inList = true;
                    passes = isAncestor(list, hit.get()) || canScrollClear(*list, around(middle), windowBox(*hit)) ||
                             overTheListOnPurpose(*hit, *r.view, windowBox(*list).meet(walk.screen));
                }
            if (!inList || passes) continue;
            // A clear tap area laid over the whole of it takes the tap for it; a
            // smaller one over its middle only takes its taps away.
            const View* common = r.view->superview().get();
            while (common && !isAncestor(common, hit.get())) common = common->superview().get();
            if (isTapArea(*hit, common) && contains(windowBox(*hit), at)) continue;
            const std::string name = r.name + " + " + nameOf(*hit);
            rowsCovered.insert(r.view);
            if (const auto seen = coveredRows.find(name); seen != coveredRows.end()) {
                ++seen->second.second;
                continue;
            }
            coveredRows.emplace(name, std::make_pair(faults.size(), std::size_t{1}));
            faults.push_back({"covered", name, "tapped at " + num(middle.x) + "," + num(middle.y)});
        }
    }
    for (const auto& [name, found] : coveredRows)
        if (found.second > 1) faults[found.first].detail += ", " + std::to_string(found.second) + " rows under it";
    return rowsCovered;
}

void cutLineFaults(const Look& look, const std::set<const View*>& rowsCovered, std::vector<LookFault>& faults) {
    const auto& hiddenInLists = look.hiddenInLists;
    const Walk& walk = look.walk;
    const auto& inUse = look.inUse;
    const auto& drawn = look.drawn;
    // A list's last lines under an opaque view laid over the list (a band of
    // buttons at its foot) that the list cannot scroll them out from under:
    // a person never reads them whole. Bars are the under-bar fault's.
    std::set<std::string> cutLines;
    for (const Seen* t : drawn) {
        // A covered row's texts are named with it.
        if (!inUse(*t) || t->inBar || (t->row && rowsCovered.count(t->row))) continue;
        bool inList = false;
        for (auto p = t->view->superview(); p && !inList; p = p->superview()) inList = dynamic_cast<const ScrollView*>(p.get());
        if (!inList) continue;
        for (const auto& c : walk.covers) {
            if (c.order <= t->order || !walk.floatsOver(c, *t) || c.shown.empty() || contains(c.shown, walk.screen) ||
                inABar(*c.view) || isAncestor(t->view, c.view))
                continue;
            const Box on = c.shown.meet(t->shown);
            if (on.empty() ||
                (on.x1 - on.x0) * (on.y1 - on.y0) < 0.25 * (t->shown.x1 - t->shown.x0) * (t->shown.y1 - t->shown.y0))
                continue;
            bool passes = false;
            for (auto p = t->view->superview(); p && !passes; p = p->superview())
                if (const auto* list = dynamic_cast<const ScrollView*>(p.get()))
                    passes = isAncestor(list, c.view) || canScrollClear(*list, t->box, c.shown) ||
                             overTheListOnPurpose(*c.view, *t->view, windowBox(*list).meet(walk.screen));
            if (passes) continue;
            const std::string name = t->name + " + " + c.name;
            if (cutLines.insert(name).second) faults.push_back({"covered", name, "its text cut by it at " + describe(on)});
            break;
        }
    }
    // A text or control hidden whole under a view floating over its list (a
    // button at the list's foot), where no offset the list reaches brings it
    // out: a person never sees it.
    for (const auto& [s, c] : hiddenInLists) {
        // A covered row's texts are named with it.
        if (!inUse(s) || (s.row && rowsCovered.count(s.row)) || s.opacity < faintestSeen || !walk.floatsOver(*c, s) ||
            contains(c->shown, walk.screen) || inABar(*c->view))
            continue;
        if (const auto* control = dynamic_cast<const Control*>(s.view); control && !control->isEnabled()) continue;
        bool passes = false;
        for (auto p = s.view->superview(); p && !passes; p = p->superview())
            if (const auto* list = dynamic_cast<const ScrollView*>(p.get()))
                passes = canScrollClear(*list, s.box, c->shown) ||
                         overTheListOnPurpose(*c->view, *s.view, windowBox(*list).meet(walk.screen));
        if (passes) continue;
        const std::string name = s.name + " + " + c->name;
        if (cutLines.insert(name).second) faults.push_back({"covered", name, "hidden under it at " + describe(s.shown)});
    }
}

void deadControlFaults(const Look& look, const std::set<const View*>& refused, std::vector<LookFault>& faults) {
    const Walk& walk = look.walk;
    auto& window = look.window;
    const auto& inUse = look.inUse;
    // Drawn as enabled (its own state, at full strength) with an action, yet
    // a tap on it is refused.
    for (const auto& c : walk.controls) {
        const auto& control = static_cast<const Control&>(*c.view);
        if (!control.isEnabled() || c.opacity < 0.9 || !inUse(c) || !actsOnTap(control) || !c.view->window()) continue;
        if (control.isTouchable() && !refused.count(c.view)) continue;
        // A row whose whole surface is its tap target takes the tap for it: the
        // control there only shows the row's state (a check box of a list's row).
        const Box at = c.shown.meet(walk.screen);
        const auto holder = window.hitTest({(at.x0 + at.x1) / 2, (at.y0 + at.y1) / 2});
        bool rowTakesIt = false;
        if (holder && isAncestor(holder.get(), c.view))
            for (const View* v = holder.get(); v && !rowTakesIt; v = v->superview().get()) rowTakesIt = hasTapRecognizer(*v);
        if (rowTakesIt) continue;
        std::string why = "takes no touch";
        for (const View* v = c.view; v; v = v->superview().get())
            if (!v->isUserInteractionEnabled()) {
                why = v == c.view ? "its interaction is off" : "interaction is off in " + nameOf(*v);
                break;
            }
        faults.push_back({"looks-enabled-but-dead", c.name, why + " " + describe(c.box)});
    }
}

void invisibleControlFaults(const Look& look, const std::set<const View*>& blank, std::vector<LookFault>& faults) {
    const Walk& walk = look.walk;
    auto& window = look.window;
    const auto& inUse = look.inUse;
    const auto& picture = look.picture;
    // What each control and text input adds to the picture: the window drawn
    // again without it, in its box only.
    std::vector<const Seen*> used;
    for (const auto* list : {&walk.controls, &walk.inputs})
        for (const auto& c : *list) used.push_back(&c);
    for (const Seen* each : used) {
        const Seen& c = *each;
        if (!inUse(c) || c.opacity < faintestSeen || blank.count(c.view) || isBarTitle(*c.view)) continue;
        // Scrolled under a bar drawn over it, half of it or more: it passes under the bar.
        const double area = (c.shown.x1 - c.shown.x0) * (c.shown.y1 - c.shown.y0);
        if (std::any_of(walk.bars.begin(), walk.bars.end(), [&](const Seen& b) {
                const Box on = b.shown.meet(c.shown);
                return b.order > c.order && !isAncestor(b.view, c.view) && !on.empty() &&
                       (on.x1 - on.x0) * (on.y1 - on.y0) >= 0.5 * area;
            }))
            continue;
        // Scrolled out of its list but for a sliver (less than half of it left
        // in sight): what shows is an edge of it, and a person scrolls to the rest.
        const double whole = (c.box.x1 - c.box.x0) * (c.box.y1 - c.box.y0);
        bool scrolledOut = false;
        if (area < 0.5 * whole)
            for (auto p = c.view->superview(); p && !scrolledOut; p = p->superview())
                if (dynamic_cast<const ScrollView*>(p.get())) scrolledOut = !contains(windowBox(*p), c.box);
        if (scrolledOut) continue;
        const PixelBox box = pixelsOf(c.shown.meet(walk.screen), picture);
        if (box.width() < 3 || box.height() < 3) continue;
        const Bitmap without =
            renderWindowRegion(window, {double(box.x0), double(box.y0), double(box.width()), double(box.height())}, c.view);
        const Difference added = differenceIn(picture, without, box, box);
        // A slider's handles must stand out from what is behind them, the track
        // aside: one drawing its track alone is named for that.
        std::vector<Box> thumbs;
        int trackFrom = 0, trackTo = 0;
        const Rect all{0, 0, c.view->bounds().width(), c.view->bounds().height()};
        if (const auto* slider = dynamic_cast<const Slider*>(c.view)) {
            const double knob = slider->thumbDiameter(all), x = slider->thumbCentreX(all, slider->value());
            thumbs.push_back({c.box.x0 + x - knob / 2, c.box.y0 + all.height() / 2 - knob / 2, c.box.x0 + x + knob / 2,
                              c.box.y0 + all.height() / 2 + knob / 2});
            const Rect track = slider->trackRect(all);
            trackFrom = static_cast<int>(std::floor(c.box.y0 + track.minY()));
            trackTo = static_cast<int>(std::ceil(c.box.y0 + track.maxY()));
        } else if (const auto* range = dynamic_cast<const RangeSlider*>(c.view)) {
            const double knob = range->handleSize(all), mid = range->lineY(all), line = std::max(1.0, range->lineHeight);
            for (const double value : {range->selectedMinValue(), range->selectedMaxValue()}) {
                const double x = range->handleCentreX(all, value);
                thumbs.push_back(
                    {c.box.x0 + x - knob / 2, c.box.y0 + mid - knob / 2, c.box.x0 + x + knob / 2, c.box.y0 + mid + knob / 2});
            }
            trackFrom = static_cast<int>(std::floor(c.box.y0 + mid - line / 2));
            trackTo = static_cast<int>(std::ceil(c.box.y0 + mid + line / 2));
        }
        int unseen = 0;
        for (const Box& thumb : thumbs)
            if (differenceIn(picture, without, box, pixelsOf(thumb.meet(c.shown), picture), trackFrom, trackTo).contrast < 1.2)
                ++unseen;
        if (unseen > 0) {
            faults.push_back(
                {"empty-slider", c.name,
                 std::to_string(unseen) + " of its " + std::to_string(thumbs.size()) + " handles not drawn " + describe(c.box)});
            continue;
        }
        // A text laid over it, not held in it (a title beside the control in
        // the tree), is what a person reads it by; its own contrast is checked as a text's.
        const bool titled = std::any_of(walk.texts.begin(), walk.texts.end(), [&](const Seen& t) {
            const Box on = t.shown.meet(c.shown);
            return t.view != c.view && t.layer == c.layer && !isAncestor(c.view, t.view) && !isAncestor(t.view, c.view) &&
                   !on.empty() &&
                   (on.x1 - on.x0) * (on.y1 - on.y0) >= 0.5 * (t.shown.x1 - t.shown.x0) * (t.shown.y1 - t.shown.y0);
        });
        const bool field = dynamic_cast<const TextField*>(c.view) || dynamic_cast<const TextView*>(c.view);
        if (titled && !field) continue;
        // A field is made out by its text, its placeholder or its box (a border
        // the platform draws light); so is a control made of one (a form's field
        // with its own line under it).
        const std::function<bool(const View&)> fieldShown = [&](const View& v) {
            if (v.isHidden() || v.alpha() < 0.01) return false;
            if (const auto* f = dynamic_cast<const TextField*>(&v))
                return !f->text().empty() || !f->placeholder().value_or("").empty() || f->borderStyle != BorderStyle::none ||
                       f->layer().borderWidth > 0;
            // A text view's placeholder is a label it holds.
            if (const auto* t = dynamic_cast<const TextView*>(&v))
                return !t->text().empty() || t->layer().borderWidth > 0 ||
                       std::any_of(v.subviews().begin(), v.subviews().end(), [](const auto& sub) {
                           return !sub->isHidden() && sub->alpha() >= 0.01 && !sub->visibleTexts().empty();
                       });
            return std::any_of(v.subviews().begin(), v.subviews().end(), [&](const auto& sub) { return fieldShown(*sub); });
        };
        const bool fieldSeen = fieldShown(*c.view);
        // A disabled control is faded on purpose, but must still be made out. A
        // switch keeps the platform's look (off, a light track sets its knob
        // apart), and a bar's own items the bar's: they must only show at all.
        const auto* control = dynamic_cast<const Control*>(c.view);
        // One drawn faded that takes no touch is shown unavailable on purpose, as a disabled one is.
        const bool fadedUnused = control && c.opacity < 0.9 && !control->isTouchable();
        const double least = control && !control->isEnabled()                 ? fadedControlContrast
                             : dynamic_cast<const Switch*>(c.view) || c.inBar ? 1.0
                             : fadedUnused                                    ? fadedControlContrast
                                                                              : minimumTextContrast;
        if (added.pixels == 0) {
            // A clear tap area over a picture, a text or a card shows what lies under it.
            const auto under = [&](const std::vector<Seen>& list) {
                return std::any_of(list.begin(), list.end(), [&](const Seen& s) {
                    return s.order < c.order && !isAncestor(c.view, s.view) && !s.shown.meet(c.shown).empty() &&
                           !s.shown.empty() && !contains(s.shown, walk.screen) && s.layer == c.layer;
                });
            };
            // One that draws a title or a picture of its own is lost there, not a tap area.
            if (!field && !drawsOwnContent(*c.view) && (under(walk.pictures) || under(walk.texts) || under(walk.covers)))
                continue;
            // A clear tap area laid alone over the whole screen under a card laid
            // above it (a menu's panel) is the outside a person taps to end that card.
            const bool ownLayer =
                std::any_of(walk.layers.begin(), walk.layers.end(), [&](const Seen& l) { return l.view == c.view; });
            if (!field && !drawsOwnContent(*c.view) && ownLayer && contains(c.shown, walk.screen) &&
                std::any_of(walk.layers.begin(), walk.layers.end(),
                            [&](const Seen& l) { return l.layer > c.layer && !l.shown.meet(walk.screen).empty(); }))
                continue;
            // A field laid in a box of its own (a search bar's rounded well) is made out by that box.
            const bool boxed = field && std::any_of(walk.covers.begin(), walk.covers.end(), [&](const Seen& s) {
                                   return s.order < c.order && s.layer == c.layer && contains(s.shown, c.shown) &&
                                          s.shown.y1 - s.shown.y0 <= c.shown.y1 - c.shown.y0 + 24 &&
                                          s.shown.x1 - s.shown.x0 <= c.shown.x1 - c.shown.x0 + 80;
                               });
            if (boxed) continue;
            faults.push_back({"invisible-control", c.name, "draws nothing over what is behind it " + describe(c.box)});
        } else if (added.contrast < least && !fieldSeen &&
                   // One on an opaque fill of its own (a sheet's row) is made out by what it draws on that fill.
                   !(hasOpaqueFill(*c.view) && drawsOwnContent(*c.view) && contrastOnOwnFill(picture, box) >= least)) {
            faults.push_back({"invisible-control", c.name,
                              "contrast " + num(added.contrast) + " against what is behind it " + describe(c.box)});
        } else if (const auto glyph = glyphSeen(*c.view, c.box, picture, without, box); glyph && glyph->seen * 2 < glyph->ink) {
            faults.push_back({"invisible-control", c.name,
                              std::to_string(glyph->ink - glyph->seen) + " of its glyph's " + std::to_string(glyph->ink) +
                                  " pixels lost against what is behind it " + describe(c.box)});
        }
    }
}

void missingGlyphFaults(const Look& look, std::vector<LookFault>& faults) {
    const auto& drawn = look.drawn;
    // A text holding a character its face has no glyph for: the missing-glyph box.
    for (const Seen* t : drawn) {
        const auto font = textFont(*t->view);
        if (!font) continue;
        for (const auto& text : t->view->visibleTexts())
            if (const auto missing = GraphicsContext::missingGlyph(text, *font, true)) {
                faults.push_back(
                    {"missing-glyph", t->name,
                     codePointName(*missing) + " in " + quoted(text) + " (" + GraphicsContext::resolvedFace(*font) + ")"});
                break;
            }
    }
}

// Charts drawn off their scale, their labels over their marks, cards and
// rows of bars.
void chartFaults(const Look& look, std::vector<LookFault>& faults) {
    const Walk& walk = look.walk;
    // A chart drawn off its scale.
    for (const auto& d : walk.drawings)
        if (const auto* chart = dynamic_cast<const ChartView*>(d.view); chart && !d.shown.empty() && !walk.dimmed(d))
            if (auto fault = chartScaleFault(*chart)) faults.push_back({"chart-scale", d.name, *fault});
    for (auto& fault : chartAndCardFaults(look.window, look.picture)) faults.push_back(std::move(fault));
    std::vector<Seen> shownRows;
    std::copy_if(walk.rows.begin(), walk.rows.end(), std::back_inserter(shownRows),
                 [&](const Seen& r) { return !walk.dimmed(r); });
    for (auto& fault : barRowFaults(shownRows)) faults.push_back(std::move(fault));
}

// The card a list row draws its content on: a filled or framed view of the
// row, most of its width and half its height, that holds all the row's texts
// and pictures. None when the row draws its content on the bare list.
const View* rowCard(const Walk& walk, const Seen& r) {
    const double width = r.box.x1 - r.box.x0, height = r.box.y1 - r.box.y0;
    std::vector<const View*> candidates;
    for (const auto& sub : r.view->subviews()) {
        candidates.push_back(sub.get());
        for (const auto& inner : sub->subviews()) candidates.push_back(inner.get());
    }
    for (const View* v : candidates) {
        if (v->isHidden() || v->alpha() < 0.01) continue;
        const auto fill = v->backgroundColor();
        const bool drawn =
            (fill && fill->resolved(v->traitCollection().userInterfaceStyle).alpha > 0.1) || v->layer().borderWidth > 0;
        if (!drawn) continue;
        const Box b = windowBox(*v);
        if (b.x1 - b.x0 < 0.6 * width || b.y1 - b.y0 < 0.5 * height || contains(b, r.box)) continue;
        const bool holdsAll =
            std::all_of(walk.texts.begin(), walk.texts.end(),
                        [&](const Seen& t) { return t.row != r.view || t.shown.empty() || isAncestor(v, t.view); }) &&
            std::all_of(walk.pictures.begin(), walk.pictures.end(),
                        [&](const Seen& p) { return p.row != r.view || p.shown.empty() || isAncestor(v, p.view); });
        return holdsAll ? v : nullptr;
    }
    return nullptr;
}

void blankBandFaults(const Look& look, const Cards& cards, std::vector<LookFault>& faults) {
    const Walk& walk = look.walk;
    const auto& window = look.window;
    const auto size = look.size;
    const auto& picture = look.picture;
    const auto topLayer = look.topLayer;
    const auto& inUse = look.inUse;
    // Bare background where content should start: under the screen's
    // navigation bar, at the top of a presented card; a row's card off its middle.
    const auto firstContentBelow = [&](double from, const View* inside, const Box& within) {
        double first = 1e9;
        for (const auto* list : {&walk.texts, &walk.controls, &walk.pictures, &walk.drawings, &walk.rows})
            for (const auto& s : *list) {
                if (s.inBar || s.shown.empty() || (inside && !isAncestor(inside, s.view)) || !within.crosses(s.shown)) continue;
                if (s.shown.y1 <= from + slack) continue;
                first = std::min(first, std::max(s.shown.y0, from));
            }
        return first;
    };
    const auto lastContent = [&](const View* inside) {
        double last = 0;
        for (const auto* list : {&walk.texts, &walk.controls, &walk.pictures, &walk.drawings, &walk.rows})
            for (const auto& s : *list)
                if (!s.inBar && !s.shown.empty() && (!inside || isAncestor(inside, s.view))) last = std::max(last, s.shown.y1);
        return last;
    };
    if (!picture.empty())
        if (const auto top = topScreen(window); top && top->isViewLoaded()) {
            const View* screenView = top->view().get();
            const Seen* bar = nullptr;
            for (const auto& b : walk.bars)
                if (dynamic_cast<const NavigationBar*>(b.view) && !b.shown.empty() && b.layer == topLayer &&
                    b.shown.y0 < size.height / 3 && !walk.dimmed(b) && (!bar || b.shown.y1 > bar->shown.y1))
                    bar = &b;
            if (bar) {
                const Box screenBox = windowBox(*screenView).meet(walk.screen);
                const double from = bar->shown.y1, first = firstContentBelow(from, screenView, screenBox);
                double end = screenBox.y1;
                for (const auto& b : walk.bars)
                    if (dynamic_cast<const TabBar*>(b.view) && !b.shown.empty() && b.shown.y0 > from)
                        end = std::min(end, b.shown.y0);
                // Content set in the middle of the screen (a lone notice) is meant so.
                const bool centred = first < 1e9 && setInTheMiddle(first - from, end - lastContent(screenView));
                if (first < 1e9 && first - from >= blankBand && !centred &&
                    bareBand(picture, static_cast<int>(screenBox.x0), static_cast<int>(screenBox.x1),
                             static_cast<int>(std::ceil(from)), static_cast<int>(first)))
                    faults.push_back({"blank-band", top->className(),
                                      num(first - from) + " points of bare background under the navigation bar"});
            }
        }
    for (const auto& [card, layer] : cards) {
        if (picture.empty()) break;
        const Box box = windowBox(*card).meet(walk.screen);
        if (box.empty()) continue;
        const double first = firstContentBelow(box.y0, card, box);
        if (first >= 1e9 || first - box.y0 < blankBand) continue;
        if (setInTheMiddle(first - box.y0, box.y1 - lastContent(card))) continue;
        if (!bareBand(picture, static_cast<int>(box.x0), static_cast<int>(box.x1), static_cast<int>(std::ceil(box.y0)),
                      static_cast<int>(first)))
            continue;
        const auto controller = layer->view->owningViewController();
        faults.push_back({"blank-band",
                          card->accessibilityIdentifier.empty() && controller ? controller->className() : nameOf(*card),
                          num(first - box.y0) + " points of bare background at the top of " + describe(box)});
    }
    for (const auto& r : walk.rows) {
        if (!inUse(r) || r.box.empty()) continue;
        const View* card = rowCard(walk, r);
        if (!card) continue;
        const Box b = windowBox(*card);
        const double left = b.x0 - r.box.x0, right = r.box.x1 - b.x1;
        if (std::abs(left - right) > rowInsetsApart)
            faults.push_back({"blank-band", nameOf(*card),
                              "insets " + num(left) + " left and " + num(right) + " right in its row " + describe(r.box)});
    }
}

// Texts on one line whose glyphs touch; badges drawn without their glyph.
void touchAndBadgeFaults(const Look& look, std::vector<LookFault>& faults) {
    const Walk& walk = look.walk;
    const auto& drawn = look.drawn;
    std::vector<const Seen*> inUseTexts;
    std::copy_if(drawn.begin(), drawn.end(), std::back_inserter(inUseTexts), [&](const Seen* t) { return !walk.dimmed(*t); });
    const auto between = [&walk](const Seen& under, const Seen& over, const Box& where) {
        return walk.hiddenBetween(under, over, where);
    };
    for (auto& fault : touchingTexts(inUseTexts, between)) faults.push_back(std::move(fault));
    std::vector<Seen> shownLabels;
    std::copy_if(walk.labels.begin(), walk.labels.end(), std::back_inserter(shownLabels),
                 [&](const Seen& l) { return !walk.dimmed(l) && !walk.hidden(l); });
    for (auto& fault : blankBadges(shownLabels)) faults.push_back(std::move(fault));
}

// Whether the picture changes colour anywhere along the column at x from y0
// to y1: a card's edge, a separator, another fill between two rows.
bool columnChanges(const Bitmap& picture, double x, double y0, double y1) {
    const int px = static_cast<int>(std::floor(x));
    const int top = std::max(0, static_cast<int>(std::ceil(y0))), bottom = std::min(picture.height, static_cast<int>(y1));
    if (px < 0 || px >= picture.width || top >= bottom) return false;
    const auto* first = picture.at(px, top);
    for (int y = top + 1; y < bottom; ++y) {
        const auto* p = picture.at(px, y);
        if (std::abs(p[0] - first[0]) + std::abs(p[1] - first[1]) + std::abs(p[2] - first[2]) > 18) return true;
    }
    return false;
}

// A row's lowest texts and pictures standing much nearer the next row's first
// ones than their own row's, with nothing drawn between the two rows to part
// them (no card's edge, no separator): a person reads them as the next row's.
void nextRowFaults(const Look& look, std::vector<LookFault>& faults) {
    const Walk& walk = look.walk;
    if (look.picture.empty()) return;
    std::map<const View*, std::vector<const Seen*>> content;
    for (const auto* list : {&walk.texts, &walk.pictures})
        for (const auto& s : *list)
            if (s.row && !s.shown.empty() && s.box.y1 > s.box.y0 && s.box.x1 > s.box.x0) content[s.row].push_back(&s);
    // The gap that tells a row's own part from the next row's, and how much nearer the next row must be.
    constexpr double nearer = 0.75, apart = 8;
    for (const auto& r : walk.rows) {
        if (!look.inUse(r)) continue;
        const auto own = content.find(r.view);
        if (own == content.end()) continue;
        const Seen* next = nullptr;
        for (const auto& n : walk.rows)
            if (n.view != r.view && n.view->superview() == r.view->superview() && std::abs(n.box.y0 - r.box.y1) <= 1 &&
                std::min(n.box.x1, r.box.x1) - std::max(n.box.x0, r.box.x0) > 0.5 * (r.box.x1 - r.box.x0))
                next = &n;
        if (!next || !look.inUse(*next)) continue;
        const auto theirs = content.find(next->view);
        if (theirs == content.end()) continue;
        double nextTop = 1e9;
        const Seen* nextFirst = nullptr;
        for (const Seen* c : theirs->second)
            if (c->shown.y0 < nextTop) {
                nextTop = c->shown.y0;
                nextFirst = c;
            }
        for (const Seen* e : own->second) {
            const bool lowest = std::none_of(own->second.begin(), own->second.end(), [&](const Seen* c) {
                return c != e && c->shown.y0 >= e->shown.y1 - slack && !isAncestor(e->view, c->view);
            });
            if (!lowest) continue;
            double above = -1e9;
            const Seen* over = nullptr;
            for (const Seen* c : own->second)
                if (c != e && c->shown.y1 <= e->shown.y0 + slack && !isAncestor(c->view, e->view) && c->shown.y1 > above) {
                    above = c->shown.y1;
                    over = c;
                }
            if (!over || nextTop <= e->shown.y1) continue;
            const double gapOwn = e->shown.y0 - above, gapNext = nextTop - e->shown.y1;
            if (gapNext > nearer * gapOwn || gapOwn - gapNext < apart) continue;
            const double x = std::clamp((e->shown.x0 + e->shown.x1) / 2, walk.screen.x0, walk.screen.x1 - 1);
            if (columnChanges(look.picture, x, e->shown.y1 + 1, nextTop - 1)) continue;
            faults.push_back({"next-row", e->name,
                              num(gapNext) + " points above the next row's " + nextFirst->name + ", " + num(gapOwn) +
                                  " under its own row's " + over->name});
            break;
        }
    }
}

// A control floating over a list (not held by it) that stands across the edge
// of the rows' cards beside it: one side over a card, the other past the
// card's edge, as if laid for cards of another width.
void pastCardFaults(const Look& look, std::vector<LookFault>& faults) {
    const Walk& walk = look.walk;
    std::vector<std::pair<const Seen*, Box>> cards;
    for (const auto& r : walk.rows)
        if (look.inUse(r))
            if (const View* card = rowCard(walk, r)) cards.emplace_back(&r, windowBox(*card).meet(r.shown));
    if (cards.empty()) return;
    std::set<const View*> named;
    for (const auto& c : walk.controls) {
        if (!look.inUse(c) || c.row || c.inBar || c.shown.empty()) continue;
        // Only one laid over the list from outside it; one of the list's own scrolls with it.
        bool inList = false;
        for (auto p = c.view->superview(); p && !inList; p = p->superview()) inList = dynamic_cast<const ScrollView*>(p.get());
        if (inList) continue;
        bool inside = false; // a control inside another that is judged already
        for (auto p = c.view->superview(); p && !inside; p = p->superview()) inside = named.count(p.get()) > 0;
        if (inside) continue;
        for (const auto& [row, card] : cards) {
            if (card.empty() || !c.shown.crosses(card) || isAncestor(c.view, row->view)) continue;
            constexpr double past = 2;
            const bool trailing = c.shown.x0 > card.x0 + past && c.shown.x0 < card.x1 - past && c.shown.x1 > card.x1 + past;
            const bool leading = c.shown.x1 < card.x1 - past && c.shown.x1 > card.x0 + past && c.shown.x0 < card.x0 - past;
            if (!trailing && !leading) continue;
            named.insert(c.view);
            faults.push_back({"past-card", c.name,
                              num(trailing ? c.shown.x1 - card.x1 : card.x0 - c.shown.x0) + " points past the " +
                                  (trailing ? "trailing" : "leading") + " edge of the card " + describe(card)});
            break;
        }
    }
}

// A control that writes a text and keeps an empty picture's band beside it:
// an image view of its own, shown at a size, with no image (a tab's room for
// an icon it has not).
void blankPictureFaults(const Look& look, std::vector<LookFault>& faults) {
    const Walk& walk = look.walk;
    constexpr double smallest = 12;
    for (const auto& c : walk.controls) {
        if (!look.inUse(c) || dynamic_cast<const Button*>(c.view)) continue;
        const auto shows = [&](const Seen& s) { return isAncestor(c.view, s.view) && !s.shown.empty(); };
        const bool writes = std::any_of(walk.texts.begin(), walk.texts.end(), shows);
        if (!writes) continue;
        for (const auto& p : walk.pictures) {
            const auto* image = dynamic_cast<const ImageView*>(p.view);
            if (!image || !shows(p) || image->image) continue;
            if (p.box.x1 - p.box.x0 < smallest || p.box.y1 - p.box.y0 < smallest) continue;
            const auto fill = image->backgroundColor();
            if (fill && fill->resolved(image->traitCollection().userInterfaceStyle).alpha > 0.1) continue;
            faults.push_back({"blank-picture", p.name, "an empty picture's band " + describe(p.shown) + " in " + c.name});
        }
    }
}

// A badge whose letter is pressed against one side of its shape while the
// other side stands open: set at the shape's edge, not in its middle, where
// the shape's rounding or the next pixel cuts it.
void badgeEdgeFaults(const Look& look, std::vector<LookFault>& faults) {
    const Walk& walk = look.walk;
    std::set<const View*> named;
    for (const auto& s : walk.labels) {
        if (walk.dimmed(s) || walk.hidden(s) || !look.inUse(s)) continue;
        const auto badge = badgeOf(s);
        if (!badge || !badge->glyph || !named.insert(s.view).second) continue;
        // The shape its holder draws: a label drawing its own fill or frame
        // has that frame's pixels among its glyphs'.
        const auto fill = s.view->backgroundColor();
        if ((fill && fill->resolved(s.view->traitCollection().userInterfaceStyle).alpha > 0.1) ||
            s.view->layer().borderWidth > 0 || !s.view->superview())
            continue;
        const Box edge = windowBox(*s.view->superview()).meet(s.shown);
        const auto ink = glyphColumns(*s.view, s.box);
        if (!ink || edge.empty()) continue;
        // A point or less on one side, and at least this much more on the other.
        constexpr double pressed = 1, open = 4;
        const double before = ink->first - edge.x0, after = edge.x1 - ink->second;
        if (std::min(before, after) <= pressed && std::abs(before - after) >= open)
            faults.push_back(
                {"badge-edge", s.name,
                 "glyphs from x " + num(ink->first) + " to " + num(ink->second) + " in its shape " + describe(edge)});
    }
}

// A view placed by constraints whose position or size on an axis they leave
// open: where it stands is the solve's pick (or the frame it had before), and
// may differ the next time with nothing changed in the code.
void ambiguousLayoutFaults(const Look& look, std::vector<LookFault>& faults) {
    const Walk& walk = look.walk;
    for (const auto& open : layout_engine::undecidedPlaces(look.window)) {
        const auto view = open.view.lock();
        const auto seen = view ? walk.shownViews.find(view.get()) : walk.shownViews.end();
        if (seen == walk.shownViews.end()) continue;
        const Seen& s = seen->second;
        if (s.shown.empty() || walk.hidden(s) || !look.inUse(s)) continue;
        const std::string what =
            std::string(open.vertical ? "vertical " : "horizontal ") + (open.position && open.size ? "position and size"
                                                                        : open.position            ? "position"
                                                                                                   : "size");
        faults.push_back(
            {"ambiguous-layout", s.name,
             "its " + what + " left open by its constraints " + describe(s.box) +
                 (open.constraints.empty() ? "; none of them is on that axis" : "; on that axis: " + joined(open.constraints))});
    }
}

// A text or a control that its constraints (or those of a view holding it)
// place past the edge of a superview that clips it: cut there, with no
// scrolling to bring it out. A superview of no size on an axis hides its
// content on purpose (a section folded away); its row's edges are the
// past-row check's.
void pastSuperviewFaults(const Look& look, std::vector<LookFault>& faults) {
    const Walk& walk = look.walk;
    std::set<std::pair<const View*, int>> named;
    const auto judge = [&](const Seen& s) {
        if (s.box.empty() || walk.dimmed(s) || s.layer < look.topLayer) return;
        for (const View* v = s.view; v && v != walk.root; v = v->superview().get()) {
            const auto outer = v->superview();
            if (!outer || !outer->clipsToBounds() || dynamic_cast<const ScrollView*>(outer.get()) || outer.get() == s.row)
                continue;
            const Box limit = windowBox(*outer);
            if (limit.empty()) continue;
            const auto past = pastEdges(limit, windowBox(*v)), cut = pastEdges(limit, s.box);
            for (int k = 0; k < 4; ++k) {
                const auto at = static_cast<std::size_t>(k);
                if (past[at] <= slack || cut[at] <= slack) continue;
                const auto placing = layout_engine::constraintsPlacing(*v, edges[k]);
                if (placing.empty() || !named.insert({v, k}).second) continue;
                faults.push_back({"past-superview", nameOf(*v),
                                  num(past[at]) + " points past the " + edgeNames[k] + " edge of " + nameOf(*outer) +
                                      ", which clips it " + describe(limit) + "; placed by " + joined(placing)});
            }
        }
    };
    for (const auto& t : walk.texts) judge(t);
    for (const auto& c : walk.controls) judge(c);
}

// Where in the code each view was named, for a person to open.
void nameWhere(const Walk& walk, std::vector<LookFault>& faults) {
    for (auto& f : faults) {
        if (!f.where.empty()) continue;
        const auto named = walk.namers.find(f.view.substr(0, f.view.find(" + ")));
        if (named != walk.namers.end()) f.where = codePlace(named->second->accessibilityIdentifier);
    }
}

} // namespace looks
} // namespace

std::vector<LookFault> checkLooks(Window& window, const std::vector<std::string>& brokenConstraints) {
    using namespace looks;
    Look look(window);
    std::vector<LookFault> faults;
    // A notice is judged under what hides it before the hidden are left out.
    coveredNoticeFaults(look, faults);
    look.settle();
    negativeSizeFaults(look, faults);
    placeFaults(look, faults);
    overlapFaults(look, faults);
    readingFaults(look, faults);
    const auto blank = blankFaults(look, faults);
    const auto cards = seeThroughFaults(look, faults);
    phoneWidthFaults(look, faults);
    const auto refused = coveredControlFaults(look, faults);
    cutLineFaults(look, coveredRowFaults(look, faults), faults);
    deadControlFaults(look, refused, faults);
    invisibleControlFaults(look, blank, faults);
    drawnPartFaults(look, faults);
    unseenSelectionFaults(look, faults);
    transitionBandFaults(look, faults);
    unclosablePopupFaults(look, faults);
    tallBoxFaults(look, faults);
    missingGlyphFaults(look, faults);
    chartFaults(look, faults);
    blankBandFaults(look, cards, faults);
    touchAndBadgeFaults(look, faults);
    nextRowFaults(look, faults);
    pastCardFaults(look, faults);
    blankPictureFaults(look, faults);
    badgeEdgeFaults(look, faults);
    ambiguousLayoutFaults(look, faults);
    pastSuperviewFaults(look, faults);
    for (const auto& line : brokenConstraints) faults.push_back({"broken-constraint", "-", line});
    nameWhere(look.walk, faults);
    return faults;
}

std::string formatLookFaults(const std::vector<LookFault>& faults) {
    std::string out;
    for (const auto& f : faults)
        out += f.kind + " " + f.view + "  (" + f.detail + (f.where.empty() ? "" : "; named at " + f.where) + ")\n";
    return out;
}

} // namespace ui
