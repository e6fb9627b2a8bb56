/*
 * Turns a tap on a movements row into a request and then into the step that request answers. The
 * controller looks the tapped index path up in the model's sections and sends the row to the
 * selection relay; the model's shared state hears it, asks the kind's `open` for a request and
 * runs it under the overlay. A success runs the answered step, a failure becomes a toast. Overlay
 * and toast travel back through the two outputs the controller binds.
 */
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindOpeningDetail.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindOpeningDetailController.hpp"

#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

struct MarketsPlayKindOpeningDetailViewModel::Opening : MarketsPlayRequests<Opening> {
    Open open;
    rx::PublishRelay<Row> selectedItem;
    // Replays the latest value to a late subscriber, and holds none until a row first starts a
    // request.
    rx::ReplaySubject<bool> overlay = rx::ReplaySubject<bool>::create(1);
    rx::ReplaySubject<MarketsPlayMovementsToast> toast = rx::ReplaySubject<MarketsPlayMovementsToast>::create(1);
    rx::SerialDisposable pending;
    rx::DisposeBag disposeBag;
    ~Opening() { pending.dispose(); }

    // Both early returns come before the overlay goes up, so a row that opens nothing cannot leave
    // it showing.
    void opened(const Row& row) {
        if (!open) return;
        auto answer = open(row);
        if (!answer) return;
        // Raised before the request starts: an answer arriving at once would otherwise send false
        // first and leave the overlay on. Two quick taps give true, true, then one false from the
        // second answer.
        overlay.onNext(true);
        // The newest tap wins: the serial slot drops an older answer.
        request(pending, *answer, [](Opening& self, const fnd::Result<Step>& result) {
            self.overlay.onNext(false);
            if (!result) {
                self.toast.onNext(std::pair{ToastView::ToastType::marketsError, marketsErrorMessage(result.error())});
                return;
            }
            // A success may carry an empty step, and calling an empty `std::function` throws.
            if (result.value()) result.value()();
        });
    }
};

MarketsPlayKindOpeningDetailViewModel::MarketsPlayKindOpeningDetailViewModel(
    const MarketsPlayMovementsResponse& response, MarketsPlayMovementDetailType type,
    std::shared_ptr<MarketsPlayMovementDetailNetworkRepository> networkRepository, MarketsPlayMovementDetailUseCases useCases,
    MarketsType marketType, Open open)
    : MarketsPlayMovementDetailViewModel(response, std::move(type), std::move(networkRepository), std::move(useCases),
                                         marketType),
      opening_(std::make_shared<Opening>()) {
    opening_->open = std::move(open);
    // The subscription sits in the state's own bag, so capturing the state strongly here would
    // form a cycle and keep it alive.
    opening_->selectedItem.subscribe(opening_->whileAlive([](Opening& self, const Row& row) { self.opened(row); }))
        .disposed(opening_->disposeBag);
}

MarketsPlayKindOpeningDetailViewModel::~MarketsPlayKindOpeningDetailViewModel() = default;

rx::PublishRelay<MarketsPlayKindOpeningDetailViewModel::Row>& MarketsPlayKindOpeningDetailViewModel::selectedItem() const {
    return opening_->selectedItem;
}

rx::Observable<bool> MarketsPlayKindOpeningDetailViewModel::showFullScreenActivityIndicator() const {
    return opening_->overlay.asObservable();
}

rx::Observable<MarketsPlayMovementsToast> MarketsPlayKindOpeningDetailViewModel::toastMessage() const {
    return opening_->toast.asObservable();
}

// The base is initialised before the members, so it takes its copy of `model` before the move
// empties it.
MarketsPlayKindOpeningDetailController::MarketsPlayKindOpeningDetailController(
    const char* typeName, std::shared_ptr<MarketsPlayKindOpeningDetailViewModel> model)
    : MarketsPlayMovementDetailController(model), openingViewModel(std::move(model)), typeName_(typeName) {}

void MarketsPlayKindOpeningDetailController::bindOutputs() {
    MarketsPlayMovementDetailController::bindOutputs();
    marketsPlayShowMovementFeedback(openingViewModel->showFullScreenActivityIndicator(), openingViewModel->toastMessage(),
                                    disposeBag);
}

void MarketsPlayKindOpeningDetailController::bindInputs() {
    MarketsPlayMovementDetailController::bindInputs();
    std::weak_ptr<MarketsPlayKindOpeningDetailViewModel> weakModel = openingViewModel;
    std::weak_ptr<ui::TableView> weakTable = tableView;
    tableView->itemSelected()
        .subscribe([weakModel, weakTable](const ui::IndexPath& path) {
            auto model = weakModel.lock();
            auto table = weakTable.lock();
            if (!model || !table) return;
            table->deselectRow(path, true);
            // The rows shown are the table's: read the tapped one from the latest sections.
            std::optional<MarketsPlayKindOpeningDetailViewModel::Row> row;
            // The callback writes to the local `row` by reference, so it must not outlive this
            // scope. Only sections delivered during the subscribe call count; without them the tap
            // ends at the deselection.
            auto subscription =
                model->dataSource().take(1).subscribe([&](const MarketsPlayMovementDetailViewModel::Sections& sections) {
                    // With two sections, indexes 0 and 1 pass and 2 is dropped.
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
