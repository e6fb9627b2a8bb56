#pragma once
// Entry points of league creation and of the public leagues, as far as the
// join flow needs them: each route pushes its screen on the coordinator's
// stack. The league-creation feature builds the screens.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

struct CreateLeagueRoute {
    enum class Kind { leagueData, openLeagueData };
    Kind kind = Kind::leagueData;
    static CreateLeagueRoute leagueData() { return {Kind::leagueData}; }
    static CreateLeagueRoute openLeagueData() { return {Kind::openLeagueData}; }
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
