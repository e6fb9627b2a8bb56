#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/Trades/MarketPlayTradesProposalDetailCreditsViewState.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

class CORE_EXPORT MarketPlayTradesProposalDetailCreditsViewModel {
public:
    using State = MarketPlayTradesProposalDetailCreditsViewState;
    // Not editable: the stored amount, read-only. Editable: starts from the
    // other side's flag (true disables).
    MarketPlayTradesProposalDetailCreditsViewModel(std::int64_t credits, bool isEditable,
                                                   rx::Observable<bool> isOtherCreditsFilled, bool isSender);

    const rx::PublishRelay<rx::Void> addCreditsTapped;
    const rx::PublishRelay<std::int64_t> creditsInserted;
    const rx::PublishRelay<rx::Void> removeCreditsTapped;
    const std::string buttonTitle;
    // Delivered on the main queue.
    rx::Observable<State> state() const;

private:
    std::shared_ptr<rx::Observable<State>> state_;
};

} // namespace drovo
