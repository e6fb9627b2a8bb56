#pragma once
// Entry points of league creation and of the public leagues, as far as the
// join flow needs them: the form routes push their screen on the
// coordinator's stack (the league-creation feature builds the screens);
// `mapSelection` presents the map picker over the form, `dismiss` closes it.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/CreateLeague/Place.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

struct CreateLeagueRoute {
    // Hears the place the map picker confirmed, none when none was found.
    using PlaceObserver = std::function<void(const std::optional<Place>&)>;
    enum class Kind { leagueData, openLeagueData, mapSelection, dismiss };
    Kind kind = Kind::leagueData;
    std::optional<Place> currentPlace; // mapSelection
    PlaceObserver placeObserver;       // mapSelection
    static CreateLeagueRoute leagueData() { return of(Kind::leagueData); }
    static CreateLeagueRoute openLeagueData() { return of(Kind::openLeagueData); }
    static CreateLeagueRoute mapSelection(std::optional<Place> currentPlace, PlaceObserver placeObserver) {
        auto route = of(Kind::mapSelection);
        route.currentPlace = std::move(currentPlace);
        route.placeObserver = std::move(placeObserver);
        return route;
    }
    static CreateLeagueRoute dismiss() { return of(Kind::dismiss); }

private:
    static CreateLeagueRoute of(Kind kind) {
        CreateLeagueRoute route;
        route.kind = kind;
        return route;
    }
};

struct LeaguesShowcaseRoute {
    enum class Kind { list };
    Kind kind = Kind::list;
    static LeaguesShowcaseRoute list() { return {Kind::list}; }
};

// A screen of those features until they land: its name in a label.
class CORE_EXPORT LeagueCreationPlaceholderController : public BaseViewController {
public:
    explicit LeagueCreationPlaceholderController(std::string name) : name(std::move(name)) {}
    void loadView() override;
    const std::string name;
};

class CORE_EXPORT CreateLeagueCoordinator : public ui::Coordinator<CreateLeagueRoute> {
public:
    explicit CreateLeagueCoordinator(std::shared_ptr<ui::ViewController> root,
                                     std::optional<CreateLeagueRoute> initialRoute = std::nullopt);
    ui::Transition prepareTransition(CreateLeagueRoute route) override;
};

class CORE_EXPORT LeaguesShowcaseCoordinator : public ui::Coordinator<LeaguesShowcaseRoute> {
public:
    explicit LeaguesShowcaseCoordinator(std::shared_ptr<ui::ViewController> root,
                                        std::optional<LeaguesShowcaseRoute> initialRoute = std::nullopt);
    ui::Transition prepareTransition(LeaguesShowcaseRoute route) override;
};

} // namespace drovo

namespace drovo {

// The league passphrase screen (enable, set, share), until the league-creation
// feature builds it: an empty page of the participants' third tab.
class CORE_EXPORT PassphraseController : public BaseViewController {
public:
    std::optional<std::string> screenName() const override { return "participants_passphrase"; }
    void loadView() override;
};

} // namespace drovo
