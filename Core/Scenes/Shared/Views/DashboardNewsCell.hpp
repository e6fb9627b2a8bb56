#pragma once
// A news article's cell: its picture, title, category and time.
#include <memory>

#include "Core/Scenes/Shared/Views/DashboardNewsCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace ui {
class Label;
}
namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

class CORE_EXPORT DashboardNewsCell : public ui::CollectionViewCell {
public:
    static constexpr const char* reuseIdentifier = "DashboardNewsCell";
    DashboardNewsCell();
    void configure(const DashboardNewsCellViewModel& viewModel);
    void prepareForReuse() override;
    void layoutSubviews() override;
    // Records the state, then shows it: the open article's card is dark with white texts.
    void setSelected(bool selected) override;

    std::weak_ptr<pictoran::DownloadableImageView> newsImageView;
    std::weak_ptr<ui::Label> titleLabel;
    std::weak_ptr<ui::Label> categoryLabel;
    std::weak_ptr<ui::Label> timeLabel;
};

} // namespace drovo
