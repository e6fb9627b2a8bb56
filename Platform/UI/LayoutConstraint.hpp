#pragma once
// Constraints kept as data (no solver): which anchors, the relation, constant,
// multiplier, priority and whether active. The application changes constants
// and activation; tests read them back.
#include <memory>
#include <string>
#include <vector>

#include "UIExport.hpp"

namespace ui {

class View;

enum class LayoutAttribute { none, left, right, top, bottom, leading, trailing, width, height, centerX, centerY, lastBaseline, firstBaseline };
enum class LayoutRelation { lessThanOrEqual, equal, greaterThanOrEqual };

struct LayoutPriority {
    static constexpr float required = 1000;
    static constexpr float defaultHigh = 750;
    static constexpr float defaultLow = 250;
};

class LayoutConstraint;
using LayoutConstraintPtr = std::shared_ptr<LayoutConstraint>;

class UI_EXPORT LayoutConstraint : public std::enable_shared_from_this<LayoutConstraint> {
public:
    LayoutConstraint(std::weak_ptr<View> first, LayoutAttribute firstAttribute, LayoutRelation relation,
                     std::weak_ptr<View> second, LayoutAttribute secondAttribute, double multiplier, double constant);

    std::shared_ptr<View> firstItem() const { return first_.lock(); }
    std::shared_ptr<View> secondItem() const { return second_.lock(); }
    LayoutAttribute firstAttribute() const { return firstAttribute_; }
    LayoutAttribute secondAttribute() const { return secondAttribute_; }
    LayoutRelation relation() const { return relation_; }
    double multiplier() const { return multiplier_; }

    // Whether an item's anchor is one of its safe-area layout guide.
    bool firstIsSafeArea() const { return firstSafeArea_; }
    bool secondIsSafeArea() const { return secondSafeArea_; }

    double constant = 0;
    float priority = LayoutPriority::required;
    std::string identifier;

    bool isActive() const { return active_; }
    // Activating keeps the constraint in its first item's list (which owns it);
    // deactivating removes it from there.
    void setActive(bool active);
    static void activate(const std::vector<LayoutConstraintPtr>& constraints);
    static void deactivate(const std::vector<LayoutConstraintPtr>& constraints);

private:
    std::weak_ptr<View> first_, second_;
    LayoutAttribute firstAttribute_, secondAttribute_;
    LayoutRelation relation_;
    double multiplier_;
    bool active_ = false;
    bool firstSafeArea_ = false, secondSafeArea_ = false;
    friend class LayoutAnchor;
};

class UI_EXPORT LayoutAnchor {
public:
    // `safeArea`: the anchor of the view's safe-area layout guide.
    LayoutAnchor(std::weak_ptr<View> view, LayoutAttribute attribute, bool safeArea = false)
        : view_(std::move(view)), attribute_(attribute), safeArea_(safeArea) {}

    LayoutConstraintPtr constraint(const LayoutAnchor& other, double constant = 0, LayoutRelation relation = LayoutRelation::equal,
                                   double multiplier = 1) const;
    LayoutConstraintPtr constraintEqualTo(const LayoutAnchor& other, double constant = 0) const { return constraint(other, constant); }
    // Dimension anchors only.
    LayoutConstraintPtr constraintEqualToConstant(double constant) const;
    LayoutConstraintPtr constraintToConstant(double constant, LayoutRelation relation) const;
    LayoutConstraintPtr constraintLessThanOrEqualToConstant(double constant) const {
        return constraintToConstant(constant, LayoutRelation::lessThanOrEqual);
    }
    LayoutConstraintPtr constraintGreaterThanOrEqualToConstant(double constant) const {
        return constraintToConstant(constant, LayoutRelation::greaterThanOrEqual);
    }

    LayoutAttribute attribute() const { return attribute_; }
    bool isSafeArea() const { return safeArea_; }

private:
    std::weak_ptr<View> view_;
    LayoutAttribute attribute_;
    bool safeArea_ = false;
};

} // namespace ui
