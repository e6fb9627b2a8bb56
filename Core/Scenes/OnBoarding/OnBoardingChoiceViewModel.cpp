/*
 * Supplies the pages of the choice screen and turns its button taps into routes. A tap accepted by
 * a relay reaches the subscription made in the constructor, which triggers the login or the
 * registration on the router.
 */
#include "Core/Scenes/OnBoarding/OnBoardingChoiceViewModel.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingChoiceCellViewModel.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

// The index goes straight into both names: 3 gives "onboarding_choice.description_3" and
// "onboarding_choice_3".
OnBoardingChoiceCellViewModel::OnBoardingChoiceCellViewModel(int index)
    : title(localizedString("onboarding_choice.description_" + std::to_string(index))),
      image(ui::Image::named("onboarding_choice_" + std::to_string(index))) {}

struct OnBoardingChoiceViewModel::State {
    RouterType router;
    rx::PublishRelay<rx::Void> login;
    rx::PublishRelay<rx::Void> registration;
    // Declared last and therefore destroyed first, so the subscriptions end before the relays and
    // the router they use.
    rx::DisposeBag bag;
};

OnBoardingChoiceViewModel::OnBoardingChoiceViewModel(RouterType router) : state_(std::make_shared<State>()) {
    state_->router = std::move(router);
    // The bag is part of the state, so a strong capture would make the state own itself and never
    // be freed.
    std::weak_ptr<State> weak = state_;
    state_->login.asObservable()
        .subscribe([weak](const rx::Void&) {
            auto state = weak.lock();
            // Without a router a tap has no effect.
            if (state && state->router) state->router->trigger(OnBoardingRoute::login());
        })
        .disposed(state_->bag);
    state_->registration.asObservable()
        .subscribe([weak](const rx::Void&) {
            auto state = weak.lock();
            if (state && state->router) state->router->trigger(OnBoardingRoute::registration());
        })
        .disposed(state_->bag);
}

OnBoardingChoiceViewModel::~OnBoardingChoiceViewModel() = default;

rx::Driver<std::vector<OnBoardingChoiceCellViewModel>> OnBoardingChoiceViewModel::data() const {
    std::vector<OnBoardingChoiceCellViewModel> pages;
    // Counts from 1 to pageCount inclusive, because the text and image names start at 1.
    for (int index = 1; index <= pageCount; ++index) pages.emplace_back(index);
    return rx::Driver<std::vector<OnBoardingChoiceCellViewModel>>::just(std::move(pages));
}

rx::PublishRelay<rx::Void> OnBoardingChoiceViewModel::loginTapped() const { return state_->login; }
rx::PublishRelay<rx::Void> OnBoardingChoiceViewModel::registerTapped() const { return state_->registration; }

} // namespace drovo
