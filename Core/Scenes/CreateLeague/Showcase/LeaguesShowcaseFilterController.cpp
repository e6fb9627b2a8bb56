/*
 * Builds the showcase filter form in code and connects it to its view model. loadView makes the
 * views, viewDidLoad sets ranges and starting values, bindOutputs carries the view model's drivers
 * to the lists, labels and search field, and bindInputs sends taps, text and slider values back
 * through relays. The views are reached through weak pointers, since the view tree owns them. The
 * sliders have to hold the view model's values before bindInputs runs, because it reads the age
 * slider at once. While a place is being typed, showLocations swaps the results in for several of
 * the sections.
 */
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseFilterController.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/CreateLeague/CreateLeagueValues.hpp"
#include "Core/Scenes/CreateLeague/Form/FormPickListBinding.hpp"
#include "Core/Scenes/CreateLeague/Form/OnboardingFormPickCell.hpp"
#include "Core/Scenes/CreateLeague/Map/LocationAutocompleteCell.hpp"
#include "Core/Scenes/CreateLeague/Map/LocationAutocompleteCellViewModel.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseFilterChipsLayout.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseFilterViewModel.hpp"
#include "Core/View/Components/Forms/CustomSingleSlider.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/RangeSlider.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

namespace {

std::shared_ptr<ui::Label> leaguesShowcaseFilterLabel(const std::string& name) {
    auto label = std::make_shared<ui::Label>();
    label->accessibilityIdentifier = std::string("LeaguesShowcaseFilter.") + name;
    return label;
}

// A caption with a value at the row's end (the ages, the first matchday).
std::shared_ptr<ui::View> leaguesShowcaseFilterValueRow(const std::shared_ptr<ui::Label>& caption,
                                                        const std::shared_ptr<ui::Label>& value,
                                                        std::source_location where = std::source_location::current()) {
    auto row = std::make_shared<ui::View>();
    row->addSubview(caption);
    row->addSubview(value);
    value->textAlignment = ui::TextAlignment::right;
    value->setContentHuggingPriority(ui::LayoutPriority::required, ui::LayoutConstraintAxis::horizontal);
    layout::activate({
        layout::heightOf(*row, 24, layout::required, where),
        layout::edgesTo(*caption, *row, {}, layout::edges::leading | layout::edges::centerY, where),
        layout::atMost(caption->trailingAnchor(), value->leadingAnchor(), -8, where),
        layout::edgesTo(*value, *row, {}, layout::edges::trailing | layout::edges::centerY, where),
    });
    return row;
}

// A titled section holding one pick list, the list from edge to edge of the
// screen; the list is returned.
std::shared_ptr<ui::CollectionView> leaguesShowcaseFilterSection(ui::StackView& form, const std::string& name,
                                                                 const std::string& titleKey, std::shared_ptr<ui::View>& section,
                                                                 std::source_location where = std::source_location::current()) {
    // Two results come back: the list as the return value, for data and taps, and the whole titled
    // column through `section`, for hiding.
    auto title = leaguesShowcaseFilterLabel(name + "Title");
    title->setText(localizedString(titleKey));
    auto list = std::make_shared<ui::CollectionView>(ui::Rect{}, std::make_shared<LeaguesShowcaseFilterChipsLayout>());
    list->accessibilityIdentifier = ui::Identifier::Set("LeaguesShowcaseFilter." + name, where);
    // The form's scroll view does the scrolling; the list itself grows to show its lines in full.
    list->isScrollEnabled = false;
    // From edge to edge of the screen, as tall as its lines of chips.
    auto holder = std::make_shared<ui::View>();
    // Starts at one line of chips, 56, and then follows the content: two lines need 56 + 12 + 56 =
    // 124. The constraint is kept in a variable because the observer below changes it.
    auto height = layout::heightOf(*list, LeaguesShowcaseFilterChipsLayout::chipHeight, layout::required, where);
    // The negative insets cancel the form's 16 on each side. The chips layout adds its own 16
    // back, so the chips line up with the title while the list reaches the screen's edges.
    layout::pin(list, *holder, {0, -16, 0, -16}, layout::edges::all, where);
    layout::activate({height});
    list->observeContentSize([height](ui::Size size) {
        // A size without height, as from a list with no chips yet, is ignored, so the section
        // keeps its last height instead of folding away.
        if (size.height > 0) height->setConstant(size.height);
    });
    auto column = layout::column(6, {title, holder});
    column->accessibilityIdentifier = ui::Identifier::Set("LeaguesShowcaseFilter." + name + "View", where);
    form.addArrangedSubview(column);
    // As wide as the form even while hidden (the places list showing), so its
    // chips keep their least width rather than shrinking to the title's.
    layout::activate({layout::widthAs(*column, form, 0, where)});
    section = column;
    return list;
}

} // namespace

// Turns the search field's editing events into calls on the screen. It points back weakly because
// the screen owns it through delegates_; a strong pointer would keep both alive.
struct LeaguesShowcaseFilterController::Delegates : ui::TextFieldDelegate {
    std::weak_ptr<LeaguesShowcaseFilterController> screen;

    void textFieldDidBeginEditing(ui::TextField&) override {
        if (auto shown = screen.lock()) shown->showLocations(true);
    }
    void textFieldDidEndEditing(ui::TextField&) override {
        // Leaving the field brings the sections back, whether or not a place was picked.
        if (auto shown = screen.lock()) shown->showLocations(false);
    }
    bool textFieldShouldReturn(ui::TextField&) override {
        // Return doesn't take the typed text as a place: it asks the view model to go back to the
        // last one selected. The field is closed by the locationText subscription in bindOutputs,
        // when a text arrives.
        if (auto shown = screen.lock()) shown->viewModel->resetLocationToLastSelected().accept(rx::Void{});
        return true;
    }
};

// The bar buttons are made here without an action, so they exist before the view loads; bindInputs
// gives them their actions.
LeaguesShowcaseFilterController::LeaguesShowcaseFilterController(std::shared_ptr<LeaguesShowcaseFilterViewModel> model)
    : BaseViewController(ClassName(typeName)),
      viewModel(std::move(model)),
      resetBarButtonItem(std::make_shared<ui::BarButtonItem>(std::optional<std::string>(localizedString("general.filter_reset")),
                                                             ui::BarButtonItem::Style::plain, nullptr)),
      doneBarButtonItem(std::make_shared<ui::BarButtonItem>(std::optional<std::string>(localizedString("general.filter_done")),
                                                            ui::BarButtonItem::Style::plain, nullptr)),
      delegates_(std::make_shared<Delegates>()) {
    resetBarButtonItem->accessibilityIdentifier = "LeaguesShowcaseFilter.reset";
    doneBarButtonItem->accessibilityIdentifier = "LeaguesShowcaseFilter.done";
}

LeaguesShowcaseFilterController::~LeaguesShowcaseFilterController() = default;

// Builds the tree with local shared pointers and stores the fields at the end. The labels for the
// ages and the first matchday stay empty until bindOutputs fills them.
void LeaguesShowcaseFilterController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->accessibilityIdentifier = "LeaguesShowcaseFilter.screen";
    root->setBackgroundColor(ui::Color::white());
    auto scroll = std::make_shared<ui::ScrollView>();
    scroll->accessibilityIdentifier = "LeaguesShowcaseFilter.scroll";
    layout::fill(scroll, *root);
    // The place's search, its results while typing, then the sections one
    // under the other, 16 in from the screen's sides; the scroll view's
    // content is the column's height.
    auto form = layout::column(16, {});
    scroll->addSubview(form);
    // The edges set the content size and the width ties it to the screen: 375 wide gives a form of
    // 343, and 343 + 16 + 16 is 375 again, so there is nothing to scroll sideways.
    layout::activate({
        layout::edgesTo(*form, *scroll, {16, 16, 16, 16}),
        layout::widthAs(*form, *scroll, -32),
    });

    auto search = std::make_shared<ui::View>();
    search->accessibilityIdentifier = "LeaguesShowcaseFilter.searchContainer";
    auto field = std::make_shared<ui::TextField>();
    field->accessibilityIdentifier = "LeaguesShowcaseFilter.searchField";
    field->setPlaceholder(localizedString("leagues_showcase_filter.place_placeholder"));
    layout::fill(field, *search, {0, 12, 0, 12});
    layout::activate({layout::heightOf(*search, 44)});
    form->addArrangedSubview(search);
    form->setCustomSpacing(4, search);
    auto locations = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    locations->accessibilityIdentifier = "LeaguesShowcaseFilter.locations";
    locations->rowHeight = 52;
    // Starts at 0 and is kept as a field, because viewDidLoad makes it follow the height of the
    // result rows.
    locationsHeightConstraint_ = layout::heightOf(*locations, 0);
    layout::activate({locationsHeightConstraint_});
    form->addArrangedSubview(locations);

    std::shared_ptr<ui::View> game, participants, equal, markets, sources;
    // The order of these calls is the order of the sections on screen, since the helper appends to
    // the form.
    auto gameList = leaguesShowcaseFilterSection(*form, "gameType", "leagues_showcase_filter.game_type", game);
    auto participantsList =
        leaguesShowcaseFilterSection(*form, "participants", "leagues_showcase_filter.participants", participants);
    auto equalList = leaguesShowcaseFilterSection(*form, "playerAvailability", "leagues_showcase_filter.equal_players", equal);
    auto sourceList = leaguesShowcaseFilterSection(*form, "rankingSource", "leagues_showcase_filter.ranking_source", sources);
    auto marketList = leaguesShowcaseFilterSection(*form, "markets", "leagues_showcase_filter.market_type", markets);

    auto ageTitle = leaguesShowcaseFilterLabel("ageTitle");
    ageTitle->setText(localizedString("leagues_showcase_filter.age"));
    auto minAge = leaguesShowcaseFilterLabel("minAge");
    auto maxAge = leaguesShowcaseFilterLabel("maxAge");
    maxAge->textAlignment = ui::TextAlignment::right;
    auto ageSlider = std::make_shared<ui::RangeSlider>();
    ageSlider->accessibilityIdentifier = "LeaguesShowcaseFilter.ageSlider";
    layout::activate({layout::heightOf(*ageSlider, 28)});
    form->addArrangedSubview(layout::column(4, {ageTitle, leaguesShowcaseFilterValueRow(minAge, maxAge), ageSlider}));

    auto dayTitle = leaguesShowcaseFilterLabel("startingDayTitle");
    dayTitle->numberOfLines = 0;
    dayTitle->setText(localizedString("leagues_showcase_filter.starting_day"));
    auto dayLabel = leaguesShowcaseFilterLabel("startingDay");
    auto daySlider = std::make_shared<CustomSingleSlider>();
    daySlider->accessibilityIdentifier = "LeaguesShowcaseFilter.startingDaySlider";
    layout::activate({layout::heightOf(*daySlider, 32)});
    auto day = layout::column(8, {leaguesShowcaseFilterValueRow(dayTitle, dayLabel), daySlider});
    day->accessibilityIdentifier = "LeaguesShowcaseFilter.startingDayView";
    form->addArrangedSubview(day);

    // The fields are weak, so they are set while the locals still hold the views; setView then
    // keeps the tree alive after this method returns.
    scrollView = scroll;
    searchContainer = search;
    searchTextField = field;
    locationsTableView = locations;
    gameView = game;
    participantsView = participants;
    marketsView = markets;
    rankingSourceView = sources;
    startingDayView = day;
    gameTypeCollectionView = gameList;
    participantsCollectionView = participantsList;
    playerAvailabilityCollectionView = equalList;
    rankingSourceCollectionView = sourceList;
    marketsCollectionView = marketList;
    minAgeLabel = minAge;
    maxAgeLabel = maxAge;
    ageRangeSlider = ageSlider;
    startingDayLabel = dayLabel;
    startingDaySlider = daySlider;
    setView(root);
}

// Prepares what the bindings rely on: cell classes, slider ranges and starting values, the field's
// delegate and the height of the results. The base class's viewDidLoad comes after these, so
// whatever it starts finds the views ready.
void LeaguesShowcaseFilterController::viewDidLoad() {
    showLocations(false);
    observeKeyboardNotifications();
    for (const auto& weak : {gameTypeCollectionView, participantsCollectionView, playerAvailabilityCollectionView,
                             rankingSourceCollectionView, marketsCollectionView})
        if (auto list = weak.lock()) list->registerClass<OnboardingFormPickCell>(OnboardingFormPickCell::typeName);
    if (auto ages = ageRangeSlider.lock()) {
        ages->handleDiameter = 24;
        // A multiplier of 1 keeps a handle at the same size while it is dragged.
        ages->selectedHandleDiameterMultiplier = 1;
        const auto azul = assetColor("azul").light();
        ages->handleColor = ui::Color(azul);
        // The screen's own labels give the ages.
        ages->hideLabels = true;
        // The handles show the working copy's range before the slider reports it.
        ages->setRange(LeaguesShowcaseFilterDataModel::minimumAge, LeaguesShowcaseFilterDataModel::maximumAge);
        const auto range = viewModel->selectedAgeRange().value();
        // bindInputs reports the handles as soon as it runs, so default positions left here would
        // overwrite the ages chosen earlier.
        ages->setSelectedValues(static_cast<double>(range.first), static_cast<double>(range.second));
    }
    if (auto container = searchContainer.lock()) {
        container->layer().borderColor = ui::Color(236 / 255.0, 237 / 255.0, 241 / 255.0, 1);
        container->layer().borderWidth = 1;
        container->layer().cornerRadius = 10;
    }
    // shared_from_this needs a shared_ptr that already owns the controller, which isn't yet so in
    // the constructor; hence the link is made here.
    delegates_->screen = std::static_pointer_cast<LeaguesShowcaseFilterController>(shared_from_this());
    if (auto field = searchTextField.lock()) field->delegate = delegates_;
    if (auto locations = locationsTableView.lock()) {
        locations->setTableFooterView(std::make_shared<ui::View>(ui::Rect{}));
        locations->registerClass<LocationAutocompleteCell>(LocationAutocompleteCell::typeName);
        std::weak_ptr<ui::TableView> weak = locations;
        auto height = locationsHeightConstraint_;
        // The results are as tall as their rows.
        disposeBag.insert(ui::reactive::contentSize(locations).subscribe([height](const ui::Size& size) {
            // Five places at 52 each give 260. An unchanged size is skipped, so the constraint
            // isn't written again for nothing.
            if (height->constant() != size.height) height->setConstant(size.height);
        }));
    }
    if (auto day = startingDaySlider.lock()) {
        // Its knob in the age handles' colour: a white one is lost on the white form.
        const auto azul = assetColor("azul").light();
        day->thumbTintColor = ui::Color(azul);
        day->minimumTrackTintColor = ui::Color(azul);
        day->minimumValue = 0;
        // The bounds go in before the value, so the starting day is set on the season's scale,
        // from 0 to the number of matchdays.
        day->maximumValue = static_cast<double>(seasonMatchDays());
        day->setValue(viewModel->initialStartingDayValue());
    }
    BaseViewController::viewDidLoad();
    navigationItem().setLeftBarButtonItem(resetBarButtonItem);
    navigationItem().setRightBarButtonItem(doneBarButtonItem);
    navigationItem().title = viewModel->title();
}

// Shows either the place results or the five sections listed here. It runs at load, when editing
// starts and ends, and when a place text arrives, so calls may repeat and must give the same
// result.
void LeaguesShowcaseFilterController::showLocations(bool visible) {
    if (auto locations = locationsTableView.lock()) locations->setHidden(!visible);
    for (const auto& weak : {gameView, marketsView, participantsView, startingDayView, rankingSourceView})
        if (auto section = weak.lock()) section->setHidden(visible);
}

// Connects the view model to the views. The handlers written out here capture weak views or a weak
// screen, so a late value finds nothing to update once the screen is gone.
void LeaguesShowcaseFilterController::bindOutputs() {
    for (const auto& [data, list] : {std::pair{viewModel->gameTypeData(), gameTypeCollectionView},
                                     std::pair{viewModel->participantsData(), participantsCollectionView},
                                     std::pair{viewModel->equalPlayersData(), playerAvailabilityCollectionView},
                                     std::pair{viewModel->rankingSourcesData(), rankingSourceCollectionView},
                                     std::pair{viewModel->marketTypesData(), marketsCollectionView}}) {
        // Each list's chips as wide as its longest choice needs, so no text
        // runs into its chip's border ("Voti redazione" among three on a phone).
        std::weak_ptr<ui::CollectionView> weakList = list;
        disposeBag.insert(data.drive([weakList](const std::vector<FormPickSection>& sections) {
            auto shown = weakList.lock();
            auto chips =
                shown ? std::dynamic_pointer_cast<LeaguesShowcaseFilterChipsLayout>(shown->collectionViewLayout()) : nullptr;
            if (!chips) return;
            // One width serves the whole list: a longest text of 86.4 points is rounded up to 87
            // and, with 12 on each side, gives chips of at least 111. With no items it stays 0 and
            // the layout falls back to 60.
            double widest = 0;
            for (const auto& section : sections)
                for (const auto& item : section.items)
                    widest = std::max(widest, ui::GraphicsContext::measureText(item.text, OnboardingFormPickCell::font()).width);
            chips->fitTexts(widest);
        }));
        bindFormPickList(data, list, disposeBag);
    }
    std::weak_ptr<ui::RangeSlider> ages = ageRangeSlider;
    // Replaces the fixed limits set in viewDidLoad with the ones the view model gives.
    disposeBag.insert(viewModel->ageRangeLimits().drive([ages](const std::pair<std::int64_t, std::int64_t>& limits) {
        if (auto slider = ages.lock()) slider->setRange(static_cast<double>(limits.first), static_cast<double>(limits.second));
    }));
    // `this` is used just while bindOutputs runs; the stored handler holds the weak label alone.
    auto bindLabel = [this](const rx::Driver<std::string>& source, const std::weak_ptr<ui::Label>& target) {
        disposeBag.insert(source.drive([target](const std::string& text) {
            if (auto label = target.lock()) label->setText(text);
        }));
    };
    bindLabel(viewModel->selectedMinAgeText(), minAgeLabel);
    bindLabel(viewModel->selectedMaxAgeText(), maxAgeLabel);
    bindLabel(viewModel->selectedStartingDayText(), startingDayLabel);
    std::weak_ptr<LeaguesShowcaseFilterController> weak =
        std::static_pointer_cast<LeaguesShowcaseFilterController>(shared_from_this());
    // Runs when the view model settles on a place text: the field shows it, gives up the keyboard,
    // and the sections return.
    disposeBag.insert(viewModel->locationText().drive([weak](const std::string& text) {
        auto screen = weak.lock();
        if (!screen) return;
        if (auto field = screen->searchTextField.lock()) {
            field->setText(text);
            field->resignFirstResponder();
        }
        // Ending the editing already does this through the delegate; the call covers a text that
        // arrives while the field isn't being edited.
        screen->showLocations(false);
    }));
    if (auto locations = locationsTableView.lock()) {
        std::function<void(int, const LocationAutocompleteCellViewModel&, LocationAutocompleteCell&)> configure =
            [](int, const LocationAutocompleteCellViewModel& model, LocationAutocompleteCell& cell) { cell.configure(model); };
        ui::reactive::items<LocationAutocompleteCell, LocationAutocompleteCellViewModel>(
            viewModel->locationsData().asObservable(), locations, LocationAutocompleteCell::typeName, configure)
            .disposed(disposeBag);
    }
}

// Connects the controls to the view model. The handlers copy the relays they write to, so they
// hold no pointer to this screen.
void LeaguesShowcaseFilterController::bindInputs() {
    // The relay's value is optional, so a list can also stand for no choice; a tap puts a path in
    // it.
    auto tapsInto = [this](const std::weak_ptr<ui::CollectionView>& weak, rx::BehaviorRelay<std::optional<ui::IndexPath>> relay) {
        if (auto list = weak.lock())
            disposeBag.insert(list->itemSelected().subscribe(
                [relay](const ui::IndexPath& path) { relay.accept(std::optional<ui::IndexPath>(path)); }));
    };
    tapsInto(participantsCollectionView, viewModel->participantsSelected());
    tapsInto(gameTypeCollectionView, viewModel->gameTypeSelected());
    tapsInto(playerAvailabilityCollectionView, viewModel->equalPlayersSelected());
    tapsInto(rankingSourceCollectionView, viewModel->rankingSourceSelected());
    tapsInto(marketsCollectionView, viewModel->marketTypeSelected());
    if (auto locations = locationsTableView.lock()) {
        auto relay = viewModel->selectedLocation();
        disposeBag.insert(locations->itemSelected().subscribe([relay](const ui::IndexPath& path) { relay.accept(path); }));
    }
    if (auto ages = ageRangeSlider.lock()) {
        auto relay = viewModel->selectedAgeRange();
        std::weak_ptr<ui::RangeSlider> weak = ages;
        // Sends the handles' positions as whole ages, cutting off the fraction: 24.9 and 40.2 are
        // sent as 24 and 40. The slider is held weakly because this runs from the slider's own
        // event.
        auto report = [weak, relay] {
            auto slider = weak.lock();
            if (!slider) return;
            relay.accept({static_cast<std::int64_t>(std::trunc(slider->selectedMinValue())),
                          static_cast<std::int64_t>(std::trunc(slider->selectedMaxValue()))});
        };
        // Sends the present range once without waiting for a drag, so viewDidLoad must have placed
        // the handles by now.
        report();
        disposeBag.insert(
            ui::reactive::controlEvent(ages, ui::ControlEvent::valueChanged).subscribe([report](const rx::Void&) { report(); }));
    }
    if (auto field = searchTextField.lock()) {
        auto relay = viewModel->inputLocationText();
        disposeBag.insert(
            ui::reactive::text(field).subscribe([relay](const std::optional<std::string>& text) { relay.accept(text); }));
    }
    if (auto day = startingDaySlider.lock()) {
        auto relay = viewModel->selectedStartingDay();
        // The slider's value goes out as it is, fraction included; rounding to a matchday isn't
        // done here.
        disposeBag.insert(ui::reactive::value(day).subscribe([relay](const double& value) { relay.accept(value); }));
    }
    auto done = viewModel->doneButtonPressed();
    // The screen owns the button and the button its action, so capturing the relay alone avoids a
    // cycle.
    doneBarButtonItem->action = [done](ui::BarButtonItem&) { done.accept(rx::Void{}); };
    auto reset = viewModel->resetButtonPressed();
    resetBarButtonItem->action = [reset](ui::BarButtonItem&) { reset.accept(rx::Void{}); };
}

// A bottom inset as tall as the keyboard lets the end of the form scroll clear of it: a keyboard
// 300 high gives 300. The change runs over the duration passed in, and the weak pointer covers a
// view that goes meanwhile.
void LeaguesShowcaseFilterController::keyboardWillShow(ui::Rect frame, double duration) {
    std::weak_ptr<ui::ScrollView> weak = scrollView;
    ui::View::animate(duration, [weak, frame] {
        if (auto scroll = weak.lock()) scroll->contentInset.bottom = frame.size.height;
    });
}

// Sets the inset to 0 rather than back to a saved value, so a bottom inset set elsewhere would be
// lost once the keyboard hides.
void LeaguesShowcaseFilterController::keyboardWillHide(double duration) {
    std::weak_ptr<ui::ScrollView> weak = scrollView;
    ui::View::animate(duration, [weak] {
        if (auto scroll = weak.lock()) scroll->contentInset.bottom = 0;
    });
}

} // namespace drovo
