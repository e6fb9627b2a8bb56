#include <gmock/gmock.h>

#include "Platform/Foundation/LogSink.hpp"
#include "Platform/Rx/PublishSubject.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/PageViewController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/SearchController.hpp"
#include "Platform/UI/TabSwipeController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/Window.hpp"
#include "Recording.hpp"
#include "support/DispatchTestMode.hpp"

using namespace drovo::test;
using testing::ElementsAre;

namespace {

class Containers : public JournalWindowTest {
protected:
};

TEST_F(Containers, RefreshControlIsPulledOnlyOnceUntilEndedAndFollowsItsBinder) {
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 320, 400}, ui::TableViewStyle::plain);
    auto refresh = std::make_shared<ui::RefreshControl>();
    table->setRefreshControl(refresh);
    EXPECT_EQ(refresh->superview(), table);
    EXPECT_EQ(table->refreshControl(), refresh) << "the list answers the control it was given";
    int pulls = 0;
    refresh->addAction(ui::valueChanged, [&](ui::Control&) { ++pulls; });

    table->drag({0, -30}); // not far enough
    EXPECT_EQ(pulls, 0);
    table->drag({0, -80});
    EXPECT_EQ(pulls, 1);
    EXPECT_TRUE(refresh->isRefreshing());
    table->drag({0, -90}); // already refreshing
    EXPECT_EQ(pulls, 1);

    rx::PublishSubject<bool> loading;
    auto sub = loading.asObservable().bind(ui::reactive::refreshingBinder(refresh));
    loading.onNext(false);
    EXPECT_FALSE(refresh->isRefreshing());
    EXPECT_TRUE(refresh->pull());
    EXPECT_EQ(pulls, 2);
    refresh->endRefreshing();
    refresh->setEnabled(false);
    EXPECT_FALSE(refresh->pull());
    loading.onNext(true); // the program's begin sends nothing
    EXPECT_TRUE(refresh->isRefreshing());
    EXPECT_EQ(pulls, 2);

    // A control added as a plain subview is found by the drag as well.
    auto list = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, 320, 400});
    auto plain = std::make_shared<ui::RefreshControl>();
    list->addSubview(plain);
    list->drag({0, -61});
    EXPECT_TRUE(plain->isRefreshing());
    sub.dispose();
}

struct BarLog : ui::SearchBarDelegate {
    std::vector<std::string> log;
    bool allowBegin = true;
    bool searchBarShouldBeginEditing(ui::SearchBar&) override { return allowBegin; }
    void searchBarTextDidBeginEditing(ui::SearchBar&) override { log.push_back("begin"); }
    void searchBarTextDidEndEditing(ui::SearchBar&) override { log.push_back("end"); }
    void textDidChange(ui::SearchBar&, const std::string& t) override { log.push_back("change " + t); }
    void searchBarSearchButtonClicked(ui::SearchBar&) override { log.push_back("search"); }
    void searchBarCancelButtonClicked(ui::SearchBar& bar) override {
        log.push_back("cancel");
        bar.setText("");
        bar.resignFirstResponder();
        bar.setShowsCancelButton(false, true);
    }
};

TEST_F(Containers, SearchBarTellsItsDelegateAndStreamsItsText) {
    auto bar = std::make_shared<ui::SearchBar>();
    auto d = std::make_shared<BarLog>();
    bar->delegate = d;
    bar->setPlaceholder("Cerca squadra");
    bar->setText("ju"); // the program's text tells nobody
    std::vector<std::optional<std::string>> texts;
    auto sub = ui::reactive::text(bar).subscribe([&](const std::optional<std::string>& t) { texts.push_back(t); });

    d->allowBegin = false;
    EXPECT_FALSE(bar->type("x"));
    d->allowBegin = true;
    EXPECT_TRUE(bar->type("v"));
    EXPECT_TRUE(bar->isEditing());
    bar->tapSearchButton();
    EXPECT_TRUE(bar->isEditing());        // the search key does not end editing by itself
    EXPECT_FALSE(bar->tapCancelButton()); // not shown
    bar->setShowsCancelButton(true);
    EXPECT_TRUE(bar->tapCancelButton());
    EXPECT_FALSE(bar->showsCancelButton());
    EXPECT_THAT(d->log, ElementsAre("begin", "change juv", "search", "cancel", "end"));
    // The emptied text reaches the stream when editing ends.
    EXPECT_THAT(texts,
                ElementsAre(std::optional<std::string>("ju"), std::optional<std::string>("juv"), std::optional<std::string>("")));
    EXPECT_EQ(bar->placeholder(), "Cerca squadra");
    sub.dispose();

    std::weak_ptr<ui::SearchBar> weak = bar;
    auto field = bar->searchTextField();
    bar.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(field->type("z")); // a field that outlives its bar reaches nobody
}

struct Updater : ui::SearchResultsUpdating {
    std::vector<std::string> seen;
    void updateSearchResults(ui::SearchController& c) override {
        seen.push_back((c.isActive() ? "active:" : "inactive:") + c.searchBar()->text());
    }
};

TEST_F(Containers, SearchControllerActivatesWithItsBarAndUpdatesResults) {
    auto results = std::make_shared<RecordingController>("R", journal);
    auto search = ui::SearchController::create(results);
    auto updater = std::make_shared<Updater>();
    search->searchResultsUpdater = updater;
    ui::ViewController host;
    host.navigationItem().searchController = search;

    EXPECT_FALSE(search->isActive());
    search->searchBar()->type("r");
    EXPECT_TRUE(search->isActive());
    EXPECT_TRUE(search->searchBar()->showsCancelButton());
    EXPECT_EQ(results->parent(), search);
    EXPECT_FALSE(results->view()->isHidden());
    search->searchBar()->type("o");
    // The cancel empties the search as a change of its text: whoever follows
    // the text hears it empty, and the results are updated for it.
    std::vector<std::string> heard;
    auto listening = search->searchBar()->textChanged().subscribe([&](const std::string& t) { heard.push_back(t); });
    search->searchBar()->tapCancelButton();
    listening.dispose();
    EXPECT_FALSE(search->isActive());
    EXPECT_EQ(search->searchBar()->text(), "");
    EXPECT_FALSE(search->searchBar()->isEditing());
    EXPECT_TRUE(results->view()->isHidden());
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "");
    EXPECT_THAT(updater->seen, ElementsAre("active:", "active:r", "active:ro", "active:", "inactive:"));
}

struct Pages : ui::PageViewControllerDataSource, ui::PageViewControllerDelegate {
    std::vector<std::shared_ptr<ui::ViewController>> pages;
    std::vector<std::string> log;
    int indexOf(ui::ViewController& vc) {
        for (std::size_t i = 0; i < pages.size(); ++i)
            if (pages[i].get() == &vc) return static_cast<int>(i);
        return -1;
    }
    std::shared_ptr<ui::ViewController> viewControllerBefore(ui::PageViewController&, ui::ViewController& c) override {
        int i = indexOf(c);
        return i > 0 ? pages[static_cast<std::size_t>(i - 1)] : nullptr;
    }
    std::shared_ptr<ui::ViewController> viewControllerAfter(ui::PageViewController&, ui::ViewController& c) override {
        int i = indexOf(c);
        return i >= 0 && i + 1 < static_cast<int>(pages.size()) ? pages[static_cast<std::size_t>(i + 1)] : nullptr;
    }
    void willTransitionTo(ui::PageViewController&, const std::vector<std::shared_ptr<ui::ViewController>>& p) override {
        log.push_back("will " + std::to_string(indexOf(*p.front())));
    }
    void didFinishAnimating(ui::PageViewController&, bool, const std::vector<std::shared_ptr<ui::ViewController>>& previous,
                            bool completed) override {
        log.push_back(std::string(completed ? "done" : "cancelled") + " from " + std::to_string(indexOf(*previous.front())));
    }
};

TEST_F(Containers, PageViewControllerSwipesThroughItsDataSourceAndReportsTransitions) {
    auto pages = std::make_shared<Pages>();
    for (auto name : {"P0", "P1", "P2"}) pages->pages.push_back(std::make_shared<RecordingController>(name, journal));
    auto pager = std::make_shared<ui::PageViewController>();
    pager->dataSource = pages;
    pager->delegate = pages;
    pager->setViewControllers({pages->pages[0]}, ui::PageViewControllerNavigationDirection::forward, false);
    window->setRootViewController(pager);
    window->makeKeyAndVisible();
    EXPECT_THAT(take(), ElementsAre("P0.viewDidLoad", "P0.viewWillAppear", "P0.viewDidAppear"));

    EXPECT_FALSE(pager->swipe(ui::PageViewControllerNavigationDirection::reverse));       // nothing before the first
    EXPECT_TRUE(pager->swipe(ui::PageViewControllerNavigationDirection::forward, false)); // let go half-way
    EXPECT_EQ(pager->viewControllers().front(), pages->pages[0]);
    EXPECT_TRUE(pager->swipe(ui::PageViewControllerNavigationDirection::forward));
    EXPECT_EQ(pager->viewControllers().front(), pages->pages[1]);
    EXPECT_TRUE(pager->isTransitioning());
    EXPECT_FALSE(pager->swipe(ui::PageViewControllerNavigationDirection::forward)); // one transition at a time
    EXPECT_THAT(take(), ElementsAre("P1.viewDidLoad", "P1.viewWillAppear", "P0.viewWillDisappear"));
    dispatch::TestMode::advance(ui::PageViewController::transitionDuration);
    EXPECT_THAT(take(), ElementsAre("P0.viewDidDisappear", "P1.viewDidAppear"));
    EXPECT_THAT(pages->log, ElementsAre("will 1", "cancelled from 0", "will 1", "done from 0"));
    EXPECT_EQ(pages->pages[0]->parent(), nullptr);
    EXPECT_EQ(pages->pages[1]->parent(), pager);

    // The program's change tells the delegate nothing; its completion runs.
    bool completed = false;
    pager->setViewControllers({pages->pages[2]}, ui::PageViewControllerNavigationDirection::reverse, false,
                              [&](bool f) { completed = f; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(pages->log.size(), 4u);
    EXPECT_FALSE(pager->swipe(ui::PageViewControllerNavigationDirection::forward)); // the last page
    pager->setViewControllers({}, ui::PageViewControllerNavigationDirection::forward, false, [&](bool f) { completed = f; });
    EXPECT_FALSE(completed);
    EXPECT_EQ(pager->viewControllers().front(), pages->pages[2]);
}

struct Tabs : ui::TabSwipeDelegate {
    std::vector<std::shared_ptr<ui::ViewController>> controllers;
    std::vector<std::size_t> asked;
    std::shared_ptr<ui::ViewController> viewControllerAt(ui::TabSwipeController&, std::size_t i) override {
        asked.push_back(i);
        return i < controllers.size() ? controllers[i] : nullptr;
    }
};

TEST_F(Containers, TabSwipingContainerAsksForEachPageOnceAndFollowsTapsAndSwipes) {
    auto root = std::make_shared<RecordingController>("Root", journal);
    auto tabs = std::make_shared<Tabs>();
    for (auto name : {"T0", "T1"}) tabs->controllers.push_back(std::make_shared<RecordingController>(name, journal));
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    root->view()->setFrame({0, 0, 320, 600});
    auto target = std::make_shared<ui::View>(ui::Rect{0, 100, 320, 500});
    root->view()->addSubview(target);
    take();

    auto container = ui::TabSwipeController::create({"Rosa", "Calendario", "Extra"}, tabs);
    std::vector<std::size_t> indices;
    auto sub = container->currentIndexStream().subscribe([&](std::size_t i) { indices.push_back(i); });
    container->setTabBarHeight(40);
    container->segmentedControl()->setWidth(160, 0);
    container->segmentedControl()->setWidth(160, 1);
    container->toolbarScrollView()->isScrollEnabled = false;
    container->insertIntoRootViewController(root, target);
    EXPECT_EQ(container->parent(), root);
    EXPECT_EQ(container->view()->superview(), target);
    EXPECT_EQ(container->pagesScrollView()->frame(), (ui::Rect{0, 40, 320, 460}));
    EXPECT_THAT(tabs->asked, ElementsAre(0u));
    EXPECT_THAT(take(), ElementsAre("T0.viewDidLoad", "T0.viewWillAppear", "T0.viewDidAppear"));

    EXPECT_TRUE(container->selectTab(1));
    EXPECT_EQ(container->segmentedControl()->selectedSegmentIndex(), 1);
    EXPECT_THAT(take(), ElementsAre("T1.viewDidLoad", "T1.viewWillAppear", "T0.viewWillDisappear", "T0.viewDidDisappear",
                                    "T1.viewDidAppear"));
    EXPECT_TRUE(container->swipe(ui::TabSwipeDirection::previous));
    EXPECT_EQ(container->currentViewController(), tabs->controllers[0]);
    EXPECT_EQ(container->pagesScrollView()->contentOffset().x, 0);
    EXPECT_THAT(tabs->asked, ElementsAre(0u, 1u)); // the first page is kept

    // The delegate has no page for the third tab: the strip stays put.
    fnd::LogSink::set([](const std::string&, const std::string&) {});
    EXPECT_FALSE(container->selectTab(2));
    EXPECT_EQ(container->currentIndex(), 0u);
    EXPECT_EQ(container->segmentedControl()->selectedSegmentIndex(), 0);
    EXPECT_FALSE(container->setCurrentTabIndex(7));

    container->pagesScrollView()->isScrollEnabled = false;
    EXPECT_FALSE(container->swipe(ui::TabSwipeDirection::next)); // swiping switched off; taps still work
    EXPECT_TRUE(container->selectTab(1));
    EXPECT_THAT(indices, ElementsAre(0u, 0u, 1u, 0u, 1u));
    sub.dispose();
}

TEST_F(Containers, AnActiveSearchGreysItsPlaceholderAndObserversHearEveryColourTillTheirTokenGoes) {
    auto search = ui::SearchController::create();
    auto field = search->searchBar()->searchTextField();
    search->searchBar()->setPlaceholder("Cerca");
    EXPECT_EQ(field->placeholderLabel()->text(), "Cerca");
    std::vector<ui::Color> heard;
    auto token = field->observePlaceholderTextColor([&](const ui::Color& c) { heard.push_back(c); });
    field->setPlaceholderTextColor(ui::Color::white());
    search->setActive(true);
    EXPECT_EQ(field->placeholderLabel()->textColor, ui::Color::systemGray());
    EXPECT_THAT(heard, ElementsAre(ui::Color::white(), ui::Color::systemGray()));
    token.reset();
    field->setPlaceholderTextColor(ui::Color::red());
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(Containers, TheStacksOwnPopDelegateRefusesAScreenWithItsOwnLeftItemsUntilItIsRemoved) {
    auto first = std::make_shared<ui::ViewController>();
    auto second = std::make_shared<ui::ViewController>();
    second->navigationItem().setLeftBarButtonItem(std::make_shared<ui::BarButtonItem>());
    auto nav = std::make_shared<ui::NavigationController>(first);
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    nav->pushViewController(second, false);
    auto& edge = nav->interactivePopGestureRecognizer();
    EXPECT_EQ(edge->delegate.lock(), nav->defaultPopGestureDelegate());
    ASSERT_TRUE(edge->touchDown({2, 300}));
    edge->move({40, 0});
    edge->release({0, 0});
    EXPECT_EQ(nav->topViewController(), second);
    edge->delegate.reset();
    ASSERT_TRUE(edge->touchDown({2, 300}));
    edge->move({50, 0});
    edge->move({300, 0});
    edge->release({0, 0});
    EXPECT_EQ(nav->topViewController(), first);
}

TEST_F(Containers, ASceneRegisteredWithoutAFactoryIsGone) {
    auto& registry = ui::LayoutBuilderRegistry::shared();
    registry.registerScene("Board", "Gone", [] { return std::make_shared<ui::ViewController>(); });
    EXPECT_TRUE(registry.instantiateScene("Board", "Gone"));
    registry.registerScene("Board", "Gone", nullptr);
    EXPECT_FALSE(registry.instantiateScene("Board", "Gone"));
}

} // namespace
