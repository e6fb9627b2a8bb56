/*
 * Frames the markets list with a toolbar and, for administrators, a floating button that creates
 * markets. The toolbar's selection flows into the embedded list, and the list's chosen division
 * flows back into the container's model, where a new market picks it up. Scrolling narrows the
 * create button, and opening its menu changes its width or turns its icon. Both paths share the
 * stored width constraint and the minWidth flag, so a change to one has to respect the other.
 */
#include "Core/Scenes/Markets/List/MarketsListContainerController.hpp"

#include <algorithm>
#include <numbers>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListControls.hpp"
#include "Core/Scenes/Markets/List/MarketsListViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Core/View/Components/Buttons/CustomButton.hpp"
#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationItem.hpp"

namespace drovo {

// A kind without a title key gives an empty title instead of a lookup with an empty key.
std::string MarketsListContainerActions::title() const {
    const auto key = newMarketTitleKey(newMarket);
    return key.empty() ? "" : localizedString(key);
}

std::string MarketsListContainerActions::imageName() const { return newMarketIconName(newMarket); }

// ---- view model

MarketsListContainerViewModel::MarketsListContainerViewModel(ui::StrongRouter<MarketsRoute> strongRouter,
                                                             std::shared_ptr<MarketsLeagueRepository> league)
    : leagueRepository(std::move(league)), router(std::move(strongRouter)), selectedDivision_(MarketsListDivisionSelectorItem{}) {
    // The league's setting is read once, so the kinds offered stay the same for the life of this
    // model.
    allowsSamePlayers_ = leagueRepository->allowsSamePlayers();
    // Replaces the placeholder selector from the initialiser list with the user's own division,
    // which holds until the list's selection is bound over it.
    selectedDivision_.accept(MarketsListDivisionSelectorItem::of(leagueRepository->userDivision()));
    const auto& info = LeagueInfo::shared();
    // Either administrator role is enough. The rights are read at construction, so a later change
    // of role does not affect an existing screen.
    showActions_ = info.isCurrentUserSuperAdmin() || info.isCurrentUserAdmin();
}

void MarketsListContainerViewModel::backButtonTapped() { router.trigger(MarketsRoute::goBack()); }

std::vector<MarketsType> MarketsListContainerViewModel::offeredKinds() const { return newMarketKinds(allowsSamePlayers_); }

// Reads the division at the moment of the tap, so a menu built earlier still creates the market in
// the division selected now.
void MarketsListContainerViewModel::newMarket(MarketsType type) {
    router.trigger(MarketsRoute::newMarket(type, selectedDivision_.value()));
}

std::vector<ui::MenuAction> MarketsListContainerViewModel::newMarketActions() const {
    std::vector<ui::MenuAction> actions;
    // The handlers live in the button's menu, so they hold the model weakly and do nothing once it
    // is gone. The pointer is to const because this method is const; the handler casts that away
    // since newMarket is not.
    std::weak_ptr<const MarketsListContainerViewModel> weak = weak_from_this();
    for (auto kind : offeredKinds()) {
        const MarketsListContainerActions action{kind};
        actions.push_back({.title = action.title(), .image = ui::Image::named(action.imageName()), .handler = [weak, kind] {
                               if (auto self = weak.lock())
                                   std::const_pointer_cast<MarketsListContainerViewModel>(self)->newMarket(kind);
                           }});
    }
    return actions;
}

// ---- screen

MarketsListContainerController::MarketsListContainerController(std::shared_ptr<MarketsListContainerViewModel> model,
                                                               std::shared_ptr<MarketsListController> list)
    : MarketsSplitController(ClassName(typeName)),
      toolBar(std::make_shared<MarketsListToolbar>(ui::Rect{})),
      viewModel(std::move(model)),
      controller(std::move(list)),
      createButton(std::make_shared<MarketsListCreateButton>(ui::Rect{})),
      createButtonWidthConstraint(layout::widthOf(*createButton, MarketsListCreateButton::expandedWidth)) {}

void MarketsListContainerController::bindInputs() {
    MarketsSplitController::bindInputs();
    auto list = controller->listSelected;
    std::weak_ptr<MarketsListToolbar> weakToolbar = toolBar;
    // Pushes the toolbar's initial selection by hand, because the handler below runs only on later
    // changes.
    list.accept(toolBar->selectedListType());
    // The toolbar is captured weakly: it stores this handler, and a strong capture would make it
    // own itself.
    toolBar->addAction(ui::valueChanged, [weakToolbar, list](ui::Control&) {
        if (auto toolbar = weakToolbar.lock()) list.accept(toolbar->selectedListType());
    });
    // Runs one way, from the list's model to the container's. Without it newMarket would keep
    // using the division set at construction.
    disposeBag.insert(controller->viewModel->selectedDivision().asObservable().bind(viewModel->selectedDivision()));
}

void MarketsListContainerController::viewDidLoad() {
    MarketsSplitController::viewDidLoad();
    const std::string title = localizedString("markets_list.title");
    setTitle(title);
    if (auto label = ipadTitleLabel.lock()) label->setText(title);
    navigationItem().largeTitleDisplayMode = ui::NavigationItem::LargeTitleDisplayMode::always;
    if (auto navigation = navigationController()) navigation->navigationBar()->prefersLargeTitles = true;

    // Needs the controller to be owned by a shared_ptr already, so this setup cannot move into the
    // constructor.
    auto self = std::static_pointer_cast<MarketsListContainerController>(shared_from_this());
    controller->scrollDelegate = std::static_pointer_cast<MarketsListScrollDelegate>(self);
    // Containment follows the platform's order: add the child, place its view, then tell it that
    // the move is done.
    addChild(controller);
    if (auto content = contentContainerView.lock()) layout::fill(controller->view(), *content);
    controller->didMoveToParent(this);
    setUpToolbar();

    // Without administrator rights the create button is never given a menu or added to the view,
    // although the object itself exists.
    if (!viewModel->showActions()) return;
    // Keeps the entries in the order of offeredKinds wherever the menu opens; an automatic order
    // may be reversed for a menu near the bottom of the screen.
    createButton->button->preferredMenuElementOrder = ui::MenuElementOrder::fixed;
    createButton->button->menu = ui::Menu{"", viewModel->newMarketActions()};
    createButton->button->showsMenuAsPrimaryAction = true;
    setUpCreateButton();
    // Reports the menu opening and closing to contextMenuChanged.
    createButton->button->contextDelegate = std::static_pointer_cast<ContextMenuTappedDelegate>(self);
}

void MarketsListContainerController::setUpToolbar() {
    auto area = toolbarContainerView.lock();
    if (!area) return;
    layout::adopt(toolBar, *area);
    // Equal leading edges and centres already make the toolbar as wide as its area. The bottom is
    // only an upper limit, so the toolbar keeps its own height and may leave space below.
    layout::activate({
        layout::edgesTo(*toolBar, *area, {}, layout::edges::top | layout::edges::leading | layout::edges::centerX),
        layout::atMost(toolBar->bottomAnchor(), area->bottomAnchor()),
        layout::atMost(toolBar->trailingAnchor(), area->trailingAnchor()),
    });
}

void MarketsListContainerController::setUpCreateButton() {
    auto root = view();
    // Adopted before the constraints are activated, because views need a common ancestor by then.
    layout::adopt(createButton, *root);
    layout::activate({
        layout::edgesTo(*createButton, *root, {0, 0, 114, 16}, layout::edges::trailing | layout::edges::bottom),
        layout::heightOf(*createButton, 50),
        createButtonWidthConstraint,
    });
}

void MarketsListContainerController::backButtonTap() { viewModel->backButtonTapped(); }

// A null parent means the screen is being removed. The bar is set up again at this point because
// the navigation controller can still be reached before the removal, and perhaps not after it.
void MarketsListContainerController::willMoveToParent(ui::ViewController* parent) {
    MarketsSplitController::willMoveToParent(parent);
    if (parent) return;
    if (auto navigation = std::dynamic_pointer_cast<MainNavigationController>(navigationController()))
        navigation->setupNavigationBarAppearance();
}

void MarketsListContainerController::listDidScroll(double offsetY) {
    // The width shrinks one point per point scrolled. At offset 0 it is expandedWidth, at 30 it is
    // 30 less unless compactWidth is reached first, and a negative offset from pulling down stays
    // at expandedWidth.
    const double width = std::clamp(MarketsListCreateButton::expandedWidth - offsetY, MarketsListCreateButton::compactWidth,
                                    MarketsListCreateButton::expandedWidth);
    // The exact comparison works because clamp returns the bound itself when the value falls below
    // it.
    minWidth = width == MarketsListCreateButton::compactWidth;
    // The animation block gets weak pointers, so it neither extends the life of the button nor
    // touches it after it is gone.
    std::weak_ptr<ui::LayoutConstraint> constraint = createButtonWidthConstraint;
    std::weak_ptr<MarketsListCreateButton> button = createButton;
    ui::View::animate(0.5, [constraint, button, width] {
        if (auto c = constraint.lock()) c->setConstant(width);
        if (auto b = button.lock()) b->updateLabel(width);
    });
}

void MarketsListContainerController::contextMenuChanged(bool isEnding) {
    // At compact width there is no label to fold away, so only the icon turns: by minus 45 degrees
    // on opening and to 90 degrees on closing. Returning here leaves the width set by scrolling
    // alone.
    if (minWidth) {
        createButton->buttonImage->setTransform(
            ui::AffineTransform::rotation(isEnding ? std::numbers::pi / 2 : -std::numbers::pi / 4));
        return;
    }
    // Opening the menu folds the button to compactWidth and closing it restores expandedWidth. The
    // label, constraint and expanded state are updated together so that they agree; minWidth is
    // left alone, as it tracks scrolling only.
    const double width = isEnding ? MarketsListCreateButton::expandedWidth : MarketsListCreateButton::compactWidth;
    createButton->updateLabel(width);
    createButtonWidthConstraint->setConstant(width);
    createButton->setExpanded(isEnding);
}

} // namespace drovo
