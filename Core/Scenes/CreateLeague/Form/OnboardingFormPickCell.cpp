#include "Core/Scenes/CreateLeague/Form/OnboardingFormPickCell.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

OnboardingFormPickCell::OnboardingFormPickCell(ui::Rect frame) : ui::CollectionViewCell(frame) { setupView(); }

OnboardingFormPickCell::OnboardingFormPickCell(ui::FromNib nib, ui::Rect frame) : ui::CollectionViewCell(nib, frame) {
    setupView();
}

ui::Font OnboardingFormPickCell::font() { return latoFont(LatoFace::bold, 16); }

void OnboardingFormPickCell::setupView() {
    auto& content = *contentView();
    content.layer().cornerRadius = 10;
    content.setBackgroundColor(ui::Color::white());
    label = std::make_shared<ui::Label>();
    label->font = font();
    label->textAlignment = ui::TextAlignment::center;
    // A choice longer than its chip ("Mercato libero" among four on a phone)
    // takes a second line rather than losing its end.
    label->numberOfLines = 2;
    label->setUserInteractionEnabled(true);
    // Filling the cell by its frame until the cell is owned and can be named
    // by the label's constraints.
    label->setFrame(bounds());
    label->autoresizingMask = ui::flexibleSize;
    addSubview(label);
}

void OnboardingFormPickCell::didMoveToSuperview() {
    ui::CollectionViewCell::didMoveToSuperview();
    if (pinned_ || weak_from_this().expired()) return;
    pinned_ = true;
    layout::activate({
        layout::edgesTo(*label, *this),
        layout::atLeast(label->widthAnchor(), minimumLabelWidth),
    });
}

void OnboardingFormPickCell::applySelectionStyle() {
    auto& content = *contentView();
    ui::Color text = ui::Color(113.0 / 255, 118.0 / 255, 130.0 / 255, 1);
    if (hasBeenSelected) {
        text = assetColor("azul");
        content.setBackgroundColor(text.withAlpha(0.2));
    } else {
        content.setBackgroundColor(ui::Color::white());
    }
    if (label) label->textColor = text;
    content.layer().borderColor = text;
    content.layer().borderWidth = 1;
}

} // namespace drovo
