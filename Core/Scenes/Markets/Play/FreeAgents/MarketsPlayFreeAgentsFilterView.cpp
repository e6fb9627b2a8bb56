#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterView.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterViewModel.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterViews.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsShoppingCartButton.hpp"
#include "Core/Scenes/Players/Filter/PlayersListFilterView.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/RangeSlider.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/Slider.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

namespace {

constexpr const char* freeAgentsBarName = "MarketsPlayFreeAgentsFilterView";
constexpr rx::Duration freeAgentsBarSettle{0.3};
constexpr std::int64_t freeAgentsBarAnyAge = 24;
constexpr double freeAgentsBarSearchRowHeight = 52;

template <class V, class... Args>
std::shared_ptr<V> barOutlet(ui::View& holder, const std::string& outlet, ui::Rect frame, Args&&... args) {
    auto view = std::make_shared<V>(std::forward<Args>(args)...);
    view->setFrame(frame);
    view->accessibilityIdentifier = std::string(freeAgentsBarName) + "." + outlet;
    holder.addSubview(view);
    return view;
}

std::shared_ptr<ui::CollectionView> barChips(ui::View& holder, const std::string& outlet, ui::Rect frame) {
    return barOutlet<ui::CollectionView>(holder, outlet, frame, std::make_shared<ui::CollectionViewFlowLayout>());
}

template <class T>
std::set<T> barToggled(std::set<T> set, const T& member) {
    if (!set.erase(member)) set.insert(member);
    return set;
}

template <class V>
void bindHidden(rx::DisposeBag& bag, rx::BehaviorRelay<bool>& source, const std::shared_ptr<V>& view,
                std::function<void()> then = {}) {
    std::weak_ptr<V> weak = view;
    source.asObservable()
        .observeOn(rx::MainScheduler::instance())
        .subscribe([weak, then](bool hidden) {
            if (auto v = weak.lock()) v->setHidden(hidden);
            if (then) then();
        })
        .disposed(bag);
}

} // namespace

MarketsPlayFreeAgentsFilterView::MarketsPlayFreeAgentsFilterView(ui::Rect frame)
    : ui::View(frame), disposeBag_(std::make_unique<rx::DisposeBag>()) {
    accessibilityIdentifier = freeAgentsBarName;
    searchBar = barOutlet<ui::SearchBar>(*this, "searchBar", {16, 0, 218, 44}, ui::Rect{16, 0, 218, 44});
    buttonsContainer = barOutlet<ui::StackView>(*this, "buttonsContainer", {242, 0, 132, 44});
    buttonsContainer->axis = ui::StackView::Axis::horizontal;
    sortingButton = std::make_shared<DefaultMarketsPlayFreeAgentsFilterButton>(ui::Rect{0, 0, 44, 44});
    sortingButton->accessibilityIdentifier = std::string(freeAgentsBarName) + ".sortingButton";
    filteringButton = std::make_shared<DefaultMarketsPlayFreeAgentsFilterButton>(ui::Rect{0, 0, 44, 44});
    filteringButton->accessibilityIdentifier = std::string(freeAgentsBarName) + ".filteringButton";
    buttonsContainer->addArrangedSubview(sortingButton);
    buttonsContainer->addArrangedSubview(filteringButton);

    sortingContainer = barOutlet<ui::View>(*this, "sortingContainer", {0, 52, 390, 320});
    sortingContainer->setHidden(true);
    sortingDescriptionLabel = barOutlet<LabelLarge>(*sortingContainer, "sortingDescriptionLabel", {16, 0, 358, 24});
    sortingTableView = barOutlet<ui::TableView>(*sortingContainer, "sortingTableView", {0, 28, 390, 280},
                                                ui::Rect{0, 28, 390, 280}, ui::TableViewStyle::plain);
    sortingTableView->rowHeight = 40;

    filtersContainer = barOutlet<ui::View>(*this, "filtersContainer", {0, 52, 390, 560});
    filtersContainer->setHidden(true);
    auto section = [this](const std::string& name, double y, std::shared_ptr<ui::View>& container,
                          std::shared_ptr<LabelLarge>& label, std::shared_ptr<ui::CollectionView>& chips) {
        container = barOutlet<ui::View>(*filtersContainer, name + "FilterContainer", {0, y, 390, 80});
        label = barOutlet<LabelLarge>(*container, name + "FilterDescriptionLabel", {16, 0, 358, 24});
        chips = barChips(*container, name + "FilterCollectionView", {0, 28, 390, 52});
    };
    section("teams", 0, teamsFilterContainer, teamsFilterDescriptionLabel, teamsFilterCollectionView);
    section("championships", 80, championshipsFilterContainer, championshipsFilterDescriptionLabel,
            championshipsFilterCollectionView);
    section("roles", 160, rolesFilterContainer, rolesFilterDescriptionLabel, rolesFilterCollectionView);
    ageFilter = barOutlet<MarketsPlayFreeAgentsFilterAgeView>(*filtersContainer, "ageFilter", {0, 240, 390, 60},
                                                              ui::Rect{0, 240, 390, 60});
    rangeFilter = barOutlet<PlayersListFilterRangeView>(*filtersContainer, "rangeFilter", {0, 300, 390, 84},
                                                        ui::Rect{0, 300, 390, 84});
    purchasableFilterContainer = barOutlet<ui::View>(*filtersContainer, "purchasableFilterContainer", {0, 390, 390, 44});
    purchasableFilterDescriptionLabel =
        barOutlet<TitleMedium>(*purchasableFilterContainer, "purchasableFilterDescriptionLabel", {16, 10, 280, 24});
    purchasableFilterSwitch = barOutlet<ui::Switch>(*purchasableFilterContainer, "purchasableFilterSwitch", {320, 6, 54, 32});
    resetButtonContainer = barOutlet<ui::View>(*filtersContainer, "resetButtonContainer", {0, 444, 390, 44});
    resetButton = barOutlet<ui::Button>(*resetButtonContainer, "resetButton", {16, 0, 358, 44});

    thirdViewContainer = barOutlet<ui::View>(*this, "thirdViewContainer", {0, 52, 390, 320});
    thirdViewContainer->setHidden(true);

    // Placed by fitToPanels.
    playersColumnHeader = barOutlet<LabelMedium>(*this, "playersColumnHeader", {16, 0, 200, 20});
    firstStatisticsColumnHeader = barOutlet<LabelMedium>(*this, "firstStatisticsColumnHeader", {258, 0, 36, 20});
    secondStatisticsColumnHeader = barOutlet<LabelMedium>(*this, "secondStatisticsColumnHeader", {298, 0, 36, 20});
    thirdStatisticsColumnHeader = barOutlet<LabelMedium>(*this, "thirdStatisticsColumnHeader", {338, 0, 40, 20});
    fitToPanels();

    // The search field, resolved for the light appearance.
    const auto& field = searchBar->searchTextField();
    field->setBackgroundColor(playersListLightColor("surface2"));
    field->setPlaceholder(std::string("Cerca calciatore"));
    field->font = ui::Font::system(17);
    field->textColor = playersListLightColor("onSurface");
    searchBar->setBackgroundColor(playersListLightColor("surface2"));
    searchBar->backgroundImage = std::make_shared<ui::Image>("", ui::Size{0, 0});
    searchBar->layer().cornerRadius = 22;

    sortingDescriptionLabel->setText("Ordina per");
    teamsFilterDescriptionLabel->setText("Squadra");
    championshipsFilterDescriptionLabel->setText("Campionato");
    rolesFilterDescriptionLabel->setText("Ruoli");
    purchasableFilterDescriptionLabel->setText("Mostra solo disponibili");
    resetButton->setTitle("Reset filtri");
    playersColumnHeader->setText("Calciatore");
    firstStatisticsColumnHeader->setText("PGv");
    secondStatisticsColumnHeader->setText("FM");

    teamsFilterCollectionView->registerClass<MarketsPlayFreeAgentsFilterTeamCell>(MarketsPlayFreeAgentsFilterTeamCell::typeName);
    championshipsFilterCollectionView->registerClass<MarketsPlayFreeAgentsFilterTeamCell>(
        MarketsPlayFreeAgentsFilterTeamCell::typeName);
    rolesFilterCollectionView->registerClass<MarketsPlayFreeAgentsFilterRoleCell>(MarketsPlayFreeAgentsFilterRoleCell::typeName);
    sortingTableView->registerClass<MarketsPlayFreeAgentsFilterSortingCell>(MarketsPlayFreeAgentsFilterSortingCell::typeName);
}

MarketsPlayFreeAgentsFilterView::~MarketsPlayFreeAgentsFilterView() = default;

void MarketsPlayFreeAgentsFilterView::fitToPanels() {
    double headersTop = freeAgentsBarSearchRowHeight;
    for (const auto& panel : {sortingContainer, filtersContainer, thirdViewContainer})
        if (!panel->isHidden()) headersTop = std::max(headersTop, panel->frame().maxY());
    for (const auto& header : {playersColumnHeader, firstStatisticsColumnHeader, secondStatisticsColumnHeader,
                               thirdStatisticsColumnHeader}) {
        auto frame = header->frame();
        frame.origin.y = headersTop;
        header->setFrame(frame);
    }
    double height = headersTop + (closedHeight - freeAgentsBarSearchRowHeight);
    // Open, the bar reaches its superview's bottom so the list under it takes no taps.
    if (headersTop > freeAgentsBarSearchRowHeight)
        if (auto holder = superview()) height = std::max(height, holder->bounds().height() - frame().minY());
    auto frame = this->frame();
    frame.size.height = height;
    setFrame(frame);
}

void MarketsPlayFreeAgentsFilterView::setThirdButton(std::shared_ptr<MarketsPlayFreeAgentsFilterButton> button) {
    if (thirdButton) buttonsContainer->removeArrangedSubview(thirdButton);
    thirdButton = std::move(button);
    if (thirdButton) buttonsContainer->addArrangedSubview(thirdButton);
}

// Takes the list's scroll callbacks, hands each on to the delegate it found
// there, and closes the open panel when a drag ends moving on down the list.
class MarketsPlayFreeAgentsFilterView::ScrollFollower : public ui::ScrollViewDelegate {
public:
    ScrollFollower(std::weak_ptr<ui::ScrollViewDelegate> previous, std::function<void()> onDragDown)
        : previous_(std::move(previous)), onDragDown_(std::move(onDragDown)) {}
    void scrollViewDidScroll(ui::ScrollView& v) override {
        if (auto d = previous_.lock()) d->scrollViewDidScroll(v);
    }
    void scrollViewWillBeginDragging(ui::ScrollView& v) override {
        if (auto d = previous_.lock()) d->scrollViewWillBeginDragging(v);
    }
    void scrollViewWillEndDragging(ui::ScrollView& v, ui::Point velocity, ui::Point& target) override {
        if (auto d = previous_.lock()) d->scrollViewWillEndDragging(v, velocity, target);
        if (velocity.y > 0) onDragDown_();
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
    std::function<void()> onDragDown_;
};

void MarketsPlayFreeAgentsFilterView::followScrollView() {
    auto list = scrollView.lock();
    if (!list) return;
    std::weak_ptr<DefaultMarketsPlayFreeAgentsFilterButton> sorting = sortingButton, filtering = filteringButton;
    scrollFollower_ = std::make_shared<ScrollFollower>(list->scrollDelegate, [sorting, filtering]() {
        // As if tapped: a tap toggles its panel, so the open one closes.
        for (const auto& weak : {sorting, filtering})
            if (auto button = weak.lock(); button && button->isSelected())
                button->sendActions(ui::ControlEvent::touchUpInside);
    });
    list->scrollDelegate = scrollFollower_;
}

void MarketsPlayFreeAgentsFilterView::configure(const std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel>& viewModel) {
    if (!viewModel) return;
    teamsFilterContainer->setHidden(viewModel->isTeamsFilterHidden());
    championshipsFilterContainer->setHidden(viewModel->isChampionshipsFilterHidden());
    rolesFilterContainer->setHidden(viewModel->isRolesFilterHidden());
    ageFilter->setHidden(viewModel->isAgeFilterHidden());
    rangeFilter->setHidden(viewModel->isRangeFilterHidden());
    purchasableFilterContainer->setHidden(viewModel->isPurchasableFilterHidden());
    sortingTableViewHeight = viewModel->sortingTableViewHeight();
    auto frame = sortingTableView->frame();
    frame.size.height = sortingTableViewHeight;
    sortingTableView->setFrame(frame);
    bindOutputs(viewModel);
    bindInputs(viewModel);
    followScrollView();
}

void MarketsPlayFreeAgentsFilterView::bindOutputs(const std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel>& viewModel) {
    auto& bag = *disposeBag_;
    using State = DefaultMarketsPlayFreeAgentsFilterButtonState;
    std::weak_ptr<DefaultMarketsPlayFreeAgentsFilterButton> sorting = sortingButton, filtering = filteringButton;
    viewModel->sortButtonState().asObservable().observeOn(rx::MainScheduler::instance()).subscribe([sorting](State s) {
        if (auto b = sorting.lock()) b->setState(s);
    }).disposed(bag);
    viewModel->filterButtonState().asObservable().observeOn(rx::MainScheduler::instance()).subscribe([filtering](State s) {
        if (auto b = filtering.lock()) b->setState(s);
    }).disposed(bag);
    std::weak_ptr<MarketsPlayFreeAgentsFilterView> weakSelf =
        std::static_pointer_cast<MarketsPlayFreeAgentsFilterView>(shared_from_this());
    auto fit = [weakSelf]() {
        if (auto self = weakSelf.lock()) self->fitToPanels();
    };
    bindHidden(bag, viewModel->isSortingHidden(), sortingContainer, fit);
    bindHidden(bag, viewModel->areFiltersHidden(), filtersContainer, fit);
    bindHidden(bag, viewModel->isThirdViewHidden(), thirdViewContainer, fit);
    std::weak_ptr<LabelMedium> header = thirdStatisticsColumnHeader;
    viewModel->thirdColumnHeader().drive([header](const std::string& text) {
        if (auto l = header.lock()) l->setText(text);
    }).disposed(bag);
    bag.insert(ui::reactive::items<MarketsPlayFreeAgentsFilterSortingCell, MarketsPlayFreeAgentsFilterSortingCellViewModel>(
        viewModel->sortingCriteria().asObservable(), sortingTableView, MarketsPlayFreeAgentsFilterSortingCell::typeName,
        [](int, const MarketsPlayFreeAgentsFilterSortingCellViewModel& m, MarketsPlayFreeAgentsFilterSortingCell& c) {
            c.configure(m);
        }));
    auto badges = [](int, const MarketsPlayFreeAgentsFilterTeamCellViewModel& m, MarketsPlayFreeAgentsFilterTeamCell& c) {
        c.configure(m);
    };
    bag.insert(ui::reactive::items<MarketsPlayFreeAgentsFilterTeamCell, MarketsPlayFreeAgentsFilterTeamCellViewModel>(
        viewModel->teams().asObservable(), teamsFilterCollectionView, MarketsPlayFreeAgentsFilterTeamCell::typeName, badges));
    bag.insert(ui::reactive::items<MarketsPlayFreeAgentsFilterTeamCell, MarketsPlayFreeAgentsFilterTeamCellViewModel>(
        viewModel->championships().asObservable(), championshipsFilterCollectionView,
        MarketsPlayFreeAgentsFilterTeamCell::typeName, badges));
    bag.insert(ui::reactive::items<MarketsPlayFreeAgentsFilterRoleCell, MarketsPlayFreeAgentsFilterRoleCellViewModel>(
        viewModel->roles().asObservable(), rolesFilterCollectionView, MarketsPlayFreeAgentsFilterRoleCell::typeName,
        [](int, const MarketsPlayFreeAgentsFilterRoleCellViewModel& m, MarketsPlayFreeAgentsFilterRoleCell& c) {
            c.configure(m);
        }));
    // Each model moves the range slider, whose value-changed event feeds the range input.
    std::weak_ptr<PlayersListFilterRangeView> range = rangeFilter;
    viewModel->rangeFilterViewModel().drive([range](const PlayersListFilterRangeViewModel& model) {
        if (auto r = range.lock()) r->configure(model);
    }).disposed(bag);
}

void MarketsPlayFreeAgentsFilterView::bindInputs(const std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel>& viewModel) {
    auto& bag = *disposeBag_;
    const bool thirdHasView = viewModel->thirdButtonHasAssociatedView();
    std::weak_ptr<DefaultMarketsPlayFreeAgentsFilterButton> sorting = sortingButton, filtering = filteringButton;
    std::weak_ptr<MarketsPlayFreeAgentsFilterButton> third = thirdButton;
    auto deselect = [](const auto& weak) {
        if (auto b = weak.lock()) b->setSelected(false);
    };
    auto sortTapped = viewModel->sortButtonTapped();
    sortingButton->addAction(ui::ControlEvent::touchUpInside, [=](ui::Control&) {
        deselect(filtering);
        if (thirdHasView) deselect(third);
        sortTapped.accept(rx::Void{});
    });
    auto filterTapped = viewModel->filterButtonTapped();
    filteringButton->addAction(ui::ControlEvent::touchUpInside, [=](ui::Control&) {
        deselect(sorting);
        if (thirdHasView) deselect(third);
        filterTapped.accept(rx::Void{});
    });
    if (thirdButton) {
        auto thirdTapped = viewModel->thirdButtonTapped();
        thirdButton->addAction(ui::ControlEvent::touchUpInside, [=](ui::Control&) {
            if (thirdHasView) {
                deselect(sorting);
                deselect(filtering);
            }
            thirdTapped.accept(rx::Void{});
        });
    }

    auto searched = viewModel->searchedText();
    ui::reactive::text(searchBar).subscribe([searched](const std::optional<std::string>& text) {
        searched.accept(text);
    }).disposed(bag);
    std::weak_ptr<ui::SearchBar> weakSearch = searchBar;
    // The return key only closes the keyboard (the bar answers its field's return itself).
    searchBar->searchButtonClicked()
        .subscribe([weakSearch](const rx::Void&) {
            if (auto bar = weakSearch.lock()) bar->resignFirstResponder();
        })
        .disposed(bag);

    auto teams = viewModel->selectedTeamsId();
    teamsFilterCollectionView->modelSelected<MarketsPlayFreeAgentsFilterTeamCellViewModel>()
        .subscribe([teams](const MarketsPlayFreeAgentsFilterTeamCellViewModel& chip) {
            teams.accept(barToggled(teams.value(), chip.id));
        })
        .disposed(bag);
    auto championships = viewModel->selectedChampionshipsId();
    championshipsFilterCollectionView->modelSelected<MarketsPlayFreeAgentsFilterTeamCellViewModel>()
        .subscribe([championships](const MarketsPlayFreeAgentsFilterTeamCellViewModel& chip) {
            championships.accept(barToggled(championships.value(), chip.id));
        })
        .disposed(bag);
    auto roles = viewModel->selectedRoles();
    rolesFilterCollectionView->modelSelected<MarketsPlayFreeAgentsFilterRoleCellViewModel>()
        .subscribe([roles](const MarketsPlayFreeAgentsFilterRoleCellViewModel& chip) {
            roles.accept(barToggled(roles.value(), chip.role));
        })
        .disposed(bag);

    // The sliders settle 300 ms after their last change.
    std::weak_ptr<ui::Slider> weakAge = ageFilter->slider;
    auto readAge = [weakAge]() {
        auto s = weakAge.lock();
        return s ? static_cast<std::int64_t>(std::trunc(s->value())) : freeAgentsBarAnyAge;
    };
    auto selectedAge = viewModel->selectedAge();
    ui::reactive::controlEvent(ageFilter->slider, ui::ControlEvent::valueChanged)
        .map([readAge](const rx::Void&) { return readAge(); })
        .startWith(readAge())
        .debounce(freeAgentsBarSettle, rx::MainScheduler::instance())
        .subscribe([selectedAge](std::int64_t value) { selectedAge.accept(value); })
        .disposed(bag);

    std::weak_ptr<ui::RangeSlider> weakRange = rangeFilter->slider;
    auto readRange = [weakRange]() {
        auto s = weakRange.lock();
        if (!s) return PlayersListFilterRange{0, 0};
        return PlayersListFilterRange{static_cast<std::int64_t>(std::trunc(s->selectedMinValue())),
                                      static_cast<std::int64_t>(std::trunc(s->selectedMaxValue()))};
    };
    auto selectedRange = viewModel->selectedRange();
    ui::reactive::controlEvent(rangeFilter->slider, ui::ControlEvent::valueChanged | ui::allEditingEvents)
        .map([readRange](const rx::Void&) { return readRange(); })
        .startWith(readRange())
        .debounce(freeAgentsBarSettle, rx::MainScheduler::instance())
        .subscribe([selectedRange](PlayersListFilterRange range) { selectedRange.accept(range); })
        .disposed(bag);

    auto purchasable = viewModel->showPurchasable();
    ui::reactive::isOn(purchasableFilterSwitch).subscribe([purchasable](bool on) { purchasable.accept(on); }).disposed(bag);

    // Reset moves the controls first (the switch silently); their values arrive as they would from a person.
    auto reset = viewModel->resetFilters();
    std::weak_ptr<MarketsPlayFreeAgentsFilterView> weakSelf =
        std::static_pointer_cast<MarketsPlayFreeAgentsFilterView>(shared_from_this());
    resetButton->addAction(ui::ControlEvent::touchUpInside, [weakSelf, reset](ui::Control&) {
        auto self = weakSelf.lock();
        if (!self) return;
        self->purchasableFilterSwitch->setOn(false);
        self->ageFilter->slider->setValue(freeAgentsBarAnyAge);
        self->ageFilter->slider->sendActions(ui::ControlEvent::valueChanged);
        self->rangeFilter->reset();
        reset.accept(rx::Void{});
    });
}

} // namespace drovo
