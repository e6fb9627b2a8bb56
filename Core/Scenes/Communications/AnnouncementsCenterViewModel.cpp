#include "Core/Scenes/Communications/AnnouncementsCenterViewModel.hpp"

#include "Core/Scenes/Communications/AnnouncementRecords.hpp"
#include "Core/Scenes/Communications/AnnouncementsCenterTapOnMessageUseCase.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/View/Components/ActivityIndicatorView.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

struct AnnouncementsCenterViewModel::State {
    rx::PublishRelay<AnnouncementsCenterToast> toast;
    rx::PublishRelay<bool> indicator;
    rx::DisposeBag disposeBag;
};

AnnouncementsCenterViewModel::AnnouncementsCenterViewModel(std::shared_ptr<AnnouncementsCenterTapOnMessageUseCase> useCase)
    : useCase_(std::move(useCase)), state_(std::make_shared<State>()) {}

AnnouncementsCenterViewModel::~AnnouncementsCenterViewModel() = default;

rx::PublishRelay<bool> AnnouncementsCenterViewModel::showActivityIndicator() const { return state_->indicator; }

rx::PublishRelay<AnnouncementsCenterToast> AnnouncementsCenterViewModel::showToastMessage() const { return state_->toast; }

rx::Driver<bool> AnnouncementsCenterViewModel::activityIndicator() const {
    return state_->indicator.asObservable().asDriver(false);
}

rx::Driver<AnnouncementsCenterToast> AnnouncementsCenterViewModel::toastMessage() const {
    return state_->toast.asObservable().asDriver(AnnouncementsCenterToast{});
}

void AnnouncementsCenterViewModel::didSelect(const Announcement& announcement) {
    if (announcement.type != AnnouncementType::sealedBidMarket) return;
    auto opener = useCase_ ? useCase_->sealedBidUseCase : nullptr;
    if (!opener) return;
    state_->indicator.accept(true);
    // The overlay goes down with the result, or with the tap when the model
    // goes away first (nothing else would take it down).
    auto answered = std::make_shared<bool>(false);
    std::weak_ptr<State> weakState = state_;
    std::weak_ptr<ui::ViewController> reference = referenceController;
    auto subscription =
        opener->execute(announcement)
            .observeOn(rx::MainScheduler::asyncInstance())
            .doOnDispose([answered] {
                if (!*answered) ActivityIndicatorView::shared()->hide();
            })
            .subscribe([weakState, reference, answered](const fnd::Result<std::shared_ptr<ui::ViewController>>& result) {
                if (*answered) return;
                *answered = true;
                auto state = weakState.lock();
                if (!state) return;
                state->indicator.accept(false);
                if (result.isFailure()) {
                    state->toast.accept(std::pair{ToastView::ToastType::error, marketsErrorMessage(result.error())});
                    return;
                }
                auto screen = reference.lock();
                auto navigation = screen ? screen->navigationController() : nullptr;
                if (navigation && result.value()) navigation->pushViewController(result.value(), true);
            });
    state_->disposeBag.insert(subscription);
}

} // namespace drovo
