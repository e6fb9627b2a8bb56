#pragma once
// The shirt and logo editor for its view model; for now it shows the team's
// name (the teams feature builds the editor).
#include <memory>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace ui {
class Label;
}

namespace drovo {

class EditTeamShirtViewModel;

class CORE_EXPORT EditTeamShirtController : public BaseViewController {
public:
    explicit EditTeamShirtController(std::shared_ptr<EditTeamShirtViewModel> viewModel);
    ~EditTeamShirtController() override;

    const std::shared_ptr<EditTeamShirtViewModel>& viewModel() const { return viewModel_; }
    std::shared_ptr<ui::Label> nameLabel;

    void loadView() override;
    void bindOutputs() override;

private:
    std::shared_ptr<EditTeamShirtViewModel> viewModel_;
};

} // namespace drovo
