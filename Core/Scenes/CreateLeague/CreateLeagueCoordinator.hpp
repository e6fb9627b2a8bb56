#pragma once
// League creation on the join flow's navigation stack: the private form
// (`leagueData` without data) or the open-league facts first (`openLeagueData`,
// whose valid proceed opens the form with them); the map picker presented
// over the open-league form (`mapSelection`, closed by `dismiss`); the error
// alert; and `setup`, which hands the stack to the set-up checklist.
#include <memory>
#include <optional>

#include "Core/Scenes/CreateLeague/CreateLeagueRoute.hpp"
#include "Core/Scenes/CreateLeague/Passphrase/PassphraseController.hpp" // the participants' third tab
#include "CoreExport.hpp"
#include "Platform/UI/OpenersStackCoordinator.hpp"

namespace drovo {

class CORE_EXPORT CreateLeagueCoordinator : public ui::OpenersStackCoordinator<CreateLeagueRoute> {
public:
    explicit CreateLeagueCoordinator(std::shared_ptr<ui::ViewController> root,
                                     std::optional<CreateLeagueRoute> initialRoute = std::nullopt);
    ui::Transition prepareTransition(CreateLeagueRoute route) override;
};

} // namespace drovo
