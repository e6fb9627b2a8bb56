#include "Platform/UI/LayoutConstraint.hpp"

#include "Platform/UI/View.hpp"

namespace ui {

LayoutConstraint::LayoutConstraint(std::weak_ptr<View> first, LayoutAttribute firstAttribute, LayoutRelation relation,
                                   std::weak_ptr<View> second, LayoutAttribute secondAttribute, double multiplier, double c)
    : constant(c), first_(std::move(first)), second_(std::move(second)), firstAttribute_(firstAttribute),
      secondAttribute_(secondAttribute), relation_(relation), multiplier_(multiplier) {}

void LayoutConstraint::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    auto owner = first_.lock();
    if (!owner) return;
    if (active) {
        owner->translatesAutoresizingMaskIntoConstraints = false;
        owner->addConstraint(shared_from_this());
    } else {
        owner->removeConstraint(shared_from_this());
    }
    owner->setNeedsLayout();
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
    c->firstSafeArea_ = safeArea_;
    c->secondSafeArea_ = other.safeArea_;
    return c;
}

LayoutConstraintPtr LayoutAnchor::constraintEqualToConstant(double constant) const {
    return constraintToConstant(constant, LayoutRelation::equal);
}

LayoutConstraintPtr LayoutAnchor::constraintToConstant(double constant, LayoutRelation relation) const {
    auto c = std::make_shared<LayoutConstraint>(view_, attribute_, relation, std::weak_ptr<View>{},
                                                LayoutAttribute::none, 1, constant);
    c->firstSafeArea_ = safeArea_;
    return c;
}

} // namespace ui
