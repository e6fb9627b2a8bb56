#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Release/MarketsPlayPromiseRelay.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePromiseListViewModel.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class TableView;
} // namespace ui

namespace drovo {

class MarketsPlayEmptyView;
class PrimaryLargeWithShadowButton;

class CORE_EXPORT MarketsPlayReleasePromiseListController : public BaseXIBController {
public:
    static constexpr const char* typeName = "MarketsPlayReleasePromiseListController";
    explicit MarketsPlayReleasePromiseListController(std::shared_ptr<MarketsPlayReleasePromiseListViewModel> viewModel);
    ~MarketsPlayReleasePromiseListController() override;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;
    std::optional<std::string> screenName() const override { return viewModel->analyticsIdentifier; }

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<PrimaryLargeWithShadowButton> button;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    const std::shared_ptr<MarketsPlayReleasePromiseListViewModel> viewModel;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
