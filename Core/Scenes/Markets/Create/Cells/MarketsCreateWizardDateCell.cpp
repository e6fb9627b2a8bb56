/*
 * Edits an optional date with a picker that lies under a placeholder until there is a date. `make`
 * turns the data item into a model that fixes the picker's alpha and the placeholder's state; the
 * cell's `configure` passes it on to the frame and the date view, then keeps it for sending.
 * Opening the picker reveals it in the view, and closing it makes the cell send the picker's date.
 * Both handlers reach their owner through a weak link, and nothing is sent unless the cell holds a
 * view model.
 */
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCells.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardPages.hpp"
#include "Core/Scenes/Markets/List/MarketsListControls.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/DatePicker.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

MarketsCreateWizardDateCellViewModel MarketsCreateWizardDateCellViewModel::make(
    const MarketsCreateWizardDataItemType& dataItem, std::optional<fnd::Date> minimumDate,
    MarketsCreateWizardCellContainerViewModel containerViewModel, MarketsCreateWizardActionRelay actionRelay,
    MarketsCreateWizardPageItemPtr pageItem) {
    // Stays empty both when the item yields no such value and when the date it yields is itself
    // empty.
    std::optional<fnd::Date> date;
    if (auto value = dataItem.value<std::optional<fnd::Date>>()) date = *value;
    // The title is copied here, before the container is moved into the result below. With a date
    // the placeholder is hidden and the alpha is 1; without one the placeholder shows and the
    // picker gets `hiddenPickerAlpha`.
    MarketsCreateWizardDateViewModel dateModel{date, minimumDate, containerViewModel.title, date.has_value(),
                                               date ? 1.0 : MarketsCreateWizardDateView::hiddenPickerAlpha};
    return {std::move(containerViewModel), std::move(dateModel), std::move(actionRelay), std::move(pageItem)};
}

// Lets the picker's handler find the view without owning it: the link ends with the view, so a
// handler called later fails to lock it and does nothing.
class MarketsCreateWizardDateView::Link {
public:
    explicit Link(MarketsCreateWizardDateView& view) : view(view) {}
    MarketsCreateWizardDateView& view;
};

// The title at the leading side; at the trailing side the picker under its
// placeholder (a day and an hour box, shown while there is no date yet).
MarketsCreateWizardDateView::MarketsCreateWizardDateView(ui::Rect frame)
    : MarketsCreateKindCellView("MarketsCreateWizardDateView", frame), link_(std::make_shared<Link>(*this)) {
    auto title = marketsPlayNamed<TitleMedium>("MarketsCreateWizardDateView.titleLabel", ui::Rect{});
    title->numberOfLines = 0;
    auto box = [](const char* key) {
        auto label = std::make_shared<ui::Label>(ui::Rect{});
        label->setText(localizedString(key));
        label->textAlignment = ui::TextAlignment::center;
        label->font = ui::Font::system(15);
        label->textColor = assetColor("onSurface");
        label->setBackgroundColor(assetColor("surface3"));
        label->layer().cornerRadius = 8;
        label->setClipsToBounds(true);
        return label;
    };
    auto placeholder = layout::evenRow(8, {box("markets_wizard.day_placeholder"), box("markets_wizard.hour_placeholder")});
    placeholder->accessibilityIdentifier = "MarketsCreateWizardDateView.placeHolderContainer";
    auto picker = marketsPlayNamed<ui::DatePicker>("MarketsCreateWizardDateView.datePicker", ui::Rect{});
    // A new view starts out as one without a date, until the first `configure` sets the alpha and
    // the placeholder.
    picker->setAlpha(hiddenPickerAlpha);
    std::weak_ptr<Link> weak = link_;
    picker->addAction(ui::editingDidBegin, [weak](ui::Control&) {
        if (auto link = weak.lock()) link->view.editingDidBegin();
    });
    // The placeholder over the picker, whose faint date would show through, letting the touches through to it.
    placeholder->setUserInteractionEnabled(false);
    for (ui::ViewPtr v : {ui::ViewPtr(title), ui::ViewPtr(picker), ui::ViewPtr(placeholder)}) layout::adopt(v, *this);
    // The title takes all the room beside the picker, so it wraps onto as few lines as it can.
    auto wide = layout::before(*title, *picker, 8);
    // With the picker 176 wide and 16 from the edge, a view 375 wide gives the title the span from
    // 16 to 175 (375 - 16 - 176 - 8). This equality may give way, while the `atMost` limit below
    // still keeps the two at least 8 points apart.
    wide->priority = ui::LayoutPriority::defaultHigh;
    layout::activate({
        layout::atLeast(heightAnchor(), 52),
        layout::edgesTo(*title, *this, {0, 16, 0, 0}, layout::edges::leading | layout::edges::centerY),
        layout::atMost(title->trailingAnchor(), picker->leadingAnchor(), -8),
        wide,
        layout::atLeast(title->topAnchor(), topAnchor(), 8),
        layout::edgesTo(*picker, *this, {0, 0, 0, 16}, layout::edges::trailing | layout::edges::centerY),
        layout::sizeOf(*picker, 176, 36),
        layout::edgesTo(*placeholder, *picker),
    });
    titleLabel = title;
    placeHolderContainer = placeholder;
    datePicker = picker;
}

void MarketsCreateWizardDateView::configure(const MarketsCreateWizardDateViewModel& model) {
    if (auto picker = datePicker.lock()) {
        // Set before the date, so that the new date is not given under the minimum of an earlier
        // use.
        picker->minimumDate = model.minimumDate;
        // Without a date the picker waits at the minimum, or at the present time if there is no
        // minimum either. That date is sent if the picker is opened and closed untouched: with no
        // date and a minimum of 10:00, the action carries 10:00.
        picker->setDate(model.date ? *model.date : model.minimumDate ? *model.minimumDate : fnd::Date::now());
        picker->setAlpha(model.datePickerAlpha);
    }
    if (auto title = titleLabel.lock()) title->setText(model.title);
    if (auto placeholder = placeHolderContainer.lock()) placeholder->setHidden(model.isPlaceHolderHidden);
}

// Changes only the display, and only what is not yet revealed, so a second call has no further
// effect. A later `configure` with a model that has no date covers the picker again.
void MarketsCreateWizardDateView::editingDidBegin() {
    if (auto picker = datePicker.lock(); picker && picker->alpha() != 1) picker->setAlpha(1);
    if (auto placeholder = placeHolderContainer.lock(); placeholder && !placeholder->isHidden()) placeholder->setHidden(true);
}

// Gives the picker's closing handler a way to the cell that ends with the cell.
class MarketsCreateWizardDateCell::Link {
public:
    explicit Link(MarketsCreateWizardDateCell& cell) : cell(cell) {}
    MarketsCreateWizardDateCell& cell;
};

MarketsCreateWizardDateCell::MarketsCreateWizardDateCell(ui::Rect frame)
    : MarketsCreateKindModelCell(frame, "MarketsCreateWizardDateCell"),
      dateView(holdInput<MarketsCreateWizardDateView>()),
      link_(std::make_shared<Link>(*this)) {
    // The view already listens for the picker's opening; the cell adds its own action for the
    // closing. `dateView` and `link_` are both set by the initialisers above, which this step
    // relies on.
    if (auto picker = dateView->datePicker.lock()) {
        std::weak_ptr<Link> weak = link_;
        picker->addAction(ui::editingDidEnd, [weak](ui::Control&) {
            if (auto link = weak.lock()) link->cell.datePickerValueChanged();
        });
    }
}

void MarketsCreateWizardDateCell::configure(const MarketsCreateWizardDateCellViewModel& model,
                                            const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate) {
    configureFrame(model.containerViewModel, delegate);
    dateView->configure(model.dateViewModel);
    // A page shows a start and an end date: their pickers are told apart by name.
    if (auto picker = dateView->datePicker.lock(); picker && model.pageItem) {
        // The names depend on the page item's type, so a reused cell that moves from the start to
        // the end date is renamed here. Without a page item the name is left as it is.
        const auto type = model.pageItem->itemType();
        picker->accessibilityIdentifier =
            type == MarketsCreateWizardPageItemType::startingDate ? "MarketsCreateWizardDateView.startDatePicker"
            : type == MarketsCreateWizardPageItemType::endingDate ? "MarketsCreateWizardDateView.endDatePicker"
                                                                  : "MarketsCreateWizardDateView.datePicker";
    }
    // Stored for `datePickerValueChanged`, which takes the relay and the page item from it.
    viewModel = model;
}

// Runs when the picker's editing ends, not on each change of its value, so one edit sends one
// action however many dates were passed on the way. The date is read from the picker at that
// moment, not from the view model.
void MarketsCreateWizardDateCell::datePickerValueChanged() {
    auto picker = dateView->datePicker.lock();
    if (!viewModel || !picker) return;
    viewModel->actionRelay.accept({MarketWizardCreateDataAction::setDate(picker->date()), viewModel->pageItem});
}

} // namespace drovo
