/*
 * Builds the popup's view in code and passes the button's taps on to the view model.
 * registerLayout stores the builder under the same type name the constructor gives the base class,
 * so it has to run before a popup's view is loaded. The builder sets doneButton, and bindInputs
 * can subscribe only after that.
 */
#include "Core/Scenes/MatchDetail/New/Screens/OpponentNotifications/MatchDetailOpponentNotificationsPopupController.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

MatchDetailOpponentNotificationsPopupController::MatchDetailOpponentNotificationsPopupController(
    std::shared_ptr<MatchDetailOpponentNotificationsPopupViewModel> viewModel)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(viewModel)) {}

MatchDetailOpponentNotificationsPopupController::~MatchDetailOpponentNotificationsPopupController() = default;

void MatchDetailOpponentNotificationsPopupController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    // Written on loading and not on the done tap, so a popup that goes away without its button
    // being pressed still counts as seen.
    fnd::UserDefaults::standard().set(seenKey, fnd::Value(true));
}

void MatchDetailOpponentNotificationsPopupController::bindInputs() {
    auto button = doneButton.lock();
    if (!button || !viewModel) return;
    // The lambda holds the relay and not the controller: the controller's dispose bag owns the
    // subscription, so capturing the controller strongly would make a cycle.
    auto relay = viewModel->doneRelay;
    disposeBag.insert(ui::reactive::tap(button).subscribe([relay](const rx::Void& tap) { relay.accept(tap); }));
}

void MatchDetailOpponentNotificationsPopupController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MatchDetailOpponentNotificationsPopupController>(
        typeName, [](MatchDetailOpponentNotificationsPopupController& owner) -> std::shared_ptr<ui::View> {
            const std::string name = typeName;
            // Drawn at 320 by 640: the text and the button follow the screen's width in its middle.
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 320, 640});
            auto text = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{32, 240, 256, 120});
            text->autoresizingMask = ui::flexibleWidth | ui::flexibleTopMargin | ui::flexibleBottomMargin;
            text->accessibilityIdentifier = name + ".text";
            text->setText(localizedString("match_detail_opponent_notifications_popup_description"));
            auto done = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{32, 380, 256, 48});
            done->autoresizingMask = ui::flexibleWidth | ui::flexibleTopMargin | ui::flexibleBottomMargin;
            done->accessibilityIdentifier = name + ".done";
            done->setTitle(std::string("Ok"));
            root->addSubview(text);
            root->addSubview(done);
            // doneButton is weak; the button lives on because root holds it as a subview.
            owner.doneButton = done;
            return root;
        });
}

} // namespace drovo
