#pragma once
// Constraints between anchors of views and their guides: which anchors, the
// relation, constant, multiplier, priority and whether active. The layout pass
// solves the active ones of a view tree (LayoutEngine.cpp); activation,
// deactivation and constant changes mark the layout as needed.
#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include "UIExport.hpp"

namespace ui {

class View;

enum class LayoutAttribute {
    none,
    left,
    right,
    top,
    bottom,
    leading,
    trailing,
    width,
    height,
    centerX,
    centerY,
    lastBaseline,
    firstBaseline
};
enum class LayoutRelation { lessThanOrEqual, equal, greaterThanOrEqual };

struct LayoutPriority {
    static constexpr float required = 1000;
    static constexpr float defaultHigh = 750;
    static constexpr float defaultLow = 250;
    // What a fitting size asks for on an axis it leaves free.
    static constexpr float fittingSizeLevel = 50;
};

enum class LayoutConstraintAxis { horizontal = 0, vertical = 1 };

// Which rectangle of a view an anchor belongs to: the view's frame, its
// safe-area guide (the bounds less safeAreaInsets()) or its layout-margins
// guide (the bounds less layoutMargins).
// A view's own guides, and a scroll view's two: its content's rectangle
// (contentSize, scrolled with it) and its frame's (which does not scroll).
enum class LayoutGuideKind { none, safeArea, layoutMargins, scrollContent, scrollFrame };

class LayoutConstraint;
using LayoutConstraintPtr = std::shared_ptr<LayoutConstraint>;

// The view an anchor or a constraint names. Once something owns the view it
// is held weakly; while it is still being made (in its own constructor,
// before any shared_ptr exists) by its address, until it is owned. The view
// forgets such an address when it goes, so a constraint that outlives an
// unowned view names nothing.
class UI_EXPORT ConstraintItem {
public:
    ConstraintItem() = default;
    ConstraintItem(std::weak_ptr<View> view) : weak_(std::move(view)) {}
    template <class V>
    ConstraintItem(const std::shared_ptr<V>& view) : weak_(std::static_pointer_cast<View>(view)) {}
    // The view itself: weakly when owned, else by its address.
    explicit ConstraintItem(View& view);
    // The owning pointer once the view is owned; before that a pointer that
    // does not own it (the view is alive: it forgets its constraints when it goes).
    std::shared_ptr<View> lock() const;
    View* get() const;
    bool isUnowned() const { return unowned_ != nullptr; }

private:
    friend class LayoutConstraint;
    friend class View;
    mutable std::weak_ptr<View> weak_;
    mutable View* unowned_ = nullptr;
};

class UI_EXPORT LayoutConstraint : public std::enable_shared_from_this<LayoutConstraint> {
public:
    LayoutConstraint(ConstraintItem first, LayoutAttribute firstAttribute, LayoutRelation relation, ConstraintItem second,
                     LayoutAttribute secondAttribute, double multiplier, double constant);
    ~LayoutConstraint();
    LayoutConstraint(const LayoutConstraint&) = delete;
    LayoutConstraint& operator=(const LayoutConstraint&) = delete;

    std::shared_ptr<View> firstItem() const { return first_.lock(); }
    std::shared_ptr<View> secondItem() const { return second_.lock(); }
    LayoutAttribute firstAttribute() const { return firstAttribute_; }
    LayoutAttribute secondAttribute() const { return secondAttribute_; }
    LayoutRelation relation() const { return relation_; }
    double multiplier() const { return multiplier_; }

    // Whether an item's anchor is one of its safe-area layout guide.
    bool firstIsSafeArea() const { return firstGuide_ == LayoutGuideKind::safeArea; }
    bool secondIsSafeArea() const { return secondGuide_ == LayoutGuideKind::safeArea; }
    LayoutGuideKind firstGuide() const { return firstGuide_; }
    LayoutGuideKind secondGuide() const { return secondGuide_; }

    double constant() const { return constant_; }
    // Marks the first item's layout as needed; the next pass re-solves.
    void setConstant(double constant);
    // Changes take effect at the next layout pass.
    float priority = LayoutPriority::required;
    std::string identifier;
    // Where the code made it (an anchor maker's caller), told with a broken
    // constraint's line; none for one made by hand.
    std::source_location place;

    bool isActive() const { return active_; }
    // Activating keeps the constraint in its first item's list (which owns it);
    // deactivating removes it from there. A view may make and activate
    // constraints between itself and its subviews in its own constructor:
    // they take part once the view is owned.
    void setActive(bool active);
    static void activate(const std::vector<LayoutConstraintPtr>& constraints);
    static void deactivate(const std::vector<LayoutConstraintPtr>& constraints);

private:
    // Tells an unowned view named here to forget this constraint when it goes.
    void noteUnownedItems();
    void forgetView(const View* view);
    ConstraintItem first_, second_;
    LayoutAttribute firstAttribute_, secondAttribute_;
    LayoutRelation relation_;
    double multiplier_;
    double constant_ = 0;
    bool active_ = false;
    LayoutGuideKind firstGuide_ = LayoutGuideKind::none, secondGuide_ = LayoutGuideKind::none;
    // Logged once: refused as contradicting the required ones, or across trees.
    bool loggedBroken_ = false, loggedOutsideTree_ = false;
    friend class LayoutAnchorBase;
    // The layout engine's phases of a tree's solve.
    friend struct LayoutSolveRows;
    friend struct LayoutSolveBuild;
    friend struct LayoutSolveChanges;
    friend struct LayoutSolveUpkeep;
    friend struct LayoutEngineState;
    friend class View;
};

// Which kind of quantity an anchor stands for. Constraints only relate
// anchors of one kind: a horizontal position to a horizontal position, a
// vertical to a vertical, a size to a size (of either axis). Mixing them does
// not compile.
enum class LayoutAnchorKind { xAxis, yAxis, dimension };

class UI_EXPORT LayoutAnchorBase {
public:
    LayoutAttribute attribute() const { return attribute_; }
    bool isSafeArea() const { return guide_ == LayoutGuideKind::safeArea; }
    LayoutGuideKind guide() const { return guide_; }

protected:
    LayoutAnchorBase(ConstraintItem view, LayoutAttribute attribute, LayoutGuideKind guide)
        : view_(std::move(view)), attribute_(attribute), guide_(guide) {}
    LayoutConstraintPtr make(const LayoutAnchorBase& other, double constant, LayoutRelation relation, double multiplier,
                             const std::source_location& where) const;
    LayoutConstraintPtr makeConstant(double constant, LayoutRelation relation, const std::source_location& where) const;

private:
    ConstraintItem view_;
    LayoutAttribute attribute_;
    LayoutGuideKind guide_ = LayoutGuideKind::none;
};

template <LayoutAnchorKind Kind>
class LayoutAnchorOf : public LayoutAnchorBase {
public:
    // `safeArea`: the anchor of the view's safe-area layout guide.
    LayoutAnchorOf(ConstraintItem view, LayoutAttribute attribute, bool safeArea = false)
        : LayoutAnchorBase(std::move(view), attribute, safeArea ? LayoutGuideKind::safeArea : LayoutGuideKind::none) {}
    LayoutAnchorOf(ConstraintItem view, LayoutAttribute attribute, LayoutGuideKind guide)
        : LayoutAnchorBase(std::move(view), attribute, guide) {}

    // Each maker keeps its caller's place on the constraint (`where`, left to its default).
    LayoutConstraintPtr constraint(const LayoutAnchorOf& other, double constant = 0,
                                   LayoutRelation relation = LayoutRelation::equal, double multiplier = 1,
                                   std::source_location where = std::source_location::current()) const {
        return make(other, constant, relation, multiplier, where);
    }
    LayoutConstraintPtr constraintEqualTo(const LayoutAnchorOf& other, double constant = 0,
                                          std::source_location where = std::source_location::current()) const {
        return make(other, constant, LayoutRelation::equal, 1, where);
    }
    // Sizes only: a position is only ever relative to another anchor.
    LayoutConstraintPtr constraintEqualToConstant(double constant,
                                                  std::source_location where = std::source_location::current()) const
        requires(Kind == LayoutAnchorKind::dimension) {
        return makeConstant(constant, LayoutRelation::equal, where);
    }
    LayoutConstraintPtr constraintToConstant(double constant, LayoutRelation relation,
                                             std::source_location where = std::source_location::current()) const
        requires(Kind == LayoutAnchorKind::dimension) {
        return makeConstant(constant, relation, where);
    }
    LayoutConstraintPtr constraintLessThanOrEqualToConstant(double constant,
                                                            std::source_location where = std::source_location::current()) const
        requires(Kind == LayoutAnchorKind::dimension) {
        return makeConstant(constant, LayoutRelation::lessThanOrEqual, where);
    }
    LayoutConstraintPtr constraintGreaterThanOrEqualToConstant(double constant,
                                                               std::source_location where = std::source_location::current()) const
        requires(Kind == LayoutAnchorKind::dimension) {
        return makeConstant(constant, LayoutRelation::greaterThanOrEqual, where);
    }
};

using LayoutXAxisAnchor = LayoutAnchorOf<LayoutAnchorKind::xAxis>;
using LayoutYAxisAnchor = LayoutAnchorOf<LayoutAnchorKind::yAxis>;
using LayoutDimensionAnchor = LayoutAnchorOf<LayoutAnchorKind::dimension>;

// A view's safe-area or layout-margins guide, or a scroll view's content or
// frame guide: a rectangle with anchors of its own (the view keeps no state for it).
class UI_EXPORT LayoutGuide {
public:
    LayoutGuide(ConstraintItem owner, LayoutGuideKind kind) : owner_(std::move(owner)), kind_(kind) {}
    std::shared_ptr<View> owningView() const { return owner_.lock(); }
    LayoutGuideKind kind() const { return kind_; }
    LayoutYAxisAnchor topAnchor() const { return {owner_, LayoutAttribute::top, kind_}; }
    LayoutYAxisAnchor bottomAnchor() const { return {owner_, LayoutAttribute::bottom, kind_}; }
    LayoutXAxisAnchor leadingAnchor() const { return {owner_, LayoutAttribute::leading, kind_}; }
    LayoutXAxisAnchor trailingAnchor() const { return {owner_, LayoutAttribute::trailing, kind_}; }
    LayoutXAxisAnchor leftAnchor() const { return {owner_, LayoutAttribute::left, kind_}; }
    LayoutXAxisAnchor rightAnchor() const { return {owner_, LayoutAttribute::right, kind_}; }
    LayoutDimensionAnchor widthAnchor() const { return {owner_, LayoutAttribute::width, kind_}; }
    LayoutDimensionAnchor heightAnchor() const { return {owner_, LayoutAttribute::height, kind_}; }
    LayoutXAxisAnchor centerXAnchor() const { return {owner_, LayoutAttribute::centerX, kind_}; }
    LayoutYAxisAnchor centerYAnchor() const { return {owner_, LayoutAttribute::centerY, kind_}; }

private:
    ConstraintItem owner_;
    LayoutGuideKind kind_;
};

} // namespace ui
