/*
 * Splits the opening-bid screen's logic into three abstract faces and one class that implements
 * them all. Taps, the current round and the chosen release travel through the relays of the input
 * face, while the output face supplies what the screen draws, partly as streams and partly as
 * values read on call. The dependencies face only hands out the use cases. The concrete class
 * keeps its state behind one pointer to a type that is merely declared here, so a screen can work
 * against a face without including how the auction is opened.
 */
#pragma once
// The screen that opens an auction on a free player: the player's header,
// the round's end, the bid entry, the optional automatic bid and the promise
// of a release. Confirming sends the opening; a "round changed" refusal
// renews the round and sends once more; the outcome goes to the opener's
// relay. Taps are ignored while a request runs.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidHeaderViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

// Forward declarations are enough because the item is only taken by reference and the view models
// only travel in shared pointers. Code that calls into them has to include their own headers.
struct MarketsPlaySmartAuctionItem;
class MarketsPlayBidViewModel;
class MarketsPlayAutoBidViewModel;
class MarketsPlayReleasePromiseViewModel;

// The publish relays hold no value, so a tap sent before anyone subscribes is lost. The round sits
// in a behavior relay instead, which gives a late subscriber the current round at once.
class MarketsPlayCreateBidViewModelInput {
public:
    virtual ~MarketsPlayCreateBidViewModelInput() = default;
    virtual rx::Observable<std::int64_t> availableCredits() const = 0;
    virtual rx::PublishRelay<rx::Void> buttonTapped() const = 0;
    virtual rx::PublishRelay<rx::Void> closeButtonTapped() const = 0;
    virtual rx::BehaviorRelay<MarketsPlayCreateBidRoundModel> roundModel() const = 0;
    virtual MarketsPlaySelectedReleaseRelay selectedPlayerToRelease() const = 0;
    // The release promise's add-player control.
    virtual rx::PublishRelay<rx::Void> addReleasePlayerTapped() const = 0;
};

// Drivers keep a bound view up to date, but the plain bools and the optional are snapshots: a view
// that reads them once is not told of a later change.
class MarketsPlayCreateBidViewModelOutput {
public:
    virtual ~MarketsPlayCreateBidViewModelOutput() = default;
    virtual std::shared_ptr<MarketsPlayAutoBidViewModel> autoBidViewModel() const = 0;
    virtual std::shared_ptr<MarketsPlayBidViewModel> bidViewModel() const = 0;
    virtual rx::Driver<std::string> endDate() const = 0;
    virtual const MarketsPlayCreateBidHeaderViewModel& headerViewModel() const = 0;
    virtual bool isAutoBidViewHidden() const = 0;
    virtual rx::Driver<bool> isButtonEnabled() const = 0;
    virtual bool isReleasePromiseViewActive() const = 0;
    virtual bool isReleasePromiseViewHidden() const = 0;
    virtual rx::Driver<bool> showActivityIndicator() const = 0;
    // An empty optional means there is nothing to show, so test it before reading the value.
    virtual std::optional<MarketsPlayUnderViewModel> underViewModel() const = 0;
    // The promise box over `selectedPlayerToRelease`; none when the market takes no promises.
    virtual std::shared_ptr<MarketsPlayReleasePromiseViewModel> releasePromiseViewModel() const { return nullptr; }
};

class MarketsPlayCreateBidViewModelDependencies {
public:
    virtual ~MarketsPlayCreateBidViewModelDependencies() = default;
    virtual const MarketsPlayCreateBidUseCases& useCases() const = 0;
};

class CORE_EXPORT MarketsPlayCreateBidViewModel : public MarketsPlayCreateBidViewModelInput,
                                                  public MarketsPlayCreateBidViewModelOutput,
                                                  public MarketsPlayCreateBidViewModelDependencies {
public:
    // `item` is the market as the module last loaded it.
    MarketsPlayCreateBidViewModel(const MarketsPlayGenericFreeAgent& freeAgent, bool isVelandra,
                                  const MarketsPlayCreateBidModel& bidModel,
                                  const MarketsPlayCreateBidRoundModel& roundModel,
                                  const MarketsPlaySmartAuctionItem& item, MarketsPlayCreateBidUseCases useCases,
                                  MarketsPlaySmartAuctionCreateResultRelay resultRelay,
                                  MarketsPlaySmartAuctionBidRouter router);
    ~MarketsPlayCreateBidViewModel() override;

    rx::Observable<std::int64_t> availableCredits() const override;
    rx::PublishRelay<rx::Void> buttonTapped() const override;
    rx::PublishRelay<rx::Void> closeButtonTapped() const override;
    rx::BehaviorRelay<MarketsPlayCreateBidRoundModel> roundModel() const override;
    MarketsPlaySelectedReleaseRelay selectedPlayerToRelease() const override;
    rx::PublishRelay<rx::Void> addReleasePlayerTapped() const override;

    std::shared_ptr<MarketsPlayAutoBidViewModel> autoBidViewModel() const override;
    std::shared_ptr<MarketsPlayBidViewModel> bidViewModel() const override;
    rx::Driver<std::string> endDate() const override;
    const MarketsPlayCreateBidHeaderViewModel& headerViewModel() const override;
    bool isAutoBidViewHidden() const override;
    rx::Driver<bool> isButtonEnabled() const override;
    // Constant here, so it says nothing about whether a promise box exists; test the pointer from
    // releasePromiseViewModel separately.
    bool isReleasePromiseViewActive() const override { return true; }
    bool isReleasePromiseViewHidden() const override;
    rx::Driver<bool> showActivityIndicator() const override;
    std::optional<MarketsPlayUnderViewModel> underViewModel() const override;
    std::shared_ptr<MarketsPlayReleasePromiseViewModel> releasePromiseViewModel() const override;

    const MarketsPlayCreateBidUseCases& useCases() const override;

    struct Impl;

private:
    // A copy of the view model copies this pointer, not the state, so both objects then act on the
    // same Impl.
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo
