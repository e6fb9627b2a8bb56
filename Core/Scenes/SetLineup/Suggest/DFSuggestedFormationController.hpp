#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class Button;
class CollectionView;
class CollectionViewFlowLayout;
} // namespace ui

namespace drovo {

class DFSuggestFormationViewModel;
class DeployFormationFieldCollectionLayout;

// The suggested formations: the league's formations in a strip, the
// suggestion for the selected one on a pitch, and the button that deploys it
// into the editor. Identifiers "DFSuggestedFormationController.<outlet>".
class CORE_EXPORT DFSuggestedFormationController : public BaseViewController {
public:
    static constexpr const char* typeName = "DFSuggestedFormationController";
    static std::shared_ptr<DFSuggestedFormationController> make(std::shared_ptr<DFSuggestFormationViewModel> viewModel);
    ~DFSuggestedFormationController() override;
    const std::shared_ptr<DFSuggestFormationViewModel>& viewModel() const { return viewModel_; }
    std::optional<std::string> screenName() const override { return "lineup_creation_suggest"; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    void viewDidLayoutSubviews() override;

    std::weak_ptr<ui::View> bottomView;
    std::weak_ptr<ui::CollectionView> modulesCollectionView;
    std::shared_ptr<ui::CollectionViewFlowLayout> modulesLayout;
    std::weak_ptr<ui::CollectionView> fieldCollectionView;
    std::weak_ptr<pictoran::DownloadableImageView> fieldImageView;
    std::shared_ptr<DeployFormationFieldCollectionLayout> fieldLayout;
    std::weak_ptr<ui::Button> deployButton;
    std::weak_ptr<pictoran::DownloadableImageView> sponsorFieldImageView;

private:
    // The selected formation's pill in the strip's horizontal centre, as far as
    // the strip scrolls (a short strip stays at its start).
    void centreSelectedModule();
    explicit DFSuggestedFormationController(std::shared_ptr<DFSuggestFormationViewModel> viewModel);
    struct Parts;
    std::shared_ptr<DFSuggestFormationViewModel> viewModel_;
    std::shared_ptr<Parts> parts_;
};

} // namespace drovo
