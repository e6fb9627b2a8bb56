#include "Platform/UI/LayoutConstraint.hpp"

#include "Platform/UI/LayoutEngine.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

LayoutConstraint::LayoutConstraint(std::weak_ptr<View> first, LayoutAttribute firstAttribute, LayoutRelation relation,
                                   std::weak_ptr<View> second, LayoutAttribute secondAttribute, double multiplier, double c)
    : first_(std::move(first)), second_(std::move(second)), firstAttribute_(firstAttribute),
      secondAttribute_(secondAttribute), relation_(relation), multiplier_(multiplier), constant_(c) {}

void LayoutConstraint::setConstant(double c) {
    if (c == constant_) return;
    constant_ = c;
    if (!active_ || !layout_engine::enabled()) return;
    if (auto owner = first_.lock()) owner->setNeedsLayout();
}

void LayoutConstraint::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    auto owner = first_.lock();
    if (!owner) return;
    if (active) {
        // The first item is the one being placed, unless it is a guide or the
        // holder of the second: a holder keeps its own frame.
        auto second = second_.lock();
        bool holdsSecond = false;
        for (auto v = second ? second->superview() : nullptr; v && !holdsSecond; v = v->superview())
            holdsSecond = v == owner;
        if (firstGuide_ == LayoutGuideKind::none && !holdsSecond) owner->translatesAutoresizingMaskIntoConstraints = false;
        owner->addConstraint(shared_from_this());
    } else {
        owner->removeConstraint(shared_from_this());
    }
    owner->setNeedsLayout();
    if (!layout_engine::enabled()) return;
    if (auto parent = owner->superview()) parent->setNeedsLayout();
}

void LayoutConstraint::activate(const std::vector<LayoutConstraintPtr>& constraints) {
    for (auto& c : constraints) c->setActive(true);
}

void LayoutConstraint::deactivate(const std::vector<LayoutConstraintPtr>& constraints) {
    for (auto& c : constraints) c->setActive(false);
}

LayoutConstraintPtr LayoutAnchor::constraint(const LayoutAnchor& other, double constant, LayoutRelation relation,
                                             double multiplier) const {
    auto c = std::make_shared<LayoutConstraint>(view_, attribute_, relation, other.view_, other.attribute_, multiplier, constant);
    c->firstGuide_ = guide_;
    c->secondGuide_ = other.guide_;
    return c;
}

LayoutConstraintPtr LayoutAnchor::constraintEqualToConstant(double constant) const {
    return constraintToConstant(constant, LayoutRelation::equal);
}

LayoutConstraintPtr LayoutAnchor::constraintToConstant(double constant, LayoutRelation relation) const {
    auto c = std::make_shared<LayoutConstraint>(view_, attribute_, relation, std::weak_ptr<View>{},
                                                LayoutAttribute::none, 1, constant);
    c->firstGuide_ = guide_;
    return c;
}

} // namespace ui
