#pragma once
// The cells of the videos tab: a video row, the category banner row (an
// animated image plays there) and a category chip.
#include <memory>

#include "Core/Scenes/Sponsors/Videos/VideoCellViewModel.hpp"
#include "Core/Scenes/Sponsors/Videos/VideoListCellType.hpp"
#include "Core/Scenes/Sponsors/Videos/VideosCategoryCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class Label;
class LayoutConstraint;
} // namespace ui
namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

class CORE_EXPORT VideoListCell : public ui::TableViewCell {
public:
    static constexpr const char* reuseIdentifier = "VideoListCell";
    VideoListCell();
    // One accessibility element with the button trait and the row's hint.
    void awakeFromNib() override;
    void bind(const VideoCellViewModel& viewModel);
    void prepareForReuse() override;

    std::weak_ptr<pictoran::DownloadableImageView> placeholderImageView;
    std::weak_ptr<ui::Label> titleLabel;
    std::weak_ptr<ui::Label> durationLabel;
    std::weak_ptr<ui::Label> dateLabel;
    // The picture's top margin in the row.
    std::weak_ptr<ui::LayoutConstraint> imageTopConstraint;
};

class CORE_EXPORT VideoListAdvCell : public ui::TableViewCell {
public:
    static constexpr const char* reuseIdentifier = "VideoListAdvCell";
    VideoListAdvCell();
    void prepareForReuse() override;
    std::weak_ptr<pictoran::DownloadableImageView> advImageView;
};

class CORE_EXPORT VideosCategoryCell : public ui::CollectionViewCell {
public:
    static constexpr const char* reuseIdentifier = "VideosCategoryCell";
    VideosCategoryCell();
    void configure(const VideosCategoryCellViewModel& viewModel);
    void prepareForReuse() override;

    std::weak_ptr<pictoran::DownloadableImageView> iconImageView;
    std::weak_ptr<ui::Label> descriptionLabel;
};

} // namespace drovo
