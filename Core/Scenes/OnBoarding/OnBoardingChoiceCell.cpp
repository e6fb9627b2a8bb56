/*
 * Builds a presentation page in code and sizes the pages for the list that scrolls them. The
 * constructor makes the views once and configure() only swaps text and image, so one cell can
 * serve several pages in turn.
 */
#include "Core/Scenes/OnBoarding/OnBoardingChoiceCell.hpp"

#include "Core/Scenes/OnBoarding/OnBoardingChoiceCellViewModel.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingChoiceViewModel.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

OnBoardingChoiceCell::OnBoardingChoiceCell(ui::Rect frame) : BaseXIBCollectionCell(frame) {
    auto picture = std::make_shared<ui::ImageView>();
    picture->accessibilityIdentifier = "OnBoardingChoiceCell.image";
    picture->contentMode = ui::ContentMode::scaleAspectFit;
    auto text = std::make_shared<ui::Label>();
    text->accessibilityIdentifier = "OnBoardingChoiceCell.label";
    text->numberOfLines = 0;
    text->textAlignment = ui::TextAlignment::center;
    text->textColor = ui::Color::white();
    text->font = latoFont(LatoFace::semiBold, 18);
    auto& content = *contentView();
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{picture, text}) {
        view->translatesAutoresizingMaskIntoConstraints = false;
        content.addSubview(view);
    }
    // The picture gives way on a page too short for both; on a taller one it
    // keeps its size and the text, centred, takes the rest.
    text->setContentCompressionResistancePriority(ui::LayoutPriority::required, ui::LayoutConstraintAxis::vertical);
    // One step below the picture's hugging priority, so that the text is the view that stretches;
    // equal values would leave open which of the two takes the spare height.
    text->setContentHuggingPriority(ui::LayoutPriority::defaultLow - 1, ui::LayoutConstraintAxis::vertical);
    picture->setContentCompressionResistancePriority(ui::LayoutPriority::defaultLow, ui::LayoutConstraintAxis::vertical);
    picture->setContentHuggingPriority(ui::LayoutPriority::defaultLow, ui::LayoutConstraintAxis::vertical);
    layout::activate({
        layout::edgesTo(*picture, content, {}, layout::edges::top | layout::edges::sides),
        layout::below(*text, *picture, 16),
        layout::edgesTo(*text, content, {0, 16, 0, 0}, layout::edges::leading),
        layout::edgesTo(content, *text, {0, 0, -8, -16}, layout::edges::trailing | layout::edges::bottom),
    });
    // Weak references are enough, since the content view owns both views from addSubview() on.
    imageView = picture;
    label = text;
}

void OnBoardingChoiceCell::configure(const OnBoardingChoiceCellViewModel& model) {
    if (auto text = label.lock()) text->setText(model.title);
    // Assigned even when null, so that a reused cell does not keep the picture of its former page.
    if (auto picture = imageView.lock()) picture->image = model.image;
}

// Without spacing, page N starts at N times the width (0, 390, 780 on a list 390 wide), which the
// controller's page arithmetic relies on. The values are set before the base class prepares,
// because it lays the items out from them. The size is read anew on each pass, so a resized list
// gets pages of its new size.
void OnBoardingCollectionFlowLayout::prepare() {
    scrollDirection = ui::ScrollDirection::horizontal;
    minimumLineSpacing = 0;
    minimumInteritemSpacing = 0;
    if (auto* collection = collectionView()) itemSize = collection->bounds().size;
    ui::CollectionViewFlowLayout::prepare();
}

} // namespace drovo
