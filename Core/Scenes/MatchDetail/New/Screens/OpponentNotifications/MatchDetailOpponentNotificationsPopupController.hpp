#pragma once
// The popup that explains opponent notifications: its done button feeds the
// view model's `doneRelay`; loading it records that it has been seen
// ("opponent_notification_popup"). Nothing in the scene presents it yet.
#include <memory>
#include <string>

#include "Core/Scenes/MatchDetail/New/Screens/OpponentNotifications/MatchDetailOpponentNotificationsPopupViewModel.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace ui {
class Button;
}

namespace drovo {

class CORE_EXPORT MatchDetailOpponentNotificationsPopupController : public BaseXIBController {
public:
    static constexpr const char* typeName = "MatchDetailOpponentNotificationsPopupController";
    static constexpr const char* seenKey = "opponent_notification_popup";

    explicit MatchDetailOpponentNotificationsPopupController(
        std::shared_ptr<MatchDetailOpponentNotificationsPopupViewModel> viewModel);
    ~MatchDetailOpponentNotificationsPopupController() override;

    std::weak_ptr<ui::Button> doneButton;
    const std::shared_ptr<MatchDetailOpponentNotificationsPopupViewModel> viewModel;

    void viewDidLoad() override;
    void bindInputs() override;

    static void registerLayout();
};

} // namespace drovo
