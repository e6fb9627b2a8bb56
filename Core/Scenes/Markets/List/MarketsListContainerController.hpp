#pragma once
// The markets screen: the list-kind toolbar over the one list screen, and
// for administrators the floating create button, whose menu offers the kinds
// this league can create (only the quotation market when several teams may
// own a player) for the division chosen on the list. Scrolling shrinks the
// button from 129 to 50 points; its open menu collapses an expanded button
// and only turns the plus of a compact one.
#include <memory>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsCoordinator.hpp"
#include "Core/Scenes/Markets/List/MarketsListController.hpp"
#include "Core/Scenes/Markets/List/MarketsSplitController.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/View/Components/Buttons/ContextMenuTappedDelegate.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Coordinator.hpp"
#include "Platform/UI/Menu.hpp"

namespace drovo {

class CORE_EXPORT MarketsListContainerViewModelInput {
public:
    virtual ~MarketsListContainerViewModelInput() = default;
    virtual rx::BehaviorRelay<MarketsListDivisionSelectorItem> selectedDivision() const = 0;
    virtual void backButtonTapped() = 0;
};

class CORE_EXPORT MarketsListContainerViewModelOutput {
public:
    virtual ~MarketsListContainerViewModelOutput() = default;
    virtual bool allowsSamePlayers() const = 0;
    virtual bool showActions() const = 0;
    virtual std::vector<ui::MenuAction> newMarketActions() const = 0;
};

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

private:
    rx::BehaviorRelay<MarketsListDivisionSelectorItem> selectedDivision_;
    bool allowsSamePlayers_ = false;
    bool showActions_ = false;
};

class MarketsListCreateButton;
class MarketsListToolbar;

struct MarketsListContainerActions {
    MarketsType newMarket = MarketsType::standard;
    std::string title() const;
    std::string imageName() const;
};

class CORE_EXPORT MarketsListContainerController : public MarketsSplitController,
                                                   public MarketsListScrollDelegate,
                                                   public ContextMenuTappedDelegate {
public:
    static constexpr const char* typeName = "MarketsListContainerController";
    MarketsListContainerController(std::shared_ptr<MarketsListContainerViewModel> viewModel,
                                   std::shared_ptr<MarketsListController> controller);

    const std::shared_ptr<MarketsListToolbar> toolBar;
    const std::shared_ptr<MarketsListContainerViewModel> viewModel;
    const std::shared_ptr<MarketsListController> controller;
    const std::shared_ptr<MarketsListCreateButton> createButton;
    const std::shared_ptr<ui::LayoutConstraint> createButtonWidthConstraint;
    bool minWidth = false;

    void viewDidLoad() override;
    void bindInputs() override;
    void backButtonTap() override;
    void willMoveToParent(ui::ViewController* parent) override;
    void listDidScroll(double offsetY) override;
    void contextMenuChanged(bool isEnding) override;

    virtual void setUpToolbar();
    virtual void setUpCreateButton();
};

} // namespace drovo
