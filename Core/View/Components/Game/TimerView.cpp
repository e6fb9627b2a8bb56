/*
 * Shows a countdown as text over a ring and refreshes it once a second. start stores the date,
 * draws at once and schedules a repeating timer; each tick calls setTimer, which works everything
 * out again from the date and TimerManager. stop ends the ticking, and the destructor calls it
 * too.
 */
#include "Core/View/Components/Game/TimerView.hpp"

#include <cmath>

#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Shapes/CircleRingView.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

TimerView::TimerView(ui::Rect frame) : ui::View(frame) { loadXIBContent(*this); }
TimerView::TimerView(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) { loadXIBContent(*this); }

TimerView::~TimerView() { stop(); }

void TimerView::setTimer() {
    if (!date) {
        setHidden(true);
        return;
    }
    auto countdown =
        TimerManager::shared().timerDate(*date, TimerManager::deadlineFullScaleHours, TimerManager::deadlineWarningHours);
    // Only hides the view and leaves the timer alone, so a later tick shows it again once a
    // countdown is available.
    if (!countdown) {
        setHidden(true);
        return;
    }
    setHidden(false);
    // One part above zero is enough: with 1 second left the countdown text still shows, and with
    // all four at zero timeoutDescription replaces it.
    const bool running = countdown->day > 0 || countdown->hour > 0 || countdown->minute > 0 || countdown->second > 0;
    if (auto label = descriptionlabel.lock()) {
        label->setText(running ? countdown->description : timeoutDescription);
        label->textColor = countdown->color;
    }
    if (auto ring = circleView.lock()) {
        // A full circle needs its own case, since fmod(360, 360) is 0 and would empty the ring. An
        // angle of 90 gives 25 percent and a strokeEnd of 0.25; the next lines treat 100 percent
        // the same way.
        const double percent = countdown->angle == 360 ? 100 : std::fmod(countdown->angle, 360) / 360 * 100;
        ring->setRingPercentual(percent);
        ring->progressRingLayer()->strokeEnd = percent == 100 ? 1 : std::fmod(percent, 100) / 100;
        ring->setProgressRingColor(countdown->color);
        ring->progressRingLayer()->strokeColor = countdown->color;
    }
}

void TimerView::start(fnd::Date target) {
    // Ends any earlier timer first, so that calling start twice does not leave two of them
    // refreshing the view.
    stop();
    date = target;
    setTimer();
    // The view owns the timer, so a strong capture would make a cycle and the destructor would
    // never run. The view must already be held by a shared_ptr here; otherwise the weak pointer is
    // empty and the first tick cancels the timer.
    std::weak_ptr<ui::View> weakSelf = weak_from_this();
    timer = dispatch::Timer::scheduled(dispatch::Queue::main(), 1, true, [weakSelf](dispatch::Timer& firing) {
        auto self = std::static_pointer_cast<TimerView>(weakSelf.lock());
        if (!self) {
            firing.invalidate();
            return;
        }
        self->setTimer();
    });
}

void TimerView::stop() {
    // Can be called repeatedly or with no timer; the date and the last drawn text stay.
    if (timer) timer->invalidate();
    timer.reset();
}

void TimerView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<TimerView>("TimerView", [](TimerView& owner) {
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 56, 56});
        auto ring = std::make_shared<CircleRingView>(ui::fromNib, ui::Rect{0, 0, 56, 56});
        auto label = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{4, 18, 48, 20});
        label->textAlignment = ui::TextAlignment::center;
        label->adjustsFontSizeToFitWidth = true;
        root->addSubview(ring);
        root->addSubview(label);
        owner.circleView = ring;
        owner.descriptionlabel = label;
        return root;
    });
}

} // namespace drovo
