#pragma once
// The filter bar over a market's free agents: the search bar, the sort and
// filter buttons (and the screen's own third button), the sorting panel, the
// filters panel (teams, championships and roles chips, the age and value
// sliders, only purchasable, reset), the screen's third panel and the list's
// column headers. Shows what its view model publishes and feeds the person's
// choices back; `configure` binds it once. Built in code, accessibility
// identifiers "MarketsPlayFreeAgentsFilterView.<outlet>". The sliders settle
// 300 ms after their last move; a drag of `scrollView` ending towards the
// list's end closes the open panel. The bar sizes itself: with its panels
// closed it is the search row over the column headers (`closedHeight`), so
// the host's list starts right below and keeps its taps; an open panel
// pushes the headers below it and stretches the bar to its superview's
// bottom, over the list.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace rx {
class DisposeBag;
}
namespace ui {
class Button;
class CollectionView;
class ScrollView;
class SearchBar;
class StackView;
class Switch;
class TableView;
} // namespace ui

namespace drovo {

class DefaultMarketsPlayFreeAgentsFilterButton;
class LabelLarge;
class LabelMedium;
class MarketsPlayFreeAgentsFilterAgeView;
class MarketsPlayFreeAgentsFilterButton;
class MarketsPlayFreeAgentsFilterViewModel;
class PlayersListFilterRangeView;
class TitleMedium;

class CORE_EXPORT MarketsPlayFreeAgentsFilterView : public ui::View {
public:
    // The height of the search row and the column headers, where the host's list starts.
    static constexpr double closedHeight = 76;

    explicit MarketsPlayFreeAgentsFilterView(ui::Rect frame = {0, 0, 390, closedHeight});
    ~MarketsPlayFreeAgentsFilterView() override;

    // Once, in the host's view loading, after it has set `thirdButton`
    // (appended to `buttonsContainer`) and `scrollView`.
    void configure(const std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel>& viewModel);
    // The host's third button, appended as the last button of the row.
    void setThirdButton(std::shared_ptr<MarketsPlayFreeAgentsFilterButton> button);

    std::shared_ptr<ui::SearchBar> searchBar;
    std::shared_ptr<ui::StackView> buttonsContainer;
    std::shared_ptr<DefaultMarketsPlayFreeAgentsFilterButton> sortingButton;
    std::shared_ptr<DefaultMarketsPlayFreeAgentsFilterButton> filteringButton;
    std::shared_ptr<ui::View> sortingContainer;
    std::shared_ptr<LabelLarge> sortingDescriptionLabel;
    std::shared_ptr<ui::TableView> sortingTableView;
    double sortingTableViewHeight = 0;
    std::shared_ptr<ui::View> filtersContainer;
    std::shared_ptr<ui::View> teamsFilterContainer;
    std::shared_ptr<LabelLarge> teamsFilterDescriptionLabel;
    std::shared_ptr<ui::CollectionView> teamsFilterCollectionView;
    std::shared_ptr<ui::View> championshipsFilterContainer;
    std::shared_ptr<LabelLarge> championshipsFilterDescriptionLabel;
    std::shared_ptr<ui::CollectionView> championshipsFilterCollectionView;
    std::shared_ptr<ui::View> rolesFilterContainer;
    std::shared_ptr<LabelLarge> rolesFilterDescriptionLabel;
    std::shared_ptr<ui::CollectionView> rolesFilterCollectionView;
    std::shared_ptr<MarketsPlayFreeAgentsFilterAgeView> ageFilter;
    std::shared_ptr<PlayersListFilterRangeView> rangeFilter;
    std::shared_ptr<ui::View> purchasableFilterContainer;
    std::shared_ptr<TitleMedium> purchasableFilterDescriptionLabel;
    std::shared_ptr<ui::Switch> purchasableFilterSwitch;
    std::shared_ptr<ui::View> resetButtonContainer;
    std::shared_ptr<ui::Button> resetButton;
    std::shared_ptr<LabelMedium> playersColumnHeader;
    std::shared_ptr<LabelMedium> firstStatisticsColumnHeader;
    std::shared_ptr<LabelMedium> secondStatisticsColumnHeader;
    std::shared_ptr<LabelMedium> thirdStatisticsColumnHeader;
    std::shared_ptr<ui::View> thirdViewContainer;
    std::shared_ptr<MarketsPlayFreeAgentsFilterButton> thirdButton;
    // The host's list; set before `configure`.
    std::weak_ptr<ui::ScrollView> scrollView;

private:
    class ScrollFollower;
    void bindOutputs(const std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel>& viewModel);
    void bindInputs(const std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel>& viewModel);
    void followScrollView();
    void fitToPanels();
    std::unique_ptr<rx::DisposeBag> disposeBag_;
    std::shared_ptr<ScrollFollower> scrollFollower_;
};

} // namespace drovo
