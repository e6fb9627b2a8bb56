/*
 * Turns a tap on a message into an opening and reports its progress to the screen. The opening
 * gets two callbacks, one for the start and one for the end, which feed the relays in a shared
 * state; the screen listens to these as drivers.
 */
#include "Core/Scenes/Communications/Announcements/AnnouncementsCenterViewModel.hpp"

#include "Core/Scenes/Markets/Markets.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

// Held by shared_ptr so that callbacks can refer to it weakly, without pointing at the model
// itself.
struct AnnouncementsCenterViewModel::State {
    rx::PublishRelay<AnnouncementsCenterToast> toast;
    rx::PublishRelay<bool> indicator;
    rx::DisposeBag disposeBag;
};

AnnouncementsCenterViewModel::AnnouncementsCenterViewModel(std::shared_ptr<MarketsMessageOpening> opening)
    : opening_(std::move(opening)), state_(std::make_shared<State>()) {}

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
    if (!opening_) return;
    std::weak_ptr<State> weakState = state_;
    auto loading = opening_->open(
        announcement, referenceController,
        [weakState] {
            if (auto state = weakState.lock()) state->indicator.accept(true);
        },
        [weakState](const std::optional<std::string>& failure) {
            // Once the state is gone the answer is false and nothing is emitted.
            auto state = weakState.lock();
            if (!state) return false;
            // The indicator goes down on success and failure alike, before any toast.
            state->indicator.accept(false);
            if (!failure) return true;
            state->toast.accept(std::pair{ToastView::ToastType::error, *failure});
            return false;
        });
    // The running load is tied to the state's dispose bag, so it ends with the state.
    if (loading) state_->disposeBag.insert(std::move(*loading));
}

} // namespace drovo
