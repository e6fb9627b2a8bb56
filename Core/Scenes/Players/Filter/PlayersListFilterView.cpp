#include "Core/Scenes/Players/Filter/PlayersListFilterView.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterViews.hpp"
#include "Core/Scenes/Players/Filter/PlayersListFilterRecords.hpp"
#include "Core/Scenes/Players/Filter/PlayersListFilterViewModel.hpp"
#include "Core/View/Components/ImageTinting.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/RangeSlider.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/Slider.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

namespace {

constexpr const char* filterViewName = "PlayersListFilterView";
constexpr rx::Duration filterViewDebounce{0.3};

template <class V, class... Args>
std::shared_ptr<V> filterViewOutlet(ui::View& holder, const std::string& outlet, ui::Rect frame, Args&&... args) {
    auto view = std::make_shared<V>(std::forward<Args>(args)...);
    view->setFrame(frame);
    view->accessibilityIdentifier = std::string(filterViewName) + "." + outlet;
    holder.addSubview(view);
    return view;
}

std::shared_ptr<ui::CollectionView> filterViewChips(ui::View& holder, const std::string& outlet, ui::Rect frame) {
    return filterViewOutlet<ui::CollectionView>(holder, outlet, frame, std::make_shared<ui::CollectionViewFlowLayout>());
}

template <class T>
std::set<T> filterViewToggled(std::set<T> set, const T& member) {
    if (!set.erase(member)) set.insert(member);
    return set;
}

} // namespace

// MARK: - Range view

PlayersListFilterRangeView::PlayersListFilterRangeView(ui::Rect frame) : ui::View(frame) {
    auto outlet = [this](auto view, const std::string& name, ui::Rect f) {
        view->setFrame(f);
        view->accessibilityIdentifier = "PlayersListFilterRangeView." + name;
        addSubview(view);
        return view;
    };
    titleLabel = outlet(std::make_shared<ui::Label>(), "titleLabel", {16, 0, 300, 24});
    slider = outlet(std::make_shared<ui::RangeSlider>(), "slider", {16, 28, 358, 30});
    minLabel = outlet(std::make_shared<ui::Label>(), "minLabel", {16, 60, 80, 20});
    maxLabel = outlet(std::make_shared<ui::Label>(), "maxLabel", {294, 60, 80, 20});
    slider->step = 1;
    slider->enableStep = true;
    slider->tintColorBetweenHandles = playersListLightColor("primary", 0.7);
    slider->handleDiameter = 20;
    // The labels follow the handles; the slider is the only state.
    auto update = [this](ui::Control&) { updateLabels(); };
    slider->addAction(ui::ControlEvent::valueChanged, update);
    slider->addAction(ui::ControlEvent::editingDidEnd, update);
}

PlayersListFilterRangeView::~PlayersListFilterRangeView() = default;

void PlayersListFilterRangeView::updateLabels() {
    minLabel->setText(std::to_string(static_cast<std::int64_t>(std::trunc(slider->selectedMinValue()))));
    maxLabel->setText(std::to_string(static_cast<std::int64_t>(std::trunc(slider->selectedMaxValue()))));
}

void PlayersListFilterRangeView::configure(const PlayersListFilterRangeViewModel& model) {
    titleLabel->setText(model.title);
    slider->setRange(model.minRange, model.maxRange);
    slider->setSelectedValues(model.selectedMinimum, model.selectedMaximum);
    slider->sendActions(ui::ControlEvent::valueChanged);
}

void PlayersListFilterRangeView::reset() {
    slider->setSelectedValues(slider->minValue(), slider->maxValue());
    slider->sendActions(ui::ControlEvent::valueChanged);
}

// MARK: - Division chip, export button, bar appearance

PlayersListFilterDivisionCell::PlayersListFilterDivisionCell() {
    container = std::make_shared<ui::View>(ui::Rect{0, 0, 60, 32});
    container->accessibilityIdentifier = "PlayersListFilterDivisionCell.container";
    contentView()->addSubview(container);
    label = std::make_shared<ui::Label>(ui::Rect{4, 4, 52, 24});
    label->accessibilityIdentifier = "PlayersListFilterDivisionCell.label";
    container->addSubview(label);
}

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
    auto label = std::make_shared<ui::Label>(ui::Rect{0, 0, 80, 32});
    label->setText("Ralvedo");
    addSubview(label);
}

ui::BarAppearance makeNavigationBarAppearance() {
    ui::BarAppearance appearance;
    appearance.background = ui::BarAppearance::Background::transparent;
    appearance.shadowImage = std::make_shared<ui::Image>("", ui::Size{0, 0});
    appearance.backgroundColor = ui::Color::clear();
    appearance.shadowColor = ui::Color::clear();
    appearance.titleTextAttributes.font = ui::Font::system(16, ui::FontWeight::medium);
    appearance.titleTextAttributes.foregroundColor = playersListLightColor("onSurface");
    if (auto back = ui::Image::named("markets_nav_bar_back_pad_icon")) {
        auto arrow = tinted(*back, playersListLightColor("onSurface"));
        appearance.setBackIndicatorImage(arrow, arrow);
    }
    return appearance;
}

// MARK: - Filter bar

PlayersListFilterView::PlayersListFilterView(ui::Rect frame)
    : ui::View(frame), disposeBag_(std::make_unique<rx::DisposeBag>()) {
    accessibilityIdentifier = filterViewName;
    searchBar = filterViewOutlet<ui::SearchBar>(*this, "searchBar", {16, 0, 262, 44}, ui::Rect{16, 0, 262, 44});
    buttonsContainer = filterViewOutlet<ui::View>(*this, "buttonsContainer", {286, 0, 88, 44});
    sortingButton = filterViewOutlet<DefaultMarketsPlayFreeAgentsFilterButton>(*buttonsContainer, "sortingButton",
                                                                               {0, 0, 44, 44}, ui::Rect{0, 0, 44, 44});
    filteringButton = filterViewOutlet<DefaultMarketsPlayFreeAgentsFilterButton>(*buttonsContainer, "filteringButton",
                                                                                 {44, 0, 44, 44}, ui::Rect{0, 0, 44, 44});

    sortingContainer = filterViewOutlet<ui::View>(*this, "sortingContainer", {0, 52, 390, 320});
    sortingContainer->setHidden(true);
    sortingDescriptionLabel = filterViewOutlet<ui::Label>(*sortingContainer, "sortingDescriptionLabel", {16, 0, 358, 24});
    sortingTableView = filterViewOutlet<ui::TableView>(*sortingContainer, "sortingTableView", {0, 28, 390, 280},
                                                       ui::Rect{0, 28, 390, 280}, ui::TableViewStyle::plain);
    sortingTableView->rowHeight = 40;

    filtersContainer = filterViewOutlet<ui::View>(*this, "filtersContainer", {0, 52, 390, 560});
    filtersContainer->setHidden(true);
    auto section = [this](const std::string& name, double y, std::shared_ptr<ui::View>& container,
                          std::shared_ptr<ui::Label>& label, std::shared_ptr<ui::CollectionView>& chips) {
        container = filterViewOutlet<ui::View>(*filtersContainer, name + "FilterContainer", {0, y, 390, 80});
        label = filterViewOutlet<ui::Label>(*container, name + "FilterDescriptionLabel", {16, 0, 358, 24});
        chips = filterViewChips(*container, name + "FilterCollectionView", {0, 28, 390, 52});
    };
    section("division", 0, divisionFilterContainer, divisionFilterDescriptionLabel, divisionFilterCollectionView);
    section("teams", 80, teamsFilterContainer, teamsFilterDescriptionLabel, teamsFilterCollectionView);
    section("championships", 160, championshipsFilterContainer, championshipsFilterDescriptionLabel,
            championshipsFilterCollectionView);
    section("roles", 240, rolesFilterContainer, rolesFilterDescriptionLabel, rolesFilterCollectionView);
    rangeFilter = filterViewOutlet<PlayersListFilterRangeView>(*filtersContainer, "rangeFilter", {0, 320, 390, 84},
                                                               ui::Rect{0, 320, 390, 84});
    ageFilter = filterViewOutlet<MarketsPlayFreeAgentsFilterAgeView>(*filtersContainer, "ageFilter", {0, 404, 390, 60},
                                                                     ui::Rect{0, 404, 390, 60});
    resetButtonContainer = filterViewOutlet<ui::View>(*filtersContainer, "resetButtonContainer", {0, 470, 390, 44});
    resetButton = filterViewOutlet<ui::Button>(*resetButtonContainer, "resetButton", {16, 0, 358, 44});

    // Placed by fitToPanels.
    playersColumnHeader = filterViewOutlet<ui::Label>(*this, "playersColumnHeader", {16, 0, 200, 20});
    firstStatisticsColumnHeader = filterViewOutlet<ui::Label>(*this, "firstStatisticsColumnHeader", {250, 0, 50, 20});
    secondStatisticsColumnHeader = filterViewOutlet<ui::Label>(*this, "secondStatisticsColumnHeader", {310, 0, 64, 20});
    fitToPanels();

    // The search field.
    const auto& field = searchBar->searchTextField();
    field->setBackgroundColor(playersListLightColor("surface2"));
    field->setPlaceholder(localizedString("players_list.search.placeholder"));
    searchBar->setBackgroundColor(playersListLightColor("surface2"));
    searchBar->layer().cornerRadius = 22;

    // Fixed texts.
    sortingDescriptionLabel->setText("Ordina per");
    divisionFilterDescriptionLabel->setText("Divisioni");
    teamsFilterDescriptionLabel->setText("Squadra");
    championshipsFilterDescriptionLabel->setText("Campionato");
    rolesFilterDescriptionLabel->setText("Ruoli");
    resetButton->setTitle("Reset filtri");
    playersColumnHeader->setText("Calciatore");
    firstStatisticsColumnHeader->setText("FM");

    divisionFilterCollectionView->registerClass<PlayersListFilterDivisionCell>(PlayersListFilterDivisionCell::typeName);
    teamsFilterCollectionView->registerClass<MarketsPlayFreeAgentsFilterTeamCell>(MarketsPlayFreeAgentsFilterTeamCell::typeName);
    championshipsFilterCollectionView->registerClass<MarketsPlayFreeAgentsFilterTeamCell>(
        MarketsPlayFreeAgentsFilterTeamCell::typeName);
    rolesFilterCollectionView->registerClass<MarketsPlayFreeAgentsFilterRoleCell>(MarketsPlayFreeAgentsFilterRoleCell::typeName);
    sortingTableView->registerClass<MarketsPlayFreeAgentsFilterSortingCell>(MarketsPlayFreeAgentsFilterSortingCell::typeName);

    ageFilter->titleLabel->setText(localizedString("players_list.age_filter.title"));
    ageFilter->slider->minimumValue = 20;
}

// Takes the table's scroll callbacks, hands each on to the delegate it found
// there, and closes the open panel when a drag ends moving on down the list.
class PlayersListFilterView::ScrollFollower : public ui::ScrollViewDelegate {
public:
    ScrollFollower(std::weak_ptr<ui::ScrollViewDelegate> previous, std::function<void()> onDragUp)
        : previous_(std::move(previous)), onDragUp_(std::move(onDragUp)) {}
    void scrollViewDidScroll(ui::ScrollView& v) override {
        if (auto d = previous_.lock()) d->scrollViewDidScroll(v);
    }
    void scrollViewWillBeginDragging(ui::ScrollView& v) override {
        if (auto d = previous_.lock()) d->scrollViewWillBeginDragging(v);
    }
    void scrollViewWillEndDragging(ui::ScrollView& v, ui::Point velocity, ui::Point& target) override {
        if (auto d = previous_.lock()) d->scrollViewWillEndDragging(v, velocity, target);
        if (velocity.y > 0) onDragUp_();
    }
    void scrollViewDidEndDragging(ui::ScrollView& v, bool decelerate) override {
        if (auto d = previous_.lock()) d->scrollViewDidEndDragging(v, decelerate);
    }
    void scrollViewWillBeginDecelerating(ui::ScrollView& v) override {
        if (auto d = previous_.lock()) d->scrollViewWillBeginDecelerating(v);
    }
    void scrollViewDidEndDecelerating(ui::ScrollView& v) override {
        if (auto d = previous_.lock()) d->scrollViewDidEndDecelerating(v);
    }
    void scrollViewDidEndScrollingAnimation(ui::ScrollView& v) override {
        if (auto d = previous_.lock()) d->scrollViewDidEndScrollingAnimation(v);
    }
    void scrollViewDidZoom(ui::ScrollView& v) override {
        if (auto d = previous_.lock()) d->scrollViewDidZoom(v);
    }
    ui::ViewPtr viewForZooming(ui::ScrollView& v) override {
        auto d = previous_.lock();
        return d ? d->viewForZooming(v) : nullptr;
    }

private:
    std::weak_ptr<ui::ScrollViewDelegate> previous_;
    std::function<void()> onDragUp_;
};

PlayersListFilterView::~PlayersListFilterView() = default;

void PlayersListFilterView::followScrollView() {
    auto table = scrollView.lock();
    if (!table) return;
    std::weak_ptr<DefaultMarketsPlayFreeAgentsFilterButton> sorting = sortingButton, filtering = filteringButton;
    scrollFollower_ = std::make_shared<ScrollFollower>(table->scrollDelegate, [sorting, filtering]() {
        // As if tapped: a tap toggles its panel, so the open one closes.
        for (const auto& weak : {sorting, filtering})
            if (auto button = weak.lock(); button && button->isSelected())
                button->sendActions(ui::ControlEvent::touchUpInside);
    });
    table->scrollDelegate = scrollFollower_;
}

void PlayersListFilterView::fitToPanels() {
    constexpr double searchRowHeight = 52;
    double headersTop = searchRowHeight;
    for (const auto& panel : {sortingContainer, filtersContainer})
        if (!panel->isHidden()) headersTop = std::max(headersTop, panel->frame().maxY());
    for (const auto& header : {playersColumnHeader, firstStatisticsColumnHeader, secondStatisticsColumnHeader}) {
        auto frame = header->frame();
        frame.origin.y = headersTop;
        header->setFrame(frame);
    }
    double height = headersTop + (closedHeight - searchRowHeight);
    // Open, the bar reaches its superview's bottom so the table under it takes no taps.
    if (headersTop > searchRowHeight)
        if (auto holder = superview()) height = std::max(height, holder->bounds().height() - frame().minY());
    auto frame = this->frame();
    frame.size.height = height;
    setFrame(frame);
}

void PlayersListFilterView::configure(const std::shared_ptr<PlayersListFilterViewModel>& viewModel) {
    if (!viewModel) return;
    teamsFilterContainer->setHidden(viewModel->isTeamsFilterHidden());
    championshipsFilterContainer->setHidden(viewModel->isChampionshipsFilterHidden());
    divisionFilterContainer->setHidden(viewModel->isDivisionFilterHidden());
    sortingTableViewHeight = viewModel->sortingTableViewHeight();
    auto frame = sortingTableView->frame();
    frame.size.height = sortingTableViewHeight;
    sortingTableView->setFrame(frame);
    bindOutputs(viewModel);
    bindInputs(viewModel);
    followScrollView();
}

void PlayersListFilterView::bindOutputs(const std::shared_ptr<PlayersListFilterViewModel>& viewModel) {
    auto& bag = *disposeBag_;
    std::weak_ptr<DefaultMarketsPlayFreeAgentsFilterButton> sorting = sortingButton, filtering = filteringButton;
    viewModel->sortButtonState().asObservable().subscribe([sorting](DefaultMarketsPlayFreeAgentsFilterButtonState s) {
        if (auto b = sorting.lock()) b->setState(s);
    }).disposed(bag);
    viewModel->filterButtonState().asObservable().subscribe([filtering](DefaultMarketsPlayFreeAgentsFilterButtonState s) {
        if (auto b = filtering.lock()) b->setState(s);
    }).disposed(bag);
    std::weak_ptr<ui::View> sortingPanel = sortingContainer, filtersPanel = filtersContainer;
    std::weak_ptr<PlayersListFilterView> weakSelf = std::static_pointer_cast<PlayersListFilterView>(shared_from_this());
    viewModel->isSortingHidden().asObservable().subscribe([sortingPanel, weakSelf](bool hidden) {
        if (auto v = sortingPanel.lock()) v->setHidden(hidden);
        if (auto self = weakSelf.lock()) self->fitToPanels();
    }).disposed(bag);
    viewModel->areFiltersHidden().asObservable().subscribe([filtersPanel, weakSelf](bool hidden) {
        if (auto v = filtersPanel.lock()) v->setHidden(hidden);
        if (auto self = weakSelf.lock()) self->fitToPanels();
    }).disposed(bag);
    std::weak_ptr<ui::Label> header = secondStatisticsColumnHeader;
    viewModel->secondColumnHeader().drive([header](const std::string& text) {
        if (auto l = header.lock()) l->setText(text);
    }).disposed(bag);
    bag.insert(ui::reactive::items<MarketsPlayFreeAgentsFilterSortingCell, PlayersListFilterSortingCellViewModel>(
        viewModel->sortingCriteria().asObservable(), sortingTableView, MarketsPlayFreeAgentsFilterSortingCell::typeName,
        [](int, const PlayersListFilterSortingCellViewModel& m, MarketsPlayFreeAgentsFilterSortingCell& c) { c.configure(m); }));
    bag.insert(ui::reactive::items<PlayersListFilterDivisionCell, PlayersListFilterDivisionCellViewModel>(
        viewModel->divisions().asObservable(), divisionFilterCollectionView, PlayersListFilterDivisionCell::typeName,
        [](int, const PlayersListFilterDivisionCellViewModel& m, PlayersListFilterDivisionCell& c) { c.configure(m); }));
    auto badges = [](int, const MarketsPlayFreeAgentsFilterTeamCellViewModel& m, MarketsPlayFreeAgentsFilterTeamCell& c) {
        c.configure(m);
    };
    bag.insert(ui::reactive::items<MarketsPlayFreeAgentsFilterTeamCell, MarketsPlayFreeAgentsFilterTeamCellViewModel>(
        viewModel->teams().asObservable(), teamsFilterCollectionView, MarketsPlayFreeAgentsFilterTeamCell::typeName, badges));
    bag.insert(ui::reactive::items<MarketsPlayFreeAgentsFilterTeamCell, MarketsPlayFreeAgentsFilterTeamCellViewModel>(
        viewModel->championships().asObservable(), championshipsFilterCollectionView,
        MarketsPlayFreeAgentsFilterTeamCell::typeName, badges));
    bag.insert(ui::reactive::items<MarketsPlayFreeAgentsFilterRoleCell, PlayersListFilterRoleCellViewModel>(
        viewModel->roles().asObservable(), rolesFilterCollectionView, MarketsPlayFreeAgentsFilterRoleCell::typeName,
        [](int, const PlayersListFilterRoleCellViewModel& m, MarketsPlayFreeAgentsFilterRoleCell& c) { c.configure(m); }));
    // Each model moves the range slider, whose value-changed event feeds the range input.
    std::weak_ptr<PlayersListFilterRangeView> range = rangeFilter;
    viewModel->rangeFilterViewModel().drive([range](const PlayersListFilterRangeViewModel& model) {
        if (auto r = range.lock()) r->configure(model);
    }).disposed(bag);
}

void PlayersListFilterView::bindInputs(const std::shared_ptr<PlayersListFilterViewModel>& viewModel) {
    auto& bag = *disposeBag_;
    std::weak_ptr<DefaultMarketsPlayFreeAgentsFilterButton> sorting = sortingButton, filtering = filteringButton;
    auto sortTapped = viewModel->sortButtonTapped();
    sortingButton->addAction(ui::ControlEvent::touchUpInside, [filtering, sortTapped](ui::Control&) {
        if (auto b = filtering.lock()) b->setSelected(false);
        sortTapped.accept(rx::Void{});
    });
    auto filterTapped = viewModel->filterButtonTapped();
    filteringButton->addAction(ui::ControlEvent::touchUpInside, [sorting, filterTapped](ui::Control&) {
        if (auto b = sorting.lock()) b->setSelected(false);
        filterTapped.accept(rx::Void{});
    });

    auto searched = viewModel->searchedText();
    ui::reactive::text(searchBar).subscribe([searched](const std::optional<std::string>& text) {
        searched.accept(text);
    }).disposed(bag);
    std::weak_ptr<ui::SearchBar> weakSearch = searchBar;
    ui::reactive::controlEvent(searchBar->searchTextField(), ui::ControlEvent::editingDidEndOnExit)
        .subscribe([weakSearch](const rx::Void&) {
            if (auto bar = weakSearch.lock()) bar->resignFirstResponder();
        })
        .disposed(bag);

    auto division = viewModel->selectedDivision();
    divisionFilterCollectionView->modelSelected<PlayersListFilterDivisionCellViewModel>()
        .subscribe([division](const PlayersListFilterDivisionCellViewModel& chip) { division.accept(chip.division); })
        .disposed(bag);
    auto teams = viewModel->selectedTeamsId();
    teamsFilterCollectionView->modelSelected<MarketsPlayFreeAgentsFilterTeamCellViewModel>()
        .subscribe([teams](const MarketsPlayFreeAgentsFilterTeamCellViewModel& chip) {
            teams.accept(filterViewToggled(teams.value(), chip.id));
        })
        .disposed(bag);
    auto championships = viewModel->selectedChampionshipsId();
    championshipsFilterCollectionView->modelSelected<MarketsPlayFreeAgentsFilterTeamCellViewModel>()
        .subscribe([championships](const MarketsPlayFreeAgentsFilterTeamCellViewModel& chip) {
            championships.accept(filterViewToggled(championships.value(), chip.id));
        })
        .disposed(bag);
    auto roles = viewModel->selectedRoles();
    rolesFilterCollectionView->modelSelected<PlayersListFilterRoleCellViewModel>()
        .subscribe([roles](const PlayersListFilterRoleCellViewModel& chip) {
            roles.accept(filterViewToggled(roles.value(), chip.role));
        })
        .disposed(bag);

    // The range slider settles 300 ms after its last change.
    auto slider = rangeFilter->slider;
    std::weak_ptr<ui::RangeSlider> weakSlider = slider;
    auto readRange = [weakSlider]() {
        auto s = weakSlider.lock();
        if (!s) return PlayersListFilterRange{0, 0};
        return PlayersListFilterRange{static_cast<std::int64_t>(std::trunc(s->selectedMinValue())),
                                      static_cast<std::int64_t>(std::trunc(s->selectedMaxValue()))};
    };
    auto selectedRange = viewModel->selectedRange();
    ui::reactive::controlEvent(slider, ui::ControlEvent::valueChanged | ui::ControlEvent::editingDidEnd)
        .map([readRange](const rx::Void&) { return readRange(); })
        .startWith(readRange())
        .debounce(filterViewDebounce, rx::MainScheduler::instance())
        .subscribe([selectedRange](PlayersListFilterRange range) { selectedRange.accept(range); })
        .disposed(bag);

    auto age = ageFilter->slider;
    std::weak_ptr<ui::Slider> weakAge = age;
    auto readAge = [weakAge]() {
        auto s = weakAge.lock();
        return s ? static_cast<std::int64_t>(std::trunc(s->value())) : playersListAnyAge;
    };
    auto selectedAge = viewModel->selectedAge();
    ui::reactive::controlEvent(age, ui::ControlEvent::valueChanged)
        .map([readAge](const rx::Void&) { return readAge(); })
        .startWith(readAge())
        .debounce(filterViewDebounce, rx::MainScheduler::instance())
        .subscribe([selectedAge](std::int64_t value) { selectedAge.accept(value); })
        .disposed(bag);

    // Reset moves the controls first; their values arrive 300 ms later.
    auto reset = viewModel->resetFilters();
    std::weak_ptr<PlayersListFilterView> weakSelf = std::static_pointer_cast<PlayersListFilterView>(shared_from_this());
    resetButton->addAction(ui::ControlEvent::touchUpInside, [weakSelf, reset](ui::Control&) {
        auto self = weakSelf.lock();
        if (!self) return;
        self->ageFilter->slider->setValue(playersListAnyAge);
        self->ageFilter->slider->sendActions(ui::ControlEvent::valueChanged);
        self->rangeFilter->reset();
        reset.accept(rx::Void{});
    });
}

} // namespace drovo
