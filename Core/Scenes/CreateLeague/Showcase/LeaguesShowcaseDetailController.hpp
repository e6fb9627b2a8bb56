#pragma once
// The popup of one public league over the list: header, description, age
// range, equal players, grades source, roster box (or the unlimited view),
// sign-up and close. Its height follows its content.
#include <memory>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace ui {
class Button;
class LayoutConstraint;
class Label;
class ScrollView;
} // namespace ui

namespace drovo {

class LeaguesShowcaseDetailHeaderView;
class LeaguesShowcaseDetailLineupView;
class LeaguesShowcaseDetailViewModel;

class CORE_EXPORT LeaguesShowcaseDetailController : public BaseViewController {
public:
    static constexpr const char* typeName = "LeaguesShowcaseDetailController";

    explicit LeaguesShowcaseDetailController(std::shared_ptr<LeaguesShowcaseDetailViewModel> viewModel);
    ~LeaguesShowcaseDetailController() override;

    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    void closeButtonPressed();

    std::weak_ptr<ui::Label> ageRangeLabel, descriptionLabel, equalPlayersLabel, rankingSourceLabel;
    std::weak_ptr<LeaguesShowcaseDetailHeaderView> detailHeaderView;
    std::weak_ptr<LeaguesShowcaseDetailLineupView> lineupView;
    std::weak_ptr<ui::View> unlimitedLineupView;
    std::weak_ptr<ui::ScrollView> scrollView;
    // The popup's height (its layout's constraint): the content's, followed as it changes.
    double scrollViewHeight = 0;
    std::shared_ptr<ui::LayoutConstraint> scrollViewHeightConstraint;
    std::weak_ptr<ui::Button> signupButton, closeButton;
    std::shared_ptr<LeaguesShowcaseDetailViewModel> viewModel;
};

} // namespace drovo
