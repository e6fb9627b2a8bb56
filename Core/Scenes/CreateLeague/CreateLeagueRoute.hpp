#pragma once
// Where league creation goes: the private or open-league form, the map picker
// over it (with the observer of the place it confirms), the error alert, the
// set-up checklist, and closing.
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "Core/Scenes/CreateLeague/CreateLeagueValues.hpp"
#include "Core/Scenes/CreateLeague/Map/Place.hpp"

namespace drovo {

struct CreateLeagueRoute {
    // Hears the place the map picker confirmed, none when none was found.
    using PlaceObserver = std::function<void(const std::optional<Place>&)>;
    enum class Kind { leagueData, mapSelection, errorAlert, openLeagueData, setup, dismiss };
    Kind kind = Kind::leagueData;
    std::optional<OpenLeagueAttributes> data; // leagueData: none for a private league
    std::optional<Place> currentPlace;        // mapSelection
    PlaceObserver placeObserver;              // mapSelection
    std::string title, message;               // errorAlert

    static CreateLeagueRoute leagueData(std::optional<OpenLeagueAttributes> data = std::nullopt) {
        auto route = of(Kind::leagueData);
        route.data = std::move(data);
        return route;
    }
    static CreateLeagueRoute mapSelection(std::optional<Place> currentPlace, PlaceObserver placeObserver) {
        auto route = of(Kind::mapSelection);
        route.currentPlace = std::move(currentPlace);
        route.placeObserver = std::move(placeObserver);
        return route;
    }
    static CreateLeagueRoute errorAlert(std::string title, std::string message) {
        auto route = of(Kind::errorAlert);
        route.title = std::move(title);
        route.message = std::move(message);
        return route;
    }
    static CreateLeagueRoute openLeagueData() { return of(Kind::openLeagueData); }
    static CreateLeagueRoute setup() { return of(Kind::setup); }
    static CreateLeagueRoute dismiss() { return of(Kind::dismiss); }

private:
    static CreateLeagueRoute of(Kind kind) {
        CreateLeagueRoute route;
        route.kind = kind;
        return route;
    }
};

} // namespace drovo
