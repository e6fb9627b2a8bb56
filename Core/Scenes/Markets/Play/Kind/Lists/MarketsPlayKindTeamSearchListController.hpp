#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchListViewModel.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchScreen.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/UI/IndexPath.hpp"

namespace drovo {

// The screen is its table's and its search bar's delegate: editing marks the
// search active, cancel empties and ends it (the emptied text reaching the
// list), the search key only ends editing. The navigation bar hides on a phone.
class CORE_EXPORT MarketsPlayKindTeamSearchListController : public BaseViewController {
public:
    MarketsPlayKindTeamSearchListController(MarketsPlayKindTeamSearchScreen screen,
                                            std::shared_ptr<MarketsPlayKindTeamSearchListViewModel> viewModel);
    ~MarketsPlayKindTeamSearchListController() override;
    std::optional<std::string> screenName() const override { return screen_.screenName; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void bindOutputs() override;
    void bindInputs() override;

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    std::shared_ptr<ui::View> searchBarContainer;
    std::shared_ptr<ui::SearchBar> searchBar;
    const std::shared_ptr<ui::ActivityIndicatorView> activityIndicator;

private:
    const MarketsPlayKindTeamSearchScreen screen_;
    const std::shared_ptr<MarketsPlayKindTeamSearchListViewModel> model_;
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
