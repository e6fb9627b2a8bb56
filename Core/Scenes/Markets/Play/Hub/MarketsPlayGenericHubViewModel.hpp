/*
 * Stands between the items of a market and its hub: items come out as sections, and actions
 * accepted by the context's relay come out as routes on the router. The constructor starts the
 * routing, so the model has to be kept alive for as long as taps should work.
 */
#pragma once
#include <memory>
#include <vector>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubRoute.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubSections.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsPlayRosterRepository;

class CORE_EXPORT MarketsPlayGenericHubViewModel {
public:
    MarketsPlayGenericHubViewModel(rx::Observable<std::shared_ptr<const MarketsPlayItem>> items,
                                   MarketsPlayHubSectionsContext context,
                                   std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                   ui::StrongRouter<MarketsPlayHubRoute> router);
    ~MarketsPlayGenericHubViewModel();

    // The sections of every new item; the idiom is the key window's.
    rx::Observable<std::vector<MarketsPlayHubSection>> sections() const;
    const rx::PublishRelay<MarketsPlayHubAction>& actionRelay() const { return context_.actionRelay; }
    const MarketsPlayHubSectionsContext& context() const { return context_; }

    ui::StrongRouter<MarketsPlayHubRoute> router;

private:
    rx::Observable<std::shared_ptr<const MarketsPlayItem>> items_;
    MarketsPlayHubSectionsContext context_;
    std::shared_ptr<MarketsPlayRosterRepository> rosterRepository_;
    // Declared last and so destroyed first: the routing subscription holds a bare pointer to this
    // model and has to end while `router` still exists.
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
