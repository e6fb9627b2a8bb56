/*
 * Makes constraints from anchors and keeps their constant and active state in step with the views
 * they name. A constraint starts inactive; activating it adds it to its first item's list and asks
 * for layout. A view named before any shared pointer owns it is held by address, so that view is
 * given a weak reference to the constraint, through which the address can be cleared.
 */
#include "Platform/UI/LayoutConstraint.hpp"

#include <algorithm>

#include "Platform/Foundation/LogSink.hpp"
#include "Platform/UI/LayoutEngine.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

ConstraintItem::ConstraintItem(View& view) : weak_(view.weak_from_this()) {
    // weak_from_this() is empty while the view is still in its constructor, so only the address
    // can be kept.
    if (weak_.expired()) unowned_ = &view;
}

std::shared_ptr<View> ConstraintItem::lock() const {
    if (auto owned = weak_.lock()) return owned;
    if (!unowned_) return nullptr;
    // Owned since it was named: held weakly from now on.
    if (auto owned = unowned_->weak_from_this().lock()) {
        weak_ = owned;
        unowned_ = nullptr;
        return owned;
    }
    // Aliasing an empty pointer gives a non-null get() without ownership: it tests as true, but
    // does not keep the view alive.
    return std::shared_ptr<View>(std::shared_ptr<View>{}, unowned_);
}

View* ConstraintItem::get() const { return lock().get(); }

LayoutConstraint::LayoutConstraint(ConstraintItem first, LayoutAttribute firstAttribute, LayoutRelation relation,
                                   ConstraintItem second, LayoutAttribute secondAttribute, double multiplier, double c)
    : first_(std::move(first)),
      second_(std::move(second)),
      firstAttribute_(firstAttribute),
      secondAttribute_(secondAttribute),
      relation_(relation),
      multiplier_(multiplier),
      constant_(c) {}

LayoutConstraint::~LayoutConstraint() = default;

void LayoutConstraint::noteUnownedItems() {
    // weak_from_this() works only once a shared_ptr owns the constraint, so the makers call this
    // after make_shared rather than leaving it to the constructor. Expired entries are pruned on
    // each addition, so discarded constraints do not pile up in the view.
    for (View* v : {first_.unowned_, second_.unowned_})
        if (v) {
            std::erase_if(v->unownedConstraints_, [](const auto& w) { return w.expired(); });
            v->unownedConstraints_.push_back(weak_from_this());
        }
}

void LayoutConstraint::forgetView(const View* view) {
    // The address is only compared, never followed. Both items are checked because a constraint
    // can relate two anchors of the same view.
    for (ConstraintItem* item : {&first_, &second_})
        if (item->unowned_ == view) item->unowned_ = nullptr;
}

void LayoutConstraint::setConstant(double c) {
    if (c == constant_) return;
    constant_ = c;
    // Reported for an inactive constraint too; only the layout request further down depends on
    // being active.
    if (View* first = first_.get()) layout_engine::inputsChanged(*first);
    if (!active_ || !layout_engine::enabled()) return;
    if (auto owner = first_.lock()) owner->setNeedsLayout();
}

void LayoutConstraint::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    auto owner = first_.lock();
    // The flag has changed even when the first item is gone; there is then no list to update.
    if (!owner) return;
    if (active) {
        // The first item is the one being placed, unless it is a guide or the
        // holder of the second: a holder keeps its own frame. (Walked by the
        // views' own links: a holder still in its constructor has no owner.)
        auto second = second_.lock();
        // A container pinning itself to its own subview counts as the holder and keeps its
        // autoresizing flag; a subview pinned to its container does not, and has the flag cleared.
        // Without a second item this is false, so a fixed width clears it as well.
        const bool holdsSecond = second && second.get() != owner.get() && second->isDescendant(owner.get());
        if (firstGuide_ == LayoutGuideKind::none && !holdsSecond) owner->translatesAutoresizingMaskIntoConstraints = false;
        owner->addConstraint(shared_from_this());
    } else {
        owner->removeConstraint(shared_from_this());
    }
    owner->setNeedsLayout();
    if (!layout_engine::enabled()) return;
    if (View* parent = owner->superview_) parent->setNeedsLayout();
}

void LayoutConstraint::activate(const std::vector<LayoutConstraintPtr>& constraints) {
    for (auto& c : constraints) c->setActive(true);
}

void LayoutConstraint::deactivate(const std::vector<LayoutConstraintPtr>& constraints) {
    for (auto& c : constraints) c->setActive(false);
}

LayoutConstraintPtr LayoutAnchorBase::make(const LayoutAnchorBase& other, double constant, LayoutRelation relation,
                                           double multiplier, const std::source_location& where) const {
    auto c = std::make_shared<LayoutConstraint>(view_, attribute_, relation, other.view_, other.attribute_, multiplier, constant);
    c->place = where;
    c->firstGuide_ = guide_;
    c->secondGuide_ = other.guide_;
    c->noteUnownedItems();
    return c;
}

LayoutConstraintPtr LayoutAnchorBase::makeConstant(double constant, LayoutRelation relation,
                                                   const std::source_location& where) const {
    // The default-constructed second item locks to null, which setActive reads as no second view.
    auto c =
        std::make_shared<LayoutConstraint>(view_, attribute_, relation, ConstraintItem{}, LayoutAttribute::none, 1, constant);
    c->place = where;
    c->firstGuide_ = guide_;
    c->noteUnownedItems();
    return c;
}

} // namespace ui
