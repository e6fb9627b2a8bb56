/*
 * Carries a free agent's display values into the popup and exposes the purchase as streams: taps
 * go in through a relay, activity and toasts come out as drivers. The service is held as shared
 * and const.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenFreeAgent.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenFreeAgentStateViewModel.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenPlayerViewModel.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenPurchaseCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenPurchasePopup.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class MarketsPlayTokenPurchaseService;

class CORE_EXPORT MarketsPlayTokenPurchasePopupViewModel {
public:
    MarketsPlayTokenPurchasePopupViewModel(const MarketsPlayTokenPurchaseCellViewModel& cellViewModel,
                                           std::shared_ptr<const MarketsPlayTokenPurchaseService> service);
    ~MarketsPlayTokenPurchasePopupViewModel();

    rx::PublishRelay<rx::Void> purchaseButtonTapped;
    // Held by value, so the popup does not depend on the list's row staying alive.
    MarketsPlayTokenFreeAgent player;
    std::string playerName;
    MarketsPlayTokenPlayerViewModel playerViewModel;
    // True at a press that starts a purchase, false at its outcome.
    rx::Driver<bool> showActivityIndicator;
    MarketsPlayTokenFreeAgentStateViewModel stateViewModel;
    // The success text of "markets.toast_success_message", or the error's markets text.
    rx::Driver<std::optional<MarketsPlayTokenToast>> toastMessage;

    // Dereferences service_ unchecked, so the constructor must be given a non-null service. The
    // reference is valid only while some owner keeps the service.
    const MarketsPlayTokenPurchaseService& service() const { return *service_; }

private:
    // Only declared here, so its fields can change without affecting this class's layout.
    struct State;
    std::shared_ptr<State> state_;
    std::shared_ptr<const MarketsPlayTokenPurchaseService> service_;
};

} // namespace drovo
