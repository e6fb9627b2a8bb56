#pragma once
// The what-if results: the projected match, its header with back, edit and
// sponsor. Views made in code; identifiers "<class>.<outlet>".
#include <memory>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"

namespace ui {
class CollectionView;
} // namespace ui

namespace drovo {

class MatchDetailSimulatorResultsViewModel;

class CORE_EXPORT MatchDetailSimulatorResultsController : public BaseViewController {
public:
    static constexpr const char* typeName = "MatchDetailSimulatorResultsController";
    explicit MatchDetailSimulatorResultsController(std::shared_ptr<MatchDetailSimulatorResultsViewModel> viewModel);
    ~MatchDetailSimulatorResultsController() override;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;

    const std::shared_ptr<MatchDetailSimulatorResultsViewModel>& viewModel() const { return viewModel_; }
    std::weak_ptr<ui::CollectionView> collectionView;

    struct State;

private:
    void setupCollectionView();
    std::shared_ptr<MatchDetailSimulatorResultsViewModel> viewModel_;
    std::shared_ptr<State> state_;
};

} // namespace drovo
