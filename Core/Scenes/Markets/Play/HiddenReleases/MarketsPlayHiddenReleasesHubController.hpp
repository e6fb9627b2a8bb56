#pragma once
// The hidden releases market's hub, over the kinds' hub.
#include <memory>

#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesHub.hpp"
#include "Core/Scenes/Markets/Play/Kind/Hub/MarketsPlayKindHubController.hpp"

namespace drovo {

// The released players under "Svincoli effettuati": full-width rows estimated 200 high, 20 below.
class CORE_EXPORT MarketsPlayHiddenReleasesHubController : public MarketsPlayKindHubController {
public:
    static constexpr const char* typeName = "MarketsPlayHiddenReleasesHubController";
    explicit MarketsPlayHiddenReleasesHubController(std::shared_ptr<MarketsPlayHiddenReleasesHubViewModel> viewModel);
    ~MarketsPlayHiddenReleasesHubController() override;

    const std::shared_ptr<MarketsPlayHiddenReleasesHubViewModel> viewModel;
};

} // namespace drovo
