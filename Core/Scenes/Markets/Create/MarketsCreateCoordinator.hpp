#pragma once
// The market-creation flow as the markets list opens it: a container over
// the league repository the list shares, its routes (a new market of a kind
// for a division, or a market's record to modify in a mode) and a
// coordinator on the list's navigation stack. Until the wizard lands, a
// route pushes a wizard page naming the kind and division, or the record's
// kind, market and mode.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardState.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsLeagueRepository;

class CORE_EXPORT MarketsCreateDIContainer {
public:
    explicit MarketsCreateDIContainer(std::shared_ptr<MarketsLeagueRepository> leagueRepository);
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
};

struct MarketsCreateRoute {
    enum class Kind { newMarket, modifyMarket };
    Kind kind = Kind::newMarket;
    MarketsType type = MarketsType::standard;
    std::string division;
    std::shared_ptr<MarketsCreateItem> item;
    MarketsCreateWizardState state = MarketsCreateWizardState::new_;

    static MarketsCreateRoute newMarket(MarketsType type, std::string division) {
        return {Kind::newMarket, type, std::move(division), nullptr, MarketsCreateWizardState::new_};
    }
    static MarketsCreateRoute modifyMarket(std::shared_ptr<MarketsCreateItem> item, MarketsCreateWizardState state) {
        return {Kind::modifyMarket, MarketsType::standard, {}, std::move(item), state};
    }
};

// The wizard's page (the least form until the wizard's screens land).
class MarketsCreateWizardController;

class CORE_EXPORT MarketsCreateCoordinator : public ui::Coordinator<MarketsCreateRoute> {
public:
    MarketsCreateCoordinator(std::shared_ptr<ui::ViewController> rootViewController,
                             std::shared_ptr<MarketsCreateDIContainer> diContainer);
    // A modify route without a record makes no transition.
    ui::Transition prepareTransition(MarketsCreateRoute route) override;

    const std::shared_ptr<MarketsCreateDIContainer> diContainer;
};

} // namespace drovo
