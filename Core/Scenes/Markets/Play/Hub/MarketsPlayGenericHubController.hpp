#pragma once
// The hub a kind shows in its first tab until its own lands: the shared
// sections over the kind's item relay, and its actions routed on the kind's
// coordinator (the roster rules and the user's roster after loading the
// team's roster, a newer action replacing a load under way and a failed load
// dropping the action; the rules and leaving at once, animated). The view
// model holds the kind's coordinator through its strong router.
#include <memory>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayGenericHubViewModel.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubSections.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace ui {
class CollectionView;
}

namespace drovo {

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
