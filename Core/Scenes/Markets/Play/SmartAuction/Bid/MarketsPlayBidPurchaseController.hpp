#pragma once
// The free agents tab of a bid market (the smart auction's "Apri", the
// sealed bid's "Crea"): the shared filter bar over the list of purchase rows,
// the team's summary behind the bar's third button, the empty view, the
// loading overlay and the toasts in the tab bar's view. A kind's view model
// gives its rows and outputs through `MarketsPlayBidPurchaseViewModel`; the
// kind's screen names itself and says when it leaves the screen.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/ReplaySubject.hpp"

namespace drovo {

// What a bid market's free agents tab reads of its model (main thread, the
// latest value replayed). The kind's state (`MarketsPlayBidPurchaseState`)
// derives from the channels and writes them; the model hands it here. A
// kind's model is a thin subclass of `MarketsPlayBidPurchaseModelOf`.

struct MarketsPlayBidPurchaseChannels {
    using Toast = std::optional<std::pair<ToastView::ToastType, std::string>>;
    using Rows = std::vector<MarketsPlayGenericPurchaseCellViewModel>;

    rx::PublishRelay<bool> isOnScreen;
    rx::PublishRelay<rx::Void> refreshData;
    rx::PublishRelay<MarketsPlayGenericPurchaseCellViewModel> selectedCell;

    rx::ReplaySubject<bool> areFiltersHidden = rx::ReplaySubject<bool>::create(1);
    rx::ReplaySubject<Rows> dataSource = rx::ReplaySubject<Rows>::create(1);
    rx::ReplaySubject<MarketsPlayEmptyViewModel> emptyViewModel = rx::ReplaySubject<MarketsPlayEmptyViewModel>::create(1);
    rx::ReplaySubject<std::optional<MarketsPlayRosterInfo>> rosterInfo =
        rx::ReplaySubject<std::optional<MarketsPlayRosterInfo>>::create(1);
    rx::ReplaySubject<bool> showActivityIndicator = rx::ReplaySubject<bool>::create(1);
    rx::ReplaySubject<MarketsPlaySummaryViewModel> summary = rx::ReplaySubject<MarketsPlaySummaryViewModel>::create(1);
    rx::ReplaySubject<Toast> toast = rx::ReplaySubject<Toast>::create(1);
};

class CORE_EXPORT MarketsPlayBidPurchaseViewModel {
public:
    using Toast = MarketsPlayBidPurchaseChannels::Toast;
    MarketsPlayBidPurchaseViewModel(std::shared_ptr<MarketsPlayBidPurchaseChannels> channels,
                                    std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> filterViewModel);
    virtual ~MarketsPlayBidPurchaseViewModel();
    MarketsPlayBidPurchaseViewModel(const MarketsPlayBidPurchaseViewModel&) = delete;
    MarketsPlayBidPurchaseViewModel& operator=(const MarketsPlayBidPurchaseViewModel&) = delete;

    // Inputs.
    rx::PublishRelay<bool>& isOnScreen() const { return channels_->isOnScreen; }
    rx::PublishRelay<rx::Void>& refreshData() const { return channels_->refreshData; }
    rx::PublishRelay<MarketsPlayGenericPurchaseCellViewModel>& selectedCell() const { return channels_->selectedCell; }
    // Outputs.
    rx::Observable<bool> areFiltersHidden() const;
    rx::Observable<std::vector<MarketsPlayGenericPurchaseCellViewModel>> dataSource() const;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const;
    rx::Observable<std::optional<MarketsPlayRosterInfo>> rosterInfo() const;
    rx::Observable<bool> showActivityIndicator() const;
    rx::Observable<MarketsPlaySummaryViewModel> summaryViewModel() const;
    rx::Observable<Toast> toastMessage() const;
    const std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> filterViewModel;

protected:
    const std::shared_ptr<MarketsPlayBidPurchaseChannels> channels_;
};

// The kind's own outputs beside the shared ones: its tab's state and the relay its road's outcome comes back on.
template <class KindState, class ResultRelay>
struct MarketsPlayBidPurchaseKindChannels : MarketsPlayBidPurchaseChannels {
    ResultRelay createResultRelay;
    rx::ReplaySubject<KindState> state = rx::ReplaySubject<KindState>::create(1);
};

// A kind's free agents model: what the kind's state reads of its market (the
// item relay, the purchase use case with its repository, the filter and its bar)
// and the kind's outputs. `channels` is the kind's state.
template <class Item, class UseCase, class KindState, class ResultRelay>
class MarketsPlayBidPurchaseModelOf : public MarketsPlayBidPurchaseViewModel {
public:
    using KindChannels = MarketsPlayBidPurchaseKindChannels<KindState, ResultRelay>;
    MarketsPlayBidPurchaseModelOf(std::shared_ptr<KindChannels> channels, rx::BehaviorRelay<Item> relay,
                                  std::shared_ptr<MarketsLeagueRepository> league, std::shared_ptr<MarketsUserRepository> user,
                                  std::shared_ptr<UseCase> purchaseUseCase, std::shared_ptr<MarketsPlayFreeAgentsFilter> engine,
                                  std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> barModel)
        : MarketsPlayBidPurchaseViewModel(std::move(channels), std::move(barModel)),
          itemRelay(std::move(relay)),
          leagueRepository(std::move(league)),
          userRepository(std::move(user)),
          useCase(std::move(purchaseUseCase)),
          filter(std::move(engine)) {}

    const ResultRelay& createResultRelay() const { return kindChannels().createResultRelay; }
    rx::Observable<KindState> state() const { return kindChannels().state.asObservable(); }

    const rx::BehaviorRelay<Item> itemRelay;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    const std::shared_ptr<UseCase> useCase;
    const std::shared_ptr<MarketsPlayFreeAgentsFilter> filter;

private:
    const KindChannels& kindChannels() const { return static_cast<const KindChannels&>(*channels_); }
};

// Whether a free agent may be bid on under the roles `allowed`: in a Velandra
// league a player counts as Por or, otherwise, MOV.
CORE_EXPORT bool marketsPlayBidRoleAllowed(const MarketsPlayGenericFreeAgent& agent, bool isVelandra,
                                           const std::set<MarketsPlayerRole>& allowed);

class MarketsPlayFreeAgentsFilterButton;
class MarketsPlayFreeAgentsFilterView;

// The bid markets' filter bar: sorted by XEVp (also quotation, average mark, games), the teams, the
// league's roles, age and value range panels, only purchasable players.
CORE_EXPORT std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> makeMarketsPlayBidFreeAgentsFilterViewModel(
    const MarketsLeagueRepository& league);

class CORE_EXPORT MarketsPlayBidPurchaseController : public BaseViewController {
public:
    // `typeName` names the screen and prefixes its outlets' identifiers.
    MarketsPlayBidPurchaseController(const char* typeName, std::shared_ptr<MarketsPlayBidPurchaseViewModel> model);
    ~MarketsPlayBidPurchaseController() override;
    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    // On screen and reloaded at every appearance; the phone hides the navigation bar.
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;

    std::shared_ptr<MarketsPlayFreeAgentsFilterView> filterView;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    const std::shared_ptr<MarketsPlaySummaryView> summaryView;
    // The bar's third button, which shows and hides the summary.
    const std::shared_ptr<MarketsPlayFreeAgentsFilterButton> summaryButton;

protected:
    // The kind's screen calls it when it counts itself off screen.
    void leftScreen();

private:
    struct Rows;
    const char* const typeName_;
    const std::shared_ptr<MarketsPlayBidPurchaseViewModel> model_;
    std::shared_ptr<Rows> rows_;
};

} // namespace drovo
