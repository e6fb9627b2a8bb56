#pragma once
// The sheet that adds a penalty or extra points to a team.
#include <memory>

#include "Core/Scenes/Shared/Penalties/AddPenaltiesExtraPointsViewModel.hpp"

namespace drovo {

class CORE_EXPORT AddPenaltiesExtraPointsController : public BaseViewController, public ui::TextFieldDelegate {
public:
    static std::shared_ptr<AddPenaltiesExtraPointsController> make(std::shared_ptr<AddPenaltiesExtraPointsViewModel> viewModel);
    ~AddPenaltiesExtraPointsController() override;
    const std::shared_ptr<AddPenaltiesExtraPointsViewModel>& viewModel() const { return viewModel_; }

    std::shared_ptr<ui::Label> teamNameLabel;
    std::shared_ptr<ui::TextField> pointsTextField;
    std::shared_ptr<ui::Button> plusButton;
    std::shared_ptr<ui::Button> minusButton;
    std::shared_ptr<ui::TextField> reasonTextField;
    std::shared_ptr<ui::Label> charactersCountLabel;
    std::shared_ptr<ui::Button> applyButton;
    // The pencil beside the reason: `editReason`.
    std::shared_ptr<ui::Button> editReasonButton;
    // The space below the content: the layout's own, grown by the keyboard.
    double bottomHeightConstant = 0;
    double bottomHeight = 0;

    void loadView() override;
    void viewDidLoad() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;
    void editReason();
    void bindOutputs() override;
    void bindInputs() override;
    bool shouldChangeCharacters(ui::TextField& field, ui::TextRange range, const std::string& replacement) override;
    // Points in 75/199/38 for extra points, 232/80/80 for a penalty; the chosen button opaque.
    void applySign(bool isPositive);

private:
    explicit AddPenaltiesExtraPointsController(std::shared_ptr<AddPenaltiesExtraPointsViewModel> viewModel);
    void layoutBottom(double duration);
    std::shared_ptr<AddPenaltiesExtraPointsViewModel> viewModel_;
};

} // namespace drovo
