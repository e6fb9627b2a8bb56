/*
 * Declares the screen with its two own views: the tappable section header and the warning area.
 * The controller is also the table's delegate and answers for headers, while the data source
 * answers for rows. State comes in through the view model's streams, and the views hold just what
 * is needed to draw it.
 */
#pragma once
// The league day screen: the warning area (calculated, or the wait ring),
// the extras and the default grades as two sections whose headers open their
// screens, and the calculate or cancel button.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Calculation/Detail/CalculationDetailSectionHeaderViewModel.hpp"
#include "Core/Scenes/Calculation/Detail/CalculationDetailViewModel.hpp"
#include "Core/View/Components/Lists/XIBUITableViewHeaderFooterView.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/TableView.hpp"

namespace ui {
class Button;
class ImageView;
class Label;
class TapGestureRecognizer;
template <class Section>
class TableViewSectionedAnimatedDataSource;
} // namespace ui

namespace drovo {

class CircleRingView;

// A reusable header, so its subscription belongs to one configure call and is dropped at the next
// one or on reuse.
class CORE_EXPORT CalculationDetailSectionHeader : public XIBUITableViewHeaderFooterView {
public:
    static constexpr const char* typeName = "CalculationDetailSectionHeader";
    explicit CalculationDetailSectionHeader(ui::FromNib nib, ui::Rect frame = {});
    std::string className() const override { return typeName; }
    std::weak_ptr<ui::Label> titleLabel;
    std::weak_ptr<ui::Label> subtitleLabel;
    std::weak_ptr<ui::View> containerView;
    std::weak_ptr<ui::Button> button;
    // Made in the constructor and attached to the container in awakeFromNib.
    std::shared_ptr<ui::TapGestureRecognizer> tapRecognizer;
    rx::DisposeBag disposeBag;

    void awakeFromNib() override;
    void prepareForReuse() override;
    void configure(const CalculationDetailSectionHeaderViewModel& model);
    static void registerLayout();

private:
    // Passes taps on to whichever section configure last subscribed, so the recognizer's target is
    // set once and stays.
    rx::PublishRelay<rx::Void> tapped_;
};

// Can be built without a nib; its children are added in the constructor and held weakly, as the
// view owns them.
class CORE_EXPORT CalculationDetailWarningView : public ui::View {
public:
    explicit CalculationDetailWarningView(ui::Rect frame = {});
    std::string className() const override { return "CalculationDetailWarningView"; }
    std::weak_ptr<ui::ImageView> calculatedImage;
    std::weak_ptr<ui::Label> label;
    std::weak_ptr<ui::View> ringContainer;
    std::weak_ptr<CircleRingView> ringView;

    void configure(CalculationDetailWarningState state);
    // Independent of configure: it moves the ring even while the ring is hidden.
    void setRingPercentage(double percentage);
};

class CORE_EXPORT CalculationDetailController : public BaseXIBController, public ui::TableViewDelegate {
public:
    static constexpr const char* typeName = "CalculationDetailController";
    explicit CalculationDetailController(std::shared_ptr<CalculationDetailViewModel> viewModel);
    ~CalculationDetailController() override;

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::Button> calculateButton;
    // Strong, because its height is changed and it is handed to the table again each time the
    // warning state arrives.
    std::shared_ptr<ui::View> tableViewHeader;
    std::weak_ptr<CalculationDetailWarningView> warningView;
    const std::shared_ptr<CalculationDetailViewModel> viewModel;
    // Holds the current section models, which viewForHeader reads by index.
    std::shared_ptr<ui::TableViewSectionedAnimatedDataSource<CalculationDetailSection>> dataSource;

    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;

    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override;
    // Equal to the height at which the section header's layout is drawn.
    std::optional<double> heightForHeader(ui::TableView&, int) override { return 64; }
    std::optional<double> heightForFooter(ui::TableView&, int) override { return 1.1; }
};

} // namespace drovo
