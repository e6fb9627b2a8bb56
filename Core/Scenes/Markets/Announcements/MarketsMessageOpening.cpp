#include "Core/Scenes/Markets/Markets.hpp"

#include "Core/Scenes/Markets/Announcements/AnnouncementsCenterTapOnMessageUseCase.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesDIContainer.hpp"
#include "Core/Scenes/Shared/Communications/AnnouncementRecords.hpp"
#include "Core/View/Components/ActivityIndicatorView.hpp"
#include "Platform/Rx/Disposable.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

namespace markets_message_opening_detail {

// One tap's chain: the overlay while the opener loads, then the failure's
// text or the success's action. The overlay goes down with the result, or
// with the tap when the inbox goes away first (nothing else would take it down).
template <class T, class Action>
rx::Disposable open(const std::function<void()>& started,
                    const std::function<bool(const std::optional<std::string>&)>& answered,
                    rx::Observable<fnd::Result<T>> opening, Action action) {
    if (started) started();
    auto done = std::make_shared<bool>(false);
    return opening.observeOn(rx::MainScheduler::asyncInstance())
        .doOnDispose([done] {
            if (!*done) ActivityIndicatorView::shared()->hide();
        })
        .subscribe([done, answered, action](const fnd::Result<T>& result) {
            if (*done) return;
            *done = true;
            const auto failure =
                result.isFailure() ? std::optional<std::string>(marketsErrorMessage(result.error())) : std::nullopt;
            if (!answered || !answered(failure) || failure) return;
            action(result.value());
        });
}


class DefaultMarketsMessageOpening final : public MarketsMessageOpening {
public:
    explicit DefaultMarketsMessageOpening(std::shared_ptr<AnnouncementsCenterTapOnMessageUseCase> bundle)
        : bundle_(std::move(bundle)) {}

    std::optional<rx::Disposable> open(const Announcement& announcement, const std::weak_ptr<ui::ViewController>& inbox,
                                       const std::function<void()>& started,
                                       std::function<bool(const std::optional<std::string>& failure)> answered) const override;

private:
    std::shared_ptr<AnnouncementsCenterTapOnMessageUseCase> bundle_;
};

std::optional<rx::Disposable> DefaultMarketsMessageOpening::open(
    const Announcement& announcement, const std::weak_ptr<ui::ViewController>& inbox, const std::function<void()>& started,
    std::function<bool(const std::optional<std::string>& failure)> answered) const {
    if (!bundle_) return std::nullopt;
    std::weak_ptr<ui::ViewController> reference = inbox;
    switch (announcement.type) {
    case AnnouncementType::sealedBidMarket: {
        auto opener = bundle_->sealedBidUseCase;
        if (!opener) return std::nullopt;
        return markets_message_opening_detail::open(
            started, answered, opener->execute(announcement),
            [reference](const std::shared_ptr<ui::ViewController>& detail) {
                auto screen = reference.lock();
                auto navigation = screen ? screen->navigationController() : nullptr;
                if (navigation && detail) navigation->pushViewController(detail, true);
            });
    }
    case AnnouncementType::smartAuctionMarket: {
        auto opener = bundle_->auctionUseCase;
        if (!opener) return std::nullopt;
        return markets_message_opening_detail::open(
            started, answered, opener->execute(announcement),
            [reference](const std::shared_ptr<ui::ViewController>& detail) {
                auto screen = reference.lock();
                if (screen && detail) screen->present(detail, true);
            });
    }
    case AnnouncementType::hiddenReleasesMarket: {
        auto opener = bundle_->hiddenReleasesUseCase;
        auto screen = reference.lock();
        auto navigation = screen ? screen->navigationController() : nullptr;
        // Without the inbox's stack the tap does nothing at all.
        if (!opener || !navigation) return std::nullopt;
        return markets_message_opening_detail::open(
            started, answered, opener->execute(announcement, navigation),
            [](const std::shared_ptr<MarketsPlayHiddenReleasesCoordinator>& coordinator) {
                if (coordinator) coordinator->trigger(MarketsPlayHiddenReleasesRoute::main());
            });
    }
    case AnnouncementType::tradeProposal:
    case AnnouncementType::tradeAccepted:
    case AnnouncementType::tradeDeleted:
    case AnnouncementType::tradeRejected: {
        auto opener = bundle_->tradesUseCase;
        auto screen = reference.lock();
        auto navigation = screen ? screen->navigationController() : nullptr;
        if (!opener || !navigation) return std::nullopt;
        return markets_message_opening_detail::open(
            started, answered, opener->execute(announcement, navigation),
            [](const AnnouncementsCenterOpenTradeProposalUseCase::Opened& opened) {
                // The proposal alone, without the market's tabs.
                if (opened.first) opened.first->trigger(MarketsPlayTradesRoute::proposalDetail(opened.second));
            });
    }
    default: return std::nullopt;
    }
}

} // namespace markets_message_opening_detail

std::shared_ptr<MarketsMessageOpening> makeMarketsMessageOpening() {
    return std::make_shared<markets_message_opening_detail::DefaultMarketsMessageOpening>(AnnouncementsCenterTapOnMessageUseCase::make());
}

} // namespace drovo
