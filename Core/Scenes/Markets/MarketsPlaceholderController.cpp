/*
 * Shows a page made only of labels, built from strings handed over at construction. The
 * constructor stores them and loadView lays them out in fixed frames under one white root view.
 */
#include "Core/Scenes/Markets/MarketsPlaceholderController.hpp"

#include "Platform/UI/Label.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

MarketsPlaceholderController::MarketsPlaceholderController(std::string identifierText, std::string title,
                                                           std::vector<std::string> texts)
    : BaseViewController(ClassName("MarketsPlaceholderController")), identifier(std::move(identifierText)),
      lines(std::move(texts)) {
    // The title is kept by the base class, and loadView reads it back through title(), with an
    // empty text when there is none.
    setTitle(std::move(title));
}

void MarketsPlaceholderController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 760});
    root->setBackgroundColor(ui::Color::white());
    root->accessibilityIdentifier = identifier;
    auto titleLabel = std::make_shared<ui::Label>(ui::Rect{16, 100, 358, 30});
    titleLabel->accessibilityIdentifier = identifier + ".title";
    titleLabel->setText(title().value_or(""));
    root->addSubview(titleLabel);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Row i starts at 140 + 30 * i, so row 2 sits at 200, and its 24 points of height leave a
        // gap of 6.
        auto line = std::make_shared<ui::Label>(ui::Rect{16, 140 + 30 * static_cast<double>(i), 358, 24});
        line->accessibilityIdentifier = identifier + ".line" + std::to_string(i);
        line->setText(lines[i]);
        root->addSubview(line);
    }
    setView(root);
}

} // namespace drovo
