#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesHubViewModel.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubRoute.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"

namespace ui {
class CollectionView;
} // namespace ui

namespace drovo {

class CORE_EXPORT MarketsPlayHiddenReleasesHubController : public BaseViewController {
public:
    static constexpr const char* typeName = "MarketsPlayHiddenReleasesHubController";
    explicit MarketsPlayHiddenReleasesHubController(std::shared_ptr<MarketsPlayHiddenReleasesHubViewModel> viewModel);
    ~MarketsPlayHiddenReleasesHubController() override;
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void bindOutputs() override;
    std::optional<std::string> screenName() const override { return "mkt_hfa_hub"; }

    const std::shared_ptr<MarketsPlayHiddenReleasesHubViewModel> viewModel;
    std::shared_ptr<ui::CollectionView> collectionView;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace drovo
