#pragma once
#include <memory>

#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardParticipantsListViewModel.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardTeamsListController.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateWizardParticipantsListController : public MarketsCreateWizardTeamsListController {
public:
    explicit MarketsCreateWizardParticipantsListController(std::shared_ptr<MarketsCreateWizardParticipantsListViewModel> viewModel);
    const std::shared_ptr<MarketsCreateWizardParticipantsListViewModel> viewModel;
    void bindOutputs() override;

protected:
    void commit() override { viewModel->confirmSelection(); }
};

} // namespace drovo
