/*
 * Derives texts and image name from the chosen method and turns the two taps into routes. The
 * relays, the router and the subscriptions live in one State object. A tap arriving on a relay
 * ends in choose(), which logs it and then triggers the router.
 */
#include "Core/Scenes/League/Join/JoinChoiceViewModel.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

namespace {

// Whatever is not enter counts as "create", so a further method would need its own case here.
std::string joinChoiceMethodName(JoinChoiceMethod method) { return method == JoinChoiceMethod::enter ? "enter" : "create"; }

// The key is put together from its parts: enter with "_title" gives "join_method_enter_title". A
// new method or suffix therefore needs matching entries in the localized strings.
std::string joinChoiceText(JoinChoiceMethod method, const char* suffix) {
    return localizedString("join_method_" + joinChoiceMethodName(method) + suffix);
}

} // namespace

struct JoinChoiceViewModel::State {
    std::optional<ui::StrongRouter<JoinLeagueRoute>> router;
    JoinChoiceMethod method = JoinChoiceMethod::create;
    rx::PublishRelay<rx::Void> privateTap;
    rx::PublishRelay<rx::Void> publicTap;
    rx::DisposeBag bag;

    void choose(bool isPublic) {
        // Logged before the router is tested, so a tap counts even when it leads nowhere.
        FirebaseAnalyticsManager::shared().logEvent(FirebaseAnalyticsManager::normalizedEventName(
            isPublic ? "event_join_public_league_tap" : "event_join_private_league_tap"));
        // Two tests, because the optional may be empty or may hold a router that is itself unset.
        if (!router || !*router) return;
        auto copy = *router;
        // For enter and a public tap this triggers JoinLeagueRoute::enter(true).
        copy.trigger(method == JoinChoiceMethod::enter ? JoinLeagueRoute::enter(isPublic) : JoinLeagueRoute::create(isPublic));
    }
};

JoinChoiceViewModel::JoinChoiceViewModel(std::optional<ui::StrongRouter<JoinLeagueRoute>> router, JoinChoiceMethod m)
    : method(m), state_(std::make_shared<State>()) {
    state_->router = std::move(router);
    state_->method = m;
    // State owns the bag, and the bag keeps the subscriptions; a strong capture would close that
    // circle and State would not be freed.
    std::weak_ptr<State> weak = state_;
    state_->privateTap.asObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto state = weak.lock()) state->choose(false);
        })
        .disposed(state_->bag);
    state_->publicTap.asObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto state = weak.lock()) state->choose(true);
        })
        .disposed(state_->bag);
}

JoinChoiceViewModel::~JoinChoiceViewModel() = default;

// Gives "enter_league" or "create_league", the name under which the image is looked up.
std::string JoinChoiceViewModel::imageName() const { return joinChoiceMethodName(method) + "_league"; }
std::string JoinChoiceViewModel::title() const { return joinChoiceText(method, "_title"); }
std::string JoinChoiceViewModel::privateDescription() const { return joinChoiceText(method, "_private_description"); }
std::string JoinChoiceViewModel::publicDescription() const { return joinChoiceText(method, "_public_description"); }
std::string JoinChoiceViewModel::privateButtonTitle() const { return joinChoiceText(method, "_private_button_title"); }
std::string JoinChoiceViewModel::publicButtonTitle() const { return joinChoiceText(method, "_public_button_title"); }
rx::PublishRelay<rx::Void> JoinChoiceViewModel::privateButtonTapped() const { return state_->privateTap; }
rx::PublishRelay<rx::Void> JoinChoiceViewModel::publicButtonTapped() const { return state_->publicTap; }

} // namespace drovo
