// The news list: the rows it opens with, the fresh feed from a loopback
// server, the selected article on a tablet and the failures of the feed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Network/Services/Content/NewsService.hpp"
#include "Core/Scenes/Shared/Views/DashboardNewsCellViewModel.hpp"
#include "Core/Scenes/Sponsors/News/NewsListController.hpp"
#include "Core/Scenes/Sponsors/News/NewsListViewModel.hpp"
#include "Core/Scenes/Sponsors/Sponsors.hpp"
#include "Core/View/Components/Feedback/KitToastPresenter.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Core/ViewControllers/WebView/WebViewViewModel.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/SplitViewController.hpp"
#include "Platform/UI/Window.hpp"
#include "SponsorsTestSupport.hpp"
#include "support/NewsArticleJson.hpp"

namespace drovo::test {
namespace {

// Articles are numbered from 1 and a comma goes before each one except the first, so a count of
// zero still gives valid JSON with an empty list.
std::string newsListFeed(int count) {
    std::string list;
    for (int i = 1; i <= count; ++i) list += (i > 1 ? "," : "") + newsArticleJson(i);
    return "{\"articoli\":[" + list + "]}";
}

// The titles read "Given 1", "Given 2" and so on, so that a test can tell these opening rows from
// the feed's, whose first title is "Title 1". Row n links to the address ending in "a" and n,
// which makes "a3" the row at index 2.
std::vector<DashboardNewsCellViewModel> newsListRows(int count) {
    std::vector<DashboardNewsCellViewModel> rows;
    for (int i = 1; i <= count; ++i) {
        DashboardNewsCellViewModel row;
        row.id = i;
        row.title = "Given " + std::to_string(i);
        row.link = "https://news.example/a" + std::to_string(i);
        rows.push_back(row);
    }
    return rows;
}

// Gives the tests a window with a plain root controller, a shared toast presenter and a
// configuration whose news address is the loopback server. Each test sets its own "/news" route
// before it makes a model, because making one is enough to start the request.
class NewsList : public SponsorTest {
protected:
    void SetUp() override {
        SponsorTest::SetUp();
        registerUIKitResources();
        ToastPresenter::setShared(std::make_shared<KitToastPresenter>());
        applyServerConfiguration({{"host", server.url("/")}, {"articoli", server.url("/news")}});
        window = std::make_shared<ui::Window>(ui::Rect{0, 0, 1024, 768});
        window->setRootViewController(root);
        ui::Application::shared().makeKey(window);
    }
    // Takes down this class's own state before the base's. The toast presenter is shared by the
    // whole process, so it is cleared here to keep it from reaching the next test.
    void TearDown() override {
        window->setRootViewController(nullptr);
        ToastPresenter::setShared(nullptr);
        SponsorTest::TearDown();
    }
    // Reads the current rows through a short subscription, which works because articles() hands
    // its present value to a new subscriber at once. The bag is declared after rows and so is
    // destroyed first, ending the subscription before the vector that the closure refers to goes
    // away.
    std::vector<DashboardNewsCellViewModel> latest(NewsListViewModel& model) {
        std::vector<DashboardNewsCellViewModel> rows;
        rx::DisposeBag bag;
        model.articles().subscribe([&](const std::vector<DashboardNewsCellViewModel>& list) { rows = list; }).disposed(bag);
        return rows;
    }
    // No toast, a label already gone and a label without text all give an empty string, so this
    // can be polled before the toast is up.
    static std::string toastText() {
        auto toast = ToastView::currentBanner();
        if (!toast) return {};
        auto label = toast->descriptionLabel.lock();
        return label ? label->text().value_or("") : "";
    }

    std::shared_ptr<ui::ViewController> root = std::make_shared<ui::ViewController>();
    std::shared_ptr<ui::Window> window;
};

TEST_F(NewsList, OnATabletTheOpenersArticleIsSelectedAndOpensOnceAlsoAfterTheFreshList) {
    server.route("/news", Route(200, {}, newsListFeed(4), "application/json"));
    auto model = std::make_shared<NewsListViewModel>(newsListRows(3), "https://news.example/a3", ui::UserInterfaceIdiom::pad);
    std::vector<std::string> opened;
    // The hook is set before the view loads, since the first article is expected to have opened by
    // the time loading ends.
    model->showDetail = [&](const std::shared_ptr<WebViewController>& page) {
        opened.push_back(page->viewModel()->urlRequest ? page->viewModel()->urlRequest->url.absoluteString() : "");
        EXPECT_EQ(page->viewModel()->subtitle, NewsListViewModel::sourceText);
    };
    auto screen = std::make_shared<NewsListController>(model);
    model->referenceController = screen;
    screen->loadViewIfNeeded();
    ASSERT_TRUE(model->selectedarticleIndex);
    EXPECT_EQ(model->selectedarticleIndex->item, 2);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://news.example/a3"}));
    EXPECT_FALSE(screen->titleBarContainer.lock()->isHidden());

    // Three rows were given and the feed has four, so a size of four can only mean that the fresh
    // list has arrived.
    ASSERT_TRUE(pumpUntil([&] { return latest(*model).size() == 4; }));
    EXPECT_EQ(latest(*model)[0].title, "Title 1") << "the fresh list replaced the given one";
    EXPECT_EQ(model->selectedarticleIndex->item, 2);
    EXPECT_EQ(opened.size(), 1u) << "the same article is not opened again";
}

// Opened from a screen on a tablet, the list stands in its column and the
// article beside it, under a bar of its own; the list keeps its close.
TEST_F(NewsList, OnATabletTheArticleOpensBesideTheListUnderItsOwnBar) {
    window->makeKeyAndVisible();
    // The feed answers 500, so no fresh list replaces the three given rows while the layout is
    // being checked.
    server.route("/news", Route(500, {}, "down"));
    openNewsList(*root, ui::UserInterfaceIdiom::pad, newsListRows(3), std::string("https://news.example/a2"));
    dispatch::TestMode::advance(0.5);
    auto split = std::dynamic_pointer_cast<ui::SplitViewController>(root->presentedViewController());
    ASSERT_TRUE(split);
    // Its rows made as it shows, the chosen one opens its article.
    window->layoutIfNeeded();
    // The row that opens the article exists only after the layout pass, so the clock has to move a
    // second time for the opening to run.
    dispatch::TestMode::advance(0.5);
    ASSERT_EQ(split->viewControllers().size(), 2u) << "the list and its article";
    auto list = std::dynamic_pointer_cast<NewsListController>(split->viewControllers()[0]);
    auto bar = std::dynamic_pointer_cast<ui::NavigationController>(split->viewControllers()[1]);
    ASSERT_TRUE(list && bar);
    auto page = std::dynamic_pointer_cast<WebViewController>(bar->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->viewModel()->urlRequest->url.absoluteString(), "https://news.example/a2");
    EXPECT_FALSE(bar->isNavigationBarHidden());
    split->view()->layoutIfNeeded();
    const auto listFrame = list->view()->frame(), pageFrame = bar->view()->frame();
    EXPECT_LT(listFrame.width(), split->view()->bounds().width() / 2);
    // The article's left edge is the list's right edge and its own right edge is the split view's,
    // so the two columns fill the width with no gap or overlap.
    EXPECT_EQ(pageFrame.minX(), listFrame.maxX()) << "side by side";
    EXPECT_EQ(pageFrame.maxX(), split->view()->bounds().width());
    EXPECT_FALSE(list->titleBarContainer.lock()->isHidden()) << "the list's close stays";

    // This is a copy, not a reference, so it keeps the first look even if the bar is restyled or
    // replaced when the next article opens.
    const auto firstLook = bar->navigationBar()->standardAppearance;
    EXPECT_EQ(firstLook.background, ui::BarAppearance::Background::opaque);

    // Another article replaces the page beside the list, under the same bar
    // (its colour and title ink), the page below it.
    list->viewModel->articleSelected().accept("https://news.example/a3");
    ASSERT_EQ(split->viewControllers().size(), 2u);
    // The bar is fetched again, because the second column may now hold a different navigation
    // controller from the one read before.
    bar = std::dynamic_pointer_cast<ui::NavigationController>(split->viewControllers()[1]);
    page = bar ? std::dynamic_pointer_cast<WebViewController>(bar->topViewController()) : nullptr;
    ASSERT_TRUE(page);
    EXPECT_EQ(page->viewModel()->urlRequest->url.absoluteString(), "https://news.example/a3");
    window->layoutIfNeeded();
    const auto& look = bar->navigationBar()->standardAppearance;
    EXPECT_EQ(look.background, firstLook.background);
    EXPECT_EQ(look.backgroundColor, firstLook.backgroundColor);
    EXPECT_EQ(look.titleTextAttributes.foregroundColor, firstLook.titleTextAttributes.foregroundColor);
    const auto& shownBar = *bar->navigationBar();
    // The page and the bar sit in different views, so both points are converted to window
    // coordinates: the page's top must not lie above the bar's bottom edge.
    EXPECT_GE(page->view()->convertToWindow({0, 0}).y, shownBar.convertToWindow({0, shownBar.bounds().height()}).y)
        << "the page starts under the bar";
    EXPECT_TRUE(page->isVisible()) << "the new page was told it appeared";
}

TEST_F(NewsList, WithoutALinkATabletOpensTheFirstRowAndAPhoneSelectsNothingUntilATap) {
    server.route("/news", Route(500, {}, "down"));
    auto tablet = std::make_shared<NewsListViewModel>(newsListRows(2), std::nullopt, ui::UserInterfaceIdiom::pad);
    // The tablet's model selects row 0 as it is made, with no screen attached and no link to look
    // for.
    EXPECT_EQ(tablet->selectedarticleIndex->item, 0);

    auto phone = std::make_shared<NewsListViewModel>(newsListRows(2), std::nullopt, ui::UserInterfaceIdiom::phone);
    auto screen = std::make_shared<NewsListController>(phone);
    auto navigation = std::make_shared<ui::NavigationController>();
    // The screen is pushed before its view loads, so an article opened too early would show up as
    // a second controller on the stack. The count of 1 below rules that out.
    navigation->pushViewController(screen, false);
    phone->referenceController = screen;
    screen->loadViewIfNeeded();
    EXPECT_FALSE(phone->selectedarticleIndex);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    phone->articleSelected().accept("https://news.example/a2");
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<WebViewController>(navigation->topViewController()));
}

TEST_F(NewsList, AnEmptyFeedShowsItsToastKeepsTheRowsAndIsAskedAgainLater) {
    server.route("/news", Route(200, {}, R"({"articoli":[]})", "application/json"));
    auto model = std::make_shared<NewsListViewModel>(newsListRows(2), std::nullopt, ui::UserInterfaceIdiom::phone);
    // No screen is made here: the model alone asks for the feed and shows the toast.
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Nessun Articolo Trovato"; }));
    EXPECT_EQ(latest(*model), newsListRows(2));
    // The count is taken after the toast, when the first request has been answered, so any higher
    // number must come from a new one.
    const auto asked = server.requestCount();
    // Advancing the test clock gets past the pause before the retry. The request itself then goes
    // over the loopback connection, which is why pumpUntil still has to wait for it.
    dispatch::TestMode::advance(1.5);
    EXPECT_TRUE(pumpUntil([&] { return server.requestCount() > asked; })) << "retried after a pause";
}

TEST_F(NewsList, AnArticleWithoutAKeyFailsTheFeed) {
    std::string article = newsArticleJson(1);
    // The text removed, "guid":"g" with its quotes and the comma after it, is 11 characters long,
    // so the rest stays valid JSON. If the article's JSON no longer held that text, find would
    // return npos and replace would throw, so the test could not pass on an unchanged article.
    article.replace(article.find("\"guid\":\"g\","), 11, "");
    server.route("/news", Route(200, {}, "{\"articoli\":[" + article + "]}", "application/json"));
    auto result = run(NewsService());
    // The optional says whether an answer came at all, and isFailure() says what it was. A request
    // that never finished therefore does not count as the expected failure.
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isFailure());

    // The same article with its key in place succeeds, which shows that the missing key alone
    // caused the failure above.
    server.route("/news", Route(200, {}, newsListFeed(1), "application/json"));
    auto fine = run(NewsService());
    ASSERT_TRUE(fine && fine->isSuccess());
    EXPECT_EQ(fine->value().news[0].guid, "g");
}

TEST_F(NewsList, TheRowTimeIsReadAsRomeTimeAndShownInTheDevicesZone) {
    // The date carries no zone. Read as Rome time in November, one hour ahead of UTC, 23:13:20 is
    // 22:13:20 in UTC, which is also London time at that season.
    auto article = fnd::json::decode<NewsArticle>(newsArticleJson(1, "g", "2023-11-14T23:13:20"));
    ASSERT_TRUE(article.isSuccess());
    fnd::TimeZone::setCurrent(fnd::TimeZone::named("Europe/London"));
    // The second argument chooses the form: false puts day and month before the time, true leaves
    // the time alone.
    EXPECT_EQ(DashboardNewsCellViewModel(article.value(), false).time, "14/11 - 22:13");
    EXPECT_EQ(DashboardNewsCellViewModel(article.value(), true).time, "22:13");
    auto unreadable = article.value();
    // A date that can't be parsed gives an empty time text, and the row is still made.
    unreadable.date = "yesterday";
    EXPECT_EQ(DashboardNewsCellViewModel(unreadable, false).time, "");
    // The current zone is shared by the whole process, so it is reset for later tests. The checks
    // after it was set are all EXPECT, which don't leave the test early, so a failed one still
    // reaches this line.
    fnd::TimeZone::setCurrent(std::nullopt);
}

} // namespace
} // namespace drovo::test
