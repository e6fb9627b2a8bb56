#pragma once
// The raise screen's logic: it follows one running auction (countdown,
// reloads on the smart timer's refresh ticks), rebuilds the bid entry and
// the automatic bid at every new detail, sends the raise (taps ignored while
// it runs) and closes itself when the user's team is on top (`done`) or the
// countdown reaches zero (`auctionEnded`), on the next main-queue turn after
// reporting the reason. Without the auctioned player's record only the
// countdown, the automatic bid and the close button work.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRaiseHeaderViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRaiseTimerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MarketsPlayReleasePromiseViewModel;
class MarketsPlaySmartTimer;

using MarketsPlayToastMessage = std::pair<ToastView::ToastType, std::string>;

class MarketsPlaySmartAuctionRaiseViewModelInput {
public:
    virtual ~MarketsPlaySmartAuctionRaiseViewModelInput() = default;
    virtual rx::BehaviorRelay<MarketsPlaySmartAuctionDetail> auctionRelay() const = 0;
    virtual rx::Observable<std::int64_t> availableCredits() const = 0;
    virtual rx::PublishRelay<rx::Void> buttonTapped() const = 0;
    virtual rx::PublishRelay<rx::Void> closeButtonTapped() const = 0;
    virtual MarketsPlaySelectedReleaseRelay selectedPlayerToRelease() const = 0;
    // The release promise's add-player control.
    virtual rx::PublishRelay<rx::Void> addReleasePlayerTapped() const = 0;
};

class MarketsPlaySmartAuctionRaiseViewModelOutput {
public:
    virtual ~MarketsPlaySmartAuctionRaiseViewModelOutput() = default;
    // Null while absent.
    virtual rx::Driver<std::shared_ptr<MarketsPlayAutoBidViewModel>> autoBidViewModel() const = 0;
    virtual rx::Driver<std::shared_ptr<MarketsPlayBidViewModel>> bidViewModel() const = 0;
    virtual rx::Driver<std::optional<MarketsPlaySmartAuctionRaiseHeaderViewModel>> headerViewModel() const = 0;
    virtual bool isAutoBidViewHidden() const = 0;
    virtual rx::Driver<bool> isButtonEnabled() const = 0;
    virtual rx::Driver<bool> isReleasePromiseViewActive() const = 0;
    virtual bool isReleasePromiseViewHidden() const = 0;
    virtual rx::Driver<MarketsPlaySmartAuctionRaiseTimerViewModel> timerViewModel() const = 0;
    virtual rx::Driver<bool> showActivityIndicator() const = 0;
    virtual rx::Driver<std::optional<MarketsPlayToastMessage>> toastMessage() const = 0;
    virtual std::optional<MarketsPlayUnderViewModel> underViewModel() const = 0;
    // The promise box over `selectedPlayerToRelease`; none when the market takes no promises.
    virtual std::shared_ptr<MarketsPlayReleasePromiseViewModel> releasePromiseViewModel() const { return nullptr; }
};

class MarketsPlaySmartAuctionRaiseViewModelDependencies {
public:
    virtual ~MarketsPlaySmartAuctionRaiseViewModelDependencies() = default;
    virtual const MarketsPlaySmartTimer& smartTimer() const = 0;
    virtual const MarketsPlaySmartAuctionRaiseUseCases& useCases() const = 0;
};

class CORE_EXPORT MarketsPlaySmartAuctionRaiseViewModel : public MarketsPlaySmartAuctionRaiseViewModelInput,
                                                          public MarketsPlaySmartAuctionRaiseViewModelOutput,
                                                          public MarketsPlaySmartAuctionRaiseViewModelDependencies {
public:
    MarketsPlaySmartAuctionRaiseViewModel(const MarketsPlaySmartAuctionDetail& auction, bool isVelandra,
                                          const std::optional<MarketsPlayRosterInfo>& rosterInfo,
                                          const MarketsPlaySmartAuctionItem& item,
                                          MarketsPlaySmartAuctionRaiseUseCases useCases,
                                          MarketsPlaySmartAuctionRaiseCompletionRelay completionRelay,
                                          MarketsPlaySmartAuctionBidRouter router);
    ~MarketsPlaySmartAuctionRaiseViewModel() override;

    rx::BehaviorRelay<MarketsPlaySmartAuctionDetail> auctionRelay() const override;
    rx::Observable<std::int64_t> availableCredits() const override;
    rx::PublishRelay<rx::Void> buttonTapped() const override;
    rx::PublishRelay<rx::Void> closeButtonTapped() const override;
    MarketsPlaySelectedReleaseRelay selectedPlayerToRelease() const override;
    rx::PublishRelay<rx::Void> addReleasePlayerTapped() const override;

    rx::Driver<std::shared_ptr<MarketsPlayAutoBidViewModel>> autoBidViewModel() const override;
    rx::Driver<std::shared_ptr<MarketsPlayBidViewModel>> bidViewModel() const override;
    rx::Driver<std::optional<MarketsPlaySmartAuctionRaiseHeaderViewModel>> headerViewModel() const override;
    bool isAutoBidViewHidden() const override;
    rx::Driver<bool> isButtonEnabled() const override;
    rx::Driver<bool> isReleasePromiseViewActive() const override;
    bool isReleasePromiseViewHidden() const override;
    rx::Driver<MarketsPlaySmartAuctionRaiseTimerViewModel> timerViewModel() const override;
    rx::Driver<bool> showActivityIndicator() const override;
    rx::Driver<std::optional<MarketsPlayToastMessage>> toastMessage() const override;
    std::optional<MarketsPlayUnderViewModel> underViewModel() const override;
    std::shared_ptr<MarketsPlayReleasePromiseViewModel> releasePromiseViewModel() const override;

    const MarketsPlaySmartTimer& smartTimer() const override;
    const MarketsPlaySmartAuctionRaiseUseCases& useCases() const override;

    // The raise bid model of one detail (the user's team by identifier, none without one).
    static MarketsPlayCreateBidModel bidModel(const MarketsPlaySmartAuctionDetail& auction,
                                              std::optional<std::int64_t> userTeamId,
                                              const std::optional<MarketsPlayer>& promisedPlayer,
                                              std::int64_t startingCredits);

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo
