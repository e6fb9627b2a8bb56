/*
 * Dresses the shared filter bar for the players list and connects it to the filter view model. The
 * constructor hands the base class a fixed layout and registers the division chip. After that,
 * configure hides the sections the view model marks as hidden, leaves the common bindings to
 * bindModel, and binds the second column header and the division chips itself. A chip tap goes
 * back through the view model's division relay. The button and the bar appearance are independent
 * of that flow and share just the palette lookup with it.
 */
#include "Core/Scenes/Players/Filter/PlayersListFilterView.hpp"

#include <algorithm>
#include <limits>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Players/Filter/PlayersListFilterDivisionCellViewModel.hpp"
#include "Core/Scenes/Players/Filter/PlayersListFilterViewModel.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterBarBinding.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterRecords.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Style/ImageTinting.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

namespace players_list_filter_view {

// A free function because its result is an argument to the base class constructor, which runs
// before any member of the derived view exists.
PlayersFilterBarLayout layout() {
    using Section = PlayersFilterBarSection;
    PlayersFilterBarLayout layout;
    layout.name = "PlayersListFilterView";
    layout.searchPlaceholder = localizedString("players_list.search.placeholder");
    layout.sections = {Section::division, Section::teams, Section::championships, Section::roles, Section::range, Section::age};
    // Only the first heading is fixed here; the text of the second column comes from the view
    // model and is bound in configure.
    layout.statisticsHeadings = {"FM"};
    // An average such as 4.44 and a value such as 100 read as two figures.
    layout.statisticsColumnSpacing = 52;
    layout.ageTitle = localizedString("players_list.age_filter.title");
    layout.ageMinimum = 20;
    return layout;
}

} // namespace players_list_filter_view

// MARK: - Division chip, export button, bar appearance

PlayersListFilterDivisionCell::PlayersListFilterDivisionCell() {
    container = std::make_shared<ui::View>();
    container->accessibilityIdentifier = "PlayersListFilterDivisionCell.container";
    // The chip keeps its 60 by 32 size in the middle of the cell, whatever size the cell gets. The
    // insets of 4 leave the label 52 by 24.
    layout::center(container, *contentView());
    layout::fixSize(*container, 60, 32);
    label = std::make_shared<ui::Label>();
    label->accessibilityIdentifier = "PlayersListFilterDivisionCell.label";
    label->textAlignment = ui::TextAlignment::center;
    layout::fill(label, *container, {4, 4, 4, 4});
}

// Cells are reused, so each property that depends on the model is set on every call; one that was
// skipped would keep the look of the previous division.
void PlayersListFilterDivisionCell::configure(const PlayersListFilterDivisionCellViewModel& model) {
    container->setBackgroundColor(model.containerBackgroundColor);
    container->layer().borderColor = model.containerBorderColor;
    container->layer().borderWidth = 1;
    container->setAlpha(model.containerAlpha);
    label->setText(model.roleText);
    label->textColor = model.roleTextColor;
}

PlayersListRalvedoButton::PlayersListRalvedoButton(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = "PlayersListRalvedoButton";
    auto label = std::make_shared<ui::Label>(bounds());
    label->setText("Ralvedo");
    label->font = ui::Font::system(16, ui::FontWeight::medium);
    label->textColor = playersListLightColor("primary");
    label->autoresizingMask = ui::flexibleSize;
    addSubview(label);
}

// Finds the label among the subviews, as no member keeps it. The width is the text's and the
// height is at least 32: a text of 58 by 19 gives 58 by 32, one of 58 by 40 stays as it is.
// Without a label the base class answers.
ui::Size PlayersListRalvedoButton::intrinsicContentSize() const {
    for (const auto& sub : subviews())
        if (auto label = std::dynamic_pointer_cast<ui::Label>(sub)) {
            const auto text = label->intrinsicContentSize();
            return {text.width, std::max(text.height, 32.0)};
        }
    return ui::View::intrinsicContentSize();
}

ui::BarAppearance makeNavigationBarAppearance() {
    ui::BarAppearance appearance;
    // No bar of its own: the bar shows the screen's white, as a clear bar over
    // the list would (the bar here stays opaque, so the list starts under it).
    appearance.background = ui::BarAppearance::Background::opaque;
    appearance.shadowImage = std::make_shared<ui::Image>("", ui::Size{0, 0});
    appearance.backgroundColor = ui::Color::white();
    appearance.shadowColor = ui::Color::clear();
    // The most negative finite double pushes the title as far to the leading side as the bar
    // allows. numeric_limits::min() would not do, being a tiny positive number.
    appearance.titlePositionHorizontal = std::numeric_limits<double>::lowest();
    appearance.titleTextAttributes.font = ui::Font::system(16, ui::FontWeight::medium);
    appearance.titleTextAttributes.foregroundColor = playersListLightColor("onSurface");
    appearance.buttonTitleTextAttributes.foregroundColor = playersListLightColor("onSurface");
    appearance.backButtonTitleTextAttributes.foregroundColor = playersListLightColor("onSurface");
    if (auto back = ui::Image::named("markets_nav_bar_back_icon")) {
        auto arrow = tinted(*back, playersListLightColor("onSurface"));
        appearance.setBackIndicatorImage(arrow, arrow);
    }
    return appearance;
}

// MARK: - Filter bar

PlayersListFilterView::PlayersListFilterView(ui::Rect frame) : PlayersFilterBar(frame, players_list_filter_view::layout()) {
    // Opaque, as the screen behind it.
    setBackgroundColor(ui::Color::white());
    searchBar->searchTextField()->accessibilityIdentifier = "PlayersListFilterView.searchField";
    // Must happen before configure binds the chips, since that binding asks for cells under the
    // same typeName.
    divisionFilterCollectionView->registerClass<PlayersListFilterDivisionCell>(PlayersListFilterDivisionCell::typeName);
}

PlayersListFilterView::~PlayersListFilterView() = default;

// A null view model leaves the bar untouched. The hidden flags and the table height are read once,
// which is enough because the view model sets them during its construction and does not change
// them later.
void PlayersListFilterView::configure(const std::shared_ptr<PlayersListFilterViewModel>& viewModel) {
    if (!viewModel) return;
    teamsFilterContainer->setHidden(viewModel->isTeamsFilterHidden());
    championshipsFilterContainer->setHidden(viewModel->isChampionshipsFilterHidden());
    divisionFilterContainer->setHidden(viewModel->isDivisionFilterHidden());
    setSortingTableHeight(viewModel->sortingTableViewHeight());
    bindModel(*viewModel);

    auto& bag = disposeBag();
    // Held weakly so that the subscription does not keep the label alive; a text arriving after
    // the label is gone is dropped.
    std::weak_ptr<LabelMedium> header = secondStatisticsColumnHeader;
    viewModel->secondColumnHeader()
        .drive([header](const std::string& text) {
            if (auto l = header.lock()) l->setText(text);
        })
        .disposed(bag);
    bag.insert(ui::reactive::items<PlayersListFilterDivisionCell, PlayersListFilterDivisionCellViewModel>(
        viewModel->divisions().asObservable(), divisionFilterCollectionView, PlayersListFilterDivisionCell::typeName,
        [](int, const PlayersListFilterDivisionCellViewModel& m, PlayersListFilterDivisionCell& c) { c.configure(m); }));
    // The handler captures the relay itself and not the view model. A tap just writes the chip's
    // division; no chip is recoloured here, new looks arrive through the divisions binding above.
    auto division = viewModel->selectedDivision();
    divisionFilterCollectionView->modelSelected<PlayersListFilterDivisionCellViewModel>()
        .subscribe([division](const PlayersListFilterDivisionCellViewModel& chip) { division.accept(chip.division); })
        .disposed(bag);
    followScrollView();
}

} // namespace drovo
