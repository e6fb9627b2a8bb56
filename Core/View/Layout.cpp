/*
 * Builds layout constraints between views, and the stacks and holders that use them. Helpers such
 * as pin() act at once: they put the view in the holder, turn off its autoresizing translation and
 * activate the result. Others, such as edgesTo() and below(), only return constraints, and the
 * caller activates them, singly or together through activate(). The constraints made here pass
 * through named(), which records the helper and the calling line, so a helper built on another
 * must hand on its caller's location.
 */
#include "Core/View/Layout.hpp"

#include "Platform/UI/Color.hpp"
#include "Platform/UI/Identifier.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/View.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo::layout {

namespace {

using ui::LayoutConstraint;

// Looks at every ancestor, not just the parent. A view does not count as inside itself.
bool isInside(const ui::View& view, const ui::View& holder) {
    for (auto v = view.superview(); v; v = v->superview())
        if (v.get() == &holder) return true;
    return false;
}

// The view's edges at the insets inside the other's: a view's own edges, its
// safe area's or a layout guide's, whichever `Other` gives.
// A view's safe area, read through the same four edges.
struct SafeArea {
    // A reference, so a SafeArea must not outlive its view; here it is made for a single call.
    ui::View& view;
    ui::LayoutYAxisAnchor topAnchor() const { return view.safeAreaTopAnchor(); }
    ui::LayoutYAxisAnchor bottomAnchor() const { return view.safeAreaBottomAnchor(); }
    ui::LayoutXAxisAnchor leadingAnchor() const { return view.safeAreaLeadingAnchor(); }
    ui::LayoutXAxisAnchor trailingAnchor() const { return view.safeAreaTrailingAnchor(); }
};

// Bottom and trailing insets are negated so that a positive inset always points inwards: with 8 on
// every side of a holder 100 high, the view runs from 8 to 92. The constraints are returned
// inactive.
template <class Other>
Constraints edgesAt(ui::View& v, Other&& other, Insets insets, unsigned which) {
    Constraints out;
    if (which & edges::top) out.push_back(v.topAnchor().constraintEqualTo(other.topAnchor(), insets.top));
    if (which & edges::leading) out.push_back(v.leadingAnchor().constraintEqualTo(other.leadingAnchor(), insets.left));
    if (which & edges::bottom) out.push_back(v.bottomAnchor().constraintEqualTo(other.bottomAnchor(), -insets.bottom));
    if (which & edges::trailing) out.push_back(v.trailingAnchor().constraintEqualTo(other.trailingAnchor(), -insets.right));
    // SafeArea has no centre anchors, so for it this block is left out at compile time and the
    // centre bits of `which` have no effect.
    if constexpr (requires { other.centerXAnchor(); }) {
        if (which & edges::centerX) out.push_back(v.centerXAnchor().constraintEqualTo(other.centerXAnchor()));
        if (which & edges::centerY) out.push_back(v.centerYAnchor().constraintEqualTo(other.centerYAnchor()));
    }
    return out;
}

// Names the helper's constraints by the helper and the line that called it,
// unless the code named one itself; their place is that line.
Constraints named(Constraints made, const char* helper, const std::source_location& where) {
    const std::string name = std::string(helper) + " " + ui::codePlace(where);
    for (const auto& c : made) {
        // Null entries are passed over and stay in the list.
        if (!c) continue;
        if (c->identifier.empty()) c->identifier = name;
        // Set even when the constraint already had a name of its own.
        c->place = where;
    }
    return made;
}

// The same for one constraint; the text is built only if a name is needed.
Constraint named(Constraint made, const char* helper, const std::source_location& where) {
    if (!made) return made;
    if (made->identifier.empty()) made->identifier = std::string(helper) + " " + ui::codePlace(where);
    made->place = where;
    return made;
}

} // namespace

std::shared_ptr<ui::View> rootView() { return std::make_shared<ui::View>(ui::Screen::main().bounds()); }

std::shared_ptr<ui::View> rootViewFromNib() { return std::make_shared<ui::View>(ui::fromNib, ui::Screen::main().bounds()); }

// A window may be smaller than the screen, so its height is preferred; a view not yet in a window
// gets the screen's.
double shownHeight(const ui::View& view) {
    if (auto window = view.window()) return window->bounds().height();
    return ui::Screen::main().bounds().height();
}

// A view already deeper inside the holder stays where it is, so one nested in a stack is not
// pulled out. Translation is turned off because constraints made from the old frame would compete
// with the new ones. The view must not be null.
void adopt(const std::shared_ptr<ui::View>& view, ui::View& holder) {
    if (!isInside(*view, holder)) holder.addSubview(view);
    view->translatesAutoresizingMaskIntoConstraints = false;
}

// Follows the view's size by autoresizing alone, without constraints. The new holder is added in
// front of the existing subviews.
std::shared_ptr<ui::View> contentHolder(ui::View& view) {
    auto holder = std::make_shared<ui::View>(view.bounds());
    holder->autoresizingMask = ui::flexibleSize;
    holder->setBackgroundColor(ui::Color::clear());
    view.addSubview(holder);
    return holder;
}

// Unlike pin(), this accepts null and always adds the view directly to the holder, even if it was
// nested deeper.
void fill(const std::shared_ptr<ui::View>& view, ui::View& holder, Insets insets, std::source_location where) {
    if (!view) return;
    holder.addSubview(view);
    // Gives the view its place at once, before any layout pass has run.
    view->setFrame(holder.bounds().insetBy(insets));
    // Expired while no shared pointer owns the holder, as inside its own constructor. Autoresizing
    // is used then: it keeps the margins just set as the holder changes size.
    if (holder.weak_from_this().expired()) {
        view->translatesAutoresizingMaskIntoConstraints = true;
        view->autoresizingMask = ui::flexibleSize;
        return;
    }
    view->translatesAutoresizingMaskIntoConstraints = false;
    // Kept by the holder, the one view both ends are inside: a pass over the
    // child alone (its own layoutIfNeeded) then leaves them to the holder's.
    for (const auto& c : named(edgesAt(*view, holder, insets, edges::all), "fill", where)) holder.addConstraint(c);
}

// The view is adopted first, because a constraint can only be activated between views in the same
// tree.
void pin(const std::shared_ptr<ui::View>& view, ui::View& holder, Insets insets, unsigned which, std::source_location where) {
    adopt(view, holder);
    LayoutConstraint::activate(named(edgesAt(*view, holder, insets, which), "pin", where));
}

// As pin(), but measured from the holder's safe area, so an inset of 0 touches that area's edge
// and not the holder's.
void pinToSafeArea(const std::shared_ptr<ui::View>& view, ui::View& holder, Insets insets, unsigned which,
                   std::source_location where) {
    adopt(view, holder);
    LayoutConstraint::activate(named(edgesAt(*view, SafeArea{holder}, insets, which), "pinToSafeArea", where));
}

// Neither adds the view nor turns off its autoresizing translation; both are the caller's job
// before activating.
Constraints edgesTo(ui::View& view, ui::View& other, Insets insets, unsigned which, std::source_location where) {
    return named(edgesAt(view, other, insets, which), "edgesTo", where);
}

Constraints edgesTo(ui::View& view, const ui::LayoutGuide& guide, Insets insets, unsigned which, std::source_location where) {
    return named(edgesAt(view, guide, insets, which), "edgesTo", where);
}

// The safe area wrapper is a temporary, which is enough because its anchors are read during the
// call.
Constraints safeEdgesTo(ui::View& view, ui::View& other, Insets insets, unsigned which, std::source_location where) {
    return named(edgesAt(view, SafeArea{other}, insets, which), "safeEdgesTo", where);
}

Constraints centersOn(ui::View& view, ui::View& other, std::source_location where) {
    return named({view.centerXAnchor().constraintEqualTo(other.centerXAnchor()),
                  view.centerYAnchor().constraintEqualTo(other.centerYAnchor())},
                 "centersOn", where);
}

// Takes both numbers as given, whereas fixSize() treats a negative one as "leave free".
Constraints sizeOf(ui::View& view, double width, double height, std::source_location where) {
    return named({view.widthAnchor().constraintEqualToConstant(width), view.heightAnchor().constraintEqualToConstant(height)},
                 "sizeOf", where);
}

// Flattens the groups in the order given, so single constraints and lists can be mixed in one
// call.
Constraints join(std::initializer_list<Rules> rules) {
    Constraints all;
    for (const auto& rule : rules) all.insert(all.end(), rule.list.begin(), rule.list.end());
    return all;
}

// Switches everything on in one batch instead of one group at a time.
void activate(std::initializer_list<Rules> rules) { LayoutConstraint::activate(join(rules)); }

// Works on the last subview, the frontmost one, and does nothing for an empty holder.
void pinContent(ui::View& holder, Insets insets, std::source_location where) {
    if (holder.subviews().empty()) return;
    const auto content = holder.subviews().back();
    // A constraint of the content's own that already refers to the holder means it has been laid
    // out, so no second set is added.
    for (const auto& c : content->constraints())
        if (c->secondItem().get() == &holder) return;
    pin(content, holder, insets, edges::all, where);
}

// A positive offset moves the view right of the holder's centre. Activation comes last, after the
// name is set.
void centerX(const std::shared_ptr<ui::View>& view, ui::View& holder, double offset, std::source_location where) {
    adopt(view, holder);
    named(view->centerXAnchor().constraintEqualTo(holder.centerXAnchor(), offset), "centerX", where)->setActive(true);
}

void centerY(const std::shared_ptr<ui::View>& view, ui::View& holder, double offset, std::source_location where) {
    adopt(view, holder);
    named(view->centerYAnchor().constraintEqualTo(holder.centerYAnchor(), offset), "centerY", where)->setActive(true);
}

// Both steps adopt the view, but the second finds it already inside. The caller's line is passed
// on, so both constraints point to it.
void center(const std::shared_ptr<ui::View>& view, ui::View& holder, ui::Point offset, std::source_location where) {
    centerX(view, holder, offset.x, where);
    centerY(view, holder, offset.y, where);
}

// A negative number leaves that side free, while 0 is a real size: 40 and -1 fix the width alone.
void fixSize(ui::View& view, double width, double height, float priority, std::source_location where) {
    view.translatesAutoresizingMaskIntoConstraints = false;
    Constraints sizes;
    if (width >= 0) sizes.push_back(view.widthAnchor().constraintEqualToConstant(width));
    if (height >= 0) sizes.push_back(view.heightAnchor().constraintEqualToConstant(height));
    // Set before activation, so the constraints never act at a strength other than the one asked
    // for.
    for (const auto& size : sizes) size->priority = priority;
    LayoutConstraint::activate(named(std::move(sizes), "fixSize", where));
}

// Returned inactive, so the caller can keep it and change or switch it later. Autoresizing
// translation is left as it was.
Constraint widthOf(ui::View& view, double width, float priority, std::source_location where) {
    auto size = view.widthAnchor().constraintEqualToConstant(width);
    size->priority = priority;
    return named(std::move(size), "widthOf", where);
}

Constraint heightOf(ui::View& view, double height, float priority, std::source_location where) {
    auto size = view.heightAnchor().constraintEqualToConstant(height);
    size->priority = priority;
    return named(std::move(size), "heightOf", where);
}

// With the upper view ending at 100 and a gap of 8, this one starts at 108.
Constraint below(ui::View& view, ui::View& above, double gap, std::source_location where) {
    return named(view.topAnchor().constraintEqualTo(above.bottomAnchor(), gap), "below", where);
}

// The gap is negated because the view lies on the smaller side: with the lower view starting at
// 200 and a gap of 8, this one ends at 192.
Constraint above(ui::View& view, ui::View& under, double gap, std::source_location where) {
    return named(view.bottomAnchor().constraintEqualTo(under.topAnchor(), -gap), "above", where);
}

// The horizontal counterpart of above(), with the gap negated for the same reason.
Constraint before(ui::View& view, ui::View& next, double gap, std::source_location where) {
    return named(view.trailingAnchor().constraintEqualTo(next.leadingAnchor(), -gap), "before", where);
}

namespace {

// Shared by column(), row() and stack().
std::shared_ptr<ui::StackView> lineOf(ui::StackView::Axis axis, double spacing, const Views& views, Align align) {
    auto line = std::make_shared<ui::StackView>();
    line->axis = axis;
    line->spacing = spacing;
    line->alignment = align;
    // Null views are skipped, so a caller can list an optional view without testing it first.
    for (const auto& view : views)
        if (view) line->addArrangedSubview(view);
    return line;
}

} // namespace

std::shared_ptr<ui::StackView> column(double spacing, const Views& views, Align align) {
    return lineOf(ui::StackView::Axis::vertical, spacing, views, align);
}

std::shared_ptr<ui::StackView> row(double spacing, const Views& views, Align align) {
    return lineOf(ui::StackView::Axis::horizontal, spacing, views, align);
}

// Equal widths replace the stack's default distribution, so the views' own widths no longer decide
// their shares.
std::shared_ptr<ui::StackView> evenRow(double spacing, const Views& views) {
    auto line = row(spacing, views);
    line->distribution = ui::StackView::Distribution::fillEqually;
    return line;
}

std::shared_ptr<ui::StackView> stack(const Arrangement& how, const Views& views) {
    auto line = lineOf(how.axis, how.spacing, views, how.align);
    line->distribution = how.distribution;
    return line;
}

// All edges are tied, so the box takes its size from the inner view plus the insets, or stretches
// the inner view if the box is sized from outside.
std::shared_ptr<ui::View> boxed(const std::shared_ptr<ui::View>& inner, Insets insets, std::source_location where) {
    auto box = std::make_shared<ui::View>();
    pin(inner, *box, insets, edges::all, where);
    return box;
}

// The trailing edge is only a lower limit, so a wide holder does not stretch the view. With the
// view ending at 200 and a right inset of 12, the holder is at least 212 wide. Top and bottom are
// exact and set the holder's height.
std::shared_ptr<ui::View> atLeadingEdge(const std::shared_ptr<ui::View>& view, Insets insets, std::source_location where) {
    auto holder = std::make_shared<ui::View>();
    adopt(view, *holder);
    LayoutConstraint::activate(
        named({view->topAnchor().constraintEqualTo(holder->topAnchor(), insets.top),
               holder->bottomAnchor().constraintEqualTo(view->bottomAnchor(), insets.bottom),
               view->leadingAnchor().constraintEqualTo(holder->leadingAnchor(), insets.left),
               holder->trailingAnchor().constraint(view->trailingAnchor(), insets.right, ui::LayoutRelation::greaterThanOrEqual)},
              "atLeadingEdge", where));
    return holder;
}

// The leading side is left open, so the holder's width has to come from outside. Its height is the
// view's.
std::shared_ptr<ui::View> atTrailingEdge(const std::shared_ptr<ui::View>& view, double width, double height,
                                         std::source_location where) {
    auto holder = std::make_shared<ui::View>();
    adopt(view, *holder);
    // A negative width or height is left to the view itself.
    fixSize(*view, width, height, required, where);
    LayoutConstraint::activate(named(
        {view->topAnchor().constraintEqualTo(holder->topAnchor()), holder->bottomAnchor().constraintEqualTo(view->bottomAnchor()),
         holder->trailingAnchor().constraintEqualTo(view->trailingAnchor())},
        "atTrailingEdge", where));
    return holder;
}

// Rows take their height from their own constraints; the estimate stands in for rows not yet
// measured.
void selfSizingRows(ui::TableView& table, double estimate) {
    table.rowHeight = ui::TableView::automaticDimension;
    table.estimatedRowHeight = estimate;
}

// The mirror of before(): the gap is added as it is, because the view lies on the larger side.
Constraint after(ui::View& view, ui::View& before, double gap, std::source_location where) {
    return named(view.leadingAnchor().constraintEqualTo(before.trailingAnchor(), gap), "after", where);
}

// The extra is added to the other's width, so -32 makes the view 32 narrower.
Constraint widthAs(ui::View& view, ui::View& other, double extra, std::source_location where) {
    return named(view.widthAnchor().constraintEqualTo(other.widthAnchor(), extra), "widthAs", where);
}

Constraint widthAs(ui::View& view, const ui::LayoutGuide& guide, double extra, std::source_location where) {
    return named(view.widthAnchor().constraintEqualTo(guide.widthAnchor(), extra), "widthAs", where);
}

Constraint heightAs(ui::View& view, ui::View& other, double extra, std::source_location where) {
    return named(view.heightAnchor().constraintEqualTo(other.heightAnchor(), extra), "heightAs", where);
}

// The constant is used as given, with no change of sign: 8 means at least 8 beyond the other
// anchor. Separate overloads for each axis and for sizes keep a horizontal anchor from being
// compared with a vertical one.
Constraint atLeast(const ui::LayoutXAxisAnchor& anchor, const ui::LayoutXAxisAnchor& other, double constant,
                   std::source_location where) {
    return named(anchor.constraint(other, constant, ui::LayoutRelation::greaterThanOrEqual), "atLeast", where);
}
Constraint atLeast(const ui::LayoutYAxisAnchor& anchor, const ui::LayoutYAxisAnchor& other, double constant,
                   std::source_location where) {
    return named(anchor.constraint(other, constant, ui::LayoutRelation::greaterThanOrEqual), "atLeast", where);
}
Constraint atLeast(const ui::LayoutDimensionAnchor& anchor, const ui::LayoutDimensionAnchor& other, double constant,
                   std::source_location where) {
    return named(anchor.constraint(other, constant, ui::LayoutRelation::greaterThanOrEqual), "atLeast", where);
}
// To stay at least 8 before the other anchor, pass -8, since the sign is not turned here as it is
// in before().
Constraint atMost(const ui::LayoutXAxisAnchor& anchor, const ui::LayoutXAxisAnchor& other, double constant,
                  std::source_location where) {
    return named(anchor.constraint(other, constant, ui::LayoutRelation::lessThanOrEqual), "atMost", where);
}
Constraint atMost(const ui::LayoutYAxisAnchor& anchor, const ui::LayoutYAxisAnchor& other, double constant,
                  std::source_location where) {
    return named(anchor.constraint(other, constant, ui::LayoutRelation::lessThanOrEqual), "atMost", where);
}
Constraint atMost(const ui::LayoutDimensionAnchor& anchor, const ui::LayoutDimensionAnchor& other, double constant,
                  std::source_location where) {
    return named(anchor.constraint(other, constant, ui::LayoutRelation::lessThanOrEqual), "atMost", where);
}
// The general form of after() and below(), for pairs of anchors those don't cover, such as leading
// to leading.
Constraint equal(const ui::LayoutXAxisAnchor& anchor, const ui::LayoutXAxisAnchor& other, double constant,
                 std::source_location where) {
    return named(anchor.constraintEqualTo(other, constant), "equal", where);
}
Constraint equal(const ui::LayoutYAxisAnchor& anchor, const ui::LayoutYAxisAnchor& other, double constant,
                 std::source_location where) {
    return named(anchor.constraintEqualTo(other, constant), "equal", where);
}
Constraint equal(const ui::LayoutDimensionAnchor& anchor, const ui::LayoutDimensionAnchor& other, double constant,
                 std::source_location where) {
    return named(anchor.constraintEqualTo(other, constant), "equal", where);
}
// A limit on the size alone, with no second view involved.
Constraint atLeast(const ui::LayoutDimensionAnchor& anchor, double size, std::source_location where) {
    return named(anchor.constraintGreaterThanOrEqualToConstant(size), "atLeast", where);
}
Constraint atMost(const ui::LayoutDimensionAnchor& anchor, double size, std::source_location where) {
    return named(anchor.constraintLessThanOrEqualToConstant(size), "atMost", where);
}
// The other size is multiplied first and the constant added afterwards: half of 200 plus 10 gives
// 110. The platform call takes the multiplier last, so the arguments change order here.
Constraint scaled(const ui::LayoutDimensionAnchor& anchor, const ui::LayoutDimensionAnchor& other, double multiplier,
                  double constant, ui::LayoutRelation relation, std::source_location where) {
    return named(anchor.constraint(other, constant, relation, multiplier), "scaled", where);
}
// For positions the multiplier scales the other anchor's coordinate, not a distance between the
// two views.
Constraint scaled(const ui::LayoutXAxisAnchor& anchor, const ui::LayoutXAxisAnchor& other, double multiplier, double constant,
                  ui::LayoutRelation relation, std::source_location where) {
    return named(anchor.constraint(other, constant, relation, multiplier), "scaled", where);
}
Constraint scaled(const ui::LayoutYAxisAnchor& anchor, const ui::LayoutYAxisAnchor& other, double multiplier, double constant,
                  ui::LayoutRelation relation, std::source_location where) {
    return named(anchor.constraint(other, constant, relation, multiplier), "scaled", where);
}

} // namespace drovo::layout
