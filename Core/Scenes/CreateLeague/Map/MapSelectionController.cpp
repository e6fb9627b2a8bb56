/*
 * Builds the map picker's views and wires them to the view model, which makes the decisions.
 * loadView creates the views and stores weak references; viewDidLoad sets their starting state and
 * delegates. Taps, search text, row choices and the map's reports go to the model's relays, and
 * the model answers through the streams of bindOutputs, which move the camera, fill the list, show
 * or hide it and raise the alert. The binding methods need the views of loadView and bind nothing
 * when one they check is missing.
 */
#include "Core/Scenes/CreateLeague/Map/MapSelectionController.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/CreateLeague/Map/LocationAutocompleteCell.hpp"
#include "Core/Scenes/CreateLeague/Map/LocationAutocompleteCellViewModel.hpp"
#include "Core/Scenes/CreateLeague/Map/MapSelectionViewModel.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Lists/ReuseIdentifier.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/MapView.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

namespace {

// Buttons that show only an image pass an empty title.
std::shared_ptr<ui::Button> makeMapSelectionButton(ui::Identifier::Set identifier, const std::string& title) {
    auto button = std::make_shared<ui::Button>();
    button->accessibilityIdentifier = std::move(identifier);
    button->setTitle(title);
    return button;
}

void mapSelectionTapInto(const std::shared_ptr<ui::Button>& button, const rx::PublishRelay<rx::Void>& relay,
                         rx::DisposeBag& bag) {
    // The closure keeps the relay itself, not the view model or the button, and the subscription
    // ends with the bag.
    ui::reactive::tap(button).subscribe([relay](const rx::Void&) { relay.accept(rx::Void{}); }).disposed(bag);
}

} // namespace

// The map's and the search field's delegate: what they tell goes to the view model.
struct MapSelectionController::Delegates : ui::MapViewDelegate, ui::TextFieldDelegate {
    explicit Delegates(std::shared_ptr<MapSelectionViewModel> model) : model(std::move(model)) {}
    void didUpdateUserLocation(ui::MapView&, const ui::UserLocation& location) override {
        // A report that arrives after the view model has gone is dropped.
        if (auto shown = model.lock()) shown->mapDidUpdateUserLocation().accept(location);
    }
    void didFailToLocateUser(ui::MapView&, const fnd::Error& error) override {
        if (auto shown = model.lock()) shown->mapDidFailToLocateUser().accept(error);
    }
    void textFieldDidBeginEditing(ui::TextField&) override {
        if (auto shown = model.lock()) shown->searchTextFieldDidBeginEditing().accept(rx::Void{});
    }
    // Weak, so that the delegate does not prolong the view model's life; the controller's
    // viewModel holds the share.
    std::weak_ptr<MapSelectionViewModel> model;
};

// The parameter is moved from first, so the delegates are built from the member viewModel. This
// needs viewModel declared before delegates_, since members are initialised in the order of their
// declaration.
MapSelectionController::MapSelectionController(std::shared_ptr<MapSelectionViewModel> model)
    : viewModel(std::move(model)), delegates_(std::make_shared<Delegates>(viewModel)) {
    // This style keeps the presenting screen's view in place beneath this one instead of removing
    // it.
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
}

MapSelectionController::~MapSelectionController() = default;

// The order in which views join the root is their stacking order: map, pin, search, list, bottom
// bar, position button. Changing it changes what covers what.
void MapSelectionController::loadView() {
    auto root = std::make_shared<ui::View>();
    auto map = std::make_shared<ui::MapView>();
    map->accessibilityIdentifier = "MapSelection.map";
    // The map covers the whole screen: opaque, so the form it was opened from stays hidden beneath it.
    map->setBackgroundColor(ui::Color::hex(0xE9EEE3));
    layout::fill(map, *root);
    // Before a place is searched the map shows the whole of Italy, where the
    // leagues' places are; a place handed in moves it there once bound.
    map->setCamera(ui::MapCamera::lookingAtCenter({42.5, 12.5}, 1600000, 0, 0));
    // The pin marks the map's centre, the point a confirm sends: its tip stands
    // on it. Part of the map, so the search's list of places covers it.
    auto selectPosition = makeMapSelectionButton("MapSelection.selectPosition", "");
    selectPosition->setImage(ui::Image::named("map_pin"));
    // With interaction off, a drag that starts on the pin goes through to the map beneath.
    selectPosition->setUserInteractionEnabled(false);
    root->addSubview(selectPosition);
    auto search = std::make_shared<ui::View>();
    search->accessibilityIdentifier = "MapSelection.searchContainer";
    search->setBackgroundColor(ui::Color::white());
    root->addSubview(search);
    // The field takes what the close button leaves: on a root 375 wide the search box is 343, and
    // 343 - 12 - 8 - 44 - 4 gives the field 275.
    auto field = std::make_shared<ui::TextField>();
    field->accessibilityIdentifier = "MapSelection.search";
    field->setPlaceholder(localizedString("map.search_placeholder"));
    search->addSubview(field);
    const ui::Color blue(29 / 255.0, 66 / 255.0, 124 / 255.0);
    auto closeSearch = makeMapSelectionButton("MapSelection.closeSearch", "×");
    closeSearch->setTitleColor(blue);
    search->addSubview(closeSearch);
    // The list reaches down to the root's bottom edge, behind the bar, and keyboardWillShow relies
    // on this for its inset.
    auto places = std::make_shared<ui::View>();
    places->accessibilityIdentifier = "MapSelection.places";
    places->setBackgroundColor(ui::Color::white());
    root->addSubview(places);
    auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    // The table's rows are all this high; LocationAutocompleteCell places its pin for the same 52
    // points.
    table->accessibilityIdentifier = "MapSelection.placesTable";
    // Room for a place's name on two lines.
    table->rowHeight = 52;
    layout::fill(table, *places);
    // The bar has no height of its own: 24 above the close button, its 48 and 16 below add up to
    // 88, plus the safe area's bottom, so 122 where that is 34.
    auto bottom = std::make_shared<ui::View>();
    bottom->accessibilityIdentifier = "MapSelection.bottom";
    bottom->setBackgroundColor(ui::Color::white());
    root->addSubview(bottom);
    auto close = makeMapSelectionButton("MapSelection.close", localizedString("map.close"));
    close->setTitleColor(blue);
    // Confirm takes its top and height from the close button and fills the rest of the bar: on a
    // width of 375 that is 375 - 16 - 100 - 16 - 16 = 227.
    auto confirm = makeMapSelectionButton("MapSelection.confirm", localizedString("map.confirm"));
    confirm->setBackgroundColor(blue);
    confirm->setTitleColor(ui::Color::white());
    bottom->addSubview(close);
    bottom->addSubview(confirm);
    // The position button: a white disc with the position symbol in the bar's blue.
    auto location = makeMapSelectionButton("MapSelection.location", "");
    location->setImage(ui::Image::named("map_user_location"));
    location->setTintColor(blue);
    location->setBackgroundColor(ui::Color::white());
    // Half of the button's 44 points, which makes the square a disc; the two numbers must change
    // together.
    location->layer().cornerRadius = 22;
    root->addSubview(location);
    // The search on top, the list of places under it down to the bottom, the
    // two buttons' bar at the bottom above the safe area's end, the position
    // button over the bar's corner and the pin at the map's centre.
    layout::activate({
        layout::safeEdgesTo(*search, *root, {16, 0, 0, 0}, layout::edges::top),
        layout::edgesTo(*search, *root, {0, 16, 0, 16}, layout::edges::sides),
        layout::heightOf(*search, 44),
        layout::edgesTo(*field, *search, {0, 12, 0, 0}, layout::edges::top | layout::edges::leading | layout::edges::bottom),
        layout::before(*field, *closeSearch, 8),
        layout::edgesTo(*closeSearch, *search, {0, 0, 0, 4}, layout::edges::top | layout::edges::trailing),
        layout::sizeOf(*closeSearch, 44, 44),
        layout::below(*places, *search, 8),
        layout::edgesTo(*places, *root, {}, layout::edges::sides | layout::edges::bottom),
        layout::edgesTo(*bottom, *root, {}, layout::edges::sides | layout::edges::bottom),
        layout::edgesTo(*close, *bottom, {24, 16, 0, 0}, layout::edges::top | layout::edges::leading),
        layout::safeEdgesTo(*close, *root, {0, 0, 16, 0}, layout::edges::bottom),
        layout::sizeOf(*close, 100, 48),
        layout::edgesTo(*confirm, *close, {}, layout::edges::top),
        layout::heightAs(*confirm, *close),
        layout::after(*confirm, *close, 16),
        layout::edgesTo(*confirm, *bottom, {0, 0, 0, 16}, layout::edges::trailing),
        layout::edgesTo(*location, *root, {0, 0, 0, 16}, layout::edges::trailing),
        layout::above(*location, *bottom, 20),
        layout::sizeOf(*location, 44, 44),
        layout::edgesTo(*selectPosition, *map, {}, layout::edges::centerX),
        layout::equal(selectPosition->bottomAnchor(), map->centerYAnchor()),
        layout::sizeOf(*selectPosition, 40, 40),
    });
    // The members hold weak references, as the view tree owns the views. Until the root is handed
    // over at the end, the local pointers keep them alive.
    mapView = map;
    searchContainerView = search;
    searchTextField = field;
    closeSearchButton = closeSearch;
    placesContainer = places;
    placesTableView = table;
    bottomContainerView = bottom;
    closeButton = close;
    confirmButton = confirm;
    locationButton = location;
    selectPositionButton = selectPosition;
    setView(root);
}

void MapSelectionController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupViews();
    observeKeyboardNotifications();
    // One object serves both map and field, and the controller's delegates_ keeps it alive for
    // them.
    if (auto map = mapView.lock()) map->delegate = delegates_;
    if (auto field = searchTextField.lock()) field->delegate = delegates_;
}

void MapSelectionController::setupViews() {
    if (auto table = placesTableView.lock()) {
        // The class is registered under the same identifier that bindOutputs uses for the rows; a
        // mismatch would leave the table without a cell to dequeue.
        table->registerClass<LocationAutocompleteCell>(reuseIdentifier<LocationAutocompleteCell>());
        // An empty footer stops a plain table from drawing separators for empty rows below the
        // last place.
        table->setTableFooterView(std::make_shared<ui::View>());
    }
    if (auto bottom = bottomContainerView.lock()) applyShadow(*bottom, ui::Color::black(), 20, 0.16, {0, -10});
    if (auto search = searchContainerView.lock()) {
        search->layer().borderWidth = 1;
        search->layer().borderColor = ui::Color(236.0 / 255, 237.0 / 255, 241.0 / 255, 1);
    }
    if (auto field = searchTextField.lock()) field->resignFirstResponder();
    // The screen starts with the list hidden, without waiting for the view model's first value and
    // without a fade.
    setPlacesHidden(true, false);
}

// Switches between map and search. The position button is the list's opposite, shown only while
// the list is hidden, since it is stacked in front and would cover rows; the button that closes
// the search appears together with the list.
void MapSelectionController::setPlacesHidden(bool hidden, bool animated) {
    // Hiding the list also ends the editing, so the keyboard leaves with it. Showing the list
    // leaves the focus alone.
    if (hidden)
        if (auto field = searchTextField.lock()) field->resignFirstResponder();
    std::weak_ptr<ui::View> places = placesContainer;
    std::weak_ptr<ui::Button> location = locationButton;
    std::weak_ptr<ui::Button> closeSearch = closeSearchButton;
    // The block holds weak references only, so a running animation does not keep the views alive.
    // A duration of 0 applies the change at once.
    ui::View::animate(animated ? 0.5 : 0, [places, location, closeSearch, hidden] {
        // The list is hidden by its alpha alone; its frame and rows stay as they are.
        if (auto list = places.lock()) list->setAlpha(hidden ? 0 : 1);
        if (auto button = location.lock()) {
            button->setHidden(!hidden);
            button->setAlpha(hidden ? 1 : 0);
        }
        if (auto button = closeSearch.lock()) {
            button->setHidden(hidden);
            button->setAlpha(hidden ? 0 : 1);
        }
    });
}

void MapSelectionController::bindOutputs() {
    auto table = placesTableView.lock();
    auto field = searchTextField.lock();
    auto map = mapView.lock();
    // All or nothing: without table, field or map no output is bound, not even those that could do
    // without the missing view.
    if (!table || !field || !map) return;
    // A bare pointer, so that the subscriptions do not hold the controller that holds them. It is
    // valid only while the controller lives, which is why they go into the controller's own
    // disposeBag.
    auto* screen = this;
    viewModel->placesContainerHidden()
        .drive([screen](const bool& hidden) { screen->setPlacesHidden(hidden, true); })
        .disposed(disposeBag);
    std::weak_ptr<ui::TextField> weakField = field;
    // An absent text is passed on as it is, not turned into an empty string.
    viewModel->searchFieldText()
        .drive([weakField](const std::optional<std::string>& text) {
            if (auto shown = weakField.lock()) shown->setText(text);
        })
        .disposed(disposeBag);
    std::function<void(int, const LocationAutocompleteCellViewModel&, LocationAutocompleteCell&)> configure =
        [](int, const LocationAutocompleteCellViewModel& model, LocationAutocompleteCell& cell) { cell.configure(model); };
    // Rows follow the order of placesData, and bindInputs reports a choice by its index path, so
    // the table must not reorder or filter them.
    ui::reactive::items<LocationAutocompleteCell, LocationAutocompleteCellViewModel>(
        viewModel->placesData().asObservable(), table, reuseIdentifier<LocationAutocompleteCell>(), configure)
        .disposed(disposeBag);
    std::weak_ptr<ui::MapView> weakMap = map;
    // The map starts to follow the user only when the model asks for it. The position or the
    // failure then comes back through Delegates, not through this stream.
    viewModel->userLocationRequested()
        .drive([weakMap](const rx::Void&) {
            if (auto shown = weakMap.lock()) shown->setShowsUserLocation(true);
        })
        .disposed(disposeBag);
    // After the starting view set in loadView, this is the one place where the controller moves
    // the map by code.
    viewModel->mapCamera()
        .drive([weakMap](const MapSelectionViewModel::Camera& camera) {
            if (auto shown = weakMap.lock()) shown->setCamera(camera.first, camera.second);
        })
        .disposed(disposeBag);
    viewModel->locationPermissionDenied()
        .drive([screen](const rx::Void&) { screen->showLocationDisabledAlert(); })
        .disposed(disposeBag);
}

// Sends the user's actions to the view model. Nothing here closes the screen, hides the list or
// moves the map directly; such changes come back through the model's outputs.
void MapSelectionController::bindInputs() {
    auto location = locationButton.lock();
    auto confirm = confirmButton.lock();
    auto close = closeButton.lock();
    auto closeSearch = closeSearchButton.lock();
    auto field = searchTextField.lock();
    auto table = placesTableView.lock();
    if (!location || !confirm || !close || !closeSearch || !field || !table) return;
    mapSelectionTapInto(location, viewModel->locationButtonSelected(), disposeBag);
    mapSelectionTapInto(close, viewModel->closeButtonSelected(), disposeBag);
    // The list stays up until placesContainerHidden delivers true, which then also ends the
    // editing.
    mapSelectionTapInto(closeSearch, viewModel->placesBackButtonSelected(), disposeBag);
    // The map is not among the views checked above; it is looked up at the tap, and without it a
    // confirm sends nothing.
    std::weak_ptr<ui::MapView> weakMap = mapView;
    auto confirmed = viewModel->confirmButtonSelected();
    ui::reactive::tap(confirm)
        .subscribe([weakMap, confirmed](const rx::Void&) {
            // The centre is read at the moment of the tap, so it is the point under the pin after
            // the last move of the map.
            if (auto map = weakMap.lock()) confirmed.accept(map->centerCoordinate());
        })
        .disposed(disposeBag);
    auto searchInput = viewModel->placeSearchTextInput();
    // Each text goes on unfiltered, an absent one included; no minimum length or delay is applied
    // here.
    ui::reactive::text(field)
        .subscribe([searchInput](const std::optional<std::string>& text) { searchInput.accept(text); })
        .disposed(disposeBag);
    auto selected = viewModel->placeSelected();
    // Only the index path is sent, so the model has to find the place in the data it last gave the
    // table.
    table->itemSelected().subscribe([selected](const ui::IndexPath& path) { selected.accept(path); }).disposed(disposeBag);
}

void MapSelectionController::keyboardWillShow(ui::Rect frame, double duration) {
    std::weak_ptr<ui::TableView> weak = placesTableView;
    ui::View::animate(duration, [weak, frame] {
        // As the list ends at the screen's bottom edge, the keyboard covers its own full height of
        // it: a keyboard 300 high gives an inset of 300, and the last row can be scrolled clear of
        // it.
        if (auto table = weak.lock()) table->contentInset.bottom = frame.size.height;
    });
}

void MapSelectionController::keyboardWillHide(double duration) {
    std::weak_ptr<ui::TableView> weak = placesTableView;
    ui::View::animate(duration, [weak] {
        // The inset returns to 0, not to an earlier value, so a bottom inset set elsewhere would
        // be lost here.
        if (auto table = weak.lock()) table->contentInset.bottom = 0;
    });
}

// Runs when the model reports that location access was denied.
void MapSelectionController::showLocationDisabledAlert() {
    auto alert = std::make_shared<ui::AlertController>(localizedString("map.location_not_enabled_title"),
                                                       localizedString("map.location_not_enabled_message"),
                                                       ui::AlertController::Style::alert);
    alert->addAction(localizedString("map.location_not_enabled_go_to_settings"), ui::AlertAction::Style::defaultStyle,
                     [](ui::AlertAction&) {
                         // A settings address that does not parse leaves the tap without effect.
                         if (auto url = fnd::URL::fromString(ui::Application::openSettingsURLString))
                             ui::Application::shared().open(*url);
                     });
    // Cancel has no handler of its own: the map can still be moved by hand and confirmed.
    alert->addAction(localizedString("map.location_not_enabled_cancel"), ui::AlertAction::Style::cancel);
    present(alert, true);
}

} // namespace drovo
