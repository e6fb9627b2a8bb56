/*
 * Builds the cells of the videos tab in code and fills them from their view models. Each
 * constructor adds its subviews, activates the constraints and then stores weak references, since
 * the content view owns the subviews. Binding or configuring locks those references and skips a
 * view that is gone. Pictures load asynchronously, so each prepareForReuse passes the reset on to
 * its image view before the cell serves another row.
 */
#include "Core/Scenes/Sponsors/Videos/VideoCells.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/View/Components/Style/ImageTinting.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Pictoran/ImageViewFading.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

namespace {

// Adds a new subview and returns it for styling. The autoresizing mask is switched off because the
// constraints it would generate conflict with the explicit ones each cell activates.
template <class View>
std::shared_ptr<View> videoCellAdd(ui::View& parent) {
    auto view = std::make_shared<View>();
    view->translatesAutoresizingMaskIntoConstraints = false;
    parent.addSubview(view);
    return view;
}

std::shared_ptr<ui::Label> videoCellLabel(ui::View& parent, LatoFace face, double size, ui::Color colour) {
    auto label = videoCellAdd<ui::Label>(parent);
    label->font = latoFont(face, size);
    label->textColor = colour;
    return label;
}

// The secondary texts' grey.
ui::Color videoCellGrey() { return {102 / 255.0, 112 / 255.0, 133 / 255.0}; }

} // namespace

// The constraints form an unbroken chain from the content's top through picture, title and
// duration to its bottom, so the row's height follows from its width and the length of the title.
// In a row 375 wide the picture is 343 wide and about 193 high.
VideoListCell::VideoListCell() {
    auto& content = *contentView();
    setBackgroundColor(ui::Color::white());
    auto picture = videoCellAdd<pictoran::DownloadableImageView>(content);
    picture->contentMode = ui::ContentMode::scaleAspectFill;
    picture->setClipsToBounds(true);
    auto title = videoCellLabel(content, LatoFace::bold, 16, ui::Color(25 / 255.0, 28 / 255.0, 36 / 255.0));
    // Zero means no limit on lines, so a long title wraps and makes the row taller.
    title->numberOfLines = 0;
    title->accessibilityIdentifier = "VideoListCell.title";
    auto duration = videoCellLabel(content, LatoFace::medium, 13, videoCellGrey());
    auto date = videoCellLabel(content, LatoFace::medium, 13, videoCellGrey());
    date->textAlignment = ui::TextAlignment::right;
    // Only one edge is asked for, so front() is the whole result. It is kept apart from the others
    // because bind changes its constant for each row.
    auto top = layout::edgesTo(*picture, content, {}, layout::edges::top).front();
    // A 16:9 picture across the row, the title under it, then duration and date side by side.
    layout::activate({
        top,
        layout::edgesTo(*picture, content, {0, 16, 0, 0}, layout::edges::leading),
        layout::edgesTo(content, *picture, {0, 0, 0, -16}, layout::edges::trailing),
        layout::scaled(picture->heightAnchor(), picture->widthAnchor(), 9.0 / 16.0, 0),
        layout::below(*title, *picture, 8),
        layout::edgesTo(*title, content, {0, 16, 0, 0}, layout::edges::leading),
        layout::edgesTo(content, *title, {0, 0, 0, -16}, layout::edges::trailing),
        layout::below(*duration, *title, 4),
        layout::edgesTo(*duration, content, {0, 16, 0, 0}, layout::edges::leading),
        layout::edgesTo(*date, *duration, {}, layout::edges::top),
        layout::atLeast(date->leadingAnchor(), duration->trailingAnchor(), 8),
        layout::edgesTo(content, *date, {0, 0, 0, -16}, layout::edges::trailing),
        layout::edgesTo(content, *duration, {0, 0, -12, 0}, layout::edges::bottom),
        layout::atLeast(content.bottomAnchor(), date->bottomAnchor(), 12),
    });
    placeholderImageView = picture;
    titleLabel = title;
    durationLabel = duration;
    dateLabel = date;
    imageTopConstraint = top;
    // A cell built in code is not woken by a layout file, so the accessibility setup is run here
    // by hand. Inside a constructor the call reaches this class's version, not an override further
    // down.
    awakeFromNib();
}

void VideoListCell::awakeFromNib() {
    // The whole row is one element, so its labels are not read one by one; bind supplies the text
    // spoken for it.
    isAccessibilityElement = true;
    accessibilityTraits = ui::accessibilityTraitButton;
    accessibilityHint = localizedString("video_cell.accesibility_hint");
}

// Every text, the margin and the spoken label are overwritten on each call, so nothing of the
// previous video remains in them and prepareForReuse has only the picture to reset.
void VideoListCell::bind(const VideoCellViewModel& viewModel) {
    if (auto image = placeholderImageView.lock()) image->fetchImage(viewModel.imageURL, pictoran::ImageDownloader::shared());
    if (auto label = titleLabel.lock()) label->setText(viewModel.titleText);
    if (auto label = durationLabel.lock()) label->setText(viewModel.durationText);
    if (auto label = dateLabel.lock()) label->setText(viewModel.dateText);
    // The margin is part of the vertical chain, so a larger value makes the row taller by the same
    // amount.
    if (auto top = imageTopConstraint.lock()) top->setConstant(viewModel.imageTopMargin);
    accessibilityLabel = viewModel.accesibilityLabel;
    setNeedsLayout();
}

void VideoListCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    if (auto image = placeholderImageView.lock()) image->prepareForReuse();
}

// The banner's height is fixed at 100 and its margins are 16, which makes the row 132 high
// whatever the picture's proportions. The cell loads no image itself; that is done through
// advImageView.
VideoListAdvCell::VideoListAdvCell() {
    auto& content = *contentView();
    auto banner = videoCellAdd<pictoran::DownloadableImageView>(content);
    banner->contentMode = ui::ContentMode::scaleAspectFit;
    layout::activate({
        layout::edgesTo(*banner, content, {0, 16, 0, 0}, layout::edges::top | layout::edges::leading),
        layout::edgesTo(content, *banner, {0, 0, 0, -16}, layout::edges::trailing | layout::edges::bottom),
        layout::heightOf(*banner, 100),
    });
    advImageView = banner;
}

void VideoListAdvCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    if (auto image = advImageView.lock()) image->prepareForReuse();
}

// The chip's width is 50 plus the text: 12 before the icon, 20 for it, 6 between and 12 after.
VideosCategoryCell::VideosCategoryCell() {
    auto& content = *contentView();
    // A radius of 18 gives fully round ends at a height of 36.
    content.layer().cornerRadius = 18;
    auto icon = videoCellAdd<pictoran::DownloadableImageView>(content);
    icon->contentMode = ui::ContentMode::scaleAspectFit;
    auto text = videoCellLabel(content, LatoFace::semiBold, 14, ui::Color(25 / 255.0, 28 / 255.0, 36 / 255.0));
    // The chip is as wide as its icon and text (the screen measures it).
    layout::activate({
        layout::edgesTo(*icon, content, {0, 12, 0, 0}, layout::edges::leading | layout::edges::centerY),
        layout::sizeOf(*icon, 20, 20),
        layout::after(*text, *icon, 6),
        layout::edgesTo(*text, content, {}, layout::edges::centerY),
        layout::edgesTo(content, *text, {0, 0, 0, -12}, layout::edges::trailing),
        layout::atLeast(text->topAnchor(), content.topAnchor(), 8),
    });
    iconImageView = icon;
    descriptionLabel = text;
}

// Text and colours change at once, while the icon arrives later through the downloader.
void VideosCategoryCell::configure(const VideosCategoryCellViewModel& viewModel) {
    if (auto label = descriptionLabel.lock()) {
        label->setText(viewModel.description);
        label->textColor = viewModel.descriptionColor;
    }
    contentView()->setBackgroundColor(viewModel.backgroundColor);
    // Without an address the icon view still keeps its 20 by 20 place, so the text does not move.
    if (!viewModel.iconURL) return;
    // The completion captures a weak view and a copy of the colour: a pending download does not
    // keep the icon view alive, and the view model may be gone by the time it runs.
    std::weak_ptr<pictoran::DownloadableImageView> icon = iconImageView;
    auto tint = viewModel.iconColor;
    pictoran::ImageDownloader::shared()->fetchImage(*viewModel.iconURL,
                                                    [icon, tint](const std::shared_ptr<ui::Image>& image, bool fromCache) {
                                                        // A failed load leaves the icon view as it is.
                                                        if (!image) return;
                                                        // The single-colour icon is redrawn in the chip's colour.
                                                        std::shared_ptr<ui::Image> shown = tint ? tinted(*image, *tint) : nullptr;
                                                        // Without a colour, or when tinting yields nothing,
                                                        // the downloaded image is shown unchanged.
                                                        if (!shown) shown = image;
                                                        // Views may be touched only on the main queue,
                                                        // whichever thread the completion runs on. The view
                                                        // is locked there, since it can disappear while the
                                                        // block waits.
                                                        dispatch::Queue::main()->async([icon, shown, fromCache] {
                                                            auto view = icon.lock();
                                                            if (!view) return;
                                                            // A cached image appears at once; a downloaded one
                                                            // fades in over 0.2 s.
                                                            pictoran::setImageWithFading(view, shown, fromCache ? 0 : 0.2);
                                                        });
                                                    });
}

void VideosCategoryCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    if (auto icon = iconImageView.lock()) icon->prepareForReuse();
}

} // namespace drovo
