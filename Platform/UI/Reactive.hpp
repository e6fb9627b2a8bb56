#pragma once
// Reactive bindings of the toolkit: control events and control values as
// streams (subscribed on the main queue; a control is held weakly, so a
// subscription never keeps a screen alive), binders that set view properties
// on the main queue, and the application-state stream.
#include <optional>
#include <string>

#include "Platform/Rx/Binder.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/Image.hpp"

namespace ui {

class ActivityIndicatorView;
class Button;
class Control;
class ImageView;
class Label;
class RefreshControl;
class ScrollView;
class SearchBar;
class SegmentedControl;
class Slider;
class Switch;
class TextField;
class TextView;
class View;

namespace reactive {

// -- Streams --
UI_EXPORT rx::Observable<rx::Void> controlEvent(const std::shared_ptr<Control>& control, unsigned events);
// Touch up inside.
UI_EXPORT rx::Observable<rx::Void> tap(const std::shared_ptr<Button>& button);
// The current text at subscription, then the text after each editing event.
UI_EXPORT rx::Observable<std::optional<std::string>> text(const std::shared_ptr<TextField>& field);
// The current text at subscription, then the text after each change a person
// makes and when editing ends.
UI_EXPORT rx::Observable<std::optional<std::string>> text(const std::shared_ptr<SearchBar>& searchBar);
UI_EXPORT rx::Observable<bool> isOn(const std::shared_ptr<Switch>& control);
UI_EXPORT rx::Observable<int> selectedSegmentIndex(const std::shared_ptr<SegmentedControl>& control);
UI_EXPORT rx::Observable<double> value(const std::shared_ptr<Slider>& control);
UI_EXPORT rx::Observable<Size> contentSize(const std::shared_ptr<ScrollView>& scrollView);
// The content offset at subscription, then after every scroll. Any number of
// subscribers share the scroll view's offset feed; its delegate stays its own.
UI_EXPORT rx::Observable<Point> contentOffset(const std::shared_ptr<ScrollView>& scrollView);
// Each scroll, without the offset at subscription.
UI_EXPORT rx::Observable<rx::Void> didScroll(const std::shared_ptr<ScrollView>& scrollView);
// The bounds at subscription, then after each change.
UI_EXPORT rx::Observable<Rect> bounds(const std::shared_ptr<View>& view);
// The safe-area insets at subscription, then each change a layout pass finds.
UI_EXPORT rx::Observable<EdgeInsets> safeAreaInsets(const std::shared_ptr<View>& view);
// The current state, then every change.
UI_EXPORT rx::Observable<ApplicationState> applicationState();
// Notifications of the application's life as events.
UI_EXPORT rx::Observable<rx::Void> notification(const std::string& name);

// -- Binders (main queue) --
UI_EXPORT rx::Binder<std::optional<std::string>> textBinder(const std::shared_ptr<Label>& label);
UI_EXPORT rx::Binder<std::optional<std::string>> textBinder(const std::shared_ptr<TextField>& field);
UI_EXPORT rx::Binder<std::optional<std::string>> titleBinder(const std::shared_ptr<Button>& button);
UI_EXPORT rx::Binder<bool> hiddenBinder(const std::shared_ptr<View>& view);
UI_EXPORT rx::Binder<bool> enabledBinder(const std::shared_ptr<Control>& control);
UI_EXPORT rx::Binder<bool> selectedBinder(const std::shared_ptr<Control>& control);
UI_EXPORT rx::Binder<double> alphaBinder(const std::shared_ptr<View>& view);
UI_EXPORT rx::Binder<ImagePtr> imageBinder(const std::shared_ptr<ImageView>& view);
// True begins refreshing, false ends it.
UI_EXPORT rx::Binder<bool> refreshingBinder(const std::shared_ptr<RefreshControl>& control);
UI_EXPORT rx::Binder<bool> animatingBinder(const std::shared_ptr<ActivityIndicatorView>& view);

} // namespace reactive
} // namespace ui
