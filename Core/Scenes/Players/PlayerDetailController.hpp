#pragma once
// The player-detail screen for its view model; for now it shows the player's
// name (the player feature builds the rest of the screen).
#include <memory>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace ui {
class Label;
}

namespace drovo {

class PlayerDetailViewModel;

class CORE_EXPORT PlayerDetailController : public BaseViewController {
public:
    explicit PlayerDetailController(std::shared_ptr<PlayerDetailViewModel> viewModel);
    ~PlayerDetailController() override;

    const std::shared_ptr<PlayerDetailViewModel>& viewModel() const { return viewModel_; }
    std::shared_ptr<ui::Label> nameLabel;

    void loadView() override;
    void bindOutputs() override;

private:
    std::shared_ptr<PlayerDetailViewModel> viewModel_;
};

} // namespace drovo
