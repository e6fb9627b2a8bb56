/*
 * Turns the events of a search bar into one active state and reports that state to a delegate and
 * a results updater. The bar's delegate calls setActive() or updateResults() on the controller; a
 * program's own setActive() call takes the same path. setActive() places its changes to the bar
 * and the results view between the delegate's will and did calls, then asks the updater for
 * results. The bar can be connected only once a shared pointer owns the controller, which is why
 * create() does it after construction.
 */
#include "Platform/UI/SearchController.hpp"

#include "Platform/UI/View.hpp"

namespace ui {

// The bar's delegate while the controller lives; a delegate the application
// sets on the bar itself replaces it, as on the platform.
class SearchController::BarDelegate : public SearchBarDelegate {
public:
    // Weak because the controller owns this delegate: a strong pointer back would form a cycle and
    // neither would ever be freed.
    std::weak_ptr<SearchController> owner;
    void searchBarTextDidBeginEditing(SearchBar&) override {
        if (auto c = owner.lock()) c->setActive(true);
    }
    void textDidChange(SearchBar&, const std::string&) override {
        if (auto c = owner.lock()) c->updateResults();
    }
    // The cancel empties the search, as a text change the bar reports, then ends it.
    void searchBarCancelButtonClicked(SearchBar& bar) override {
        bar.clearOnCancel();
        if (auto c = owner.lock()) c->setActive(false);
    }
};

std::shared_ptr<SearchController> SearchController::create(std::shared_ptr<ViewController> searchResultsController) {
    std::shared_ptr<SearchController> c(new SearchController(std::move(searchResultsController)));
    c->connectSearchBar();
    return c;
}

SearchController::SearchController(std::shared_ptr<ViewController> searchResultsController)
    : searchBar_(std::make_shared<SearchBar>(Rect{0, 0, 320, 56})), results_(std::move(searchResultsController)) {}

void SearchController::connectSearchBar() {
    barDelegate_ = std::make_shared<BarDelegate>();
    barDelegate_->owner = std::static_pointer_cast<SearchController>(shared_from_this());
    searchBar_->delegate = barDelegate_;
}

SearchController::~SearchController() = default;

void SearchController::setActive(bool active) {
    if (active == active_) return;
    // Holds the controller until the end of the call, since a delegate callback may drop the last
    // other reference while later lines still use its members.
    auto self = std::static_pointer_cast<SearchController>(shared_from_this());
    auto d = delegate.lock();
    if (active) {
        if (d) d->willPresentSearchController(*this);
        active_ = true;
        if (automaticallyShowsCancelButton) searchBar_->setShowsCancelButton(true);
        // The platform redraws the placeholder in its grey.
        searchBar_->searchTextField()->setPlaceholderTextColor(Color::systemGray());
        if (results_) {
            results_->view()->setHidden(false);
            // The first activation adopts the results controller; later ones find it already a
            // child and only unhide its view.
            if (results_->parent().get() != this) {
                addChild(results_);
                view()->addSubview(results_->view());
                results_->didMoveToParent(this);
            }
        }
        if (d) d->didPresentSearchController(*this);
    } else {
        if (d) d->willDismissSearchController(*this);
        active_ = false;
        searchBar_->resignFirstResponder();
        searchBar_->setText("");
        if (automaticallyShowsCancelButton) searchBar_->setShowsCancelButton(false);
        if (results_ && results_->isViewLoaded()) results_->view()->setHidden(true);
        if (d) d->didDismissSearchController(*this);
    }
    // Comes after the did call in both directions, so the updater reads the new isActive() and,
    // after a cancel, the emptied text.
    updateResults();
}

void SearchController::updateResults() {
    if (auto u = searchResultsUpdater.lock()) u->updateSearchResults(*this);
}

} // namespace ui
