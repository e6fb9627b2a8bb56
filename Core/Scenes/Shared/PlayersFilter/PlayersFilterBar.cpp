/*
 * Builds the filter bar's views from a layout and ties them to a filter model's streams and
 * relays. The constructor creates the search row, the panels and the column headers; bindShared
 * later sends model state into those views and user input back to the model. Panel visibility
 * arrives as hidden flags, and fitToPanels answers each one by moving the headers, resizing the
 * bar and shifting the host's list. Subscriptions hold the views weakly, so they do not keep the
 * bar alive. Hidden sections and host panel buttons have to be settled before bindShared runs.
 */
#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterBar.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>

#include "Core/Scenes/Shared/PlayersFilter/DefaultMarketsPlayFreeAgentsFilterButton.hpp"
#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterAgeView.hpp"
#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterTeamCell.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterBarBinding.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersListFilterRangeView.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/RangeSlider.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/Slider.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

namespace players_filter_bar {

constexpr rx::Duration settle{0.3};
// Leaves 8 points under the 44-point row. The panels start at this height, and so do the column
// headers while no panel is shown.
constexpr double searchRowHeight = 52;
constexpr double buttonSide = 44;
// Round buttons apart, so the circles do not touch.
constexpr double buttonGap = 6;
// The sorting rows start under the panel's caption.
constexpr double sortingTableTop = 28;

// The extra arguments go to the view's constructor and the frame is set separately afterwards,
// which is why a view that takes a frame at construction, such as the search bar, is passed the
// same rectangle twice.
template <class V, class... Args>
std::shared_ptr<V> outlet(const std::string& prefix, ui::View& holder, const std::string& name, ui::Rect frame, Args&&... args) {
    auto view = std::make_shared<V>(std::forward<Args>(args)...);
    view->setFrame(frame);
    view->accessibilityIdentifier = prefix + "." + name;
    holder.addSubview(view);
    return view;
}

// A panel's or button's hidden flag from a stream, on the main thread, then `then`.
template <class V>
void bindHidden(rx::DisposeBag& bag, const rx::Observable<bool>& source, const std::shared_ptr<V>& view,
                std::function<void()> then) {
    // The subscription holds the view weakly, and `then` runs even if the view has gone. Hiding
    // comes before `then` because bindPanel passes in fitToPanels, which reads isHidden to work
    // out the heights.
    std::weak_ptr<V> weak = view;
    source.observeOn(rx::MainScheduler::instance())
        .subscribe([weak, then](bool hidden) {
            if (auto v = weak.lock()) v->setHidden(hidden);
            then();
        })
        .disposed(bag);
}

void bindButtonState(rx::DisposeBag& bag, const rx::Observable<DefaultMarketsPlayFreeAgentsFilterButtonState>& source,
                     const std::shared_ptr<DefaultMarketsPlayFreeAgentsFilterButton>& button) {
    std::weak_ptr<DefaultMarketsPlayFreeAgentsFilterButton> weak = button;
    source.observeOn(rx::MainScheduler::instance())
        .subscribe([weak](DefaultMarketsPlayFreeAgentsFilterButtonState state) {
            if (auto b = weak.lock()) b->setState(state);
        })
        .disposed(bag);
}

// A slider's reading at once and at each of `events`, once it has rested 300 ms.
template <class Slider, class Read, class Value>
void bindSettled(rx::DisposeBag& bag, const std::shared_ptr<Slider>& slider, unsigned events, Read read, Value relay) {
    std::weak_ptr<Slider> weak = slider;
    // Once the slider has gone, `read` is called with null, so each reader passed in has to return
    // a value for that case.
    auto reading = [weak, read]() { return read(weak.lock()); };
    // The reading is taken when an event fires, and debounce lets through only the last one before
    // 300 ms of quiet: readings of 20, 24 and 27 in quick succession relay just 27. startWith adds
    // the value held at binding time, so the relay gets a first value even if nobody touches the
    // slider.
    ui::reactive::controlEvent(slider, events)
        .map([reading](const rx::Void&) { return reading(); })
        .startWith(reading())
        .debounce(settle, rx::MainScheduler::instance())
        .subscribe([relay](const auto& value) { relay.accept(value); })
        .disposed(bag);
}

} // namespace players_filter_bar

PlayersFilterBar::PlayersFilterBar(ui::Rect frame, const PlayersFilterBarLayout& layout)
    : ui::View(frame), disposeBag_(std::make_unique<rx::DisposeBag>()) {
    using namespace players_filter_bar;
    using Section = PlayersFilterBarSection;
    const auto& prefix = layout.name;
    accessibilityIdentifier = prefix;
    // Placed for the width it is made with; each part then follows the bar's
    // width (stretching, or keeping to the trailing edge).
    const double width = frame.size.width;
    auto stretch = [](const auto& view) { view->autoresizingMask = ui::flexibleWidth; };
    auto trailing = [](const auto& view) { view->autoresizingMask = ui::flexibleLeftMargin; };

    // The search row: the field, then the buttons (the host's third one comes
    // later); placeSearchRow sizes both to the buttons.
    searchBar = outlet<ui::SearchBar>(prefix, *this, "searchBar", {16, 0, width - 32, 44}, ui::Rect{16, 0, width - 32, 44});
    buttonsContainer = outlet<ui::StackView>(prefix, *this, "buttonsContainer", {width - 16, 0, 0, 44});
    buttonsContainer->axis = ui::StackView::Axis::horizontal;
    // The round buttons share the row equally.
    buttonsContainer->distribution = ui::StackView::Distribution::fillEqually;
    buttonsContainer->spacing = buttonGap;
    stretch(searchBar);
    trailing(buttonsContainer);
    // Going through the members' addresses fills both outlets in one loop and fixes their order in
    // the row, sorting first and filtering second.
    for (auto* button : {&sortingButton, &filteringButton}) {
        *button = std::make_shared<DefaultMarketsPlayFreeAgentsFilterButton>(ui::Rect{0, 0, buttonSide, buttonSide});
        buttonsContainer->addArrangedSubview(*button);
    }
    sortingButton->setIconImage(ui::Image::named("sort_arrow_descending"));
    filteringButton->setIconImage(ui::Image::named("filter_icon"));
    sortingButton->accessibilityIdentifier = prefix + ".sortingButton";
    filteringButton->accessibilityIdentifier = prefix + ".filteringButton";
    // Has to follow the loop above, since the widths come from the number of arranged buttons. The
    // stack was created with no width and gets its real frame here.
    placeSearchRow();

    // The panels share this top edge, so two shown together would overlap. They start hidden and
    // wait for the hidden flags bound later.
    sortingContainer = outlet<ui::View>(prefix, *this, "sortingContainer", {0, searchRowHeight, width, 320});
    sortingContainer->setHidden(true);
    stretch(sortingContainer);
    sortingDescriptionLabel = outlet<LabelLarge>(prefix, *sortingContainer, "sortingDescriptionLabel", {16, 0, width - 32, 24});
    stretch(sortingDescriptionLabel);
    sortingDescriptionLabel->setText("Ordina per");
    sortingTableView = outlet<ui::TableView>(prefix, *sortingContainer, "sortingTableView", {0, sortingTableTop, width, 280},
                                             ui::Rect{0, sortingTableTop, width, 280}, ui::TableViewStyle::plain);
    sortingTableView->rowHeight = 40;
    stretch(sortingTableView);
    sortingTableView->registerClass<MarketsPlayFreeAgentsFilterSortingCell>(MarketsPlayFreeAgentsFilterSortingCell::typeName);

    // The filters panel, its sections stacked in the layout's order.
    filtersContainer = outlet<ui::View>(prefix, *this, "filtersContainer", {0, searchRowHeight, width, 560});
    filtersContainer->setHidden(true);
    stretch(filtersContainer);
    // The running offset of the next section, advanced by each case below. Teams, range and age in
    // that order start at 0, 80 and 164 and leave it at 224, which puts the reset row at 230.
    double top = 0;
    auto chips = [&](const std::string& name, const std::string& title, std::shared_ptr<ui::View>& container,
                     std::shared_ptr<LabelLarge>& label, std::shared_ptr<ui::CollectionView>& collection) {
        // The outlets come in by reference, so one lambda can fill a different trio of members for
        // each chip section. A section the layout omits leaves its trio null, which is why
        // bindShared tests the collections before using them.
        container = outlet<ui::View>(prefix, *filtersContainer, name + "FilterContainer", {0, top, width, 80});
        label = outlet<LabelLarge>(prefix, *container, name + "FilterDescriptionLabel", {16, 0, width - 32, 24});
        label->setText(title);
        // The chips start under the caption, 16 points in, as the rest of the panel.
        auto flow = std::make_shared<ui::CollectionViewFlowLayout>();
        flow->sectionInset = {0, 16, 0, 16};
        collection = outlet<ui::CollectionView>(prefix, *container, name + "FilterCollectionView", {0, 28, width, 52}, flow);
        stretch(container);
        stretch(label);
        stretch(collection);
        // The strip's offset of 28 and its height of 52 add up to the container's 80 points.
        top += 80;
    };
    // The order in which sections are added matters beyond this loop, because stackFilterSections
    // later walks the panel's subviews in that same order. List a section once: a repeat would
    // overwrite its outlets while the earlier views stayed in the panel.
    for (const auto section : layout.sections) {
        switch (section) {
        case Section::division:
            chips("division", "Divisioni", divisionFilterContainer, divisionFilterDescriptionLabel, divisionFilterCollectionView);
            break;
        case Section::teams:
            chips("teams", "Squadra", teamsFilterContainer, teamsFilterDescriptionLabel, teamsFilterCollectionView);
            teamsFilterCollectionView->registerClass<MarketsPlayFreeAgentsFilterTeamCell>(
                MarketsPlayFreeAgentsFilterTeamCell::typeName);
            break;
        case Section::championships:
            chips("championships", "Campionato", championshipsFilterContainer, championshipsFilterDescriptionLabel,
                  championshipsFilterCollectionView);
            championshipsFilterCollectionView->registerClass<MarketsPlayFreeAgentsFilterTeamCell>(
                MarketsPlayFreeAgentsFilterTeamCell::typeName);
            break;
        case Section::roles:
            chips("roles", "Ruoli", rolesFilterContainer, rolesFilterDescriptionLabel, rolesFilterCollectionView);
            rolesFilterCollectionView->registerClass<MarketsPlayFreeAgentsFilterRoleCell>(
                MarketsPlayFreeAgentsFilterRoleCell::typeName);
            break;
        case Section::range:
            rangeFilter = outlet<PlayersListFilterRangeView>(prefix, *filtersContainer, "rangeFilter", {0, top, width, 84},
                                                             ui::Rect{0, top, width, 84});
            stretch(rangeFilter);
            top += 84;
            break;
        case Section::age:
            ageFilter = outlet<MarketsPlayFreeAgentsFilterAgeView>(prefix, *filtersContainer, "ageFilter", {0, top, width, 60},
                                                                   ui::Rect{0, top, width, 60});
            stretch(ageFilter);
            // An empty title leaves the label with the text it already has.
            if (!layout.ageTitle.empty()) ageFilter->titleLabel->setText(layout.ageTitle);
            ageFilter->slider->minimumValue = layout.ageMinimum;
            top += 60;
            break;
        case Section::purchasable:
            purchasableFilterContainer =
                outlet<ui::View>(prefix, *filtersContainer, "purchasableFilterContainer", {0, top, width, 44});
            stretch(purchasableFilterContainer);
            purchasableFilterDescriptionLabel = outlet<TitleMedium>(
                prefix, *purchasableFilterContainer, "purchasableFilterDescriptionLabel", {16, 10, width - 110, 24});
            stretch(purchasableFilterDescriptionLabel);
            purchasableFilterDescriptionLabel->setText("Mostra solo disponibili");
            purchasableFilterSwitch =
                outlet<ui::Switch>(prefix, *purchasableFilterContainer, "purchasableFilterSwitch", {width - 70, 6, 54, 32});
            trailing(purchasableFilterSwitch);
            top += 44;
            break;
        }
    }
    // The reset row lies in the same panel as the sections but is not one of them:
    // stackFilterSections skips it while stacking and then places it last. The panel keeps its
    // provisional height of 560 until that method fits it to its content.
    resetButtonContainer = outlet<ui::View>(prefix, *filtersContainer, "resetButtonContainer", {0, top + 6, width, 44});
    resetButton = outlet<ui::Button>(prefix, *resetButtonContainer, "resetButton", {16, 0, width - 32, 44});
    resetButton->setTitle("Reset filtri");
    resetButton->setTitleColor(playersListLightColor("primary"));
    stretch(resetButtonContainer);
    stretch(resetButton);

    // Without a host panel the outlet stays null, and fitToPanels passes over it.
    if (layout.hostPanel) {
        thirdViewContainer = outlet<ui::View>(prefix, *this, "thirdViewContainer", {0, searchRowHeight, width, 320});
        thirdViewContainer->setHidden(true);
        stretch(thirdViewContainer);
    }

    // The column headers, the statistics ones the layout's spacing apart from the right; placed by fitToPanels.
    playersColumnHeader = outlet<LabelMedium>(prefix, *this, "playersColumnHeader", {16, 0, 200, 20});
    playersColumnHeader->setText("Calciatore");
    std::shared_ptr<LabelMedium>* statistics[] = {&firstStatisticsColumnHeader, &secondStatisticsColumnHeader,
                                                  &thirdStatisticsColumnHeader};
    // One column more than there are fixed headings, capped at the three outlets: a single heading
    // gives two columns and leaves the third outlet null.
    const auto columns = std::min<std::size_t>(layout.statisticsHeadings.size() + 1, std::size(statistics));
    static const char* const names[] = {"firstStatisticsColumnHeader", "secondStatisticsColumnHeader",
                                        "thirdStatisticsColumnHeader"};
    for (std::size_t k = 0; k < columns; ++k) {
        const double spacing = layout.statisticsColumnSpacing;
        // Counts back from the right edge. With a width of 375, three columns and a spacing of 40,
        // the headers start at 243, 283 and 323; the last is 40 wide and ends 12 points short of
        // the edge, while the others are 36 wide to keep a 4-point gap.
        const double x = width - 52 - spacing * static_cast<double>(columns - 1 - k);
        *statistics[k] = outlet<LabelMedium>(prefix, *this, names[k], {x, 0, k + 1 == columns ? 40.0 : spacing - 4, 20});
        trailing(*statistics[k]);
        if (k < layout.statisticsHeadings.size()) (*statistics[k])->setText(layout.statisticsHeadings[k]);
    }
    // Has to come after the headers exist. They were created at y 0; this moves them under the
    // search row and gives the bar its closed height, whatever height the incoming frame had.
    fitToPanels();

    // The search field, resolved for the light appearance.
    const auto& field = searchBar->searchTextField();
    // The field fills the rounded bar, inside its corners.
    field->setFrame(searchBar->bounds().insetBy({0, 12, 0, 12}));
    // placeSearchRow changes the bar's width later, so the field resizes with it.
    field->autoresizingMask = ui::flexibleSize;
    field->setBackgroundColor(playersListLightColor("surface2"));
    field->setPlaceholder(layout.searchPlaceholder);
    field->font = ui::Font::system(17);
    field->textColor = playersListLightColor("onSurface");
    searchBar->setBackgroundColor(playersListLightColor("surface2"));
    searchBar->backgroundImage = std::make_shared<ui::Image>("", ui::Size{0, 0});
    // Half of the bar's 44-point height, which makes its ends semicircles.
    searchBar->layer().cornerRadius = 22;
}

// Defined here because the header only forward-declares DisposeBag, and destroying the unique_ptr
// needs the complete type.
PlayersFilterBar::~PlayersFilterBar() = default;

void PlayersFilterBar::layoutSubviews() {
    ui::View::layoutSubviews();
    // The bar is often made before its host gives it a width.
    placeSearchRow();
}

// Finds the lowest edge among the shown panels, puts the headers there and makes the bar end 24
// points further down. Closed, the headers sit at 52 and the bar is 76 high; with a 320-point
// panel open they sit at 372 and the bar is 396 high. It has to run again after a panel changes
// its height or visibility, since nothing here watches the frames.
void PlayersFilterBar::fitToPanels() {
    using players_filter_bar::searchRowHeight;
    double headersTop = searchRowHeight;
    for (const auto& panel : {sortingContainer, filtersContainer, thirdViewContainer})
        if (panel && !panel->isHidden()) headersTop = std::max(headersTop, panel->frame().maxY());
    for (const auto& header :
         {playersColumnHeader, firstStatisticsColumnHeader, secondStatisticsColumnHeader, thirdStatisticsColumnHeader}) {
        if (!header) continue;
        auto frame = header->frame();
        // Only the vertical position is rewritten; x and width stay as the constructor and the
        // autoresizing masks left them.
        frame.origin.y = headersTop;
        header->setFrame(frame);
    }
    const double height = headersTop + (closedHeight - searchRowHeight);
    auto frame = this->frame();
    frame.size.height = height;
    setFrame(frame);
    // Constraints that no longer exist are skipped.
    for (const auto& weak : listTops_)
        if (auto top = weak.lock()) top->setConstant(height);
    // A host that places its list by frame does so from the bar's bottom.
    if (auto holder = superview()) holder->setNeedsLayout();
}

// Replaces the constraints given earlier and applies the current height at once, so the list is
// right before a panel first moves. They are held weakly: whoever made them has to keep them
// alive.
void PlayersFilterBar::keepListBelow(const std::vector<std::shared_ptr<ui::LayoutConstraint>>& tops) {
    listTops_.assign(tops.begin(), tops.end());
    fitToPanels();
}

// Gives the buttons their full width at the trailing edge and the search field what is left. At a
// width of 375 with two buttons, the row takes 2 × 44 + 6 = 94 points from x 265, and the field
// runs from 16 to 257, leaving 8 points between them. Call it again after adding a button to the
// row.
void PlayersFilterBar::placeSearchRow() {
    using namespace players_filter_bar;
    const double width = bounds().width();
    const double buttons = static_cast<double>(buttonsContainer->arrangedSubviews().size());
    const double buttonsWidth = buttons * buttonSide + std::max(0.0, buttons - 1) * buttonGap;
    const ui::Rect buttonsFrame{width - 16 - buttonsWidth, 0, buttonsWidth, buttonSide};
    // The clamp keeps the field from getting a negative width while the bar has no width yet.
    const ui::Rect searchFrame{16, 0, std::max(0.0, width - 40 - buttonsWidth), buttonSide};
    // Layout passes come through here repeatedly, so a frame is written only when it differs.
    if (buttonsContainer->frame() != buttonsFrame) buttonsContainer->setFrame(buttonsFrame);
    if (searchBar->frame() != searchFrame) searchBar->setFrame(searchFrame);
}

// Closes the gaps left by hidden sections and ends the panel 8 points under the reset row. With
// shown sections of 80 and 60 points and a hidden one between them, the reset row goes to 146 and
// the panel becomes 146 + 44 + 8 = 198 high. The bar itself is not resized here; that waits for
// the next fitToPanels.
void PlayersFilterBar::stackFilterSections() {
    if (!filtersContainer || !resetButtonContainer) return;
    double top = 0;
    for (const auto& section : filtersContainer->subviews()) {
        if (section == resetButtonContainer || section->isHidden()) continue;
        auto frame = section->frame();
        frame.origin.y = top;
        section->setFrame(frame);
        top += frame.height();
    }
    auto reset = resetButtonContainer->frame();
    reset.origin.y = top + 6;
    resetButtonContainer->setFrame(reset);
    auto panel = filtersContainer->frame();
    panel.size.height = reset.maxY() + 8;
    filtersContainer->setFrame(panel);
}

// Resizes the table and the panel around it, but not the bar, which follows at the next
// fitToPanels. Five rows of 40 make a table of 200 points that ends at 228, so the panel becomes
// 236 high.
void PlayersFilterBar::setSortingTableHeight(double height) {
    sortingTableViewHeight = height;
    auto frame = sortingTableView->frame();
    frame.size.height = height;
    sortingTableView->setFrame(frame);
    // The panel ends under its last row.
    auto panel = sortingContainer->frame();
    panel.size.height = frame.maxY() + 8;
    sortingContainer->setFrame(panel);
}

// Call it before bindShared, which copies this list into its tap handlers; a button added later is
// not deselected by them. Buttons are kept weakly, and a null one is ignored.
void PlayersFilterBar::addPanelButton(const std::shared_ptr<ui::Control>& button) {
    if (button) hostPanelButtons_.push_back(button);
}

// Changes the selected flags alone. No tap is sent, so the model does not hear of it from here.
void PlayersFilterBar::deselectPanelButtons() {
    sortingButton->setSelected(false);
    filteringButton->setSelected(false);
}

// Takes the list's scroll callbacks, hands each on to the delegate it found
// there, and closes the open panel when a drag ends moving on down the list.
class PlayersFilterBar::ScrollFollower : public ui::ScrollViewDelegate {
public:
    // `previous` is the delegate the list had when followScrollView ran. One assigned to the list
    // afterwards takes this follower's place instead of being wrapped by it.
    ScrollFollower(std::weak_ptr<ui::ScrollViewDelegate> previous, std::function<void()> onDragDown)
        : previous_(std::move(previous)), onDragDown_(std::move(onDragDown)) {}
    void scrollViewDidScroll(ui::ScrollView& v) override {
        if (auto d = previous_.lock()) d->scrollViewDidScroll(v);
    }
    void scrollViewWillBeginDragging(ui::ScrollView& v) override {
        if (auto d = previous_.lock()) d->scrollViewWillBeginDragging(v);
    }
    // The earlier delegate goes first and may still adjust `target`. A positive vertical velocity
    // means the content is moving on towards the list's end; a drag released at rest, with
    // velocity 0, leaves the panel open.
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
    // The one callback with an answer to pass back; without an earlier delegate it names no view
    // to zoom.
    ui::ViewPtr viewForZooming(ui::ScrollView& v) override {
        auto d = previous_.lock();
        return d ? d->viewForZooming(v) : nullptr;
    }

private:
    std::weak_ptr<ui::ScrollViewDelegate> previous_;
    std::function<void()> onDragDown_;
};

// Does nothing unless `scrollView` has been set. Run it once per list: the follower keeps its
// predecessor weakly, so a second run would drop the first follower and with it the link to the
// list's own delegate.
void PlayersFilterBar::followScrollView() {
    auto list = scrollView.lock();
    if (!list) return;
    std::weak_ptr<DefaultMarketsPlayFreeAgentsFilterButton> sorting = sortingButton, filtering = filteringButton;
    // The old delegate is read here, before the list is pointed at the follower, and the bar holds
    // the follower through scrollFollower_. The selected flag is what marks a button's panel as
    // open.
    scrollFollower_ = std::make_shared<ScrollFollower>(list->scrollDelegate, [sorting, filtering]() {
        // As if tapped: a tap toggles its panel, so the open one closes.
        for (const auto& weak : {sorting, filtering})
            if (auto button = weak.lock(); button && button->isSelected()) button->sendActions(ui::ControlEvent::touchUpInside);
    });
    list->scrollDelegate = scrollFollower_;
}

// Uses shared_from_this, so the bar must already be owned by a shared_ptr, which rules out calling
// this from the constructor. The callback takes the bar weakly because the bar owns the bag that
// holds the subscription; a strong capture would be a cycle.
void PlayersFilterBar::bindPanel(const rx::Observable<bool>& isHidden, const std::shared_ptr<ui::View>& panel) {
    std::weak_ptr<PlayersFilterBar> weakSelf = std::static_pointer_cast<PlayersFilterBar>(shared_from_this());
    players_filter_bar::bindHidden(*disposeBag_, isHidden, panel, [weakSelf]() {
        if (auto self = weakSelf.lock()) self->fitToPanels();
    });
}

// Meant to run once per bar, since each call adds another set of subscriptions and tap actions.
// The model is used only during the call: closures that outlive it take copies of its relays
// instead of a reference to it.
void PlayersFilterBar::bindShared(const PlayersFilterBarModel& model) {
    using namespace players_filter_bar;
    auto& bag = *disposeBag_;
    std::weak_ptr<PlayersFilterBar> weakSelf = std::static_pointer_cast<PlayersFilterBar>(shared_from_this());
    // The host has hidden the sections its model leaves out: the others close up.
    stackFilterSections();

    // Outputs.
    bindButtonState(bag, model.sortButtonState, sortingButton);
    bindButtonState(bag, model.filterButtonState, filteringButton);
    // Each flag refits the bar on its own. When one panel closes as the other opens, the bar may
    // be fitted twice, and the later pass sees both final states.
    bindPanel(model.isSortingHidden, sortingContainer);
    bindPanel(model.areFiltersHidden, filtersContainer);
    auto badges = [](int, const MarketsPlayFreeAgentsFilterTeamCellViewModel& m, MarketsPlayFreeAgentsFilterTeamCell& c) {
        c.configure(m);
    };
    if (teamsFilterCollectionView)
        bag.insert(ui::reactive::items<MarketsPlayFreeAgentsFilterTeamCell, MarketsPlayFreeAgentsFilterTeamCellViewModel>(
            model.teams.asObservable(), teamsFilterCollectionView, MarketsPlayFreeAgentsFilterTeamCell::typeName, badges));
    if (championshipsFilterCollectionView)
        bag.insert(ui::reactive::items<MarketsPlayFreeAgentsFilterTeamCell, MarketsPlayFreeAgentsFilterTeamCellViewModel>(
            model.championships.asObservable(), championshipsFilterCollectionView, MarketsPlayFreeAgentsFilterTeamCell::typeName,
            badges));
    // Each model moves the range slider, whose value-changed event feeds the range input.
    std::weak_ptr<PlayersListFilterRangeView> range = rangeFilter;
    // Without a range section the weak pointer is empty and the models are dropped.
    model.rangeFilterViewModel
        .drive([range](const PlayersListFilterRangeViewModel& m) {
            if (auto r = range.lock()) r->configure(m);
        })
        .disposed(bag);

    // Inputs: a sort or filter tap deselects the other (and a host button with a panel) first.
    std::weak_ptr<DefaultMarketsPlayFreeAgentsFilterButton> sorting = sortingButton, filtering = filteringButton;
    // A copy taken now, so the handlers do not depend on the bar's own list.
    auto hostButtons = hostPanelButtons_;
    auto deselect = [hostButtons](const std::weak_ptr<DefaultMarketsPlayFreeAgentsFilterButton>& other) {
        if (auto b = other.lock()) b->setSelected(false);
        for (const auto& weak : hostButtons)
            if (auto b = weak.lock()) b->setSelected(false);
    };
    auto sortTapped = model.sortButtonTapped;
    // The other buttons lose their selected flag before the model hears of the tap, so whatever
    // state the model sends in reply is applied after the clearing and is not undone by it.
    sortingButton->addAction(ui::ControlEvent::touchUpInside, [deselect, filtering, sortTapped](ui::Control&) {
        deselect(filtering);
        sortTapped.accept(rx::Void{});
    });
    auto filterTapped = model.filterButtonTapped;
    filteringButton->addAction(ui::ControlEvent::touchUpInside, [deselect, sorting, filterTapped](ui::Control&) {
        deselect(sorting);
        filterTapped.accept(rx::Void{});
    });

    auto searched = model.searchedText;
    // Text goes on without the settling delay that the sliders get.
    ui::reactive::text(searchBar)
        .subscribe([searched](const std::optional<std::string>& text) { searched.accept(text); })
        .disposed(bag);
    std::weak_ptr<ui::SearchBar> weakSearch = searchBar;
    // The return key only closes the keyboard (the bar answers its field's return itself).
    searchBar->searchButtonClicked()
        .subscribe([weakSearch](const rx::Void&) {
            if (auto bar = weakSearch.lock()) bar->resignFirstResponder();
        })
        .disposed(bag);

    // A tap passes the current set and the chip's id to `toggled` and publishes the result, so the
    // selection lives in the relay and not in the cells. A chip's look changes when the model
    // sends new cell models. Strips the layout left out are skipped.
    auto toggleInto = [&bag](const std::shared_ptr<ui::CollectionView>& chips, rx::BehaviorRelay<std::set<std::int64_t>> ids) {
        if (!chips) return;
        chips->modelSelected<MarketsPlayFreeAgentsFilterTeamCellViewModel>()
            .subscribe([ids](const MarketsPlayFreeAgentsFilterTeamCellViewModel& chip) {
                ids.accept(players_filter_bar_binding::toggled(ids.value(), chip.id));
            })
            .disposed(bag);
    };
    toggleInto(teamsFilterCollectionView, model.selectedTeamsId);
    toggleInto(championshipsFilterCollectionView, model.selectedChampionshipsId);

    // The sliders settle 300 ms after their last change.
    if (ageFilter)
        bindSettled(
            bag, ageFilter->slider, ui::ControlEvent::valueChanged,
            [](const std::shared_ptr<ui::Slider>& s) {
                // The fraction is cut off, not rounded: 27.8 reads as 27. A slider that has gone
                // reads as any age.
                return s ? static_cast<std::int64_t>(std::trunc(s->value())) : playersListAnyAge;
            },
            model.selectedAge);
    // Editing events are listened to along with value changes; the debounce folds those of one
    // quick move into a single reading.
    if (rangeFilter)
        bindSettled(
            bag, rangeFilter->slider, ui::ControlEvent::valueChanged | ui::allEditingEvents,
            [](const std::shared_ptr<ui::RangeSlider>& s) {
                if (!s) return PlayersListFilterRange{0, 0};
                // Both ends are cut towards zero, so handles at 12.7 and 80.2 give 12 and 80.
                return PlayersListFilterRange{static_cast<std::int64_t>(std::trunc(s->selectedMinValue())),
                                              static_cast<std::int64_t>(std::trunc(s->selectedMaxValue()))};
            },
            model.selectedRange);

    // Reset moves the controls first (the switch silently); their values arrive as they would from a person.
    auto reset = model.resetFilters;
    // Controls for sections the layout omits are null and skipped. Chips and search text are not
    // touched by this handler; it only announces the reset to the model.
    resetButton->addAction(ui::ControlEvent::touchUpInside, [weakSelf, reset](ui::Control&) {
        auto self = weakSelf.lock();
        if (!self) return;
        if (self->purchasableFilterSwitch) self->purchasableFilterSwitch->setOn(false);
        if (self->ageFilter) {
            self->ageFilter->slider->setValue(static_cast<double>(playersListAnyAge));
            // Sends the event explicitly so that bindSettled takes a new reading.
            self->ageFilter->slider->sendActions(ui::ControlEvent::valueChanged);
        }
        if (self->rangeFilter) self->rangeFilter->reset();
        // Goes out at once, whereas the age reading triggered above is still waiting in its
        // debounce and reaches the model about 300 ms later.
        reset.accept(rx::Void{});
    });
}

} // namespace drovo
