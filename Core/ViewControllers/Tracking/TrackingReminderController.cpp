/*
 * Builds the reminder screen in code, under the name a layout file would have, and wires its two
 * buttons to the view model's relays. Taps go out through bindInputs, and the request to close
 * comes back through bindOutputs, so both the close button and the finished settings path end in
 * the same dismissal. The outlets are weak and get their values from the registered builder, so
 * the layout must be loaded before the inputs are bound.
 */
#include "Core/ViewControllers/Tracking/TrackingReminderController.hpp"

#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/Tracking/TrackingController.hpp"
#include "Core/ViewControllers/Tracking/TrackingLayout.hpp"
#include "Core/ViewControllers/Tracking/TrackingReminderViewModel.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

// The layout is registered on first use, and the hasNib check keeps later instances from
// registering it again. The name must be the same here, in the ClassName and in registerLayout, or
// the builder is not found.
TrackingReminderController::TrackingReminderController(std::shared_ptr<TrackingReminderViewModel> vm)
    : BaseXIBController(ClassName("TrackingReminderController")), viewModel(std::move(vm)) {
    if (!ui::LayoutBuilderRegistry::shared().hasNib("TrackingReminderController")) registerLayout();
    modalPresentationStyle = ui::ModalPresentationStyle::fullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::coverVertical;
}

TrackingReminderController::~TrackingReminderController() = default;

// Stores the time in seconds since 1970, the form shouldRemindTrackingSettings reads back. It is
// written on loading, not on a tap, so the waiting period restarts whichever button the person
// uses.
void TrackingReminderController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    fnd::UserDefaults::standard().set(TrackingController::lastShownKey, fnd::Value(fnd::Date::now().timeIntervalSince1970()));
}

void TrackingReminderController::bindOutputs() {
    if (!viewModel) return;
    // The subscription lives in this controller's own bag, so a strong capture would keep the
    // controller alive through itself.
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    viewModel->closeTapped.asObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->dismiss(true);
        })
        .disposed(disposeBag);
}

// Each handler captures a copy of the relay instead of the controller or the view model, so a
// button's subscription keeps neither alive. A missing view model or button leaves that part
// unbound without failing.
void TrackingReminderController::bindInputs() {
    if (!viewModel) return;
    if (auto button = settingsButton.lock()) {
        auto tapped = viewModel->settingsButtonTapped;
        ui::reactive::tap(button)
            .subscribe([tapped](const rx::Void&) {
                // Logged before the relay fires, because the relay may lead straight to the screen
                // closing. The close button below keeps the same order.
                FirebaseAnalyticsManager::shared().logEvent(settingsOpenedEvent);
                tapped.accept(rx::Void{});
            })
            .disposed(disposeBag);
    }
    if (auto button = closeButton.lock()) {
        auto tapped = viewModel->closeTapped;
        ui::reactive::tap(button)
            .subscribe([tapped](const rx::Void&) {
                FirebaseAnalyticsManager::shared().logEvent(settingsDismissedEvent);
                tapped.accept(rx::Void{});
            })
            .disposed(disposeBag);
    }
}

// The builder runs for each owner that loads the layout: it creates the view tree, hands the two
// buttons to the owner and returns the root.
void TrackingReminderController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<TrackingReminderController>(
        "TrackingReminderController", [](TrackingReminderController& owner) {
            auto root = std::make_shared<ui::View>(ui::fromNib);
            root->setBackgroundColor(ui::Color::white());
            auto close = std::make_shared<ui::Button>(ui::fromNib);
            close->accessibilityIdentifier = "TrackingReminder.close";
            close->accessibilityLabel = "Chiudi";
            close->setImage(ui::Image::named("close"));
            close->setTintColor(ui::Color::white()); // on the picture's blue
            auto title = std::make_shared<ui::Label>(ui::fromNib);
            title->setText("Puoi cambiare idea quando vuoi");
            title->numberOfLines = 0;
            title->textAlignment = ui::TextAlignment::center;
            auto body = std::make_shared<ui::Label>(ui::fromNib);
            body->setText(
                "Se vuoi vedere pubblicità più adatte a te, consenti il tracciamento dalle impostazioni "
                "dell'app.");
            body->numberOfLines = 0;
            body->textAlignment = ui::TextAlignment::center;
            auto settings = std::make_shared<ui::Button>(ui::fromNib);
            settings->accessibilityIdentifier = "TrackingReminder.settings";
            settings->setTitle("Vai alle impostazioni", ui::controlStateNormal);
            // The prompt's picture heads the reminder too, under its close button.
            auto header = std::make_shared<ui::ImageView>(ui::fromNib);
            header->accessibilityIdentifier = "TrackingReminder.header";
            header->contentMode = ui::ContentMode::scaleAspectFill;
            // Aspect fill scales the picture past its frame when the proportions differ; clipping
            // keeps the overflow off the title.
            header->setClipsToBounds(true);
            header->image = ui::Image::named("tracking_header");
            // The order is the stacking order: the header goes in first so that the close button
            // is drawn above it and receives its taps. Adding the views here also has to come
            // before any constraint that links them to root.
            for (auto v : std::initializer_list<ui::ViewPtr>{header, close, title, body, settings}) root->addSubview(v);
            close->translatesAutoresizingMaskIntoConstraints = false;
            // The close button hangs from the safe area, clear of the status bar, with its
            // trailing edge 16 inside root's.
            layout::activate({
                layout::safeEdgesTo(*close, *root, {9, 0, 0, 0}, layout::edges::top),
                layout::edgesTo(*root, *close, {0, 0, 0, -16}, layout::edges::trailing),
                layout::sizeOf(*close, 40, 40),
            });
            // The texts sit in the upper middle, below the picture, as in the layout file.
            header->translatesAutoresizingMaskIntoConstraints = false;
            // The picture starts at root's own top edge, behind the status bar, and takes 35% of
            // the height: 280 on a root 800 high.
            layout::activate({
                layout::edgesTo(*header, *root, {}, layout::edges::top | layout::edges::sides),
                layout::scaled(header->heightAnchor(), root->heightAnchor(), 0.35, 0),
            });
            // Passing the header as `above` starts the title 24 under the picture instead of under
            // the safe area.
            placeTrackingScreen(*root, header, 24, *title, *body, settings);
            // The owner's pointers are weak; once the locals go, the buttons live on as subviews
            // of the returned root.
            owner.closeButton = close;
            owner.settingsButton = settings;
            return root;
        });
}

} // namespace drovo
