#pragma once
// The two popups the wizard opens over itself for a popup cell: the
// selection popup (one choice of a short list, a row may take a typed
// percentage or value) and the slider popup (a whole number between two
// bounds). Each sends its result as one action with the page item on
// confirm; cancelling sends nothing.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Create/Popups/MarketsCreateWizardSelectionPopupCellViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

class MarketsCheckView;
class TitleMedium;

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
    ~MarketsCreateWizardSelectionPopupCell() override;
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
    class Link;
    std::shared_ptr<Link> link_;
    std::optional<MarketsCreateWizardSelectionPopupCellViewModel> row_;
};

// ---- slider popup

} // namespace drovo
