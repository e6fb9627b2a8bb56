#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseCartActionRelay.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardReleasablePlayersViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/SearchBar.hpp"

namespace ui {
class TableView;
} // namespace ui

namespace drovo {

class MarketsPlayEmptyView;
class PrimaryLargeWithShadowButton;

class CORE_EXPORT MarketsPlayStandardReleasablePlayersController : public BaseViewController, public ui::SearchBarDelegate {
public:
    static constexpr const char* typeName = "MarketsPlayStandardReleasablePlayersController";
    explicit MarketsPlayStandardReleasablePlayersController(
        std::shared_ptr<MarketsPlayStandardReleasablePlayersViewModel> viewModel);
    ~MarketsPlayStandardReleasablePlayersController() override;
    std::optional<std::string> screenName() const override { return "mkt_sta_make_freeagency"; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    // The keyboard's search key only closes the keyboard.
    void searchBarSearchButtonClicked(ui::SearchBar& bar) override;

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<ui::View> searchContainer;
    std::shared_ptr<ui::SearchBar> searchBar;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    std::shared_ptr<PrimaryLargeWithShadowButton> releaseButton;
    std::shared_ptr<ui::View> releaseButtonContainer;
    const std::shared_ptr<MarketsPlayStandardReleasablePlayersViewModel> viewModel;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
