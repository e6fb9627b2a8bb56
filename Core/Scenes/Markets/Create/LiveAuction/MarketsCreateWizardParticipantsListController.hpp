#pragma once
#include <memory>

#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardParticipantsListViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

// A list of team rows; its choice goes to the wizard each time the screen is about to disappear.
class CORE_EXPORT MarketsCreateWizardTeamsListController : public MarketsCreateKindListController {
public:
    // Its bar, with the way back, even where the screen under it hides the bar (a tablet's wizard).
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

protected:
    // The rows of `model` in `Cell`s; `commit` hands its choice over.
    template <class Cell, class Model>
    MarketsCreateWizardTeamsListController(ClassName name, std::type_identity<Cell>, std::shared_ptr<Model> model,
                                           void (Model::*commit)() const);

private:
    class Link;
    bool barWasHidden_ = false;
};

// The two lists: each shows its model's rows and hands its choice over.
class CORE_EXPORT MarketsCreateWizardParticipantsListController : public MarketsCreateWizardTeamsListController {
public:
    explicit MarketsCreateWizardParticipantsListController(
        std::shared_ptr<MarketsCreateWizardParticipantsListViewModel> viewModel);
    const std::shared_ptr<MarketsCreateWizardParticipantsListViewModel> viewModel;
};

} // namespace drovo
