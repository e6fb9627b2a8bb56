/*
 * Builds the markets' variant of the shared filter bar and wires it to its view model. The
 * constructor hands a fixed layout to the base class; configure then hides the unused panels,
 * binds the shared controls through the base class and adds what this bar has of its own: the
 * third button and panel, the third column header and the purchasable switch. The third button has
 * to be set before configure, which attaches its tap action.
 */
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterView.hpp"

#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterViewModel.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsShoppingCartButton.hpp"
#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterAgeView.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterBarBinding.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersListFilterRangeView.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"

namespace drovo {

namespace markets_free_agents_filter_view {

PlayersFilterBarLayout layout() {
    using Section = PlayersFilterBarSection;
    PlayersFilterBarLayout layout;
    layout.name = "MarketsPlayFreeAgentsFilterView";
    layout.searchPlaceholder = "Cerca calciatore";
    // All six sections are requested whatever the market; configure hides those the view model
    // rules out.
    layout.sections = {Section::teams, Section::championships, Section::roles, Section::age, Section::range,
                       Section::purchasable};
    // Only two headings are fixed; the third column's text arrives later from the view model's
    // thirdColumnHeader.
    layout.statisticsHeadings = {"PGv", "FM"};
    layout.hostPanel = true;
    layout.ageTitle = "Età";
    return layout;
}

} // namespace markets_free_agents_filter_view

MarketsPlayFreeAgentsFilterView::MarketsPlayFreeAgentsFilterView(ui::Rect frame)
    : PlayersFilterBar(frame, markets_free_agents_filter_view::layout()) {
    // Opaque, as the screen behind it.
    setBackgroundColor(assetColor("background"));
}

MarketsPlayFreeAgentsFilterView::~MarketsPlayFreeAgentsFilterView() = default;

void MarketsPlayFreeAgentsFilterView::setThirdButton(std::shared_ptr<MarketsPlayFreeAgentsFilterButton> button) {
    // The old button leaves the row before the new one is appended, so passing null just removes
    // it, and passing the current button moves it to the end.
    if (thirdButton) buttonsContainer->removeArrangedSubview(thirdButton);
    thirdButton = std::move(button);
    if (thirdButton) buttonsContainer->addArrangedSubview(thirdButton);
    placeSearchRow();
}

void MarketsPlayFreeAgentsFilterView::configure(const std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel>& viewModel) {
    // Without a view model nothing is hidden or bound, and the bar stays as constructed.
    if (!viewModel) return;
    teamsFilterContainer->setHidden(viewModel->isTeamsFilterHidden());
    championshipsFilterContainer->setHidden(viewModel->isChampionshipsFilterHidden());
    rolesFilterContainer->setHidden(viewModel->isRolesFilterHidden());
    ageFilter->setHidden(viewModel->isAgeFilterHidden());
    rangeFilter->setHidden(viewModel->isRangeFilterHidden());
    purchasableFilterContainer->setHidden(viewModel->isPurchasableFilterHidden());
    setSortingTableHeight(viewModel->sortingTableViewHeight());
    // A third button with a panel of its own and the sort and filter buttons deselect each other.
    const bool thirdHasView = viewModel->thirdButtonHasAssociatedView();
    if (thirdHasView) addPanelButton(thirdButton);
    bindModel(*viewModel);

    auto& bag = disposeBag();
    bindPanel(viewModel->isThirdViewHidden().asObservable(), thirdViewContainer);
    // Held weakly so that the subscription does not keep the label alive; a text arriving after
    // the label is gone is ignored.
    std::weak_ptr<LabelMedium> header = thirdStatisticsColumnHeader;
    viewModel->thirdColumnHeader().drive([header](const std::string& text) {
        if (auto l = header.lock()) l->setText(text);
    }).disposed(bag);
    if (thirdButton) {
        auto thirdTapped = viewModel->thirdButtonTapped();
        // The button stores this closure and the view owns the button, so a strong pointer would
        // form a cycle. shared_from_this also requires the view to be owned by a shared_ptr
        // already.
        std::weak_ptr<MarketsPlayFreeAgentsFilterView> weakSelf =
            std::static_pointer_cast<MarketsPlayFreeAgentsFilterView>(shared_from_this());
        thirdButton->addAction(ui::ControlEvent::touchUpInside, [weakSelf, thirdHasView, thirdTapped](ui::Control&) {
            // Other panel buttons are deselected before the tap is passed on, and only when the
            // third button has a panel; the tap itself is sent in either case.
            if (auto self = weakSelf.lock(); self && thirdHasView) self->deselectPanelButtons();
            thirdTapped.accept(rx::Void{});
        });
    }
    auto purchasable = viewModel->showPurchasable();
    ui::reactive::isOn(purchasableFilterSwitch).subscribe([purchasable](bool on) { purchasable.accept(on); }).disposed(bag);
    followScrollView();
}

} // namespace drovo
