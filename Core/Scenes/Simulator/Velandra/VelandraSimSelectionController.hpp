#pragma once
// The Velandra simulator's first screen: the line-up's players, field then
// bench, each with a button marking him as not played, and "Simula" in the
// navigation bar, which sends the marks and opens the results. Built in code;
// identifiers "<class>.<outlet>", a player's button "<class>.select.<id>".
#include <memory>
#include <optional>
#include <vector>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class BarButtonItem;
class Button;
class Label;
} // namespace ui

namespace drovo {

class InsetLabel;
class VelandraSimRolesView;
class VelandraSimSelectionPlayerViewModel;
class VelandraSimSelectionViewModel;
struct VelandraSimSelectionFieldHeaderViewModel;

class CORE_EXPORT VelandraSimSelectionPlayerView : public ui::View {
public:
    static constexpr const char* typeName = "VelandraSimSelectionPlayerView";
    explicit VelandraSimSelectionPlayerView(bool isMirrored = false, ui::Rect frame = {0, 0, 187, 48});
    std::string className() const override { return typeName; }

    void configure(const VelandraSimSelectionPlayerViewModel& model);
    // Mirrored: the content and its parts flipped, so the arrangement reads
    // right to left while texts and badges read normally.
    void applyMirroring();

    std::shared_ptr<ui::View> content;
    std::weak_ptr<VelandraSimRolesView> rolesView;
    std::weak_ptr<ui::Label> nameLabel;
    std::weak_ptr<ui::Button> selectButton;
    std::optional<std::vector<std::shared_ptr<ui::View>>> redactingViews;
    bool isMirrored = false;
    rx::DisposeBag disposeBag;
};

class CORE_EXPORT VelandraSimSelectionCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "VelandraSimSelectionCell";
    VelandraSimSelectionCell();
    std::string className() const override { return typeName; }
    void prepareForReuse() override;
    // The content fills the cell, so its player views take the touches.
    void layoutSubviews() override;

    std::weak_ptr<VelandraSimSelectionPlayerView> leftPlayerView;
    std::weak_ptr<VelandraSimSelectionPlayerView> rightPlayerView;
};

class CORE_EXPORT VelandraSimSelectionFieldHeader : public ui::TableViewHeaderFooterView {
public:
    static constexpr const char* typeName = "VelandraSimSelectionFieldHeader";
    VelandraSimSelectionFieldHeader();
    std::string className() const override { return typeName; }
    void configure(const VelandraSimSelectionFieldHeaderViewModel& model);

    std::shared_ptr<ui::View> containerView;
    std::shared_ptr<InsetLabel> homeLabel;
    std::shared_ptr<InsetLabel> awayLabel;
    std::shared_ptr<ui::View> dividerView;
};

class CORE_EXPORT VelandraSimSelectionBenchHeader : public ui::TableViewHeaderFooterView {
public:
    static constexpr const char* typeName = "VelandraSimSelectionBenchHeader";
    VelandraSimSelectionBenchHeader();
    std::string className() const override { return typeName; }

    std::shared_ptr<ui::Label> benchLabel;
};

class CORE_EXPORT VelandraSimSelectionController : public BaseViewController, public ui::TableViewDelegate {
public:
    static constexpr const char* typeName = "VelandraSimSelectionController";
    static std::shared_ptr<VelandraSimSelectionController> make(std::shared_ptr<VelandraSimSelectionViewModel> viewModel);
    ~VelandraSimSelectionController() override;

    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    std::optional<std::string> screenName() const override { return "match_simulator_input"; }

    std::optional<double> heightForHeader(ui::TableView&, int section) override;
    std::shared_ptr<ui::View> viewForHeader(ui::TableView&, int section) override;

    const std::shared_ptr<VelandraSimSelectionViewModel>& viewModel() const { return viewModel_; }
    std::shared_ptr<ui::BarButtonItem> simulateBarButtonItem;
    std::weak_ptr<ui::TableView> tableView;

    struct DataSource;

private:
    explicit VelandraSimSelectionController(std::shared_ptr<VelandraSimSelectionViewModel> viewModel);
    std::shared_ptr<DataSource> datasource_;
    std::shared_ptr<VelandraSimSelectionViewModel> viewModel_;
};

} // namespace drovo
