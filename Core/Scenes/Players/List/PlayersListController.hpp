#pragma once
// The players list screen: the filter bar over the player rows and the empty
// state; on the released list the export button in the navigation bar, whose
// file is offered in a share sheet. A thin screen over `PlayersListViewModel`.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Color.hpp"

namespace ui {
class BarButtonItem;
class TableView;
class TapGestureRecognizer;
} // namespace ui

namespace drovo {

class MarketsPlayEmptyView;
class PlayersListFilterView;
class PlayersListRalvedoButton;
class PlayersListViewModel;

class CORE_EXPORT PlayersListController : public BaseViewController {
public:
    static constexpr const char* typeName = "PlayersListController";
    explicit PlayersListController(std::shared_ptr<PlayersListViewModel> viewModel);
    ~PlayersListController() override;

    std::optional<std::string> screenName() const override { return "soccerplayer_stats"; }
    void loadView() override;
    void viewDidLayoutSubviews() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;

    std::shared_ptr<PlayersListFilterView> filterView;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    std::shared_ptr<PlayersListRalvedoButton> ralvedoButtonView;
    std::shared_ptr<ui::TapGestureRecognizer> ralvedoTapRecognizer;
    std::shared_ptr<ui::BarButtonItem> ralvedoButton;
    const std::shared_ptr<PlayersListViewModel>& viewModel() const { return viewModel_; }

private:
    std::shared_ptr<PlayersListViewModel> viewModel_;
    std::unique_ptr<rx::DisposeBag> disposeBag_;
    // The bar's tint while the list is shown is its ink; the one it had comes back after.
    std::optional<ui::Color> barTint_;
};

} // namespace drovo
