/*
 * Declares the view model that the markets container screen talks to, split into an input
 * interface for what the user does and an output interface for what the screen shows. The division
 * lives in a relay that selectedDivision hands out, so a choice made through it is the one in
 * force when newMarket runs. Leaving the screen and creating a market both concern the router
 * passed to the constructor.
 */
#pragma once
#include <memory>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsListDivisionSelectorItem.hpp"
#include "Core/Scenes/Markets/List/MarketsRoute.hpp"
#include "Core/Scenes/Markets/List/MarketsSplitController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Coordinator.hpp"
#include "Platform/UI/Menu.hpp"

namespace drovo {

class MarketsLeagueRepository;

class CORE_EXPORT MarketsListContainerViewModelInput {
public:
    virtual ~MarketsListContainerViewModelInput();
    virtual rx::BehaviorRelay<MarketsListDivisionSelectorItem> selectedDivision() const = 0;
    virtual void backButtonTapped() = 0;
};

class CORE_EXPORT MarketsListContainerViewModelOutput {
public:
    virtual ~MarketsListContainerViewModelOutput();
    virtual bool allowsSamePlayers() const = 0;
    virtual bool showActions() const = 0;
    virtual std::vector<ui::MenuAction> newMarketActions() const = 0;
};

// shared_from_this works once a shared_ptr owns the object, so it can't be called from the
// constructor and an instance has to be made with make_shared or the like.
class CORE_EXPORT MarketsListContainerViewModel : public MarketsListContainerViewModelInput,
                                                  public MarketsListContainerViewModelOutput,
                                                  public std::enable_shared_from_this<MarketsListContainerViewModel> {
public:
    MarketsListContainerViewModel(ui::StrongRouter<MarketsRoute> router,
                                  std::shared_ptr<MarketsLeagueRepository> leagueRepository);

    rx::BehaviorRelay<MarketsListDivisionSelectorItem> selectedDivision() const override { return selectedDivision_; }
    void backButtonTapped() override;
    bool allowsSamePlayers() const override { return allowsSamePlayers_; }
    bool showActions() const override { return showActions_; }
    std::vector<ui::MenuAction> newMarketActions() const override;
    // The kinds the create menu offers, in order.
    std::vector<MarketsType> offeredKinds() const;
    // A pick: the kind for the division chosen now.
    void newMarket(MarketsType type);

    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    ui::StrongRouter<MarketsRoute> router;
    rx::DisposeBag disposeBag;

private:
    // Private, so other code reaches the chosen division through selectedDivision().
    rx::BehaviorRelay<MarketsListDivisionSelectorItem> selectedDivision_;
    bool allowsSamePlayers_ = false;
    bool showActions_ = false;
};

} // namespace drovo
