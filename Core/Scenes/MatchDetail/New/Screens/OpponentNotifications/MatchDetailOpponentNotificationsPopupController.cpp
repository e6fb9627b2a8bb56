#include "Core/Scenes/MatchDetail/New/Screens/OpponentNotifications/MatchDetailOpponentNotificationsPopupController.hpp"

#include "Core/Helper/LocalizedString.hpp"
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
    fnd::UserDefaults::standard().set(seenKey, fnd::Value(true));
}

void MatchDetailOpponentNotificationsPopupController::bindInputs() {
    auto button = doneButton.lock();
    if (!button || !viewModel) return;
    auto relay = viewModel->doneRelay;
    disposeBag.insert(ui::reactive::tap(button).subscribe([relay](const rx::Void& tap) { relay.accept(tap); }));
}

void MatchDetailOpponentNotificationsPopupController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MatchDetailOpponentNotificationsPopupController>(
        typeName, [](MatchDetailOpponentNotificationsPopupController& owner) -> std::shared_ptr<ui::View> {
            const std::string name = typeName;
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 390, 844});
            auto text = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{32, 300, 326, 120});
            text->accessibilityIdentifier = name + ".text";
            text->setText(localizedString("match_detail_opponent_notifications_popup_description"));
            auto done = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{32, 440, 326, 48});
            done->accessibilityIdentifier = name + ".done";
            done->setTitle(std::string("Ok"));
            root->addSubview(text);
            root->addSubview(done);
            owner.doneButton = done;
            return root;
        });
}

} // namespace drovo
