#include "Core/Scenes/Shared/Views/DashboardNewsCell.hpp"

#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

namespace {

template <class View>
std::shared_ptr<View> dashboardNewsCellAdd(ui::View& parent, ui::Rect frame) {
    auto view = std::make_shared<View>();
    view->setFrame(frame);
    parent.addSubview(view);
    return view;
}

} // namespace

DashboardNewsCell::DashboardNewsCell() {
    auto& content = *contentView();
    newsImageView = dashboardNewsCellAdd<pictoran::DownloadableImageView>(content, {0, 0, 86, 86});
    categoryLabel = dashboardNewsCellAdd<ui::Label>(content, {96, 8, 200, 16});
    titleLabel = dashboardNewsCellAdd<ui::Label>(content, {96, 26, 240, 40});
    timeLabel = dashboardNewsCellAdd<ui::Label>(content, {96, 66, 120, 14});
}

void DashboardNewsCell::configure(const DashboardNewsCellViewModel& viewModel) {
    if (auto image = newsImageView.lock()) image->fetchImage(viewModel.imageURL, pictoran::ImageDownloader::shared());
    if (auto label = titleLabel.lock()) label->setText(viewModel.title);
    if (auto label = categoryLabel.lock()) label->setText(viewModel.category);
    if (auto label = timeLabel.lock()) label->setText(viewModel.time);
}

void DashboardNewsCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    if (auto image = newsImageView.lock()) image->prepareForReuse();
}

} // namespace drovo
