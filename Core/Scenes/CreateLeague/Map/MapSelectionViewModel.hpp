#pragma once
// The map picker: a place search by text (debounced, 3 characters at
// least), the list of places it found, the camera following a chosen place,
// the form's current place or the user's position, and the confirm that
// looks up the place under the map's centre, closes the picker and hands
// the place (or none) to the form. A failed search counts as no place found
// for that request only: searching goes on. A failed lookup at confirm keeps
// the picker open and the form's place, and shows the error toast. The location button asks for
// permission when it was never asked, and the loading overlay it shows is
// hidden once per wait: at the first user location, a failure or a refusal.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/CreateLeague/CreateLeagueCoordinator.hpp"
#include "Core/Scenes/CreateLeague/Map/LocationAutocompleteCell.hpp"
#include "Core/Scenes/CreateLeague/Map/LocationAutocompleteCellViewModel.hpp"
#include "Core/Scenes/CreateLeague/Map/Place.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Coordinator.hpp"
#include "Platform/UI/IndexPath.hpp"
#include "Platform/UI/MapView.hpp"

namespace rx {
struct Void;
}

namespace services {
class LocationManager;
}

namespace drovo {

class PlacesService;

class CORE_EXPORT MapSelectionViewModelInput {
public:
    virtual ~MapSelectionViewModelInput() = default;
    virtual rx::PublishRelay<rx::Void> closeButtonSelected() const = 0;
    virtual rx::PublishRelay<ui::LocationCoordinate2D> confirmButtonSelected() const = 0;
    virtual rx::PublishRelay<rx::Void> locationButtonSelected() const = 0;
    virtual rx::PublishRelay<ui::UserLocation> mapDidUpdateUserLocation() const = 0;
    virtual rx::PublishRelay<fnd::Error> mapDidFailToLocateUser() const = 0;
    virtual rx::PublishRelay<rx::Void> placesBackButtonSelected() const = 0;
    virtual rx::BehaviorRelay<std::optional<std::string>> placeSearchTextInput() const = 0;
    virtual rx::PublishRelay<ui::IndexPath> placeSelected() const = 0;
    virtual rx::PublishRelay<rx::Void> searchTextFieldDidBeginEditing() const = 0;
};

class CORE_EXPORT MapSelectionViewModelOutput {
public:
    using Camera = std::pair<ui::MapCamera, bool>;
    virtual ~MapSelectionViewModelOutput() = default;
    virtual rx::Driver<rx::Void> userLocationRequested() const = 0;
    virtual rx::Driver<std::optional<std::string>> searchFieldText() const = 0;
    virtual rx::Driver<bool> placesContainerHidden() const = 0;
    virtual rx::Driver<std::vector<LocationAutocompleteCellViewModel>> placesData() const = 0;
    virtual rx::Driver<Camera> mapCamera() const = 0;
    virtual rx::Driver<rx::Void> locationPermissionDenied() const = 0;
};

class CORE_EXPORT MapSelectionViewModel : public MapSelectionViewModelInput, public MapSelectionViewModelOutput {
public:
    using RouterType = std::optional<ui::StrongRouter<CreateLeagueRoute>>;
    // Metres from which every camera looks at its centre.
    static constexpr double cameraDistance = 500;

    MapSelectionViewModel(std::optional<Place> currentPlace, CreateLeagueRoute::PlaceObserver placeObserver,
                          std::shared_ptr<PlacesService> placesService, RouterType router);
    ~MapSelectionViewModel() override;

    rx::PublishRelay<rx::Void> closeButtonSelected() const override;
    rx::PublishRelay<ui::LocationCoordinate2D> confirmButtonSelected() const override;
    rx::PublishRelay<rx::Void> locationButtonSelected() const override;
    rx::PublishRelay<ui::UserLocation> mapDidUpdateUserLocation() const override;
    rx::PublishRelay<fnd::Error> mapDidFailToLocateUser() const override;
    rx::PublishRelay<rx::Void> placesBackButtonSelected() const override;
    rx::BehaviorRelay<std::optional<std::string>> placeSearchTextInput() const override;
    rx::PublishRelay<ui::IndexPath> placeSelected() const override;
    rx::PublishRelay<rx::Void> searchTextFieldDidBeginEditing() const override;

    rx::Driver<rx::Void> userLocationRequested() const override;
    rx::Driver<std::optional<std::string>> searchFieldText() const override;
    rx::Driver<bool> placesContainerHidden() const override;
    rx::Driver<std::vector<LocationAutocompleteCellViewModel>> placesData() const override;
    rx::Driver<Camera> mapCamera() const override;
    rx::Driver<rx::Void> locationPermissionDenied() const override;

    const std::shared_ptr<services::LocationManager>& locationManager() const;
    bool shouldMoveToUserLocation() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
