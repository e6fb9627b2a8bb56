/*
 * Shows one page's texts, picture and animation, and builds the layout that holds them. A cell
 * made with a frame loads its content from the layout, while the layout's builder makes its cell
 * with the nib constructor and connects the weak outlets itself. `configure` then writes a page
 * into those outlets, and `prepareForReuse` clears the picture between two pages.
 */
#include "Core/ViewControllers/Popups/PopupNewFeatureCell.hpp"

#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/Base/RemoteAnimationView.hpp"
#include "Core/ViewControllers/Popups/PopupNewFeatureCellViewModel.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

PopupNewFeatureCell::PopupNewFeatureCell(ui::Rect frame) : BaseXIBCollectionCell(frame) { loadXIBContent(*this); }
// Loads no content: the builder in `registerLayout` uses this constructor and adds the views
// itself.
PopupNewFeatureCell::PopupNewFeatureCell(ui::FromNib nib, ui::Rect frame) : BaseXIBCollectionCell(nib, frame) {}

void PopupNewFeatureCell::configure(const PopupNewFeatureCellViewModel& model) {
    // Both texts are written even when the model has none, so nothing of the previous page remains
    // in a reused cell.
    if (auto title = titleLabel.lock()) title->setText(model.title);
    if (auto text = label.lock()) text->setText(model.description);
    if (auto picture = image.lock()) {
        // The view model hides the picture exactly when it has no picture model, so a view skipped
        // by the fetch below isn't visible with old content.
        picture->setHidden(model.isImageHidden);
        if (model.imageViewModel) picture->fetch(*model.imageViewModel, pictoran::ImageDownloader::shared());
    }
    if (auto animation = animationView.lock()) {
        animation->setHidden(model.isAnimationHidden);
        if (model.animationViewModel) {
            // Set before the model is handed over, so looping is already on when the animation is
            // configured.
            animation->shouldLoop = true;
            animation->configure(*model.animationViewModel);
        }
    }
}

void PopupNewFeatureCell::prepareForReuse() {
    BaseXIBCollectionCell::prepareForReuse();
    // Without this, a download started for the previous page could still arrive and show its
    // picture on the new one. The texts and the animation need no reset here, because `configure`
    // rewrites or hides them.
    if (auto picture = image.lock()) picture->prepareForReuse();
}

void PopupNewFeatureCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib("PopupNewFeatureCell", [](ui::NibOwner) {
        auto cell = std::make_shared<PopupNewFeatureCell>(ui::fromNib, ui::Rect{0, 0, 320, 600});
        auto picture = std::make_shared<pictoran::DownloadableImageView>();
        picture->accessibilityIdentifier = "PopupNewFeatureCell.image";
        picture->contentMode = ui::ContentMode::scaleAspectFit;
        auto animation = std::make_shared<RemoteAnimationView>(ui::fromNib);
        animation->accessibilityIdentifier = "PopupNewFeatureCell.animation";
        auto title = std::make_shared<ui::Label>(ui::fromNib);
        title->accessibilityIdentifier = "PopupNewFeatureCell.title";
        title->font = latoFont(LatoFace::bold, 20);
        title->textAlignment = ui::TextAlignment::center;
        title->textColor = ui::Color::white();
        auto text = std::make_shared<ui::Label>(ui::fromNib);
        text->accessibilityIdentifier = "PopupNewFeatureCell.text";
        text->font = latoFont(LatoFace::medium, 15);
        // Zero lifts the limit on lines, so a long text wraps instead of being cut to one line.
        text->numberOfLines = 0;
        text->textAlignment = ui::TextAlignment::center;
        text->textColor = ui::Color::white();
        auto& content = *cell->contentView();
        content.setFrame(cell->bounds());
        // The order is also the drawing order: the animation covers the same square as the picture
        // and lies on top of it.
        for (ui::ViewPtr v : {ui::ViewPtr(picture), ui::ViewPtr(animation), ui::ViewPtr(title), ui::ViewPtr(text)}) {
            // Otherwise the frames would be turned into constraints of their own and conflict with
            // those activated below.
            v->translatesAutoresizingMaskIntoConstraints = false;
            content.addSubview(v);
        }
        // The picture centred at the page's top, the title and the text under it across the page.
        title->numberOfLines = 0;
        // Activated only after the views are in the content view, as constraints need a common
        // ancestor. The picture ends at 60 + 310 = 370 and the title starts at 400, so in a page
        // 600 points high 200 remain for the title, the gap of 10 and the text. The last
        // constraint keeps the text from running past the bottom.
        layout::activate({
            layout::edgesTo(*picture, content, {60, 0, 0, 0}, layout::edges::top | layout::edges::centerX),
            layout::sizeOf(*picture, 310, 310),
            layout::edgesTo(*animation, *picture, {}, layout::edges::top | layout::edges::leading),
            layout::widthAs(*animation, *picture),
            layout::heightAs(*animation, *picture),
            layout::below(*title, *picture, 30),
            layout::edgesTo(*title, content, {0, 24, 0, 0}, layout::edges::leading),
            layout::edgesTo(content, *title, {0, 0, 0, -24}, layout::edges::trailing),
            layout::below(*text, *title, 10),
            layout::edgesTo(*text, *title, {}, layout::edges::sides),
            layout::atLeast(content.bottomAnchor(), text->bottomAnchor()),
        });
        // The outlets don't own the views; the content view does.
        cell->image = picture;
        cell->animationView = animation;
        cell->titleLabel = title;
        cell->label = text;
        return cell;
    });
}

} // namespace drovo
