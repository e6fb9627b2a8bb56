/*
 * Holds the state behind the news list and decides how an article is shown. Lists come first from
 * the constructor's argument and then from the news feed, through one subject that replays the
 * latest to a late subscriber. Each list sets the selected index, which the list screen reads
 * while making cells; the links it sends back become web pages, pushed on a phone and handed to
 * showDetail elsewhere. Pages and dismissal go through referenceController, so it has to be set
 * before the first link arrives.
 */
#include "Core/Scenes/Sponsors/News/NewsListViewModel.hpp"

#include "Core/Helper/Rx/CatchShowingToast.hpp"
#include "Core/Helper/Rx/ErrorRecovery.hpp"
#include "Core/Network/Services/Content/NewsService.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Core/ViewControllers/WebView/WebViewViewModel.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/SplitViewController.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo {

NewsListViewModelInput::~NewsListViewModelInput() = default;
NewsListViewModelOutput::~NewsListViewModelOutput() = default;

// The handlers made in the constructor capture the view model by plain pointer, and bag ends them
// when this state is released with it. A relay handed out earlier may live on, but its values then
// reach none of these handlers.
struct NewsListViewModel::State {
    rx::PublishRelay<std::string> articleSelected;
    rx::PublishRelay<rx::Void> dismiss;
    rx::PublishRelay<ui::IndexPath> selectedIndex;
    // Keeps one list, so a screen that binds after construction still gets the latest. The relays
    // above replay nothing.
    rx::ReplaySubject<std::vector<DashboardNewsCellViewModel>> articles =
        rx::ReplaySubject<std::vector<DashboardNewsCellViewModel>>::create(1);
    rx::DisposeBag bag;
    std::optional<std::string> selectedLink;
    ui::UserInterfaceIdiom idiom = ui::UserInterfaceIdiom::phone;
};

namespace {

// Builds a fresh page for every opened link. Without a current league the title is empty.
std::shared_ptr<WebViewController> newsArticlePage(const std::string& link) {
    auto league = RLM_Drovo::current();
    auto model =
        std::make_shared<WebViewViewModel>(league ? league->nome() : std::string(), std::string(NewsListViewModel::sourceText));
    model->load(fnd::URL::fromString(link));
    return std::make_shared<WebViewController>(model);
}

} // namespace

NewsListViewModel::NewsListViewModel(std::vector<DashboardNewsCellViewModel> articles, std::optional<std::string> selectedLink,
                                     std::optional<ui::UserInterfaceIdiom> idiom)
    : state_(std::make_shared<State>()) {
    state_->selectedLink = std::move(selectedLink);
    // An idiom passed in wins, then the key window's; with neither it stays phone.
    if (idiom) {
        state_->idiom = *idiom;
    } else if (auto window = ui::Application::shared().keyWindow()) {
        state_->idiom = window->windowTraits().userInterfaceIdiom;
    }

    // Beside the list in its split view, under a bar of its own that carries the page's
    // title; a list shown otherwise presents it.
    showDetail = [this](const std::shared_ptr<WebViewController>& page) {
        auto presenter = referenceController.lock();
        if (!presenter) return;
        if (auto split = std::dynamic_pointer_cast<ui::SplitViewController>(presenter))
            split->showDetail(std::make_shared<MainNavigationController>(page));
        else presenter->present(page, true);
    };

    // The selected row of every list, and the row the user picks.
    auto rows = state_->articles.asObservable();
    // Each list is matched afresh against selectedLink, which taps don't change. With links a, b,
    // c and selectedLink c the row is 2; if a link occurs twice, the first one counts.
    rows.subscribe([this](const std::vector<DashboardNewsCellViewModel>& list) {
            std::optional<int> row;
            if (state_->selectedLink)
                for (std::size_t i = 0; i < list.size() && !row; ++i)
                    if (list[i].link == *state_->selectedLink) row = static_cast<int>(i);
            // Without a match a phone keeps the index it had, so a list opened with no link opens
            // no article by itself. Other devices fall back to row 0, which fills the space beside
            // the list; for an empty list no cell is made, so nothing opens.
            if (!row) {
                if (state_->idiom == ui::UserInterfaceIdiom::phone) return;
                row = 0;
            }
            selectedarticleIndex = ui::IndexPath::forItem(*row, 0);
        })
        .disposed(state_->bag);
    state_->selectedIndex.asObservable()
        .subscribe([this](const ui::IndexPath& path) { selectedarticleIndex = path; })
        .disposed(state_->bag);

    // Equal links in a row count once, because the list sends the selected link each time that
    // cell is made. The sequence a, a, b, a opens a, b and a. A link that arrives while there is
    // no controller to show it still counts as the last one.
    state_->articleSelected.asObservable()
        .distinctUntilChanged()
        .subscribe([this](const std::string& link) {
            auto page = newsArticlePage(link);
            if (state_->idiom != ui::UserInterfaceIdiom::phone) {
                if (showDetail) showDetail(page);
                return;
            }
            // A phone needs a navigation controller around the list; without one the page is
            // dropped.
            auto presenter = referenceController.lock();
            if (!presenter) return;
            if (auto navigation = presenter->navigationController()) navigation->pushViewController(page, true);
        })
        .disposed(state_->bag);

    state_->dismiss.asObservable()
        .subscribe([this](const rx::Void&) {
            if (auto presenter = referenceController.lock()) presenter->dismiss(true);
        })
        .disposed(state_->bag);

    // The rows given, then the feed's; a failure shows its toast and asks again later.
    state_->articles.onNext(articles);
    auto feed = NewsService()
                    .requestObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
                    .map([](const NewsResponse& response) {
                        std::vector<DashboardNewsCellViewModel> list;
                        for (const auto& article : response.news) list.emplace_back(article, false);
                        return list;
                    });
    // The copy stands for the same subject, so the feed's handler reaches the subscribers without
    // capturing the view model.
    auto sink = state_->articles;
    catchErrorAndRetry(
        feed, [](const fnd::Error& error) { showLegacyErrorToast(error); }, RetryBackoff{1, 60})
        .subscribe([sink](const std::vector<DashboardNewsCellViewModel>& list) { sink.onNext(list); })
        .disposed(state_->bag);
}

NewsListViewModel::~NewsListViewModel() = default;

// Relays are returned by value, and what is accepted on the returned copy arrives at the handlers
// set up in the constructor.
rx::PublishRelay<std::string> NewsListViewModel::articleSelected() const { return state_->articleSelected; }
rx::Observable<std::vector<DashboardNewsCellViewModel>> NewsListViewModel::articles() const {
    return state_->articles.asObservable();
}
rx::PublishRelay<rx::Void> NewsListViewModel::dismissController() const { return state_->dismiss; }
rx::PublishRelay<ui::IndexPath> NewsListViewModel::selectedArticleIndex() const { return state_->selectedIndex; }
ui::UserInterfaceIdiom NewsListViewModel::idiom() const { return state_->idiom; }

} // namespace drovo
