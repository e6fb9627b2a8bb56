#pragma once
// One presentation page of the onboarding: an image over its text.
#include <memory>

#include "Core/ViewControllers/Base/BaseXIBCollectionCell.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"

namespace ui {
class ImageView;
class Label;
} // namespace ui

namespace drovo {

struct OnBoardingChoiceCellViewModel;

class CORE_EXPORT OnBoardingChoiceCell : public BaseXIBCollectionCell {
public:
    explicit OnBoardingChoiceCell(ui::Rect frame = {});
    std::weak_ptr<ui::ImageView> imageView;
    std::weak_ptr<ui::Label> label;
    void configure(const OnBoardingChoiceCellViewModel& model);
};

// Horizontal pages, each exactly as large as the collection view.
class CORE_EXPORT OnBoardingCollectionFlowLayout : public ui::CollectionViewFlowLayout {
public:
    void prepare() override;
};

} // namespace drovo
