#pragma once
// A search controller: owns a search bar (usually shown in a navigation
// item) and an optional results controller. It becomes active when its bar
// begins editing or the program activates it, and inactive on cancel; the
// results updater hears every text change and activation change.
#include <memory>

#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/ViewController.hpp"

namespace ui {

class SearchController;

class UI_EXPORT SearchResultsUpdating {
public:
    virtual ~SearchResultsUpdating() = default;
    virtual void updateSearchResults(SearchController&) = 0;
};

class UI_EXPORT SearchControllerDelegate {
public:
    virtual ~SearchControllerDelegate() = default;
    virtual void willPresentSearchController(SearchController&) {}
    virtual void didPresentSearchController(SearchController&) {}
    virtual void willDismissSearchController(SearchController&) {}
    virtual void didDismissSearchController(SearchController&) {}
};

class UI_EXPORT SearchController : public ViewController {
public:
    // Controllers are shared: make one with create().
    static std::shared_ptr<SearchController> create(std::shared_ptr<ViewController> searchResultsController = nullptr);
    ~SearchController() override;

    const std::shared_ptr<SearchBar>& searchBar() const { return searchBar_; }
    const std::shared_ptr<ViewController>& searchResultsController() const { return results_; }
    std::weak_ptr<SearchResultsUpdating> searchResultsUpdater;
    std::weak_ptr<SearchControllerDelegate> delegate;
    bool obscuresBackgroundDuringPresentation = true;
    bool hidesNavigationBarDuringPresentation = true;
    bool automaticallyShowsCancelButton = true;

    bool isActive() const { return active_; }
    // Activation shows the cancel button and the results controller's view;
    // deactivation ends editing, empties the text and hides them.
    void setActive(bool active);

protected:
    SearchController() = default;
    // For subclasses: the bar and the results controller; connectSearchBar()
    // follows once the controller is owned (its bar delegate holds it weakly).
    explicit SearchController(std::shared_ptr<ViewController> searchResultsController);
    void connectSearchBar();

private:
    class BarDelegate;
    void updateResults();
    std::shared_ptr<SearchBar> searchBar_;
    std::shared_ptr<ViewController> results_;
    std::shared_ptr<BarDelegate> barDelegate_;
    bool active_ = false;
};

} // namespace ui
