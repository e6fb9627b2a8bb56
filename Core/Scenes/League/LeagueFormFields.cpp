#include "Core/Scenes/League/LeagueFormFields.hpp"

#include "Core/View/Components/AzulButton.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Platform/UI/AttributedString.hpp"

namespace drovo {

std::shared_ptr<ui::TextField> makeLeagueFormField(const std::string& identifier, const std::string& placeholderKey,
                                                   ui::Rect frame) {
    auto field = std::make_shared<ui::TextField>(frame);
    field->accessibilityIdentifier = identifier;
    ui::TextAttributes grey;
    grey.foregroundColor = ui::Color(143 / 255.0, 155 / 255.0, 179 / 255.0);
    field->setAttributedPlaceholder(ui::AttributedString(localizedString(placeholderKey), grey));
    return field;
}

void boxLeagueFormField(ui::TextField& field) {
    field.textColor = leagueFormInk();
    field.layer().borderColor = ui::Color(143 / 255.0, 155 / 255.0, 179 / 255.0);
    field.layer().borderWidth = 1;
    field.layer().cornerRadius = 8;
    field.leftView = std::make_shared<ui::View>(ui::Rect{0, 0, 12, 12});
    field.leftViewMode = ui::TextFieldViewMode::always;
    field.rightView = std::make_shared<ui::View>(ui::Rect{0, 0, 12, 12});
    field.rightViewMode = ui::TextFieldViewMode::always;
}

void placeLeagueColumn(ui::View& holder, const std::vector<std::shared_ptr<ui::View>>& views,
                       const std::vector<double>& heights, double spacing) {
    auto column = std::make_shared<ui::StackView>(views);
    column->axis = ui::StackView::Axis::vertical;
    column->spacing = spacing;
    column->translatesAutoresizingMaskIntoConstraints = false;
    holder.addSubview(column);
    const bool scrolls = dynamic_cast<ui::ScrollView*>(&holder) != nullptr;
    std::vector<ui::LayoutConstraintPtr> constraints;
    for (std::size_t i = 0; i < views.size() && i < heights.size(); ++i)
        if (heights[i] > 0) constraints.push_back(views[i]->heightAnchor().constraintEqualToConstant(heights[i]));
    auto fullWidth = column->widthAnchor().constraint(holder.widthAnchor(), -32);
    fullWidth->priority = ui::LayoutPriority::defaultHigh;
    constraints.insert(constraints.end(), {
        scrolls ? column->topAnchor().constraintEqualTo(holder.topAnchor(), 16)
                : column->topAnchor().constraintEqualTo(holder.safeAreaTopAnchor(), 16),
        column->centerXAnchor().constraintEqualTo(holder.centerXAnchor()),
        column->leadingAnchor().constraint(holder.leadingAnchor(), 16, ui::LayoutRelation::greaterThanOrEqual),
        column->widthAnchor().constraintLessThanOrEqualToConstant(560),
        fullWidth,
        scrolls ? holder.bottomAnchor().constraintEqualTo(column->bottomAnchor(), 16)
                : holder.safeAreaBottomAnchor().constraint(column->bottomAnchor(), 16, ui::LayoutRelation::greaterThanOrEqual),
    });
    // In a scroll view the column's centre is the content's: the content is as wide as the view.
    if (scrolls) {
        auto spread = std::make_shared<ui::View>();
        spread->translatesAutoresizingMaskIntoConstraints = false;
        holder.addSubview(spread);
        constraints.insert(constraints.end(), {spread->topAnchor().constraintEqualTo(holder.topAnchor()),
                                               spread->leadingAnchor().constraintEqualTo(holder.leadingAnchor()),
                                               spread->trailingAnchor().constraintEqualTo(holder.trailingAnchor()),
                                               spread->widthAnchor().constraintEqualTo(holder.widthAnchor()),
                                               spread->heightAnchor().constraintEqualToConstant(0)});
    }
    ui::LayoutConstraint::activate(constraints);
}

ui::Color leagueFormInk() { return {25 / 255.0, 28 / 255.0, 36 / 255.0}; }

std::shared_ptr<ui::Button> makeLeagueMainButton(const std::string& identifier, const std::string& title) {
    auto button = std::make_shared<AzulButton>();
    button->accessibilityIdentifier = identifier;
    button->setTitle(title);
    return button;
}

} // namespace drovo
