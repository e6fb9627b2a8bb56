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

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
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

// ---- slider popup

} // namespace drovo
