#pragma once
// The hub a kind shows in its first tab until its own lands: the shared
// sections over the kind's item relay, and its actions routed on the kind's
// coordinator (the roster rules and the user's roster after loading the
// team's roster, a newer action replacing a load under way and a failed load
// dropping the action; the rules and leaving at once, animated). The view
// model holds the kind's coordinator through its strong router.
#include <memory>
#include <vector>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubRoute.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubSections.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace ui {
class CollectionView;
}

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
    rx::DisposeBag disposeBag_;
};

class CORE_EXPORT MarketsPlayGenericHubController : public BaseViewController {
public:
    static constexpr const char* typeName = "MarketsPlayGenericHubController";
    explicit MarketsPlayGenericHubController(std::shared_ptr<MarketsPlayGenericHubViewModel> viewModel);
    ~MarketsPlayGenericHubController() override;
    void loadView() override;
    void bindOutputs() override;

    const std::shared_ptr<MarketsPlayGenericHubViewModel> viewModel;
    std::shared_ptr<ui::CollectionView> collectionView;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace drovo
