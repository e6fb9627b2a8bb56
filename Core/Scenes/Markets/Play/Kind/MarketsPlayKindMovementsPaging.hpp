#pragma once
// The paging every movements list shares: the first page at each restart,
// the next page at the bottom of the table (one ask at a time, while the
// repository names one), the found rows in place of the list's while a
// search (3 characters or more, search bar active) finds some, the empty
// view (the rows' absence, the first page's failure, or the search's state)
// and the footer's spinner while a page loads. The list's state derives from
// it and brings its requests and rows as members:
//   firstPageRequest(), nextPageRequest(), hasNextPage(), isLoading(),
//   foundSections(query), noMovementsText(), failureText(error), searchHint();
// optionally sectionsOf(page) (a page is its sections by default),
// noResultsImage(), and the flags below. Main thread only; included by .cpp files only.
#include <algorithm>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindTeamSearchList.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/ReplaySubject.hpp"
#include "Platform/Rx/SerialDisposable.hpp"

namespace drovo {

template <class Self, class Sections, class Page = Sections>
struct MarketsPlayKindMovementsPaging : MarketsPlayKindListChannels, MarketsPlayRequests<Self> {
    // A restart drops a next page still on its way: it must not land on the new list.
    static constexpr bool restartDropsNextPage = false;
    // The first page's failure stays the list's empty view (else it shows once, over whatever is shown).
    static constexpr bool remembersFailure = false;

    rx::BehaviorRelay<bool> isSearchBarActive{false};
    rx::ReplaySubject<Sections> dataSource = rx::ReplaySubject<Sections>::create(1);

    // The list's rows once a first page arrived; the found rows while a search finds some.
    std::optional<Sections> content;
    Sections found;
    std::optional<std::string> text;
    // What the empty view says of the rows when no search is active.
    std::optional<MarketsPlayEmptyViewModel> listEmpty;
    rx::SerialDisposable firstPage, nextPage;

    ~MarketsPlayKindMovementsPaging() {
        firstPage.dispose();
        nextPage.dispose();
    }

    Sections sectionsOf(const Page& page) const { return page; }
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

    void show(const Page& page) {
        content = self().sectionsOf(page);
        const bool empty = std::all_of(content->begin(), content->end(), [](const auto& section) { return section.items.empty(); });
        listEmpty = empty ? MarketsPlayEmptyViewModel{self().noMovementsText(), "markets_placeholder_cart", false}
                          : MarketsPlayEmptyViewModel{"", "", true};
        publish();
    }

    void search() {
        const auto query = marketsPlayMovementsQuery(text);
        found = isSearchBarActive.value() && query ? self().foundSections(*query) : Sections{};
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
                                                              self().searchHint(), self().noMovementsText(),
                                                              self().noResultsImage()));
    }

    void refresh() {
        showActivityIndicator.onNext(true);
        if (Self::restartDropsNextPage) nextPage.set(rx::Disposable::empty());
        this->request(firstPage, self().firstPageRequest(), [](Self& list, const fnd::Result<Page>& result) {
            list.showActivityIndicator.onNext(false);
            if (!result.isFailure()) return list.show(result.value());
            MarketsPlayEmptyViewModel failed{list.failureText(result.error()), "markets_placeholder_error", false};
            if (!Self::remembersFailure) return list.emptyViewModel.onNext(failed);
            list.listEmpty = failed;
            list.publishEmptyState();
        });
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

private:
    Self& self() { return static_cast<Self&>(*this); }
};

} // namespace drovo
