/*
 * Turns a team's pages of movements into what its screen shows: rows, an empty view and a spinner.
 * The page handed to the constructor and every later answer go through the same show step, so the
 * three outputs change together. Further pages are asked for by loadNext events, and the policy
 * decides whether one exists and whether a request may start.
 */
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindTeamPage.hpp"

#include "Core/Scenes/Markets/Play/MarketsPlayRequests.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/ReplaySubject.hpp"
#include "Platform/Rx/SerialDisposable.hpp"

namespace drovo {

struct MarketsPlayKindTeamPageViewModel::State : MarketsPlayRequests<State> {
    MarketsPlayKindTeamPagePolicy policy;
    rx::ReplaySubject<Rows> rows = rx::ReplaySubject<Rows>::create(1);
    rx::ReplaySubject<MarketsPlayEmptyViewModel> emptyViewModel = rx::ReplaySubject<MarketsPlayEmptyViewModel>::create(1);
    rx::ReplaySubject<bool> showActivityIndicator = rx::ReplaySubject<bool>::create(1);
    rx::SerialDisposable nextPage;
    rx::DisposeBag disposeBag;

    explicit State(MarketsPlayKindTeamPagePolicy kind) : policy(std::move(kind)) {}
    // Ends a page request still running, so its answer does not outlive the state.
    ~State() { nextPage.dispose(); }

    void show(const Rows& page) {
        showActivityIndicator.onNext(false);
        emptyViewModel.onNext(page.empty() ? MarketsPlayEmptyViewModel{policy.noMovementsText, "markets_placeholder_cart", false}
                                           : MarketsPlayEmptyViewModel{"", "", true});
        rows.onNext(page);
    }

    void next() {
        if (!policy.hasNextPage()) return;
        showActivityIndicator.onNext(true);
        if (policy.isLoading()) return;
        // The answer builds the whole list, not just the new page, so show replaces the rows:
        // after 20 rows, a page of 10 more arrives as 30.
        request(nextPage, policy.loadNextPage(),
                [](State& self, const MarketsPlayKindSearchPolicy::BuildRows& all) { self.show(all()); });
    }
};

MarketsPlayKindTeamPageViewModel::MarketsPlayKindTeamPageViewModel(MarketsPlayKindTeamPagePolicy policy, const Rows& firstPage)
    : state_(std::make_shared<State>(std::move(policy))) {
    // The subscription sits in a bag inside the state; a strong capture would make the state keep
    // itself alive.
    std::weak_ptr<State> weak = state_;
    loadNext.asObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->next();
        })
        .disposed(state_->disposeBag);
    state_->show(firstPage);
}

MarketsPlayKindTeamPageViewModel::~MarketsPlayKindTeamPageViewModel() = default;

rx::Observable<MarketsPlayKindTeamPageViewModel::Rows> MarketsPlayKindTeamPageViewModel::rows() const {
    return state_->rows.asObservable();
}
rx::Observable<MarketsPlayEmptyViewModel> MarketsPlayKindTeamPageViewModel::emptyViewModel() const {
    return state_->emptyViewModel.asObservable();
}
rx::Observable<bool> MarketsPlayKindTeamPageViewModel::showActivityIndicator() const {
    return state_->showActivityIndicator.asObservable();
}

} // namespace drovo
