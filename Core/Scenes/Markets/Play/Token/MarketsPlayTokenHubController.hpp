#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenHubViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace ui {
class CollectionView;
} // namespace ui

namespace drovo {

class CORE_EXPORT MarketsPlayTokenHubController : public BaseViewController {
public:
    static constexpr const char* typeName = "MarketsPlayTokenHubController";
    explicit MarketsPlayTokenHubController(std::shared_ptr<MarketsPlayTokenHubViewModel> viewModel);
    ~MarketsPlayTokenHubController() override;
    void loadView() override;
    void bindOutputs() override;
    void viewWillAppear(bool animated) override;

    const std::shared_ptr<MarketsPlayTokenHubViewModel> viewModel;
    std::shared_ptr<ui::CollectionView> collectionView;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace drovo
