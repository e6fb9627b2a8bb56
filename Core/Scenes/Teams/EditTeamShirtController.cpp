/*
 * Shows a team's name in a single label: loadView creates the label and bindOutputs fills it, so
 * the view must be loaded before the outputs are bound.
 */
#include "Core/Scenes/Teams/EditTeamShirtController.hpp"

#include "Core/Persistence/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Teams/EditTeamShirtViewModel.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

EditTeamShirtController::EditTeamShirtController(std::shared_ptr<EditTeamShirtViewModel> viewModel)
    : BaseViewController(ClassName("EditTeamShirtController")), viewModel_(std::move(viewModel)) {}

EditTeamShirtController::~EditTeamShirtController() = default;

void EditTeamShirtController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    root->setBackgroundColor(ui::Color::white());
    nameLabel = std::make_shared<ui::Label>(ui::Rect{16, 120, 358, 24});
    nameLabel->accessibilityIdentifier = "EditTeamShirt.name";
    root->addSubview(nameLabel);
    setView(root);
}

void EditTeamShirtController::bindOutputs() {
    // Without a view model this is null; the conditional yields a temporary shared pointer, which
    // the const reference keeps alive until the method ends.
    const auto& team = viewModel_ ? viewModel_->team() : nullptr;
    nameLabel->setText(team ? team->nome() : "");
}

} // namespace drovo
