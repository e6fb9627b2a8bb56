/*
 * Declares the screen's row, its section header and the controller that drives both. The
 * controller is the table's delegate and supplies header views, heights and the handling of taps,
 * while the rows come from its data source. References to views are weak because the view tree
 * owns them; the recognizer and the data source are held strongly.
 */
#pragma once
// The league days of a competition: the competition selector on top, then
// the days not calculated and the days calculated, each row with its Serie A
// day and an icon. A tap on a day opens its detail.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Calculation/CalculationCellViewModel.hpp"
#include "Core/Scenes/Calculation/CalculationViewModel.hpp"
#include "Core/View/Components/Lists/XIBUITableViewHeaderFooterView.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"
#include "Platform/UI/TableView.hpp"

namespace ui {
class Button;
class ImageView;
class Label;
class TapGestureRecognizer;
template <class Section>
class TableViewSectionedReloadDataSource;
} // namespace ui

namespace drovo {

class EmptyTableView;

class CORE_EXPORT CalculationCell : public BaseXIBTableCell {
public:
    // Serves both as the key in the layout registry and as the name the table dequeues by, so the
    // two uses must stay equal.
    static constexpr const char* typeName = "CalculationCell";
    explicit CalculationCell(ui::FromNib nib, ui::Rect frame = {}) : BaseXIBTableCell(nib, frame) {}
    std::string className() const override { return typeName; }
    std::weak_ptr<ui::Label> dayLabel;
    std::weak_ptr<ui::Label> serieADayLabel;
    std::weak_ptr<ui::ImageView> calculationIcon;
    void configure(const CalculationCellViewModel& model);
    static void registerLayout();
};

class CORE_EXPORT CalculationHeader : public XIBUITableViewHeaderFooterView {
public:
    static constexpr const char* typeName = "CalculationHeader";
    explicit CalculationHeader(ui::FromNib nib, ui::Rect frame = {}) : XIBUITableViewHeaderFooterView(nib, frame) {}
    std::string className() const override { return typeName; }
    // Filled by the controller in viewForHeader, as the header has no configure method of its own.
    std::weak_ptr<ui::Label> titleLabel;
    static void registerLayout();
};

class CORE_EXPORT CalculationController : public BaseXIBController, public ui::TableViewDelegate {
public:
    static constexpr const char* typeName = "CalculationController";
    explicit CalculationController(std::shared_ptr<CalculationViewModel> viewModel);
    ~CalculationController() override;

    std::weak_ptr<ui::Label> competitionNameLabel;
    std::weak_ptr<ui::ImageView> competitionChevron;
    std::weak_ptr<ui::TableView> tableView;
    // Made in loadView and null before it; bindInputs uses it without a check.
    std::shared_ptr<ui::TapGestureRecognizer> competitionTapRecognizer;
    std::weak_ptr<EmptyTableView> emptyView;
    // Under the empty view's message while the days failed to load.
    std::weak_ptr<ui::Button> retryButton;
    const std::shared_ptr<CalculationViewModel> viewModel;
    // Made in the constructor, before the table exists. viewForHeader and didSelectRow read its
    // section models, so titles and taps match the rows it supplies.
    std::shared_ptr<ui::TableViewSectionedReloadDataSource<CalculationSection>> dataSource;

    std::optional<std::string> screenName() const override { return "calculation"; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;

    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override;
    // Equals the height the header's layout is drawn at, so the two have to change together.
    std::optional<double> heightForHeader(ui::TableView&, int) override { return 40; }
    std::optional<double> heightForFooter(ui::TableView&, int) override { return 0; }
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override;
};

} // namespace drovo
