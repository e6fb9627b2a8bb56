#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetailsController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetailsViewModel.hpp"

#include "Core/Helper/Formatting.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetailDTO.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovements.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovements.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementsListUseCases.hpp"
#include "Core/View/Components/ActivityIndicatorView.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

struct MarketsPlaySealedBidMovementDetailsViewModel::Opening : std::enable_shared_from_this<Opening> {
    MarketsPlaySealedBidItem item;
    MarketsPlayMovementDetailUseCases useCases;
    std::optional<std::int64_t> subjectPlayerId;
    ui::WeakRouter<MarketsPlaySealedBidRoute> router;
    rx::PublishRelay<MarketsPlayMovementDetailSectionCellType> selectedItem;
    rx::ReplaySubject<bool> overlay = rx::ReplaySubject<bool>::create(1);
    rx::ReplaySubject<std::optional<std::pair<ToastView::ToastType, std::string>>> toast =
        rx::ReplaySubject<std::optional<std::pair<ToastView::ToastType, std::string>>>::create(1);
    rx::SerialDisposable request;
    rx::DisposeBag disposeBag;
    ~Opening() { request.dispose(); }

    void open(const MarketsPlayMovementDetailSectionCellType& row) {
        std::optional<std::int64_t> playerId;
        fnd::Date endDate;
        if (const auto* player = std::get_if<MarketsPlayMovementDetailPlayerCellViewModel>(&row)) {
            playerId = player->playerViewModel.id;
            endDate = player->endDate;
        } else if (const auto* team = std::get_if<MarketsPlayMovementDetailTeamCellViewModel>(&row)) {
            playerId = subjectPlayerId;
            endDate = team->endDate;
        }
        if (!playerId) return;
        overlay.onNext(true);
        MarketsPlaySealedBidMovementDetailService service(item.id, item.division, *playerId,
                                                          toUTCString(endDate, DateFormat::compactSeconds));
        std::weak_ptr<Opening> weak = weak_from_this();
        // The newest tap wins: the serial slot drops an older answer.
        request.set(service.requestResultObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
                        .observeOn(rx::MainScheduler::instance())
                        .take(1)
                        .subscribe([weak](const fnd::Result<MarketsPlaySealedBidMovementDetailDTO>& result) {
                            auto self = weak.lock();
                            if (!self) return;
                            self->overlay.onNext(false);
                            if (!result) {
                                self->toast.onNext(std::pair{ToastView::ToastType::marketsError, marketsErrorMessage(result.error())});
                                return;
                            }
                            if (!self->useCases.playRepository) return;
                            auto detail = makeMovementDetail(result.value(), self->item.rounds, self->useCases.leagueRepository.get(),
                                                             self->useCases.userRepository.get(), *self->useCases.playRepository);
                            if (detail) self->router.trigger(MarketsPlaySealedBidRoute::movementDetailOf(*detail));
                        }));
    }
};

MarketsPlaySealedBidMovementDetailsViewModel::MarketsPlaySealedBidMovementDetailsViewModel(
    const MarketsPlayMovementsResponse& response, MarketsPlayMovementDetailType type,
    std::shared_ptr<MarketsPlayMovementDetailNetworkRepository> networkRepository,
    std::shared_ptr<const MarketsUserRepository> userRepository, MarketsPlayMovementDetailUseCases useCases,
    const MarketsPlaySealedBidItem& item, ui::WeakRouter<MarketsPlaySealedBidRoute> router)
    : MarketsPlayMovementDetailViewModel(response, type, std::move(networkRepository), std::move(userRepository), useCases,
                                         MarketsType::sealedBid),
      opening_(std::make_shared<Opening>()) {
    opening_->item = item;
    opening_->useCases = std::move(useCases);
    if (const auto* player = std::get_if<MarketsPlayer>(&type)) opening_->subjectPlayerId = player->id;
    opening_->router = std::move(router);
    std::weak_ptr<Opening> weak = opening_;
    opening_->selectedItem
        .subscribe([weak](const MarketsPlayMovementDetailSectionCellType& row) {
            if (auto self = weak.lock()) self->open(row);
        })
        .disposed(opening_->disposeBag);
}

MarketsPlaySealedBidMovementDetailsViewModel::~MarketsPlaySealedBidMovementDetailsViewModel() = default;

rx::PublishRelay<MarketsPlayMovementDetailSectionCellType>& MarketsPlaySealedBidMovementDetailsViewModel::selectedItem() const {
    return opening_->selectedItem;
}

rx::Observable<bool> MarketsPlaySealedBidMovementDetailsViewModel::showFullScreenActivityIndicator() const {
    return opening_->overlay.asObservable();
}

rx::Observable<std::optional<std::pair<ToastView::ToastType, std::string>>>
MarketsPlaySealedBidMovementDetailsViewModel::toastMessage() const {
    return opening_->toast.asObservable();
}

MarketsPlaySealedBidMovementDetailsController::MarketsPlaySealedBidMovementDetailsController(
    std::shared_ptr<MarketsPlaySealedBidMovementDetailsViewModel> model)
    : MarketsPlayMovementDetailController(model), sealedBidViewModel(std::move(model)) {}

void MarketsPlaySealedBidMovementDetailsController::bindOutputs() {
    MarketsPlayMovementDetailController::bindOutputs();
    marketsPlayShowMovementFeedback(sealedBidViewModel->showFullScreenActivityIndicator(), sealedBidViewModel->toastMessage(),
                                    disposeBag);
}

void MarketsPlaySealedBidMovementDetailsController::bindInputs() {
    MarketsPlayMovementDetailController::bindInputs();
    std::weak_ptr<MarketsPlaySealedBidMovementDetailsViewModel> weakModel = sealedBidViewModel;
    std::weak_ptr<ui::TableView> weakTable = tableView;
    tableView->itemSelected()
        .subscribe([weakModel, weakTable](const ui::IndexPath& path) {
            auto model = weakModel.lock();
            auto table = weakTable.lock();
            if (!model || !table) return;
            table->deselectRow(path, true);
            std::optional<MarketsPlayMovementDetailSectionCellType> row;
            auto subscription = model->dataSource().take(1).subscribe([&](const MarketsPlayMovementDetailViewModel::Sections& sections) {
                if (path.section < 0 || path.section >= static_cast<int>(sections.size())) return;
                const auto& items = sections[static_cast<std::size_t>(path.section)].items;
                if (path.item < 0 || path.item >= static_cast<int>(items.size())) return;
                row = items[static_cast<std::size_t>(path.item)];
            });
            subscription.dispose();
            if (row) model->selectedItem().accept(*row);
        })
        .disposed(disposeBag);
}

} // namespace drovo
