#pragma once
// What the coordinators of the kinds that play from a hub share:
// `rosterRules` presents the roster rules of
// the team's roster against the item's rules, `myRoster` and `rules` open
// through the adaptive rule, `pop` leaves. Included by .cpp files only.
#include <functional>
#include <memory>

#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsor.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsUserRepository;
class MarketsPlayRepository;
class MarketsPlayRosterRepository;
class SectionSponsorGetSponsorItemUseCase;

// What the hub coordinator reads of a kind's container.
struct MarketsPlayHubModule {
    MarketsType type = MarketsType::standard;
    SectionSponsor::Section sponsorSection = SectionSponsor::Section::standardMarket;
    std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    std::shared_ptr<MarketsUserRepository> userRepository;
    std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase;
    std::shared_ptr<MarketsPlayRosterRepository> rosterRepository;
    // The market's players, which the roster screen looks its players up in.
    std::shared_ptr<MarketsPlayRepository> playersRepository;
    std::function<MarketsPlayRosterOptions()> rosterOptions;
    // The rules screen of the current item.
    std::function<std::shared_ptr<ui::ViewController>()> makeRules;
};

class CORE_EXPORT MarketsPlayHubCoordinator : public ui::Coordinator<MarketsPlayHubRoute> {
public:
    MarketsPlayHubCoordinator(std::shared_ptr<ui::ViewController> root, MarketsPlayHubModule module);
    ui::Transition prepareTransition(MarketsPlayHubRoute route) override;

    const MarketsPlayHubModule module;
};

// The module of a kind's container: its item relay, and its rules screen over
// the kind's rules repository and sections use case.
template <class Container, class RulesRepository, class SectionsUseCase>
MarketsPlayHubModule marketsPlayHubModule(const std::shared_ptr<Container>& container, MarketsType type,
                                          SectionSponsor::Section section,
                                          std::shared_ptr<ui::ViewController> (*makeRules)(const typename Container::ItemType&,
                                                                                            std::shared_ptr<SectionsUseCase>)) {
    MarketsPlayHubModule module;
    module.type = type;
    module.sponsorSection = section;
    module.leagueRepository = container->leagueRepository;
    module.userRepository = container->userRepository;
    module.sponsorUseCase = container->sponsorUseCase;
    module.rosterRepository = container->rosterRepository;
    module.playersRepository = container->playersRepository;
    auto relay = container->relay;
    module.rosterOptions = [relay] { return relay.value().rosterOptions; };
    module.makeRules = [relay, makeRules] {
        return makeRules(relay.value(), std::make_shared<SectionsUseCase>(std::make_shared<RulesRepository>()));
    };
    return module;
}

} // namespace drovo
