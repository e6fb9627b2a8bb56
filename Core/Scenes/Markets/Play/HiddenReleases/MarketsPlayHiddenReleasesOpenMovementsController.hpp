#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesOpenMovementsViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListUseCases.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"

namespace ui {
class ActivityIndicatorView;
class TableView;
} // namespace ui

namespace drovo {

class LabelLarge;
class MarketsPlayEmptyView;

class CORE_EXPORT MarketsPlayHiddenReleasesOpenMovementsController : public BaseXIBController {
public:
    static constexpr const char* typeName = "MarketsPlayHiddenReleasesOpenMovementsController";
    explicit MarketsPlayHiddenReleasesOpenMovementsController(
        std::shared_ptr<MarketsPlayHiddenReleasesOpenMovementsViewModel> viewModel);
    ~MarketsPlayHiddenReleasesOpenMovementsController() override;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;
    std::optional<std::string> screenName() const override { return "mkt_hfa_mov_freeagency"; }

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    std::shared_ptr<LabelLarge> endDateLabel;
    const std::shared_ptr<ui::ActivityIndicatorView> activityIndicator;
    const std::shared_ptr<MarketsPlayHiddenReleasesOpenMovementsViewModel> viewModel;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
