/*
 * Runs the paged league list behind the view model. Relays carry taps, pulls, search texts and
 * filters into one shared State, where a restart or a next-page signal ends in loadPage. The
 * answer comes back to received, which updates the collected pages and publishes a new section.
 * Search text takes a detour: it is written into the filter relay, and that change causes the
 * restart. A generation number ties each answer to the run that asked for it.
 */
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseListViewModel.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/CursorPages.hpp"
#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseListService.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/PublishSubject.hpp"

namespace drovo {

using LeaguesShowcaseListSections = std::vector<LeaguesShowcaseListSection>;
// The leagues so far, behind the number of the next page to ask.
using LeaguesShowcasePages = CursorPages<LeaguesShowcaseModel, std::int64_t>;

// Callbacks reach this object through weak references made with shared_from_this, which works only
// once a shared_ptr owns it. That is why the subscriptions are made in start() and not in a
// constructor.
struct LeaguesShowcaseListViewModel::State : std::enable_shared_from_this<State> {
    RouterType router;
    std::shared_ptr<LeaguesShowcaseListService> service;

    rx::PublishRelay<rx::Void> filterTapped;
    rx::PublishRelay<ui::IndexPath> rowTapped;
    rx::BehaviorRelay<rx::Void> nextPage{rx::Void{}};
    rx::BehaviorRelay<rx::Void> refresh{rx::Void{}};
    rx::PublishRelay<std::optional<std::string>> search;
    rx::BehaviorRelay<LeaguesShowcaseFilterDataModel> filter{LeaguesShowcaseFilterDataModel{}};
    rx::BehaviorRelay<LeaguesShowcaseListSections> sections{LeaguesShowcaseListSections{}};
    rx::PublishSubject<rx::Void> refreshEnded;

    // The next page is the first until an answer says otherwise.
    LeaguesShowcasePages pages = [] {
        LeaguesShowcasePages first;
        first.lastId = 1;
        return first;
    }();
    // Declared last, so it is destroyed first: the subscriptions end before the relays and pages
    // they use go away.
    rx::DisposeBag bag;

    // A pull or a new filter starts again from page 1 at once: a page still
    // loading for the old filter is abandoned (its answer is ignored), so the
    // rows always match the filter applied. The rows stay until page 1 arrives.
    void restart() {
        // All three resets must come before loadPage. The new generation disowns the request under
        // way, clearing isLoading keeps loadPage from returning at once, and the cursor reopens a
        // list that had already reached its end.
        ++pages.generation;
        pages.isLoading = false;
        pages.setCursor(1);
        loadPage();
    }

    void loadPage() {
        // An empty lastId means the last page has arrived. The isLoading test keeps repeated
        // bottom-of-list signals from asking for the same page twice.
        if (pages.isLoading || !pages.lastId) return;
        pages.isLoading = true;
        // Copied now to be compared when the answer arrives. If this request belongs to generation
        // 4 and a pull moves the list to 5, the answer to 4 is dropped.
        const auto asked = pages.generation;
        // The filter is read at the moment of asking, so each page goes out with the filter then
        // applied.
        service->update(*pages.lastId, pageSize, LeaguesShowcaseListBodyRequest(filter.value()));
        std::weak_ptr<State> weak = shared_from_this();
        // State has no lock, so the answer is taken on the main queue, where the debounced search
        // text arrives too.
        service->request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                         [weak, asked](fnd::Result<LeaguesShowcaseListService::ResponseModel> result) {
                             auto self = weak.lock();
                             if (!self || self->pages.generation != asked) return;
                             self->received(asked, std::move(result));
                         });
    }

    void received(std::uint64_t asked, fnd::Result<LeaguesShowcaseListService::ResponseModel> result) {
        using Page = CursorPage<LeaguesShowcaseModel, std::int64_t>;
        if (result.isFailure()) {
            // The rows and the next page stay as they were; the next pull, page or search asks again.
            pages.appendPage(asked, fnd::Result<Page>(result.error()));
            ToastPresenter::shared()->show(errorToastText(result.error()), ToastStyle::legacyError);
            refreshEnded.onNext(rx::Void{});
            return;
        }
        const auto& page = result.value().data;
        if (!page) {
            pages.isLoading = false;
            return;
        }
        // The server's page number decides: page 1 replaces the rows, a later one adds to them.
        if (page->currentPage < 2) pages.items.clear();
        // Page 2 of 5 gives 3 as the next page. Page 5 of 5 leaves it empty, which makes loadPage
        // do nothing until a restart.
        std::optional<std::int64_t> next;
        if (page->currentPage < page->totalPages) next = page->currentPage + 1;
        const auto& leagues = pages.appendPage(asked, fnd::Result<Page>(Page{page->leagues, next}));
        // The section is rebuilt from the whole collected list, not just from the page that came
        // in, because accept replaces the previous sections.
        LeaguesShowcaseListSection section{"", {}};
        section.items.reserve(leagues.size());
        for (const auto& league : leagues) section.items.emplace_back(league);
        sections.accept({std::move(section)});
        // Sent after the rows are published, so the refresh control stops once the new content is
        // in place.
        refreshEnded.onNext(rx::Void{});
    }

    void settledSearch(const std::optional<std::string>& text) {
        // Works on a copy and changes the text alone, so the other filter choices survive a
        // search.
        auto current = filter.value();
        // The same text can settle twice: with "ab" applied, typing "abc" and going back to "ab"
        // within the debounce time delivers "ab" again. Without this test that would reload the
        // list for nothing.
        if (current.filteredText == text) return;
        current.filteredText = text;
        filter.accept(current);
    }

    void select(const ui::IndexPath& path) {
        const auto& leagues = pages.items;
        // The rows may have shrunk since they were drawn. After page 1 replaces a longer list with
        // 10 leagues, a tap on index 14 is ignored.
        if (path.item < 0 || static_cast<std::size_t>(path.item) >= leagues.size() || !router) return;
        router->trigger(LeaguesShowcaseRoute::detail(leagues[static_cast<std::size_t>(path.item)]));
    }

    template <class T, class F>
    void on(const rx::Observable<T>& source, F handler) {
        // The subscription is kept in this object's own bag, so a strong reference here would form
        // a cycle and State would never be freed.
        std::weak_ptr<State> weak = shared_from_this();
        source
            .subscribe([weak, handler](const T& value) {
                if (auto self = weak.lock()) handler(*self, value);
            })
            .disposed(bag);
    }

    void start() {
        // The three page triggers hold a value each: the first load is one request.
        on(filter.asObservable().skip(1), [](State& self, const LeaguesShowcaseFilterDataModel&) { self.restart(); });
        on(refresh.asObservable().skip(1), [](State& self, const rx::Void&) { self.restart(); });
        on(nextPage.asObservable().skip(1), [](State& self, const rx::Void&) { self.loadPage(); });
        loadPage();
        // Empty text is turned into nullopt before the comparison, so clearing a field that had no
        // text counts as no change.
        auto settled =
            search.asObservable()
                .map([](const std::optional<std::string>& text) { return text && text->empty() ? std::nullopt : text; })
                .distinctUntilChanged()
                .debounce(rx::Duration(0.2), rx::MainScheduler::instance());
        on(settled, [](State& self, const std::optional<std::string>& text) { self.settledSearch(text); });
        on(filterTapped.asObservable(), [](State& self, const rx::Void&) {
            // The form gets the current filter as its starting value and the relay to answer on. A
            // value it writes there comes back through the filter subscription and restarts the
            // list.
            if (self.router) self.router->trigger(LeaguesShowcaseRoute::filter(self.filter.value(), self.filter));
        });
        on(rowTapped.asObservable(), [](State& self, const ui::IndexPath& path) { self.select(path); });
    }
};

LeaguesShowcaseListViewModel::LeaguesShowcaseListViewModel(RouterType router, std::shared_ptr<LeaguesShowcaseListService> service)
    : state_(std::make_shared<State>()) {
    // Router and service must be set before start(), which sends the first request straight away.
    // A null service is replaced by one with the default endpoint.
    state_->router = std::move(router);
    state_->service = service ? std::move(service) : std::make_shared<LeaguesShowcaseListService>();
    state_->start();
}

LeaguesShowcaseListViewModel::~LeaguesShowcaseListViewModel() = default;

rx::PublishRelay<rx::Void> LeaguesShowcaseListViewModel::filterButtonSelected() const { return state_->filterTapped; }
rx::BehaviorRelay<rx::Void> LeaguesShowcaseListViewModel::requestNextPage() const { return state_->nextPage; }
rx::BehaviorRelay<rx::Void> LeaguesShowcaseListViewModel::requestRefresh() const { return state_->refresh; }
rx::PublishRelay<ui::IndexPath> LeaguesShowcaseListViewModel::itemSelected() const { return state_->rowTapped; }
rx::PublishRelay<std::optional<std::string>> LeaguesShowcaseListViewModel::searchText() const { return state_->search; }

rx::Driver<std::vector<LeaguesShowcaseListSection>> LeaguesShowcaseListViewModel::data() const {
    // The relay keeps its latest value, so a late subscriber begins with the current rows, or with
    // no sections before page 1 has come.
    return state_->sections.asObservable().asDriverOnErrorJustComplete();
}

rx::Driver<rx::Void> LeaguesShowcaseListViewModel::endRefreshing() const {
    // Nothing is replayed here, unlike the rows: a signal sent before anyone subscribes is missed.
    return state_->refreshEnded.asObservable().asDriverOnErrorJustComplete();
}

std::string LeaguesShowcaseListViewModel::title() const { return localizedString("leagues_showcase.title"); }

rx::BehaviorRelay<LeaguesShowcaseFilterDataModel> LeaguesShowcaseListViewModel::filterRelay() const { return state_->filter; }

bool LeaguesShowcaseListViewModel::isLoading() const { return state_->pages.isLoading; }

} // namespace drovo
