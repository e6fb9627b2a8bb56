/*
 * Provides the shared look of the league entry forms: fields with a grey placeholder, an optional
 * box around them, a main button and the column that holds them. The pieces are independent, so a
 * form creates its fields, boxes those that need it and hands them all to placeLeagueColumn. That
 * call puts the views into the holder and activates their constraints in one go.
 */
#include "Core/Scenes/League/LeagueFormFields.hpp"

#include "Core/View/Components/Buttons/AzulButton.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Platform/UI/AttributedString.hpp"

namespace drovo {

std::shared_ptr<ui::TextField> makeLeagueFormField(ui::Identifier::Set identifier, const std::string& placeholderKey,
                                                   ui::Rect frame) {
    auto field = std::make_shared<ui::TextField>(frame);
    field->accessibilityIdentifier = std::move(identifier);
    ui::TextAttributes grey;
    grey.foregroundColor = ui::Color(143 / 255.0, 155 / 255.0, 179 / 255.0);
    // The grey goes into the placeholder's attributes only; the colour of typed text is the
    // field's own textColor.
    field->setAttributedPlaceholder(ui::AttributedString(localizedString(placeholderKey), grey));
    return field;
}

void boxLeagueFormField(ui::TextField& field) {
    field.textColor = leagueFormInk();
    field.layer().borderColor = ui::Color(143 / 255.0, 155 / 255.0, 179 / 255.0);
    field.layer().borderWidth = 1;
    field.layer().cornerRadius = 8;
    // Empty 12-point views at both ends keep the text away from the outline. Their mode is always,
    // so the inset doesn't change when editing starts or ends.
    field.leftView = std::make_shared<ui::View>(ui::Rect{0, 0, 12, 12});
    field.leftViewMode = ui::TextFieldViewMode::always;
    field.rightView = std::make_shared<ui::View>(ui::Rect{0, 0, 12, 12});
    field.rightViewMode = ui::TextFieldViewMode::always;
}

void placeLeagueColumn(ui::View& holder, const std::vector<std::shared_ptr<ui::View>>& views, const std::vector<double>& heights,
                       double spacing, std::source_location where) {
    auto column = layout::column(spacing, views);
    // The column must be in the holder before the constraints are activated, since they tie the
    // two together.
    layout::adopt(column, holder);
    const bool scrolls = dynamic_cast<ui::ScrollView*>(&holder) != nullptr;
    // Stops at the shorter list, so views without an entry in heights keep their own height, as do
    // those with 0 or less.
    for (std::size_t i = 0; i < views.size() && i < heights.size(); ++i)
        if (heights[i] > 0) layout::fixSize(*views[i], -1, heights[i], layout::required, where);
    // Asks for the holder's width less 16 points a side, at less than required priority so that
    // the 560 cap can win. A holder 390 wide gives a column of 358; one 1024 wide would ask for
    // 992 and gets 560, centred.
    auto fullWidth = layout::widthAs(*column, holder, -32, where);
    fullWidth->priority = ui::LayoutPriority::defaultHigh;
    // The bottom rule differs by holder. In a scroll view it is an equality, which gives the
    // content its height; elsewhere it only keeps the column 16 points clear of the safe area's
    // bottom.
    auto constraints = layout::join({
        scrolls ? layout::edgesTo(*column, holder, {16, 0, 0, 0}, layout::edges::top, where)
                : layout::safeEdgesTo(*column, holder, {16, 0, 0, 0}, layout::edges::top, where),
        layout::edgesTo(*column, holder, {}, layout::edges::centerX, where),
        layout::atLeast(column->leadingAnchor(), holder.leadingAnchor(), 16, where),
        layout::atMost(column->widthAnchor(), 560, where),
        fullWidth,
        scrolls ? layout::equal(holder.bottomAnchor(), column->bottomAnchor(), 16)
                : layout::atLeast(holder.safeAreaBottomAnchor(), column->bottomAnchor(), 16, where),
    });
    // In a scroll view the column's centre is the content's: the content is as wide as the view.
    if (scrolls) {
        // An invisible view of height 0, pinned to the content's sides and as wide as the holder,
        // fixes the content width. Without it the column's centre would hang on a width that
        // nothing else determines.
        auto spread = std::make_shared<ui::View>();
        spread->translatesAutoresizingMaskIntoConstraints = false;
        holder.addSubview(spread);
        const auto spreadRules = layout::join({
            layout::edgesTo(*spread, holder, {}, layout::edges::top | layout::edges::sides, where),
            layout::widthAs(*spread, holder, 0, where),
            layout::heightOf(*spread, 0, layout::required, where),
        });
        constraints.insert(constraints.end(), spreadRules.begin(), spreadRules.end());
    }
    layout::activate({constraints});
}

ui::Color leagueFormInk() { return {25 / 255.0, 28 / 255.0, 36 / 255.0}; }

std::shared_ptr<ui::Button> makeLeagueMainButton(ui::Identifier::Set identifier, const std::string& title) {
    auto button = std::make_shared<AzulButton>();
    button->accessibilityIdentifier = std::move(identifier);
    button->setTitle(title);
    return button;
}

} // namespace drovo
