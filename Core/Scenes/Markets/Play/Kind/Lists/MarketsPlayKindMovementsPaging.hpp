#pragma once
// The paging every movements list and page shares. `MarketsPlayKindMovementPages`:
// a page's rows, the next page at the bottom of the table (one ask at a time,
// while the repository names one), the empty view when there are none and the
// footer's spinner while a page loads. `MarketsPlayKindMovementsPaging` adds
// the first page at each restart and a search (3 characters or more, search
// bar active) whose found rows stand in place of the list's, the empty view
// then saying the search's state. The state derives from one of them and
// brings its requests and rows as members: hasNextPage(), isLoading(),
// nextPageRequest(), noMovementsText(); a list also firstPageRequest(),
// foundSections(query), failureText(error), searchHint(). Optionally
// sectionsOf(page) (a page is its sections by default), isEmpty(sections),
// noResultsImage() and the flags below. Main thread only; included by .cpp files only.
#include <algorithm>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/ReplaySubject.hpp"
#include "Platform/Rx/SerialDisposable.hpp"

namespace drovo {

template <class Self, class Sections, class Page = Sections>
struct MarketsPlayKindMovementPages : MarketsPlayKindListChannels, MarketsPlayRequests<Self> {
    rx::ReplaySubject<Sections> dataSource = rx::ReplaySubject<Sections>::create(1);
    // The rows once a first page arrived.
    std::optional<Sections> content;
    // What the empty view says of the rows.
    std::optional<MarketsPlayEmptyViewModel> listEmpty;
    rx::SerialDisposable nextPage;

    ~MarketsPlayKindMovementPages() { nextPage.dispose(); }

    Sections sectionsOf(const Page& page) const { return page; }
    static bool isEmpty(const Sections& sections) {
        return std::all_of(sections.begin(), sections.end(), [](const auto& section) { return section.items.empty(); });
    }

    void show(const Page& page) {
        content = self().sectionsOf(page);
        listEmpty = Self::isEmpty(*content)
                        ? MarketsPlayEmptyViewModel{self().noMovementsText(), "markets_placeholder_cart", false}
                        : MarketsPlayEmptyViewModel{"", "", true};
        self().publish();
    }

    void publish() {
        dataSource.onNext(content.value_or(Sections{}));
        emptyViewModel.onNext(listEmpty.value_or(MarketsPlayEmptyViewModel{"", "", true}));
    }

    void next() {
        if (!self().hasNextPage()) return;
        showActivityIndicator.onNext(true);
        if (self().isLoading()) return;
        this->request(nextPage, self().nextPageRequest(), [](Self& list, const Page& all) {
            list.showActivityIndicator.onNext(false);
            list.show(all);
        });
    }

protected:
    Self& self() { return static_cast<Self&>(*this); }
};

template <class Self, class Sections, class Page = Sections>
struct MarketsPlayKindMovementsPaging : MarketsPlayKindMovementPages<Self, Sections, Page> {
    using Pages = MarketsPlayKindMovementPages<Self, Sections, Page>;
    using Pages::content, Pages::dataSource, Pages::emptyViewModel, Pages::listEmpty, Pages::nextPage,
        Pages::showActivityIndicator;
    // A restart drops a next page still on its way: it must not land on the new list.
    static constexpr bool restartDropsNextPage = false;
    // The first page's failure stays the list's empty view (else it shows once, over whatever is shown).
    static constexpr bool remembersFailure = false;

    rx::BehaviorRelay<bool> isSearchBarActive{false};
    // The found rows while a search finds some.
    Sections found;
    std::optional<std::string> text;
    rx::SerialDisposable firstPage;

    ~MarketsPlayKindMovementsPaging() { firstPage.dispose(); }

    std::string noResultsImage() const { return "markets_placeholder_search"; }

    // The list's inputs: a restart, the bottom of the table, the typed text and the search bar's state.
    void bindPaging(const rx::PublishRelay<rx::Void>& refreshData, const rx::PublishRelay<rx::Void>& loadNext,
                    const rx::PublishRelay<std::optional<std::string>>& searchText, rx::DisposeBag& bag) {
        refreshData.asObservable().subscribe(this->whileAlive([](Self& list, const rx::Void&) { list.refresh(); })).disposed(bag);
        loadNext.asObservable().subscribe(this->whileAlive([](Self& list, const rx::Void&) { list.next(); })).disposed(bag);
        searchText.asObservable()
            .subscribe(this->whileAlive([](Self& list, const std::optional<std::string>& typed) {
                list.text = typed;
                list.search();
            }))
            .disposed(bag);
        // The relay's current value is not a change.
        isSearchBarActive.asObservable()
            .distinctUntilChanged()
            .skip(1)
            .subscribe(this->whileAlive([](Self& list, const bool&) { list.search(); }))
            .disposed(bag);
    }

    void search() {
        const auto query = marketsPlayMovementsQuery(text);
        found = isSearchBarActive.value() && query ? this->self().foundSections(*query) : Sections{};
        publish();
    }

    void publish() {
        if (!found.empty()) dataSource.onNext(found);
        else dataSource.onNext(content.value_or(Sections{}));
        publishEmptyState();
    }

    // While the search bar is active the search's state, else what the rows say.
    void publishEmptyState() {
        if (!isSearchBarActive.value()) return emptyViewModel.onNext(listEmpty.value_or(MarketsPlayEmptyViewModel{"", "", true}));
        emptyViewModel.onNext(marketsPlayMovementsSearchEmpty(marketsPlayMovementsQuery(text).has_value(), !found.empty(),
                                                              this->self().searchHint(), this->self().noMovementsText(),
                                                              this->self().noResultsImage()));
    }

    void refresh() {
        showActivityIndicator.onNext(true);
        if (Self::restartDropsNextPage) nextPage.set(rx::Disposable::empty());
        this->request(firstPage, this->self().firstPageRequest(), [](Self& list, const fnd::Result<Page>& result) {
            list.showActivityIndicator.onNext(false);
            if (!result.isFailure()) return list.show(result.value());
            MarketsPlayEmptyViewModel failed{list.failureText(result.error()), "markets_placeholder_error", false};
            if (!Self::remembersFailure) return list.emptyViewModel.onNext(failed);
            list.listEmpty = failed;
            list.publishEmptyState();
        });
    }
};

} // namespace drovo
