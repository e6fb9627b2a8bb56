#pragma once
// The purchase popup over the purchase list: the chosen free agent as his
// row showed him and "Compralo Subito", which sends one purchase for him,
// the user's team and the matchday of the item current at the tap. A press
// while a purchase runs is ignored; "Chiudi" closes it. The outcome is a toast; after a
// success the popup closes once its toast goes away.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenViews.hpp"
#include "Core/Scenes/Markets/Play/Token/Purchase/MarketsPlayTokenFreeAgent.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class MarketsPlayTokenPurchaseService;
class PrimaryLargeButton;

using MarketsPlayTokenToast = std::pair<ToastView::ToastType, std::string>;

class CORE_EXPORT MarketsPlayTokenPurchasePopupViewModel {
public:
    MarketsPlayTokenPurchasePopupViewModel(const MarketsPlayTokenPurchaseCellViewModel& cellViewModel,
                                           std::shared_ptr<const MarketsPlayTokenPurchaseService> service);
    ~MarketsPlayTokenPurchasePopupViewModel();

    rx::PublishRelay<rx::Void> purchaseButtonTapped;
    std::string playerName;
    MarketsPlayTokenPlayerViewModel playerViewModel;
    // True at a press that starts a purchase, false at its outcome.
    rx::Driver<bool> showActivityIndicator;
    MarketsPlayTokenFreeAgentStateViewModel stateViewModel;
    // The success text of "markets.toast_success_message", or the error's markets text.
    rx::Driver<std::optional<MarketsPlayTokenToast>> toastMessage;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
