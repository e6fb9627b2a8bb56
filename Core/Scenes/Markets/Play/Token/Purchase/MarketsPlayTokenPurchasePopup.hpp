#pragma once
// The purchase popup over the purchase list: the chosen free agent as his
// row showed him and "Compralo Subito", which sends one purchase for him,
// the user's team and the matchday of the item current at the tap. A press
// while a purchase runs is ignored; "Chiudi" closes it. The outcome is a toast; after a
// success the popup closes once its toast goes away. A purchase whose reply
// never came is settled by `held` (what the server holds of it) before any
// toast: found done, the success path runs and `reread` re-runs the screens'
// reads; not done, the failure toast. A press meanwhile waits for that.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenViews.hpp"
#include "Core/Scenes/Markets/Play/Token/Purchase/MarketsPlayTokenFreeAgent.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class MarketsPlayTokenPurchaseService;
class PrimaryLargeButton;

using MarketsPlayTokenToast = std::pair<ToastView::ToastType, std::string>;
// True when the server holds the purchase; a failure when the read got no answer.
using MarketsPlayTokenPurchaseHeld = std::function<rx::Observable<fnd::Result<bool>>()>;

class CORE_EXPORT MarketsPlayTokenPurchasePopupViewModel {
public:
    MarketsPlayTokenPurchasePopupViewModel(const MarketsPlayTokenPurchaseCellViewModel& cellViewModel,
                                           std::shared_ptr<const MarketsPlayTokenPurchaseService> service,
                                           MarketsPlayTokenPurchaseHeld held = nullptr, std::function<void()> reread = nullptr);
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
