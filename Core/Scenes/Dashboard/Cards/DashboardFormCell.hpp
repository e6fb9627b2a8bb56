#pragma once
// The form card's views: five day items in a stack, each showing its day,
// dot (or the rest picture), result and points, a tap feeding the item's
// relay until the card is reused.
#include <memory>
#include <vector>

#include "Core/Scenes/Dashboard/Cards/DashboardCell.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardFormCellViewModel.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardFormViewModel.hpp"

namespace ui {
class ImageView;
class Label;
class StackView;
class TapGestureRecognizer;
} // namespace ui

namespace drovo {

class RoundedView;

class CORE_EXPORT DashboardFormView : public ui::View {
public:
    static constexpr const char* typeName = "DashboardFormView";
    explicit DashboardFormView(ui::Rect frame = {});
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> dayLabel;
    std::weak_ptr<RoundedView> statusView;
    std::weak_ptr<ui::Label> resultsLabel;
    std::weak_ptr<ui::ImageView> restImageView;
    std::shared_ptr<ui::TapGestureRecognizer> tapGestureRecognizer;
    std::weak_ptr<ui::Label> pointsLabel;
    rx::DisposeBag disposeBag;

    virtual void configure(const DashboardFormViewModel& viewModel);

private:
    rx::PublishRelay<rx::Void> tapped_;
};

class CORE_EXPORT DashboardFormCell : public DashboardCell {
public:
    static constexpr const char* typeName = "DashboardFormCell";
    using DashboardCell::DashboardCell;
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::StackView> stackView;
    std::weak_ptr<ui::View> headerContainer;

    virtual void configure(const std::vector<DashboardFormViewModel>& subModels);
    void prepareForReuse() override;

    static void registerLayout();
};

} // namespace drovo
