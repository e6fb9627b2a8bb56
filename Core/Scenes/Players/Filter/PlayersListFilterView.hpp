#pragma once
// The players list's filter bar: the search field, the sort and filter
// buttons, the sorting panel and the filter panel (division, teams,
// championships and roles chips, the range slider, the age slider, reset),
// and the columns' headings. Turns gestures into the filter view model's
// inputs and shows its outputs; `configure` binds it once. Built in code,
// accessibility identifiers "PlayersListFilterView.<outlet>". Also the range
// view, the division chip, the export button and the list's bar appearance.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/BarAppearance.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class Button;
class CollectionView;
class Label;
class RangeSlider;
class ScrollView;
class SearchBar;
class TableView;
} // namespace ui

namespace drovo {

class DefaultMarketsPlayFreeAgentsFilterButton;
class MarketsPlayFreeAgentsFilterAgeView;
class PlayersListFilterViewModel;
struct PlayersListFilterDivisionCellViewModel;
struct PlayersListFilterRangeViewModel;

class CORE_EXPORT PlayersListFilterRangeView : public ui::View {
public:
    explicit PlayersListFilterRangeView(ui::Rect frame = {});
    ~PlayersListFilterRangeView() override;
    // Title, bounds, handles, then the slider's value-changed actions.
    void configure(const PlayersListFilterRangeViewModel& model);
    // Both handles to the bounds, then the value-changed actions.
    void reset();

    std::shared_ptr<ui::RangeSlider> slider;
    std::shared_ptr<ui::Label> titleLabel;
    std::shared_ptr<ui::Label> minLabel;
    std::shared_ptr<ui::Label> maxLabel;

private:
    void updateLabels();
};

class CORE_EXPORT PlayersListFilterDivisionCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "PlayersListFilterDivisionCell";
    PlayersListFilterDivisionCell();
    std::string className() const override { return typeName; }
    void configure(const PlayersListFilterDivisionCellViewModel& model);

    std::shared_ptr<ui::View> container;
    std::shared_ptr<ui::Label> label;
};

// The export button of the released list's navigation bar.
class CORE_EXPORT PlayersListRalvedoButton : public ui::View {
public:
    explicit PlayersListRalvedoButton(ui::Rect frame = {});
};

// Sizes itself: with its panels closed it is the search row over the column
// headers (`closedHeight`), so the players table starts right below and keeps
// its taps; an open panel pushes the headers below it and stretches the bar
// to its superview's bottom, over the table.
class CORE_EXPORT PlayersListFilterView : public ui::View {
public:
    // The height of the search row and the column headers, where the table starts.
    static constexpr double closedHeight = 76;

    explicit PlayersListFilterView(ui::Rect frame = {});
    ~PlayersListFilterView() override;

    // Once, with the screen's filter view model.
    void configure(const std::shared_ptr<PlayersListFilterViewModel>& viewModel);

    std::shared_ptr<ui::SearchBar> searchBar;
    std::shared_ptr<ui::View> buttonsContainer;
    std::shared_ptr<DefaultMarketsPlayFreeAgentsFilterButton> sortingButton;
    std::shared_ptr<DefaultMarketsPlayFreeAgentsFilterButton> filteringButton;
    std::shared_ptr<ui::View> sortingContainer;
    std::shared_ptr<ui::Label> sortingDescriptionLabel;
    std::shared_ptr<ui::TableView> sortingTableView;
    double sortingTableViewHeight = 0;
    std::shared_ptr<ui::View> filtersContainer;
    std::shared_ptr<ui::View> divisionFilterContainer;
    std::shared_ptr<ui::Label> divisionFilterDescriptionLabel;
    std::shared_ptr<ui::CollectionView> divisionFilterCollectionView;
    std::shared_ptr<ui::View> teamsFilterContainer;
    std::shared_ptr<ui::Label> teamsFilterDescriptionLabel;
    std::shared_ptr<ui::CollectionView> teamsFilterCollectionView;
    std::shared_ptr<ui::View> championshipsFilterContainer;
    std::shared_ptr<ui::Label> championshipsFilterDescriptionLabel;
    std::shared_ptr<ui::CollectionView> championshipsFilterCollectionView;
    std::shared_ptr<ui::View> rolesFilterContainer;
    std::shared_ptr<ui::Label> rolesFilterDescriptionLabel;
    std::shared_ptr<ui::CollectionView> rolesFilterCollectionView;
    std::shared_ptr<PlayersListFilterRangeView> rangeFilter;
    std::shared_ptr<MarketsPlayFreeAgentsFilterAgeView> ageFilter;
    std::shared_ptr<ui::View> resetButtonContainer;
    std::shared_ptr<ui::Button> resetButton;
    std::shared_ptr<ui::Label> playersColumnHeader;
    std::shared_ptr<ui::Label> firstStatisticsColumnHeader;
    std::shared_ptr<ui::Label> secondStatisticsColumnHeader;
    // The players table; set by the screen before it loads.
    std::weak_ptr<ui::ScrollView> scrollView;

private:
    class ScrollFollower;
    void bindOutputs(const std::shared_ptr<PlayersListFilterViewModel>& viewModel);
    void bindInputs(const std::shared_ptr<PlayersListFilterViewModel>& viewModel);
    void followScrollView();
    void fitToPanels();
    std::unique_ptr<rx::DisposeBag> disposeBag_;
    std::shared_ptr<ScrollFollower> scrollFollower_;
};

// Transparent, no shadow, the title in the system font 16 medium "onSurface",
// the back arrow tinted "onSurface" when the image exists.
CORE_EXPORT ui::BarAppearance makeNavigationBarAppearance();

} // namespace drovo
