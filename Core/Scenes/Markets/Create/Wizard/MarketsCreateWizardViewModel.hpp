#pragma once
// The wizard's view model, one per kind: from the screen's close, forward,
// back and cell taps it publishes the current page's cells, the buttons'
// states, the progress bar, the overlay and the toast of a save, and it
// forwards the routes cells and popups ask for. A forward tap checks a new
// market's start date first (a newer tap replaces a running check), then
// leaves the page or shows its errors; on the last page, flagged and without
// errors, it saves. Taps are ignored while a save is in flight, so two quick
// taps send one request. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Create/MarketsCreateCoordinator.hpp"
#include "Core/Scenes/Markets/Create/Services/MarketsCreateWizardNetworkRepository.hpp"
#include "Core/Scenes/Markets/Create/Wizard/MarketsCreateWizardDataSource.hpp"
#include "Core/Scenes/Markets/Create/Wizard/MarketsCreateWizardViewModelInterface.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/Rx/SerialDisposable.hpp"

namespace drovo {

template <class DataSource, class Repository>
class MarketsCreateWizardViewModel final : public MarketsCreateWizardViewModelType {
public:
    using Store = typename DataSource::DataStore;
    using PageItem = typename DataSource::PageItem;

    MarketsCreateWizardViewModel(std::shared_ptr<DataSource> source, std::shared_ptr<Repository> repository,
                                 MarketsCreateRouter wizardRouter)
        : dataSource(std::move(source)), networkRepository(std::move(repository)) {
        router = std::move(wizardRouter);
        const auto& store = *dataSource->dataStore;
        std::vector<std::string> titles;
        for (const auto& page : dataSource->pages) titles.push_back(page.title());
        progressBarItems = marketsCreateProgressBarItems(titles);
        showsProgressBar = showsBackButton = dataSource->pages.size() > 1;
        marketName = marketsCreateWizardTitle(store.marketType, store.state);
        publish(dataSource->currentPageCells());

        dataSource->actionRelay.asObservable()
            .subscribe([this](const MarketsCreateWizardActionPair& pair) {
                dataSource->apply(pair.first, DataSource::pageItem(pair.second));
                publish(dataSource->currentPageCells());
            })
            .disposed(disposeBag);
        dataSource->routeRelay.asObservable()
            .subscribe([this](const MarketsCreateWizardRoute& route) { router.trigger(MarketsCreateRoute::from(route)); })
            .disposed(disposeBag);
        popController.asObservable()
            .subscribe([this](const rx::Void&) { router.trigger(MarketsCreateRoute::pop()); })
            .disposed(disposeBag);
        requestNextPage.asObservable().subscribe([this](const rx::Void&) { forward(); }).disposed(disposeBag);
        requestPreviousPage.asObservable()
            .subscribe([this](const rx::Void&) { publish(dataSource->previousPageCells()); })
            .disposed(disposeBag);
        selectedCell.asObservable()
            .subscribe([this](const MarketsCreateWizardCellType& cell) { openPopup(cell); })
            .disposed(disposeBag);
    }

    ~MarketsCreateWizardViewModel() override {
        startDateCheck_.dispose();
        save_.dispose();
    }

    std::optional<fnd::URL> guideURL() const override { return marketsCreateGuideURL(dataSource->dataStore->marketType); }
    std::optional<std::string> analyticsIdentifier() const override {
        return marketsCreateAnalyticsIdentifier(dataSource->dataStore->marketType, dataSource->dataStore->state);
    }

    const std::shared_ptr<DataSource> dataSource;
    const std::shared_ptr<Repository> networkRepository;

private:
    void publish(std::vector<MarketsCreateWizardCellType> cells) {
        sections.accept({MarketsCreateWizardSection{"", std::move(cells)}});
        backButtonEnabled.accept(dataSource->currentPageIndex != 0);
        forwardState.accept(dataSource->currentForwardButtonState());
        pageIndex.accept(static_cast<int>(dataSource->currentPageIndex));
    }

    void forward() {
        if (saving_) return;
        if (!dataSource->needsStartDateCheck()) {
            startDateCheck_.set(rx::Disposable());
            advance();
            return;
        }
        forwardLoading.accept(true);
        auto& store = *dataSource->dataStore;
        // A newer tap replaces this check: the serial disposable drops its answer.
        startDateCheck_.set(networkRepository->validateStartDate(store.startingDate, store.division)
                                .take(1)
                                .subscribe(
                                    [this](const fnd::VoidResult& result) {
                                        dataSource->dataStore->setStartingDateValidation(result);
                                        advance();
                                    },
                                    [this](const fnd::Error&) {
                                        dataSource->dataStore->setStartingDateValidation(fnd::VoidResult::success(fnd::Unit{}));
                                        advance();
                                    }));
    }

    void advance() {
        forwardLoading.accept(false);
        publish(dataSource->nextPageCells());
        if (!dataSource->isLastPage() || dataSource->currentPageHasErrors() ||
            !dataSource->pagesShowingError.count(dataSource->pages.size() - 1) ||
            forwardState.value() != MarketsCreateWizardForwardButtonState::save(true))
            return;
        const auto& store = *dataSource->dataStore;
        if (store.state == MarketsCreateWizardState::new_) {
            if (auto request = store.newRequest()) send(networkRepository->createMarket(*request));
        } else if (auto request = store.modifyRequest()) {
            send(networkRepository->modifyMarket(*request));
        }
    }

    void send(rx::Observable<fnd::VoidResult> request) {
        saving_ = true;
        activityIndicator.accept(true);
        const bool isNew = dataSource->dataStore->state == MarketsCreateWizardState::new_;
        auto finish = [this, isNew](const fnd::VoidResult& result) {
            saving_ = false;
            activityIndicator.accept(false);
            toast.accept(marketsCreateSaveToast(result, isNew));
        };
        save_.set(request.take(1).subscribe(finish, [finish](const fnd::Error& error) {
            finish(fnd::VoidResult::failure(error));
        }));
    }

    void openPopup(const MarketsCreateWizardCellType& cell) {
        const auto* popup = cell.viewModel<MarketsCreateWizardPopupCellViewModel>();
        if (!popup) return;
        auto item = DataSource::pageItem(popup->pageItem);
        if (!item) return;
        using Common = MarketsCreateWizardCommonPageItem;
        const auto common = item->commonItem();
        if (common == Common::startingBid || common == Common::releaseRecovery ||
            common == Common::unavailableReleaseRecovery) {
            if (auto model = dataSource->selectionPopupViewModel(*item))
                router.trigger(MarketsCreateRoute::selectionPopup(std::move(model)));
            return;
        }
        if (dataSource->dataStore->marketType != MarketsType::smartAuction) return;
        if (auto model = dataSource->sliderPopupViewModel(*item)) router.trigger(MarketsCreateRoute::sliderPopup(std::move(model)));
    }

    bool saving_ = false;
    rx::SerialDisposable startDateCheck_;
    rx::SerialDisposable save_;
};

} // namespace drovo
