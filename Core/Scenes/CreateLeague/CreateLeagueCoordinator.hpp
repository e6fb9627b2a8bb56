#pragma once
// League creation on the join flow's navigation stack: the private form
// (`leagueData` without data) or the open-league facts first (`openLeagueData`,
// whose valid proceed opens the form with them); the map picker presented
// over the open-league form (`mapSelection`, closed by `dismiss`); the error
// alert; and `setup`, which hands the stack to the set-up checklist.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/CreateLeague/CreateLeagueValues.hpp"
#include "Core/Scenes/CreateLeague/PassphraseController.hpp" // the participants' third tab
#include "Core/Scenes/CreateLeague/Place.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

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

class CORE_EXPORT CreateLeagueCoordinator : public ui::Coordinator<CreateLeagueRoute> {
public:
    explicit CreateLeagueCoordinator(std::shared_ptr<ui::ViewController> root,
                                     std::optional<CreateLeagueRoute> initialRoute = std::nullopt);
    ui::Transition prepareTransition(CreateLeagueRoute route) override;
};

} // namespace drovo
