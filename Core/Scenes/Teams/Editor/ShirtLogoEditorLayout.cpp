#include "Core/Scenes/Teams/Editor/ShirtLogoEditorLayout.hpp"

#include "Core/Scenes/Teams/Editor/ShirtLogoEditorViews.hpp"
#include "Core/View/Components/BottomTextButton.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {
constexpr double previewSide = 200, barHeight = 44, tabsHeight = 56, margin = 16;
// The tabs' strip: dark, so that both the tabs' grey and the chosen tab's
// "azul" read on it.
const ui::Color tabsBackground = ui::Color::hex(0x0B1A33);
} // namespace

std::shared_ptr<BottomTextButton> makeShirtLogoEditorTab(const std::string& identifier, const std::string& text) {
    auto button = std::make_shared<BottomTextButton>();
    button->accessibilityIdentifier = identifier;
    button->setText(text);
    // Grey until one is chosen; the editors then highlight the current one.
    button->setHighlighted(false);
    return button;
}

std::shared_ptr<ShirtLogoEditorChoiceButton> makeShirtLogoEditorChoice(const std::string& identifier, const std::string& title,
                                                                      int tag) {
    auto button = std::make_shared<ShirtLogoEditorChoiceButton>();
    button->accessibilityIdentifier = identifier;
    button->title = title;
    button->titleLabel->setText(title);
    button->tag = tag;
    return button;
}

std::shared_ptr<ui::StackView> makeShirtLogoEditorBar(const std::string& identifier,
                                                     const std::vector<std::shared_ptr<ui::View>>& buttons) {
    auto bar = std::make_shared<ui::StackView>(buttons);
    bar->accessibilityIdentifier = identifier;
    bar->distribution = ui::StackView::Distribution::fillEqually;
    return bar;
}

void layOutShirtLogoEditor(ui::View& root, const ShirtLogoEditorParts& parts) {
    auto tabs = std::make_shared<ui::StackView>();
    tabs->distribution = ui::StackView::Distribution::fillEqually;
    for (const auto& tab : parts.tabs) tabs->addArrangedSubview(tab);
    // The strip reaches the screen's bottom edge; its tabs keep above the home indicator.
    auto strip = std::make_shared<ui::View>();
    strip->setBackgroundColor(tabsBackground);
    auto bottom = std::make_shared<ui::StackView>(parts.bottom);
    bottom->axis = ui::StackView::Axis::vertical;
    bottom->alignment = ui::StackView::Alignment::center;
    bottom->spacing = 8;
    root.addSubview(parts.preview);
    for (const auto& bar : parts.bars) root.addSubview(bar);
    if (parts.progress) root.addSubview(parts.progress);
    root.addSubview(parts.collection);
    root.addSubview(bottom);
    root.addSubview(strip);
    root.addSubview(tabs);
    const auto safe = root.safeAreaLayoutGuide();
    auto constraints = layout::join({
        parts.preview->topAnchor().constraintEqualTo(safe.topAnchor(), margin),
        parts.preview->centerXAnchor().constraintEqualTo(root.centerXAnchor()),
        parts.preview->widthAnchor().constraintEqualToConstant(previewSide),
        parts.preview->heightAnchor().constraintEqualToConstant(previewSide),
        layout::edgesTo(*tabs, safe, {}, layout::edges::sides | layout::edges::bottom),
        tabs->heightAnchor().constraintEqualToConstant(tabsHeight),
        strip->topAnchor().constraintEqualTo(tabs->topAnchor()),
        layout::edgesTo(*strip, root, {}, layout::edges::sides | layout::edges::bottom),
        layout::edgesTo(*bottom, safe, {0, margin, 0, margin}, layout::edges::sides),
        bottom->bottomAnchor().constraintEqualTo(tabs->topAnchor(), -8),
        parts.collection->leadingAnchor().constraintEqualTo(safe.leadingAnchor()),
        parts.collection->trailingAnchor().constraintEqualTo(safe.trailingAnchor()),
        parts.collection->bottomAnchor().constraintEqualTo(bottom->topAnchor(), -8),
    });
    // As short as what shows in it: nothing when the banner is hidden.
    auto hug = bottom->heightAnchor().constraintEqualToConstant(0);
    hug->priority = ui::LayoutPriority::defaultLow;
    constraints.push_back(hug);
    constraints.push_back(parts.collection->heightAnchor().constraintGreaterThanOrEqualToConstant(0));
    for (const auto& view : parts.bottom) {
        constraints.push_back(view->widthAnchor().constraintEqualTo(bottom->widthAnchor()));
        constraints.push_back(view->heightAnchor().constraintEqualToConstant(50));
    }
    for (const auto& bar : parts.bars) {
        constraints.push_back(bar->topAnchor().constraintEqualTo(parts.preview->bottomAnchor(), 12));
        constraints.push_back(bar->leadingAnchor().constraintEqualTo(safe.leadingAnchor(), margin));
        constraints.push_back(bar->trailingAnchor().constraintEqualTo(safe.trailingAnchor(), -margin));
        constraints.push_back(bar->heightAnchor().constraintEqualToConstant(barHeight));
    }
    // The band of the bars is kept even when none shows, so the grid does not jump.
    const double band = 12 + barHeight;
    if (parts.progress) {
        constraints.push_back(parts.progress->topAnchor().constraintEqualTo(parts.preview->bottomAnchor(), band + 4));
        constraints.push_back(parts.progress->leadingAnchor().constraintEqualTo(safe.leadingAnchor(), margin));
        constraints.push_back(parts.progress->trailingAnchor().constraintEqualTo(safe.trailingAnchor(), -margin));
        constraints.push_back(parts.progress->heightAnchor().constraintEqualToConstant(4));
    }
    constraints.push_back(parts.collection->topAnchor().constraintEqualTo(parts.preview->bottomAnchor(), band + 12));
    ui::LayoutConstraint::activate(constraints);
}

} // namespace drovo
