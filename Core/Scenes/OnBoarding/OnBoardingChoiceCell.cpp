#include "Core/Scenes/OnBoarding/OnBoardingChoiceCell.hpp"

#include "Core/Scenes/OnBoarding/OnBoardingChoiceCellViewModel.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingChoiceViewModel.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

OnBoardingChoiceCell::OnBoardingChoiceCell(ui::Rect frame) : BaseXIBCollectionCell(frame) {
    auto picture = std::make_shared<ui::ImageView>(ui::Rect{0, 0, 390, 400});
    picture->accessibilityIdentifier = "OnBoardingChoiceCell.image";
    auto text = std::make_shared<ui::Label>(ui::Rect{16, 416, 358, 80});
    text->accessibilityIdentifier = "OnBoardingChoiceCell.label";
    text->numberOfLines = 0;
    text->textAlignment = ui::TextAlignment::center;
    contentView()->addSubview(picture);
    contentView()->addSubview(text);
    imageView = picture;
    label = text;
}

void OnBoardingChoiceCell::configure(const OnBoardingChoiceCellViewModel& model) {
    if (auto text = label.lock()) text->setText(model.title);
    if (auto picture = imageView.lock()) picture->image = model.image;
}

void OnBoardingCollectionFlowLayout::prepare() {
    scrollDirection = ui::ScrollDirection::horizontal;
    minimumLineSpacing = 0;
    minimumInteritemSpacing = 0;
    if (auto* collection = collectionView()) itemSize = collection->bounds().size;
    ui::CollectionViewFlowLayout::prepare();
}

} // namespace drovo
