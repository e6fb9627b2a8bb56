/*
 * Shows one news item as a date label above a text label. loadView builds and places both labels,
 * and bindOutputs then fills them from a view model that is fixed at construction. bindOutputs
 * dereferences the labels, so loadView has to run before it.
 */
#include "Core/Scenes/ProbableLineups/ProbableLineupsNewsController.hpp"

#include "Core/View/Layout.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

ProbableLineupsNewsController::ProbableLineupsNewsController(ProbableLineupsNewsViewModel model)
    : BaseViewController(ClassName(typeName)), viewModel(std::move(model)) {}

ProbableLineupsNewsController::~ProbableLineupsNewsController() = default;

void ProbableLineupsNewsController::loadView() {
    auto root = layout::rootView();
    root->setBackgroundColor(ui::Color::white());
    dateLabel = std::make_shared<ui::Label>();
    dateLabel->accessibilityIdentifier = "ProbableLineupsNews.dateLabel";
    contentLabel = std::make_shared<ui::Label>();
    contentLabel->accessibilityIdentifier = "ProbableLineupsNews.contentLabel";
    // Zero lifts the line limit, so a long article wraps instead of being cut.
    contentLabel->numberOfLines = 0;
    root->addSubview(dateLabel);
    root->addSubview(contentLabel);
    // The date under the navigation bar, the article under it, as tall as its text.
    const auto safe = root->safeAreaLayoutGuide();
    // The last constraint is an inequality, so a short article keeps its own height instead of
    // being stretched down to the bottom margin of 16.
    layout::activate({
        dateLabel->topAnchor().constraintEqualTo(safe.topAnchor(), 24),
        layout::edgesTo(*dateLabel, *root, {0, 16, 0, 16}, layout::edges::sides),
        contentLabel->topAnchor().constraintEqualTo(dateLabel->bottomAnchor(), 12),
        layout::edgesTo(*contentLabel, *root, {0, 16, 0, 16}, layout::edges::sides),
        contentLabel->bottomAnchor().constraint(safe.bottomAnchor(), -16, ui::LayoutRelation::lessThanOrEqual),
    });
    setView(root);
}

void ProbableLineupsNewsController::bindOutputs() {
    contentLabel->setAttributedText(viewModel.content);
    dateLabel->setText(viewModel.date);
}

} // namespace drovo
