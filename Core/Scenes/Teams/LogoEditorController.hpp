#pragma once
// The logo composer, as far as the league profile needs it: made from a logo
// composition and the logo's kind, pushed by the caller. The teams feature
// builds the editor itself.
#include <memory>

#include "Core/Network/Services/EditLogoService.hpp"
#include "Core/Persistence/RLM_Fantasquadre_Meta.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace drovo {

class CORE_EXPORT LogoEditorViewModel {
public:
    LogoEditorViewModel(std::shared_ptr<RLM_Fantasquadre_Meta> composition, EditLogoService::ServiceType serviceType)
        : composition(std::move(composition)), serviceType(serviceType) {}
    const std::shared_ptr<RLM_Fantasquadre_Meta> composition;
    const EditLogoService::ServiceType serviceType;
};

class CORE_EXPORT LogoEditorController : public BaseViewController {
public:
    explicit LogoEditorController(std::shared_ptr<LogoEditorViewModel> viewModel) : viewModel(std::move(viewModel)) {}
    void loadView() override;
    const std::shared_ptr<LogoEditorViewModel> viewModel;
};

} // namespace drovo
