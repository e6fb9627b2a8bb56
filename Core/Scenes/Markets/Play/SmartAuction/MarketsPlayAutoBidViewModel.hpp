#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidRules.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayAutoBidViewModel {
public:
    // `currentBid` is the bid entry's `bid`; a recorded ceiling starts the block on with it.
    MarketsPlayAutoBidViewModel(rx::BehaviorRelay<std::int64_t> currentBid,
                                const rx::Observable<std::int64_t>& availableCredits,
                                std::optional<std::int64_t> recordedAutoBid);
    ~MarketsPlayAutoBidViewModel();

    // Absent while off or with an empty field.
    rx::BehaviorRelay<std::optional<std::int64_t>> autoBidValue;
    // Proposed when switched on; 0: the current bid plus 1.
    rx::BehaviorRelay<std::int64_t> valueToStart;
    rx::BehaviorRelay<bool> isActive;
    rx::BehaviorRelay<std::int64_t> currentBid;

    // noValue, underMinimum, overBudget or none; the latest replayed while observed.
    rx::Observable<MarketsPlayBidError> error() const;
    // The value put into the field each time the block is switched on.
    rx::Observable<std::int64_t> initialValue() const;
    rx::Driver<bool> isDisabledContainerHidden() const;
    rx::Driver<bool> isTextFieldContainerHidden() const;
    // Clear when acceptable, else "error".
    rx::Driver<ui::Color> textFieldContainerBorderColor() const;
    rx::Observable<std::int64_t> availableCredits() const;

    // The ceiling a request carries: 0 for none.
    std::int64_t requestValue() const { return autoBidValue.value().value_or(0); }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
