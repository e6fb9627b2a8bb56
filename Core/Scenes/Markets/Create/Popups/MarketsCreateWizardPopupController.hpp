#pragma once
// The creation wizard's popups' common card: title, the popup's rows, cancel and confirm.
#include <memory>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

// The wizard's popups: a card over the dimmed screen with the title, the
// popup's own rows, then cancel and confirm. Confirm sends on the popup's
// relay; either button closes the popup.
class CORE_EXPORT MarketsCreateWizardPopupController : public BaseViewController {
public:
    std::weak_ptr<TitleMedium> titleLabel;
    std::weak_ptr<ui::Button> cancelButton;
    std::weak_ptr<ui::Button> confirmButton;
    std::weak_ptr<ui::View> containerView;

    void loadView() override;

protected:
    explicit MarketsCreateWizardPopupController(const char* className);
    // The rows between the title and the buttons, with their outlets set.
    virtual std::vector<ui::ViewPtr> makeRows() = 0;
    // Confirm's tap on the relay, either button's closing; false without the buttons.
    bool bindButtons(const rx::PublishRelay<rx::Void>& confirmRelay);
    // Its constant moves the card up or down.
    std::shared_ptr<ui::LayoutConstraint> cardCenter_;
};

} // namespace drovo
