/*
 * Shows one news article with its title bar, date and text. The view model is a plain value given
 * at construction: loadView builds and lays out the labels, and bindOutputs copies the date and
 * content into them. Closing goes through the button, which dismisses the controller.
 */
#include "Core/Scenes/ProbableLineups/News/ProbableLineupsNewsController.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

ProbableLineupsNewsController::ProbableLineupsNewsController(ProbableLineupsNewsViewModel model)
    : BaseViewController(ClassName(typeName)), viewModel(std::move(model)) {}

ProbableLineupsNewsController::~ProbableLineupsNewsController() = default;

// The controller must already be owned by a shared_ptr when this runs, because shared_from_this is
// used below.
void ProbableLineupsNewsController::loadView() {
    auto root = layout::rootView();
    root->setBackgroundColor(ui::Color::white());
    // Presented on its own: it names itself and offers its own way back.
    titleLabel = std::make_shared<ui::Label>();
    titleLabel->accessibilityIdentifier = "ProbableLineupsNews.titleLabel";
    titleLabel->font = latoFont(LatoFace::bold, 20);
    titleLabel->setText(localizedString("probable_lineups.last_news"));
    closeButton = std::make_shared<ui::Button>();
    closeButton->accessibilityIdentifier = "ProbableLineupsNews.close";
    // An asset name, not a text for the user; it must match the image in the assets.
    closeButton->setImage(ui::Image::named("Chiudi"));
    closeButton->setTintColor(ui::Color::label());
    std::weak_ptr<ProbableLineupsNewsController> weak =
        std::static_pointer_cast<ProbableLineupsNewsController>(shared_from_this());
    // The controller owns the button and the button owns this action. A strong capture would close
    // a cycle and keep the screen alive after it is dismissed.
    closeButton->addAction(ui::touchUpInside, [weak](ui::Control&) {
        if (auto self = weak.lock()) self->dismiss(true);
    });
    dateLabel = std::make_shared<ui::Label>();
    dateLabel->accessibilityIdentifier = "ProbableLineupsNews.dateLabel";
    contentLabel = std::make_shared<ui::Label>();
    contentLabel->accessibilityIdentifier = "ProbableLineupsNews.contentLabel";
    // Zero lifts the line limit, so the article wraps over as many lines as it needs.
    contentLabel->numberOfLines = 0;
    // The views must share the root before the constraints between them are activated.
    root->addSubview(titleLabel);
    root->addSubview(closeButton);
    root->addSubview(dateLabel);
    root->addSubview(contentLabel);
    // The title and the close button at the top, the date under them, the
    // article under it, as tall as its text.
    const auto safe = root->safeAreaLayoutGuide();
    // The close button spans 12 to 56 points below the safe area's top, so the date starts at 56 +
    // 12 = 68, and the title is centred on the button at 34. The last constraint is only an upper
    // bound: a short article keeps its own height instead of stretching to the bottom.
    layout::activate({
        layout::edgesTo(*closeButton, safe, {12, 0, 0, 0}, layout::edges::top),
        layout::edgesTo(*closeButton, *root, {0, 0, 0, 8}, layout::edges::trailing),
        layout::sizeOf(*closeButton, 44, 44),
        layout::edgesTo(*titleLabel, *closeButton, {}, layout::edges::centerY),
        layout::edgesTo(*titleLabel, *root, {0, 16, 0, 0}, layout::edges::leading),
        layout::before(*titleLabel, *closeButton, 8),
        layout::below(*dateLabel, *closeButton, 12),
        layout::edgesTo(*dateLabel, *root, {0, 16, 0, 16}, layout::edges::sides),
        layout::below(*contentLabel, *dateLabel, 12),
        layout::edgesTo(*contentLabel, *root, {0, 16, 0, 16}, layout::edges::sides),
        layout::atMost(contentLabel->bottomAnchor(), safe.bottomAnchor(), -16),
    });
    setView(root);
}

// Needs the labels made in loadView. The values are copied once, so a later change to viewModel
// shows only if this runs again.
void ProbableLineupsNewsController::bindOutputs() {
    // The article's styling comes with its attributed text; loadView sets no font on this label.
    contentLabel->setAttributedText(viewModel.content);
    dateLabel->setText(viewModel.date);
}

} // namespace drovo
