/*
 * Shows one news item as a square picture with three texts beside it. The constructor builds the
 * views in code and keeps weak outlets to them, configuring fills them from a view model, and each
 * layout pass works out their frames anew from the content view's size. Selection switches between
 * a white and a dark card with text colours to match.
 */
#include "Core/Scenes/Shared/Views/DashboardNewsCell.hpp"

#include <algorithm>

#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

namespace {

// The view is added to its parent before it is returned, so the parent holds it and the cell can
// keep just a weak pointer.
template <class View>
std::shared_ptr<View> dashboardNewsCellAdd(ui::View& parent, ui::Rect frame) {
    auto view = std::make_shared<View>();
    view->setFrame(frame);
    parent.addSubview(view);
    return view;
}

} // namespace

DashboardNewsCell::DashboardNewsCell() {
    // The picture at the row's leading edge as high as the row, the category,
    // the title (two lines) and the time beside it (laid out at the row's size).
    auto& content = *contentView();
    // A starting size only: `layoutSubviews` replaces the frames set here with ones that fit the
    // real row.
    content.setFrame({0, 0, 320, 70});
    auto image = dashboardNewsCellAdd<pictoran::DownloadableImageView>(content, {0, 0, 70, 70});
    image->setClipsToBounds(true);
    auto category = dashboardNewsCellAdd<ui::Label>(content, {80, 4, 232, 15});
    category->font = ui::Font::system(12, ui::FontWeight::semibold);
    auto title = dashboardNewsCellAdd<ui::Label>(content, {80, 19, 232, 34});
    title->font = ui::Font::system(13, ui::FontWeight::medium);
    title->numberOfLines = 2;
    auto time = dashboardNewsCellAdd<ui::Label>(content, {80, 53, 232, 14});
    time->font = ui::Font::system(11);
    time->accessibilityIdentifier = "DashboardNewsCell.time";
    newsImageView = image;
    categoryLabel = category;
    titleLabel = title;
    timeLabel = time;
}

void DashboardNewsCell::configure(const DashboardNewsCellViewModel& viewModel) {
    if (auto image = newsImageView.lock()) image->fetchImage(viewModel.imageURL, pictoran::ImageDownloader::shared());
    if (auto label = titleLabel.lock()) label->setText(viewModel.title);
    if (auto label = categoryLabel.lock()) label->setText(viewModel.category);
    if (auto label = timeLabel.lock()) label->setText(viewModel.time);
}

void DashboardNewsCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const auto b = contentView()->bounds();
    // The picture is as wide as the row is high, followed by a gap of 10 and, at the far end, a
    // margin of 8. A row of 320 by 70 gives x = 80 and a width of 232, as in the constructor; a
    // row too narrow gives 0.
    const double side = b.height(), x = side + 10, width = std::max(0.0, b.width() - x - 8);
    if (auto image = newsImageView.lock()) image->setFrame({0, 0, side, side});
    if (auto label = categoryLabel.lock()) label->setFrame({x, 4, width, 15});
    if (auto label = titleLabel.lock()) {
        // Leaves out the 19 points above the title and the 17 kept for the time: a row of 70
        // leaves 34, a row of 100 leaves 64.
        const double height = std::max(0.0, side - 19 - 17);
        label->setFrame({x, 19, width, height});
        // As many lines as a taller row holds (three in the news list's), two at least.
        const double line = ui::GraphicsContext::measureText("Ag", label->font).height;
        // The cast drops a line that fits only in part: 64 points with lines of 15 give 4. A
        // measured height of 0 is not divided by and counts as two lines.
        label->numberOfLines = std::max(2, line > 0 ? static_cast<int>(height / line) : 2);
    }
    if (auto label = timeLabel.lock()) label->setFrame({x, std::max(0.0, side - 17), width, 14});
}

void DashboardNewsCell::setSelected(bool selected) {
    ui::CollectionViewCell::setSelected(selected);
    // Both states write all the colours, so deselecting fully undoes the dark look.
    contentView()->setBackgroundColor(selected ? ui::Color(71 / 255.0, 84 / 255.0, 102 / 255.0) : ui::Color(1, 1, 1));
    if (auto label = titleLabel.lock())
        label->textColor = selected ? ui::Color(1, 1, 1) : ui::Color(85 / 255.0, 85 / 255.0, 85 / 255.0);
    if (auto label = timeLabel.lock())
        label->textColor = selected ? ui::Color(1, 1, 1) : ui::Color(163 / 255.0, 172 / 255.0, 195 / 255.0);
    // The category keeps its black on the white card; on the dark one it would be lost.
    if (auto label = categoryLabel.lock()) label->textColor = selected ? ui::Color(1, 1, 1) : ui::Color(0, 0, 0);
}

void DashboardNewsCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    // The picture view has a reuse step of its own; the texts are left alone, as `configure`
    // overwrites all three.
    if (auto image = newsImageView.lock()) image->prepareForReuse();
}

} // namespace drovo
