#pragma once
// The filter bar over a list of players, one view for every list that
// filters players: the search bar, the sort and filter buttons (and a host's
// third button), the sorting panel, the filters panel with the sections its
// layout lists, an optional host panel, and the list's column headers. The
// players list (`PlayersListFilterView`) and the markets' free agents
// (`MarketsPlayFreeAgentsFilterView`) are its two layouts, each bound to its
// own filter view model through PlayersFilterBarBinding.hpp. Accessibility
// identifiers "<layout name>.<outlet>"; an outlet its layout has no section
// for stays empty. The sliders settle 300 ms after their last move; a drag of
// `scrollView` ending towards the list's end closes the open panel. The bar
// sizes itself: with its panels closed it is the search row over the column
// headers (`closedHeight`); an open panel pushes the headers below it and the
// bar grows by as much. The list it filters starts at the bar's bottom, so an
// open panel moves the list down and never covers it (`keepListBelow`).
#include <memory>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace rx {
class DisposeBag;
template <class T>
class Observable;
} // namespace rx
namespace ui {
class Button;
class CollectionView;
class Control;
class LayoutConstraint;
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
class PlayersListFilterRangeView;
class TitleMedium;
struct PlayersFilterBarModel;

// The filters panel's sections.
enum class PlayersFilterBarSection { division, teams, championships, roles, range, age, purchasable };

struct PlayersFilterBarLayout {
    std::string name; // the identifiers' prefix
    std::string searchPlaceholder;
    // The filters panel, top to bottom, above the reset button.
    std::vector<PlayersFilterBarSection> sections;
    // The statistics columns' fixed headings; one more column follows, its heading the view model's.
    std::vector<std::string> statisticsHeadings;
    // From one statistics column's heading to the next, as the rows space their figures.
    double statisticsColumnSpacing = 40;
    // The host's third button in the row and its panel under the search row.
    bool hostPanel = false;
    std::string ageTitle;
    double ageMinimum = 0;
};

class CORE_EXPORT PlayersFilterBar : public ui::View {
public:
    // The height of the search row and the column headers, where the list starts.
    static constexpr double closedHeight = 76;

    PlayersFilterBar(ui::Rect frame, const PlayersFilterBarLayout& layout);
    ~PlayersFilterBar() override;
    void layoutSubviews() override;

    std::shared_ptr<ui::SearchBar> searchBar;
    std::shared_ptr<ui::StackView> buttonsContainer;
    std::shared_ptr<DefaultMarketsPlayFreeAgentsFilterButton> sortingButton;
    std::shared_ptr<DefaultMarketsPlayFreeAgentsFilterButton> filteringButton;
    std::shared_ptr<ui::View> sortingContainer;
    std::shared_ptr<LabelLarge> sortingDescriptionLabel;
    std::shared_ptr<ui::TableView> sortingTableView;
    double sortingTableViewHeight = 0;
    std::shared_ptr<ui::View> filtersContainer;
    std::shared_ptr<ui::View> divisionFilterContainer;
    std::shared_ptr<LabelLarge> divisionFilterDescriptionLabel;
    std::shared_ptr<ui::CollectionView> divisionFilterCollectionView;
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
    // The host's list; set before the bar is bound.
    std::weak_ptr<ui::ScrollView> scrollView;

    // The constraints that hold the host's list (and what lies on it, its
    // empty state) at the bar's bottom, measured from the bar's top: each
    // takes the bar's height whenever a panel opens or closes.
    void keepListBelow(const std::vector<std::shared_ptr<ui::LayoutConstraint>>& tops);

protected:
    // Binds what every filter view model offers (PlayersFilterBarBinding.hpp),
    // after the host has hidden the sections its model leaves out.
    template <class ViewModel>
    void bindModel(const ViewModel& viewModel);
    void bindShared(const PlayersFilterBarModel& model);
    // A host panel's hidden flag; the headers follow it as they follow the bar's own panels.
    void bindPanel(const rx::Observable<bool>& isHidden, const std::shared_ptr<ui::View>& panel);
    // Buttons whose tap closes the sorting and filter panels too (a host button with a panel).
    void addPanelButton(const std::shared_ptr<ui::Control>& button);
    // Deselects the sorting and filter buttons, as a host button with a panel does.
    void deselectPanelButtons();
    void setSortingTableHeight(double height);
    // The search field and the row of round buttons, sized to the buttons the row holds now.
    void placeSearchRow();
    // The filters panel's shown sections one under another (a hidden one
    // leaves no gap), the reset button after them; the panel ends there.
    void stackFilterSections();
    void followScrollView();
    rx::DisposeBag& disposeBag() { return *disposeBag_; }

private:
    class ScrollFollower;
    void fitToPanels();
    std::unique_ptr<rx::DisposeBag> disposeBag_;
    std::shared_ptr<ScrollFollower> scrollFollower_;
    std::vector<std::weak_ptr<ui::Control>> hostPanelButtons_;
    std::vector<std::weak_ptr<ui::LayoutConstraint>> listTops_;
};

} // namespace drovo
