/*
 * Wraps the state and events of views in observables, and their setters in binders. On
 * subscribing, the view sources go to the main queue, lock a weak pointer, send the current value
 * where one is wanted and register an observer; disposing goes the same way to remove it. A view
 * that is gone by then completes the stream. Registration may run after subscribe has returned, so
 * its token sits in a shared cell that the disposal reads later. Application state follows the
 * same path without a weak pointer, while notifications register directly on the subscribing
 * thread.
 */
#include "Platform/UI/Reactive.hpp"

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/Slider.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TextField.hpp"

namespace ui::reactive {

namespace {
// Runs on the main queue: inline when already there, else queued.
void onMain(std::function<void()> f) {
    // Both the main thread and the main queue are required to run inline. When they hold, a
    // subscriber gets the current value before subscribe returns; otherwise it comes later.
    if (dispatch::Queue::isMainThread() && dispatch::Queue::main()->isCurrent()) f();
    else dispatch::Queue::main()->async(std::move(f));
}

// Sends `read` of the control for each of the `events`, without comparing it to the last value, so
// equal values can follow each other.
template <class T, class C, class Read>
rx::Observable<T> property(const std::shared_ptr<C>& control, unsigned events, Read read, bool startWithCurrent) {
    std::weak_ptr<C> weak = control;
    return rx::Observable<T>::create([weak, events, read, startWithCurrent](const rx::Observer<T>& observer) {
        // Zero stands for "nothing registered" and is what the disposal tests; the cell is shared
        // because the two steps run in separate closures.
        auto token = std::make_shared<Control::Token>(0);
        onMain([weak, events, read, startWithCurrent, observer, token] {
            auto c = weak.lock();
            if (!c) {
                observer.onCompleted();
                return;
            }
            // Sent before the action is added, so a change the observer makes while handling this
            // value is not reported back to it through this subscription.
            if (startWithCurrent) observer.onNext(read(*c));
            *token = c->addAction(events, [read, observer](Control& sender) { observer.onNext(read(static_cast<C&>(sender))); });
        });
        return rx::Disposable::create([weak, token] {
            onMain([weak, token] {
                // Nothing is removed when the control has gone or was never registered with.
                if (auto c = weak.lock(); c && *token) c->removeAction(*token);
            });
        });
    });
}
} // namespace

rx::Observable<rx::Void> controlEvent(const std::shared_ptr<Control>& control, unsigned events) {
    // The value carries nothing, so there is no current one to start with: the first element comes
    // with the first event.
    return property<rx::Void>(
        control, events, [](Control&) { return rx::Void{}; }, false);
}

rx::Observable<rx::Void> tap(const std::shared_ptr<Button>& button) {
    return controlEvent(std::static_pointer_cast<Control>(button), touchUpInside);
}

rx::Observable<std::optional<std::string>> text(const std::shared_ptr<TextField>& field) {
    // Editing events are included beside value changed, so the text is sent again on each of them
    // even when it is the same.
    return property<std::optional<std::string>>(
        field, allEditingEvents | valueChanged, [](TextField& f) { return std::optional<std::string>(f.text()); }, true);
}

rx::Observable<bool> isOn(const std::shared_ptr<Switch>& control) {
    return property<bool>(
        control, valueChanged, [](Switch& s) { return s.isOn(); }, true);
}

rx::Observable<int> selectedSegmentIndex(const std::shared_ptr<SegmentedControl>& control) {
    // After the first value only value changed brings another, so an index changed without that
    // event does not appear here.
    return property<int>(
        control, valueChanged, [](SegmentedControl& s) { return s.selectedSegmentIndex(); }, true);
}

rx::Observable<double> value(const std::shared_ptr<Slider>& control) {
    return property<double>(
        control, valueChanged, [](Slider& s) { return s.value(); }, true);
}

// Takes the same steps as reactiveObservedValue, written out for the content size with its own
// pair of observe and remove calls.
rx::Observable<Size> contentSize(const std::shared_ptr<ScrollView>& scrollView) {
    std::weak_ptr<ScrollView> weak = scrollView;
    return rx::Observable<Size>::create([weak](const rx::Observer<Size>& observer) {
        auto token = std::make_shared<std::size_t>(0);
        onMain([weak, observer, token] {
            auto s = weak.lock();
            if (!s) return observer.onCompleted();
            // The current size goes out before observing starts, so a subscriber has a value
            // without waiting for a layout.
            observer.onNext(s->contentSize());
            *token = s->observeContentSize([observer](Size size) { observer.onNext(size); });
        });
        return rx::Disposable::create([weak, token] {
            onMain([weak, token] {
                if (auto s = weak.lock(); s && *token) s->removeContentSizeObserver(*token);
            });
        });
    });
}

namespace {
// A stream of a view's observed value: the current one (when asked), then
// every change the view reports; the observer goes with the subscription.
template <class T, class V, class Read, class Observe, class Remove>
rx::Observable<T> reactiveObservedValue(const std::shared_ptr<V>& view, bool startWithCurrent, Read read, Observe observe,
                                        Remove remove) {
    std::weak_ptr<V> weak = view;
    // The callables are copied into the subscription and the token is made anew, so two
    // subscribers register two observers and disposing one leaves the other in place.
    return rx::Observable<T>::create([=](const rx::Observer<T>& observer) {
        auto token = std::make_shared<std::size_t>(0);
        onMain([=] {
            auto v = weak.lock();
            if (!v) return observer.onCompleted();
            // When no current value is wanted, `read` is not called at all.
            if (startWithCurrent) observer.onNext(read(*v));
            *token = observe(*v, observer);
        });
        return rx::Disposable::create([weak, token, remove] {
            onMain([weak, token, remove] {
                if (auto v = weak.lock(); v && *token) remove(*v, *token);
            });
        });
    });
}
} // namespace

// Starts with the present offset, so a subscriber can place itself before the first scroll;
// didScroll observes the same thing without that first value.
rx::Observable<Point> contentOffset(const std::shared_ptr<ScrollView>& scrollView) {
    return reactiveObservedValue<Point>(
        scrollView, true, [](ScrollView& s) { return s.contentOffset(); },
        [](ScrollView& s, const rx::Observer<Point>& o) { return s.observeContentOffset([o](Point p) { o.onNext(p); }); },
        [](ScrollView& s, std::size_t t) { s.removeContentOffsetObserver(t); });
}

rx::Observable<rx::Void> didScroll(const std::shared_ptr<ScrollView>& scrollView) {
    // The read function is there only to satisfy the template, since `false` keeps it from being
    // called.
    return reactiveObservedValue<rx::Void>(
        scrollView, false, [](ScrollView&) { return rx::Void{}; },
        [](ScrollView& s, const rx::Observer<rx::Void>& o) { return s.observeContentOffset([o](Point) { o.onNext({}); }); },
        [](ScrollView& s, std::size_t t) { s.removeContentOffsetObserver(t); });
}

rx::Observable<Rect> bounds(const std::shared_ptr<View>& view) {
    return reactiveObservedValue<Rect>(
        view, true, [](View& v) { return v.bounds(); },
        [](View& v, const rx::Observer<Rect>& o) { return v.observeBounds([o](Rect r) { o.onNext(r); }); },
        [](View& v, std::size_t t) { v.removeObserver(t); });
}

rx::Observable<EdgeInsets> safeAreaInsets(const std::shared_ptr<View>& view) {
    return reactiveObservedValue<EdgeInsets>(
        view, true, [](View& v) { return v.safeAreaInsets(); },
        [](View& v, const rx::Observer<EdgeInsets>& o) { return v.observeSafeAreaInsets([o](EdgeInsets i) { o.onNext(i); }); },
        [](View& v, std::size_t t) { v.removeObserver(t); });
}

rx::Observable<std::optional<std::string>> text(const std::shared_ptr<SearchBar>& searchBar) {
    std::weak_ptr<SearchBar> weak = searchBar;
    return rx::Observable<std::optional<std::string>>::create([weak](const rx::Observer<std::optional<std::string>>& observer) {
        // Holds a subscription to the bar's own text stream instead of a token. It is shared
        // because it is filled in on the main queue, possibly after the outer disposable has been
        // handed out.
        auto inner = std::make_shared<rx::Disposable>();
        onMain([weak, observer, inner] {
            auto bar = weak.lock();
            if (!bar) return observer.onCompleted();
            observer.onNext(bar->text());
            *inner = bar->textChanged().subscribe([observer](const std::string& t) { observer.onNext(t); });
        });
        // Disposing the inner subscription also goes through the main queue, where it was made.
        return rx::Disposable::create([inner] { onMain([inner] { inner->dispose(); }); });
    });
}

rx::Observable<ApplicationState> applicationState() {
    return rx::Observable<ApplicationState>::create([](const rx::Observer<ApplicationState>& observer) {
        auto token = std::make_shared<std::size_t>(0);
        onMain([observer, token] {
            // The application is reached through its shared instance, so there is no weak pointer
            // to lock and no completion for an owner that has gone.
            auto& app = Application::shared();
            observer.onNext(app.applicationState());
            *token = app.observeState([observer](ApplicationState s) { observer.onNext(s); });
        });
        return rx::Disposable::create([token] {
            onMain([token] {
                if (*token) Application::shared().removeStateObserver(*token);
            });
        });
    });
}

rx::Observable<rx::Void> notification(const std::string& name) {
    return rx::Observable<rx::Void>::create([name](const rx::Observer<rx::Void>& observer) {
        // Not sent through onMain, so a notification posted right after subscribing is not missed
        // while a registration waits in the queue. The notification's content is dropped.
        auto token = fnd::NotificationCenter::defaultCenter().addObserver(
            name, nullptr, [observer](const fnd::Notification&) { observer.onNext(rx::Void{}); });
        return rx::Disposable::create([token] { token->remove(); });
    });
}

rx::Binder<std::optional<std::string>> textBinder(const std::shared_ptr<Label>& label) {
    // An absent text is handed on as it is, not turned into an empty string, so the label decides
    // how to show it.
    return {label, [](Label& l, const std::optional<std::string>& t) { l.setText(t); }};
}

rx::Binder<std::optional<std::string>> textBinder(const std::shared_ptr<TextField>& field) {
    return {field, [](TextField& f, const std::optional<std::string>& t) { f.setText(t); }};
}

rx::Binder<std::optional<std::string>> titleBinder(const std::shared_ptr<Button>& button) {
    return {button, [](Button& b, const std::optional<std::string>& t) { b.setTitle(t); }};
}

rx::Binder<bool> hiddenBinder(const std::shared_ptr<View>& view) {
    return {view, [](View& v, const bool& h) { v.setHidden(h); }};
}

rx::Binder<bool> enabledBinder(const std::shared_ptr<Control>& control) {
    return {control, [](Control& c, const bool& e) { c.setEnabled(e); }};
}

rx::Binder<bool> selectedBinder(const std::shared_ptr<Control>& control) {
    return {control, [](Control& c, const bool& s) { c.setSelected(s); }};
}

rx::Binder<double> alphaBinder(const std::shared_ptr<View>& view) {
    return {view, [](View& v, const double& a) { v.setAlpha(a); }};
}

rx::Binder<ImagePtr> imageBinder(const std::shared_ptr<ImageView>& view) {
    // Assigns the view's public field, where most other binders here call a setter.
    return {view, [](ImageView& v, const ImagePtr& i) { v.image = i; }};
}

rx::Binder<bool> animatingBinder(const std::shared_ptr<ActivityIndicatorView>& view) {
    // Turns a state into a start or stop call. Equal values are not filtered out, so a second true
    // starts it again.
    return {view, [](ActivityIndicatorView& v, const bool& on) { on ? v.startAnimating() : v.stopAnimating(); }};
}

rx::Binder<bool> refreshingBinder(const std::shared_ptr<RefreshControl>& control) {
    // As with animatingBinder, each value makes a call: a false ends refreshing even if this
    // binder did not begin it.
    return {control, [](RefreshControl& c, const bool& on) { on ? c.beginRefreshing() : c.endRefreshing(); }};
}

} // namespace ui::reactive
