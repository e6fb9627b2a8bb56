/*
 * Declares the screen of players excluded one by one, together with the search that adds to it.
 * The list's view model and the search's view model work on one relay of chosen players, so a tick
 * in the results also changes the list. The screen owns both the search controller and the search
 * view model, and hides or restores the search bar through its navigation item.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Model/League/LeagueType.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRouteRelay.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardPlayersSelectionsListViewModel.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class BarButtonItem;
class SearchController;
class Switch;
} // namespace ui

namespace drovo {

struct MarketsCreateWizardPlayerSearchListCellViewModel : MarketsCreateWizardPlayerRowValues {
    // True when a chosen player has the same identifier as this row's.
    bool isSelected = false;
    // The same relay as the view model's selectedPlayer, so a tap here reaches the subscription
    // that toggles the player.
    rx::PublishRelay<std::int64_t> checkButtonTapped;
};

// The matches of the latest text, by name in code-point order; `selectedPlayers` is the list's relay itself.
class CORE_EXPORT MarketsCreateWizardPlayersSearchViewModel
    : public MarketsCreateKindWizSearch<MarketsCreateWizardPlayerSearchListCellViewModel, std::vector<MarketsPlayer>> {
public:
    MarketsCreateWizardPlayersSearchViewModel(LeagueType leagueType,
                                              rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers,
                                              std::vector<MarketsPlayer> players);

    rx::BehaviorRelay<std::vector<MarketsPlayer>>& selectedPlayers = chosen;
    // A tapped identifier removes the player if chosen, and otherwise adds it from the candidates.
    rx::PublishRelay<std::int64_t> selectedPlayer;
    rx::DisposeBag disposeBag;

private:
    // The rows hand their taps to `taps`, which is then `selectedPlayer`.
    MarketsCreateWizardPlayersSearchViewModel(LeagueType leagueType,
                                              rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers,
                                              std::vector<MarketsPlayer> players, rx::PublishRelay<std::int64_t> taps);
};

// The players excluded one by one; "+" brings back the search, which the
// search's dismissal takes away. Commits whenever it disappears.
class CORE_EXPORT MarketsCreateWizardPlayersSelectionsListController : public MarketsCreateKindListController {
public:
    explicit MarketsCreateWizardPlayersSelectionsListController(
        std::shared_ptr<MarketsCreateWizardPlayersSelectionsListViewModel> viewModel);

    std::weak_ptr<ui::StackView>& placeHolderStackView = placeholder;
    const std::shared_ptr<MarketsCreateWizardPlayersSelectionsListViewModel> viewModel;
    // Kept here because the navigation item lets go of it when the search is dismissed;
    // activateSearch attaches this same object again.
    std::shared_ptr<ui::SearchController> searchController;
    std::shared_ptr<ui::BarButtonItem>& addPlayerButton = addButton;
    std::shared_ptr<MarketsCreateWizardPlayersSearchViewModel> searchViewModel;

    void viewDidLoad() override;
    void activateSearch();

private:
    class Link;
    // Belongs to viewDidLoad and not to the constructor, as it needs weak_from_this, which is
    // empty until a shared_ptr owns the screen.
    void setupSearchController();
};

} // namespace drovo
