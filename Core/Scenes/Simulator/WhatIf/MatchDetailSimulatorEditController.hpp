#pragma once
// The what-if editor: both line-ups; a player tap opens the set-vote popup,
// the calculate button sends the simulation. Views made in code; identifiers
// "<class>.<outlet>".
#include <memory>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"

namespace ui {
class Button;
class CollectionView;
} // namespace ui

namespace drovo {

class MatchDetailSimulatorEditViewModel;

class CORE_EXPORT MatchDetailSimulatorEditController : public BaseViewController {
public:
    static constexpr const char* typeName = "MatchDetailSimulatorEditController";
    explicit MatchDetailSimulatorEditController(std::shared_ptr<MatchDetailSimulatorEditViewModel> viewModel);
    ~MatchDetailSimulatorEditController() override;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;

    const std::shared_ptr<MatchDetailSimulatorEditViewModel>& viewModel() const { return viewModel_; }
    std::weak_ptr<ui::CollectionView> collectionView;
    std::weak_ptr<ui::Button> calculateButton;

    struct State;

private:
    void setupCollectionView();
    void setupNavigationBar();
    std::shared_ptr<MatchDetailSimulatorEditViewModel> viewModel_;
    std::shared_ptr<State> state_;
};

} // namespace drovo
