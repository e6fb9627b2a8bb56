#pragma once
// The closed envelopes page of a sealed-bid market's movements: one section
// per round, the latest round first ("Tornata 03", ...), each movement with
// its winner or why it has none; a search of the division's teams and the
// championship's players from three characters; an administrator's
// cancellation, asked first and sent once; a tap on a movement opens its
// envelope detail, on a team or player their movements.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRepositories.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementsSections.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableView.hpp"

namespace ui {
class ActivityIndicatorView;
class Label;
} // namespace ui

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayEmptyView;

using MarketsPlaySealedBidMovementsToast = std::optional<std::pair<ToastView::ToastType, std::string>>;

// The round sections: by start date, latest first (stable), numbered from the total down to 1.
CORE_EXPORT std::vector<MarketsPlayMovementsListSection> marketsPlaySealedBidRoundSections(
    const std::vector<MarketsPlaySealedBidRoundGroup>& groups, MarketsPlaySealedBidState state, bool isVelandra,
    std::optional<std::int64_t> underAgeLimit, const std::shared_ptr<rx::PublishRelay<std::string>>& deleteRelay);

class CORE_EXPORT MarketsPlaySealedBidMovementsListSectionHeader : public ui::TableViewHeaderFooterView {
public:
    static constexpr const char* typeName = "MarketsPlaySealedBidMovementsListSectionHeader";
    MarketsPlaySealedBidMovementsListSectionHeader();
    std::string className() const override { return typeName; }
    // The round's title and dates ("Iniziata", "Finita" beside them).
    void configure(const MarketsPlayMovementsListSection& section);

    std::shared_ptr<ui::Label> roundLabel;
    std::shared_ptr<ui::Label> startRoundDescriptionLabel;
    std::shared_ptr<ui::Label> startRoundDateLabel;
    std::shared_ptr<ui::Label> endRoundDescriptionLabel;
    std::shared_ptr<ui::Label> endRoundDateLabel;
};

class CORE_EXPORT MarketsPlaySealedBidMovementsListViewModel : public MarketsPlayKindMovementsListViewModel {
public:
    MarketsPlaySealedBidMovementsListViewModel(rx::BehaviorRelay<MarketsPlaySealedBidItem> item,
                                               std::shared_ptr<MarketsPlaySealedBidMovementsNetworkRepository> networkRepository,
                                               std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                               std::shared_ptr<MarketsPlaySealedBidMovementsListUseCases> useCases,
                                               bool isVelandra);
    ~MarketsPlaySealedBidMovementsListViewModel() override;

    // Inputs.
    const std::shared_ptr<rx::PublishRelay<std::string>> deleteMovementRelay = std::make_shared<rx::PublishRelay<std::string>>();
    const rx::BehaviorRelay<bool> isSearchBarActive{false};
    const rx::PublishRelay<rx::Void> loadNext;
    const rx::PublishRelay<rx::Void> refreshData;
    const rx::PublishRelay<std::optional<std::string>> searchText;
    const rx::PublishRelay<MarketsPlaySealedBidMovement> selectedMovement;
    const rx::PublishRelay<std::string> selectedMovementId;
    const rx::PublishRelay<std::int64_t> selectedPlayerId;
    const rx::PublishRelay<std::int64_t> selectedTeamId;

    // Outputs (main thread, the latest value replayed).
    rx::Observable<std::vector<MarketsPlayMovementsListSection>> dataSource() const;

    const rx::BehaviorRelay<MarketsPlaySealedBidItem> item;
    const std::shared_ptr<MarketsPlaySealedBidMovementsNetworkRepository> networkRepository;
    const std::shared_ptr<MarketsPlaySealedBidMovementsListUseCases> useCases;

private:
    struct State;
    std::shared_ptr<State> state_;
};

class CORE_EXPORT MarketsPlaySealedBidMovementsListController : public BaseViewController,
                                                                public ui::TableViewDelegate,
                                                                public ui::SearchBarDelegate {
public:
    static constexpr const char* typeName = "MarketsPlaySealedBidMovementsListController";
    explicit MarketsPlaySealedBidMovementsListController(std::shared_ptr<MarketsPlaySealedBidMovementsListViewModel> viewModel);
    ~MarketsPlaySealedBidMovementsListController() override;
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void bindOutputs() override;
    void bindInputs() override;
    std::optional<std::string> screenName() const override { return "mkt_bid_mov_closed"; }

    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override;
    // A round's header holds its title over a line of dates: taller than the list's other headers.
    std::optional<double> heightForHeader(ui::TableView& table, int section) override;
    std::optional<double> heightForFooter(ui::TableView&, int) override { return 0.0; }
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override;
    void searchBarTextDidBeginEditing(ui::SearchBar& searchBar) override;
    void searchBarCancelButtonClicked(ui::SearchBar& searchBar) override;
    void searchBarSearchButtonClicked(ui::SearchBar& searchBar) override;

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    std::shared_ptr<ui::View> searchBarContainer;
    std::shared_ptr<ui::SearchBar> searchBar;
    const std::shared_ptr<ui::ActivityIndicatorView> activityIndicator;
    const std::shared_ptr<MarketsPlaySealedBidMovementsListViewModel> viewModel;

private:
    struct Rows;
    const std::shared_ptr<Rows> rows_;
};

} // namespace drovo
