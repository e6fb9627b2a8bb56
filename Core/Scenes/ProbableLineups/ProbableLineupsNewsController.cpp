#include "Core/Scenes/ProbableLineups/ProbableLineupsNewsController.hpp"

#include "Platform/UI/Label.hpp"

namespace drovo {

ProbableLineupsNewsController::ProbableLineupsNewsController(ProbableLineupsNewsViewModel model)
    : BaseViewController(ClassName(typeName)), viewModel(std::move(model)) {}

ProbableLineupsNewsController::~ProbableLineupsNewsController() = default;

void ProbableLineupsNewsController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    root->setBackgroundColor(ui::Color::white());
    dateLabel = std::make_shared<ui::Label>(ui::Rect{16, 24, 358, 20});
    dateLabel->accessibilityIdentifier = "ProbableLineupsNews.dateLabel";
    contentLabel = std::make_shared<ui::Label>(ui::Rect{16, 56, 358, 760});
    contentLabel->accessibilityIdentifier = "ProbableLineupsNews.contentLabel";
    contentLabel->numberOfLines = 0;
    root->addSubview(dateLabel);
    root->addSubview(contentLabel);
    setView(root);
}

void ProbableLineupsNewsController::bindOutputs() {
    contentLabel->setAttributedText(viewModel.content);
    dateLabel->setText(viewModel.date);
}

} // namespace drovo
