#include "Core/Scenes/Sponsors/Videos/VideoCells.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/View/Components/ImageTinting.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Pictoran/ImageViewFading.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

namespace {

template <class View>
std::shared_ptr<View> videoCellAdd(ui::View& parent, ui::Rect frame) {
    auto view = std::make_shared<View>();
    view->setFrame(frame);
    parent.addSubview(view);
    return view;
}

} // namespace

VideoListCell::VideoListCell() {
    auto& content = *contentView();
    placeholderImageView = videoCellAdd<pictoran::DownloadableImageView>(content, {16, 0, 358, 200});
    titleLabel = videoCellAdd<ui::Label>(content, {16, 208, 358, 22});
    durationLabel = videoCellAdd<ui::Label>(content, {16, 234, 120, 18});
    dateLabel = videoCellAdd<ui::Label>(content, {254, 234, 120, 18});
    if (auto label = titleLabel.lock()) label->accessibilityIdentifier = "VideoListCell.title";
    awakeFromNib();
}

void VideoListCell::awakeFromNib() {
    isAccessibilityElement = true;
    accessibilityTraits = ui::accessibilityTraitButton;
    accessibilityHint = localizedString("video_cell.accesibility_hint");
}

void VideoListCell::bind(const VideoCellViewModel& viewModel) {
    if (auto image = placeholderImageView.lock()) image->fetchImage(viewModel.imageURL, pictoran::ImageDownloader::shared());
    if (auto label = titleLabel.lock()) label->setText(viewModel.titleText);
    if (auto label = durationLabel.lock()) label->setText(viewModel.durationText);
    if (auto label = dateLabel.lock()) label->setText(viewModel.dateText);
    imageTopConstraint = viewModel.imageTopMargin;
    accessibilityLabel = viewModel.accesibilityLabel;
    setNeedsLayout();
}

void VideoListCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    // The picture starts at its top margin and the texts follow it.
    const double top = imageTopConstraint;
    const auto place = [top](const auto& weak, ui::Rect frame) {
        if (auto view = weak.lock()) {
            frame.origin.y += top;
            view->setFrame(frame);
        }
    };
    place(placeholderImageView, {16, 0, 358, 200});
    place(titleLabel, {16, 208, 358, 22});
    place(durationLabel, {16, 234, 120, 18});
    place(dateLabel, {254, 234, 120, 18});
}

void VideoListCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    if (auto image = placeholderImageView.lock()) image->prepareForReuse();
}

VideoListAdvCell::VideoListAdvCell() { advImageView = videoCellAdd<pictoran::DownloadableImageView>(*contentView(), {16, 0, 358, 100}); }

void VideoListAdvCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    if (auto image = advImageView.lock()) image->prepareForReuse();
}

VideosCategoryCell::VideosCategoryCell() {
    auto& content = *contentView();
    iconImageView = videoCellAdd<pictoran::DownloadableImageView>(content, {8, 8, 20, 20});
    descriptionLabel = videoCellAdd<ui::Label>(content, {32, 8, 80, 20});
}

void VideosCategoryCell::configure(const VideosCategoryCellViewModel& viewModel) {
    if (auto label = descriptionLabel.lock()) {
        label->setText(viewModel.description);
        label->textColor = viewModel.descriptionColor;
    }
    contentView()->setBackgroundColor(viewModel.backgroundColor);
    if (!viewModel.iconURL) return;
    std::weak_ptr<pictoran::DownloadableImageView> icon = iconImageView;
    auto tint = viewModel.iconColor;
    pictoran::ImageDownloader::shared()->fetchImage(
        *viewModel.iconURL, [icon, tint](const std::shared_ptr<ui::Image>& image, bool fromCache) {
            if (!image) return;
            // The single-colour icon is redrawn in the chip's colour.
            std::shared_ptr<ui::Image> shown = tint ? tinted(*image, *tint) : nullptr;
            if (!shown) shown = image;
            dispatch::Queue::main()->async([icon, shown, fromCache] {
                auto view = icon.lock();
                if (!view) return;
                pictoran::setImageWithFading(view, shown, fromCache ? 0 : 0.2);
            });
        });
}

void VideosCategoryCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    if (auto icon = iconImageView.lock()) icon->prepareForReuse();
}

} // namespace drovo
