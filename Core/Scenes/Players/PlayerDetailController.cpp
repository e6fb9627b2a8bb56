#include "Core/Scenes/Players/PlayerDetailController.hpp"

#include "Core/Scenes/Players/PlayerDetailViewModel.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

PlayerDetailController::PlayerDetailController(std::shared_ptr<PlayerDetailViewModel> viewModel)
    : viewModel_(std::move(viewModel)) {}

PlayerDetailController::~PlayerDetailController() = default;

void PlayerDetailController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    root->setBackgroundColor(ui::Color::white());
    nameLabel = std::make_shared<ui::Label>(ui::Rect{16, 120, 358, 24});
    nameLabel->accessibilityIdentifier = "PlayerDetail.name";
    root->addSubview(nameLabel);
    setView(root);
}

void PlayerDetailController::bindOutputs() { nameLabel->setText(viewModel_->playerName()); }

} // namespace drovo
