/*
 * Builds the videos screen and the news list for callers that hold only a view controller, and
 * passes category choices on to the videos screen. Opening the news builds the model first, then
 * the list around it, then the container that suits the idiom. The model gets its reference
 * controller before anything is presented or pushed.
 */
#include "Core/Scenes/Sponsors/Sponsors.hpp"

#include "Core/Scenes/Shared/Views/DashboardNewsCellViewModel.hpp"
#include "Core/Scenes/Sponsors/News/NewsListController.hpp"
#include "Core/Scenes/Sponsors/News/NewsListViewModel.hpp"
#include "Core/Scenes/Sponsors/Videos/VideosViewModel.hpp"
#include "Core/Scenes/Sponsors/VideosController.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/SplitViewController.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

std::shared_ptr<ui::ViewController> makeVideosScreen() { return std::make_shared<VideosController>(); }

void openNewsList(ui::ViewController& from, ui::UserInterfaceIdiom idiom, std::vector<DashboardNewsCellViewModel> articles,
                  std::optional<std::string> link) {
    // The idiom is handed on so that the model and the branch below agree on tablet or phone,
    // rather than the model reading the key window.
    auto viewModel = std::make_shared<NewsListViewModel>(std::move(articles), std::move(link), idiom);
    auto list = std::make_shared<NewsListController>(viewModel);
    if (idiom == ui::UserInterfaceIdiom::pad) {
        auto split = std::make_shared<ui::SplitViewController>();
        // Known before the list loads: loading, it opens its chosen article beside it.
        viewModel->referenceController = split;
        split->setViewControllers({list});
        split->preferredDisplayMode = ui::SplitViewController::DisplayMode::oneBesideSecondary;
        split->modalPresentationStyle = ui::ModalPresentationStyle::fullScreen;
        split->view()->setBackgroundColor(ui::Color::white());
        from.present(split, true);
        return;
    }
    // The model holds this reference weakly; the navigation stack is what keeps the list on
    // screen. Without a navigation controller nothing is shown.
    viewModel->referenceController = list;
    if (auto navigation = from.navigationController()) navigation->pushViewController(list, true);
}

const char* newsListSourceText() { return NewsListViewModel::sourceText; }

void selectVideoCategory(const std::shared_ptr<ui::ViewController>& videosScreen, std::int64_t categoryId) {
    // The cast yields null for a null pointer as well as for another screen, so both are ignored,
    // as is a videos screen that has no model yet.
    if (auto videos = std::dynamic_pointer_cast<VideosController>(videosScreen); videos && videos->viewModel)
        videos->viewModel->selectedCategoryId().accept(categoryId);
}

} // namespace drovo
