#pragma once
// The open-league facts screen: the place field and button (they open the
// map; the field never takes the keyboard), the age range, the participants
// and first-matchday sliders, the market and grades chips, the market date
// (a date picker from today to six months on) and the description (at most
// 500 characters, a placeholder while empty), and proceed.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Platform/UI/Color.hpp"

namespace ui {
class Button;
class CollectionView;
class DatePicker;
class Label;
class RangeSlider;
class ScrollView;
class Slider;
class TextField;
class TextView;
} // namespace ui

namespace drovo {

class CreateOpenLeagueFormViewModel;
class GradientView;

class CORE_EXPORT CreateOpenLeagueFormController : public BaseViewController {
public:
    static constexpr std::size_t maximumDescriptionLength = 500;

    explicit CreateOpenLeagueFormController(std::shared_ptr<CreateOpenLeagueFormViewModel> viewModel);
    ~CreateOpenLeagueFormController() override;

    std::optional<std::string> screenName() const override { return "create_league_open"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void bindOutputs() override;
    void bindInputs() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;

    void configureViews();
    void configureSliders();
    void configureDatePicker();
    void configureDescriptionView();
    void endEditing();
    static ui::Color placeholderColor() { return ui::Color(0.5607843137254902, 0.6078431372549019, 0.7019607843137254, 1); }

    std::weak_ptr<ui::ScrollView> scrollView;
    std::weak_ptr<ui::View> contentView;
    std::weak_ptr<ui::TextField> locationTextField;
    std::weak_ptr<ui::Button> locationButton;
    std::weak_ptr<ui::Label> minAgeLabel;
    std::weak_ptr<ui::Label> maxAgeLabel;
    std::weak_ptr<ui::RangeSlider> ageSlider;
    std::weak_ptr<ui::Slider> playersNumberSlider;
    std::weak_ptr<ui::Label> playersNumberLabel;
    std::weak_ptr<ui::CollectionView> marketCollectionView;
    std::weak_ptr<ui::TextField> dateTextField;
    std::weak_ptr<ui::Button> dateButton;
    std::weak_ptr<ui::CollectionView> gradesCollectionView;
    std::weak_ptr<ui::Slider> startingDaySlider;
    std::weak_ptr<ui::Label> startingDayLabel;
    std::weak_ptr<ui::TextView> descriptionTextView;
    std::weak_ptr<ui::Button> proceedButton;
    std::weak_ptr<GradientView> gradientView;
    std::weak_ptr<ui::View> gradesView;
    std::weak_ptr<ui::Label> startingDayDescriptionLabel;
    std::weak_ptr<ui::Label> descriptionLabel;
    std::shared_ptr<ui::DatePicker> datePicker;
    std::shared_ptr<CreateOpenLeagueFormViewModel> viewModel;

private:
    struct Delegates;
    std::shared_ptr<Delegates> delegates_;
};

} // namespace drovo
