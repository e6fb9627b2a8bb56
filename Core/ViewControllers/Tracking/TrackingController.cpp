/*
 * Builds the explanation screen in code and joins its button to the view model. Loading the view
 * records the time, and binding forwards each tap to the model's relay; the controller itself
 * neither asks for the authorisation nor closes the screen.
 */
#include "Core/ViewControllers/Tracking/TrackingController.hpp"

#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/Tracking/TrackingLayout.hpp"
#include "Core/ViewControllers/Tracking/TrackingViewModel.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

TrackingController::TrackingController(std::shared_ptr<TrackingViewModel> vm)
    : BaseXIBController(ClassName("TrackingController")), viewModel(std::move(vm)) {
    // Registers the layout on demand, so the screen can be made without earlier setup, while a
    // builder already registered under the name is kept.
    if (!ui::LayoutBuilderRegistry::shared().hasNib("TrackingController")) registerLayout();
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
}

TrackingController::~TrackingController() = default;

void TrackingController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    // Stored in seconds since 1970 as soon as the view loads, so the showing counts even if the
    // button is never tapped.
    fnd::UserDefaults::standard().set(lastShownKey, fnd::Value(fnd::Date::now().timeIntervalSince1970()));
}

void TrackingController::bindInputs() {
    auto button = nextButton.lock();
    if (!button || !viewModel) return;
    // The closure captures a copy of the relay and not the controller, so the subscription kept in
    // the controller's bag holds no reference back to it.
    auto tapped = viewModel->nextButtonTapped;
    ui::reactive::tap(button).subscribe([tapped](const rx::Void&) { tapped.accept(rx::Void{}); }).disposed(disposeBag);
}

void TrackingController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<TrackingController>("TrackingController", [](TrackingController& owner) {
        auto root = std::make_shared<ui::View>(ui::fromNib);
        root->setBackgroundColor(ui::Color::white());
        auto header = std::make_shared<ui::ImageView>(ui::fromNib);
        header->accessibilityIdentifier = "Tracking.header";
        header->contentMode = ui::ContentMode::scaleAspectFill;
        // Filling by aspect can make the picture larger than its frame; clipping stops it from
        // covering the title.
        header->setClipsToBounds(true);
        header->image = ui::Image::named("tracking_header");
        auto title = std::make_shared<ui::Label>(ui::fromNib);
        title->setText("Ti mostriamo pubblicità più adatte a te");
        title->numberOfLines = 0;
        title->textAlignment = ui::TextAlignment::center;
        auto body = std::make_shared<ui::Label>(ui::fromNib);
        body->setText(
            "Consentendo il tracciamento ci aiuti a mantenere gratuita l'app: nella prossima schermata "
            "potrai scegliere se permetterlo.");
        body->numberOfLines = 0;
        body->textAlignment = ui::TextAlignment::center;
        auto next = std::make_shared<ui::Button>(ui::fromNib);
        next->accessibilityIdentifier = "Tracking.next";
        next->setTitle("Continua", ui::controlStateNormal);
        // The views must share a parent before the constraints below tie them together. The root
        // also keeps them alive, since the outlets are weak.
        for (auto v : std::initializer_list<ui::ViewPtr>{header, title, body, next}) root->addSubview(v);
        // The picture heads the screen at the share of its height it had in the layout file.
        header->translatesAutoresizingMaskIntoConstraints = false;
        // Top and sides are pinned and the height follows the root: on a root 800 points high the
        // picture takes 336.
        layout::activate({
            layout::edgesTo(*header, *root, {}, layout::edges::top | layout::edges::sides),
            layout::scaled(header->heightAnchor(), root->heightAnchor(), 0.42, 0),
        });
        placeTrackingScreen(*root, header, 24, *title, *body, next);
        owner.trackingHeader = header;
        owner.nextButton = next;
        return root;
    });
}

} // namespace drovo
