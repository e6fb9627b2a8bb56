/*
 * Turns the map picker's input events into what its screen shows. Input relays and output subjects
 * live in one shared `State`, and `start` subscribes a handler to each input that searches,
 * confirms, chooses a place or asks for the user's position. The handlers emit on the subjects,
 * which the public methods expose as drivers, some merged with the form's current place. Text and
 * position lookups go through the same `PlacesService` object, so each sets its type and body
 * right before its request. Replies come back on the main queue and are dropped once a newer
 * request of their kind has begun.
 */
#include "Core/Scenes/CreateLeague/Map/MapSelectionViewModel.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Scenes/CreateLeague/Map/PlacesService.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/PublishSubject.hpp"
#include "Platform/Services/LocationManager.hpp"

namespace drovo {

namespace {

using MapPlaces = std::optional<std::vector<Place>>;
using MapRows = std::vector<LocationAutocompleteCellViewModel>;

// Counts UTF-8 code points by skipping continuation bytes, those of the form 10xxxxxx. "caffè" is
// 6 bytes but counts as 5, so an accented letter does not bring a text to the search minimum
// early.
std::size_t mapSelectionCharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

// No list gives no rows, an empty list gives the single "no results" row, and a filled list gives
// one row a place in the same order. That order matters: `placeAt` uses the tapped row's index
// directly on `latestPlaces`. A place without an address still gets a row, with an empty text, so
// the indexes stay aligned.
MapRows mapSelectionRows(const MapPlaces& places) {
    if (!places) return {};
    if (places->empty()) return {LocationAutocompleteCellViewModel::noResults()};
    MapRows rows;
    rows.reserve(places->size());
    for (const auto& place : *places) rows.push_back({true, place.completeAddress.value_or(""), "poi_icon"});
    return rows;
}

ui::MapCamera mapSelectionCamera(ui::LocationCoordinate2D center) {
    return ui::MapCamera::lookingAtCenter(center, MapSelectionViewModel::cameraDistance, 0, 0);
}

} // namespace

// Must be owned by a `shared_ptr`, since its methods call `shared_from_this`. Callbacks keep only
// weak references, so a pending request or a subscription does not prolong its life.
struct MapSelectionViewModel::State : std::enable_shared_from_this<State>, services::LocationManagerDelegate {
    RouterType router;
    CreateLeagueRoute::PlaceObserver placeObserver;
    std::shared_ptr<PlacesService> service;
    std::shared_ptr<services::LocationManager> locationManager = services::LocationManager::make();

    rx::PublishRelay<rx::Void> closeTapped, locationTapped, placesBackTapped, searchBegan;
    rx::PublishRelay<ui::LocationCoordinate2D> confirmTapped;
    rx::PublishRelay<ui::UserLocation> userLocated;
    rx::PublishRelay<fnd::Error> locateFailed;
    // Starts without text and replays its value on subscription, so `start` leads to a first
    // `search` without text, which publishes no rows and sends no request.
    rx::BehaviorRelay<std::optional<std::string>> searchInput{std::optional<std::string>()};
    rx::PublishRelay<ui::IndexPath> placeTapped;
    // Keeps the form's place so that a driver subscribed after construction still receives its
    // address and camera.
    rx::BehaviorRelay<std::optional<Place>> currentPlaceRelay{std::optional<Place>()};

    // Unlike the behavior relays, these subjects keep nothing for late subscribers: the screen has
    // to subscribe before the event it wants to see.
    rx::PublishSubject<rx::Void> showUserLocation, permissionDenied;
    rx::PublishSubject<bool> placesHidden;
    rx::PublishSubject<MapPlaces> placesRawData;
    rx::PublishSubject<std::optional<std::string>> chosenText;
    rx::PublishSubject<Camera> cameras;
    // The list last sent to the table, kept to turn a tapped row back into its place.
    MapPlaces latestPlaces;

    // True from a location tap until the first usable position, a failure or a refusal. Outside
    // that wait, position updates leave the camera alone.
    bool shouldMoveToUserLocation = false;
    // A loading overlay is on screen for a location button tap.
    bool overlayShown = false;
    // Numbers of the newest search and the newest confirm. They are separate so that a confirm
    // does not discard a running search, nor a search a running confirm.
    std::uint64_t searchGeneration = 0, confirmGeneration = 0;
    rx::DisposeBag bag;

    // If the picker goes away in the middle of a wait, the shared overlay would otherwise stay on
    // screen.
    ~State() override { hideOverlay(); }

    // Does nothing unless this object showed the overlay, so the several ways a wait can end do
    // not hide the shared indicator twice or take away one shown by other code.
    void hideOverlay() {
        if (!overlayShown) return;
        overlayShown = false;
        ActivityIndicatorView::shared()->hide();
    }

    // The copy is stored before the event goes out, so a row tapped in answer to the new list is
    // looked up in that same list.
    void publishPlaces(MapPlaces places) {
        latestPlaces = places;
        placesRawData.onNext(std::move(places));
    }

    void search(const std::optional<std::string>& text) {
        // Raised before the early returns as well, so clearing the field also makes the reply of
        // an earlier search stale.
        const auto generation = ++searchGeneration;
        if (!text || text->empty()) return publishPlaces(std::nullopt);
        // One or two characters publish an empty list, not a missing one: "Ro" shows the "no
        // results" row, "Rom" sends a request.
        if (mapSelectionCharacterCount(*text) < 3) return publishPlaces(std::vector<Place>{});
        service->searchType = PlacesService::SearchType::term;
        service->body = PlacesService::Body(PlacesByTermRequest{*text});
        std::weak_ptr<State> weak = shared_from_this();
        service->request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                         [weak, generation](fnd::Result<PlacesService::ResponseModel> result) {
                             auto self = weak.lock();
                             // With "Rom" as search 4 and "Roma" as search 5, a late reply to
                             // "Rom" finds 5 in the counter and is ignored.
                             if (!self || self->searchGeneration != generation) return;
                             // A failed lookup is no place found, and the next text searches again.
                             self->publishPlaces(result.isSuccess() ? result.value().data.value_or(std::vector<Place>{})
                                                                    : std::vector<Place>{});
                         });
    }

    // Looks up the place at the given position. The picker closes only after a successful reply,
    // and tapping again before then makes the earlier reply stale, so the form is told once.
    void confirm(ui::LocationCoordinate2D center) {
        const auto generation = ++confirmGeneration;
        service->searchType = PlacesService::SearchType::location;
        service->body = PlacesService::Body(center);
        std::weak_ptr<State> weak = shared_from_this();
        service->request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                         [weak, generation](fnd::Result<PlacesService::ResponseModel> result) {
                             auto self = weak.lock();
                             if (!self || self->confirmGeneration != generation) return;
                             // A failed lookup says nothing of the place: the form keeps its
                             // own and the picker stays open for another try.
                             if (result.isFailure()) {
                                 ToastPresenter::shared()->show(errorToastText(result.error()), ToastStyle::legacyError);
                                 return;
                             }
                             // A success with a missing or empty list leaves this empty, and the
                             // form is then told that there is no place. With several places the
                             // first one is taken.
                             std::optional<Place> found;
                             if (result.value().data && !result.value().data->empty()) found = result.value().data->front();
                             // `self` is a strong reference here, so `State` outlives the
                             // dismissal even if that releases the picker, and the observer can
                             // still be called.
                             auto observer = self->placeObserver;
                             if (self->router) self->router->trigger(CreateLeagueRoute::dismiss());
                             if (observer) observer(found);
                         });
    }

    // Gives null for a row outside the current list or when there is no list. The pointer leads
    // into `latestPlaces` and is valid only until the next `publishPlaces`.
    const Place* placeAt(const ui::IndexPath& path) const {
        if (!latestPlaces || path.item < 0 || static_cast<std::size_t>(path.item) >= latestPlaces->size()) return nullptr;
        return &(*latestPlaces)[static_cast<std::size_t>(path.item)];
    }

    // Hides the list in every case. A row that no longer matches a place clears the field's text
    // and leaves the camera where it is.
    void choose(const ui::IndexPath& path) {
        placesHidden.onNext(true);
        const auto* place = placeAt(path);
        chosenText.onNext(place ? place->completeAddress : std::nullopt);
        if (place) cameras.onNext({mapSelectionCamera(place->coordinates), true});
    }

    void locationButton() {
        auto status = locationManager->authorizationStatus();
        // Carries on into the wait after asking: the overlay shows while the user decides, and a
        // refusal ends it through `didChangeAuthorization`.
        if (status == services::LocationAuthorizationStatus::notDetermined) locationManager->requestWhenInUseAuthorization();
        if (status == services::LocationAuthorizationStatus::denied) {
            permissionDenied.onNext(rx::Void{});
            return;
        }
        // One overlay per wait, however often the button is tapped.
        if (!overlayShown) {
            overlayShown = true;
            ActivityIndicatorView::shared()->show(false);
        }
        // Set before the request goes out, because `located` ignores a position that arrives while
        // this is false.
        shouldMoveToUserLocation = true;
        showUserLocation.onNext(rx::Void{});
    }

    // An update without a coordinate does not end the wait. The first one with a coordinate moves
    // the camera, and later ones are ignored until the button is tapped again.
    void located(const ui::UserLocation& location) {
        if (!shouldMoveToUserLocation || !location.coordinate) return;
        shouldMoveToUserLocation = false;
        cameras.onNext({mapSelectionCamera(*location.coordinate), true});
        hideOverlay();
    }

    void stopWaiting() {
        shouldMoveToUserLocation = false;
        hideOverlay();
    }

    // Other statuses, such as a permission just granted, keep the wait going until a position or
    // an error arrives.
    void didChangeAuthorization(services::LocationManager&, services::LocationAuthorizationStatus status) override {
        if (status == services::LocationAuthorizationStatus::denied ||
            status == services::LocationAuthorizationStatus::restricted)
            stopWaiting();
    }
    void didFailWithError(services::LocationManager&, const fnd::Error&) override { stopWaiting(); }

    // Subscribes a handler that receives `State` as an argument instead of capturing it. The bag
    // belongs to `State`, so a strong capture would form a cycle and neither would be released.
    template <class T, class F>
    void on(const rx::Observable<T>& source, F handler) {
        std::weak_ptr<State> weak = shared_from_this();
        source
            .subscribe([weak, handler](const T& value) {
                if (auto self = weak.lock()) handler(*self, value);
            })
            .disposed(bag);
    }

    // Called after `make_shared` has finished, since `shared_from_this` throws while no
    // `shared_ptr` owns the object yet.
    void start() {
        locationManager->delegate = std::static_pointer_cast<services::LocationManagerDelegate>(shared_from_this());
        on(closeTapped.asObservable(), [](State& self, const rx::Void&) {
            if (self.router) self.router->trigger(CreateLeagueRoute::dismiss());
        });
        on(confirmTapped.asObservable(), [](State& self, const ui::LocationCoordinate2D& c) { self.confirm(c); });
        on(locationTapped.asObservable(), [](State& self, const rx::Void&) { self.locationButton(); });
        on(userLocated.asObservable(), [](State& self, const ui::UserLocation& l) { self.located(l); });
        on(locateFailed.asObservable(), [](State& self, const fnd::Error&) { self.stopWaiting(); });
        on(placesBackTapped.asObservable(), [](State& self, const rx::Void&) { self.placesHidden.onNext(true); });
        on(searchBegan.asObservable(), [](State& self, const rx::Void&) { self.placesHidden.onNext(false); });
        on(placeTapped.asObservable(), [](State& self, const ui::IndexPath& p) { self.choose(p); });
        // Waits for half a second without changes, so typing "R", "Ro", "Rom" quickly runs one
        // search, for "Rom".
        on(searchInput.asObservable().debounce(rx::Duration(0.5), rx::MainScheduler::instance()),
           [](State& self, const std::optional<std::string>& text) { self.search(text); });
    }
};

MapSelectionViewModel::MapSelectionViewModel(std::optional<Place> currentPlace, CreateLeagueRoute::PlaceObserver placeObserver,
                                             std::shared_ptr<PlacesService> placesService, RouterType router)
    : state_(std::make_shared<State>()) {
    state_->router = std::move(router);
    state_->placeObserver = std::move(placeObserver);
    // Without a service from the caller the picker makes its own, so the handlers can use it
    // without a null check.
    state_->service = placesService ? std::move(placesService) : std::make_shared<PlacesService>();
    state_->currentPlaceRelay.accept(std::move(currentPlace));
    // Comes last, so that the handlers find the router, observer and service in place.
    state_->start();
}

MapSelectionViewModel::~MapSelectionViewModel() = default;

rx::PublishRelay<rx::Void> MapSelectionViewModel::closeButtonSelected() const { return state_->closeTapped; }
rx::PublishRelay<ui::LocationCoordinate2D> MapSelectionViewModel::confirmButtonSelected() const { return state_->confirmTapped; }
rx::PublishRelay<rx::Void> MapSelectionViewModel::locationButtonSelected() const { return state_->locationTapped; }
rx::PublishRelay<ui::UserLocation> MapSelectionViewModel::mapDidUpdateUserLocation() const { return state_->userLocated; }
rx::PublishRelay<fnd::Error> MapSelectionViewModel::mapDidFailToLocateUser() const { return state_->locateFailed; }
rx::PublishRelay<rx::Void> MapSelectionViewModel::placesBackButtonSelected() const { return state_->placesBackTapped; }
rx::BehaviorRelay<std::optional<std::string>> MapSelectionViewModel::placeSearchTextInput() const { return state_->searchInput; }
rx::PublishRelay<ui::IndexPath> MapSelectionViewModel::placeSelected() const { return state_->placeTapped; }
rx::PublishRelay<rx::Void> MapSelectionViewModel::searchTextFieldDidBeginEditing() const { return state_->searchBegan; }

rx::Driver<rx::Void> MapSelectionViewModel::userLocationRequested() const {
    return state_->showUserLocation.asObservable().asDriverOnErrorJustComplete();
}

// On subscription gives the form's current address, if there is a place, then the address of each
// chosen row. The filter drops a missing place before the map reads through the optional.
rx::Driver<std::optional<std::string>> MapSelectionViewModel::searchFieldText() const {
    auto current = state_->currentPlaceRelay.asObservable()
                       .filter([](const std::optional<Place>& place) { return place.has_value(); })
                       .map([](const std::optional<Place>& place) { return place->completeAddress; });
    return rx::merge(state_->chosenText.asObservable(), current).asDriverOnErrorJustComplete();
}

rx::Driver<bool> MapSelectionViewModel::placesContainerHidden() const {
    return state_->placesHidden.asObservable().asDriverOnErrorJustComplete();
}

rx::Driver<std::vector<LocationAutocompleteCellViewModel>> MapSelectionViewModel::placesData() const {
    return state_->placesRawData.asObservable().map(mapSelectionRows).asDriverOnErrorJustComplete();
}

// The flag beside the camera is false for the form's own place and true for moves caused by a
// chosen row or the user's position.
rx::Driver<MapSelectionViewModel::Camera> MapSelectionViewModel::mapCamera() const {
    auto current = state_->currentPlaceRelay.asObservable()
                       .filter([](const std::optional<Place>& place) { return place.has_value(); })
                       .map([](const std::optional<Place>& place) {
                           return Camera{mapSelectionCamera(place->coordinates), false};
                       });
    return rx::merge(state_->cameras.asObservable(), current).asDriverOnErrorJustComplete();
}

rx::Driver<rx::Void> MapSelectionViewModel::locationPermissionDenied() const {
    return state_->permissionDenied.asObservable().asDriverOnErrorJustComplete();
}

const std::shared_ptr<services::LocationManager>& MapSelectionViewModel::locationManager() const {
    return state_->locationManager;
}

bool MapSelectionViewModel::shouldMoveToUserLocation() const { return state_->shouldMoveToUserLocation; }

} // namespace drovo
