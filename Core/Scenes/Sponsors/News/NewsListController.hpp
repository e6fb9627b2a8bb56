#pragma once
// The news list: one row per article (as wide as the list less 32 points, 86
// high, 16 points from the top); the selected row is marked and its article
// opens; a tap opens another. On a tablet it stands beside the article with a
// title bar of its own; on a phone the navigation bar names the league.
#include <memory>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class Button;
class CollectionView;
class CollectionViewDataSource;
} // namespace ui

namespace drovo {

class NewsListViewModel;

class CORE_EXPORT NewsListController : public BaseXIBController {
public:
    static constexpr const char* typeName = "NewsListController";
    explicit NewsListController(std::shared_ptr<NewsListViewModel> viewModel);
    ~NewsListController() override;

    std::optional<std::string> screenName() const override { return "news_list"; }
    ui::StatusBarStyle preferredStatusBarStyle() const override { return ui::StatusBarStyle::lightContent; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;

    std::weak_ptr<ui::CollectionView> collectionView;
    std::weak_ptr<ui::View> titleBarContainer;
    std::weak_ptr<ui::Button> dismissButton;
    std::shared_ptr<NewsListViewModel> viewModel;

private:
    std::shared_ptr<ui::CollectionViewDataSource> rows_;
};

} // namespace drovo
