#pragma once
// The two popups the wizard opens over itself for a popup cell: the
// selection popup (one choice of a short list, a row may take a typed
// percentage or value) and the slider popup (a whole number between two
// bounds). Each sends its result as one action with the page item on
// confirm; cancelling sends nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TextField.hpp"

namespace ui {
class Slider;
} // namespace ui

namespace drovo {

struct CORE_EXPORT MarketsCreateWizardSelectionPopupCellViewModel {
    MarketsCreateWizardSelectionItem item;
    std::string description;
    std::optional<std::string> formattedValue;
    std::optional<std::string> formattedPlaceHolderValue;
    bool isSelected = false;
    bool isTextFieldHidden = true;
    // The row's current number, shared with its cell.
    rx::BehaviorRelay<std::optional<std::int64_t>> valueRelay{std::nullopt};
    std::optional<std::int64_t> lowerBound;
    std::optional<std::int64_t> upperBound;
    bool isPercent = false;

    // A percentage shows "n%" (range 0 to 100), a value its digits within its
    // range, a simple choice no field.
    static MarketsCreateWizardSelectionPopupCellViewModel make(MarketsCreateWizardSelectionItem item, bool isSelected);
};

class CORE_EXPORT MarketsCreateWizardSelectionPopupViewModel {
public:
    // One row per option in order; the current choice's row selected with its
    // number, every other row without one.
    MarketsCreateWizardSelectionPopupViewModel(MarketsCreateWizardSelectionItem current,
                                               const std::vector<MarketsCreateWizardSelectionStructurePtr>& options,
                                               MarketsCreateWizardActionRelay actionRelay,
                                               MarketsCreateWizardPageItemPtr pageItem, std::string title);

    std::vector<MarketsCreateWizardSelectionPopupCellViewModel> dataSource;
    rx::PublishRelay<rx::Void> confirmRelay;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateWizardPageItemPtr pageItem;
    std::string title;

    // `setSelection` of the item; a percentage or value without a number gets
    // the default percentage or the lower bound.
    MarketsCreateWizardActionPair selectionAction(const MarketsCreateWizardSelectionItem& item) const;
};

class CORE_EXPORT MarketsCreateWizardSliderPopupViewModel {
public:
    // The time shift shows its value as seconds in minutes and seconds, the
    // other sliders the plain number; the words under it are the structure's.
    MarketsCreateWizardSliderPopupViewModel(MarketsCreateWizardSliderItem item,
                                            const MarketsCreateWizardSliderStructure& structure,
                                            MarketsCreateWizardActionRelay actionRelay, MarketsCreateWizardPageItemPtr pageItem,
                                            std::string title);

    std::string title;
    double minValue = 0;
    double maxValue = 0;
    std::int64_t value = 0;
    std::function<std::string(std::int64_t)> valueFormatter;
    std::function<std::string(std::int64_t)> valueDescriptionFormatter;
    MarketsCreateWizardActionRelay actionRelay;

    // The number in decimal ("-3").
    static std::string plainValueText(std::int64_t value) { return std::to_string(value); }
    // Seconds as minutes and seconds, minutes never turned into hours (3600 is "60:00").
    static std::string durationValueText(std::int64_t seconds) { return marketsCreateDurationText(seconds); }
    MarketsCreateWizardPageItemPtr pageItem;
    rx::BehaviorRelay<std::int64_t> valueRelay{0};
    rx::PublishRelay<rx::Void> confirmRelay;
};

// ---- selection popup

// Reports every point as outside itself: touches reach the row, which decides
// when the field edits.
class CORE_EXPORT MarketsCreateWizardSelectionPopupCellTextField : public ui::TextField {
public:
    using ui::TextField::TextField;
    bool pointInside(ui::Point) const override { return false; }
    std::string className() const override { return "MarketsCreateWizardSelectionPopupCellTextField"; }
};

class CORE_EXPORT MarketsCreateWizardSelectionPopupCell : public ui::TableViewCell {
public:
    MarketsCreateWizardSelectionPopupCell();
    std::string className() const override { return "MarketsCreateWizardSelectionPopupCell"; }
    // What the row leaves after its text: the field, its 12 points before and 16 after.
    static constexpr double textTrailingRoom = 100;
    void layoutSubviews() override;

    std::weak_ptr<TitleMedium> descriptionLabel;
    std::weak_ptr<MarketsCheckView> checkView;
    std::weak_ptr<MarketsCreateWizardSelectionPopupCellTextField> textField;
    // The last touch on the row landed on the field.
    bool textFieldShouldBecomeFirstResponder = false;

    void configure(const MarketsCreateWizardSelectionPopupCellViewModel& model);
    // Marking starts editing when the touch was on the field; unmarking ends
    // it and clears the text (the row keeps its number).
    void setChecked(bool checked);
    // A touch begins at a point of the row.
    void touchBegan(ui::Point point);
    void prepareForReuse() override;

private:
    std::shared_ptr<MarketsCreateNumberFieldLink> link_;
    std::optional<MarketsCreateWizardSelectionPopupCellViewModel> row_;
};

// The wizard's popups: a card over the dimmed screen with the title, the
// popup's own rows, then cancel and confirm. Confirm sends on the popup's
// relay; either button closes the popup.
class CORE_EXPORT MarketsCreateWizardPopupController : public BaseViewController {
public:
    std::weak_ptr<TitleMedium> titleLabel;
    std::weak_ptr<ui::Button> cancelButton;
    std::weak_ptr<ui::Button> confirmButton;
    std::weak_ptr<ui::View> containerView;

    void loadView() override;

protected:
    explicit MarketsCreateWizardPopupController(const char* className);
    // The rows between the title and the buttons, with their outlets set.
    virtual std::vector<ui::ViewPtr> makeRows() = 0;
    // Confirm's tap on the relay, either button's closing; false without the buttons.
    bool bindButtons(const rx::PublishRelay<rx::Void>& confirmRelay);
    // Its constant moves the card up or down.
    std::shared_ptr<ui::LayoutConstraint> cardCenter_;
};

class CORE_EXPORT MarketsCreateWizardSelectionPopupController : public MarketsCreateWizardPopupController {
public:
    explicit MarketsCreateWizardSelectionPopupController(std::shared_ptr<MarketsCreateWizardSelectionPopupViewModel> viewModel);

    std::weak_ptr<ui::TableView> tableView;
    const std::shared_ptr<MarketsCreateWizardSelectionPopupViewModel> viewModel;

    // How far the card sits above its resting centre (0 at rest; negative while
    // the keyboard would cover it).
    double containerVerticalOffset = 0;

    void viewDidLoad() override;
    // The table as tall as its rows, measured in the pass that placed them.
    void viewDidLayoutSubviews() override;
    void bindOutputs() override;
    void bindInputs() override;
    // The card's lower edge 16 points above the keyboard when it would overlap it.
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;

private:
    class Link;
    std::vector<ui::ViewPtr> makeRows() override;
    void placeContainer();
    std::shared_ptr<Link> link_;
    std::shared_ptr<ui::LayoutConstraint> tableHeight_;
};

// ---- slider popup

class CORE_EXPORT MarketsCreateWizardSliderPopupController : public MarketsCreateWizardPopupController {
public:
    explicit MarketsCreateWizardSliderPopupController(std::shared_ptr<MarketsCreateWizardSliderPopupViewModel> viewModel);

    std::weak_ptr<ui::Slider> slider;
    std::weak_ptr<ui::Label> valueLabel;
    std::weak_ptr<LabelMedium> valueDescriptionLabel;
    const std::shared_ptr<MarketsCreateWizardSliderPopupViewModel> viewModel;

    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    virtual void configureSlider();

private:
    std::vector<ui::ViewPtr> makeRows() override;
};

} // namespace drovo
