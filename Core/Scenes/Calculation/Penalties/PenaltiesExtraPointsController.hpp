/*
 * Declares the screen's controller, its header and row views and the section type that ties them
 * to the data source. The view tree owns the views, so the outlets are weak, while the controller
 * owns the view model, the data source and the table's top and bottom views. A section pairs a
 * team's model with the rows shown at the moment, so a closed team keeps its header without rows.
 * The controller is the delegate of both table and search bar and must be held by a shared_ptr
 * before it binds.
 */
#pragma once
// The administrator's penalties and extra points of a competition: one
// section per fantasy team with its total, its entries shown under the
// header on demand, a search over names and coaches, a competition choice
// for this screen only, and the add sheet of a team.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Calculation/Penalties/PenaltiesExtraPointsViewModel.hpp"
#include "Core/Scenes/Shared/Penalties/PenaltiesExtraPointsInfoCellViewModel.hpp"
#include "Core/Scenes/Shared/Penalties/PenaltiesModels.hpp"
#include "Core/View/Components/Lists/XIBUITableViewHeaderFooterView.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/TableView.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class Button;
class ImageView;
class Label;
class TapGestureRecognizer;
template <class Section>
class TableViewSectionedReloadDataSource;
template <class Section>
class TableViewSectionedAnimatedDataSource;
} // namespace ui

namespace drovo {

// The table's section: the team's section and the rows shown under it.
// A team's section in the table, matched across reloads by the section's identity.
struct PenaltiesTableSection {
    using ItemType = PenaltiesExtraPointsInfoCellViewModel;
    PenaltiesSection model;
    // A copy of the model's items taken when the list is mapped, so two successive lists can be
    // compared row by row.
    std::vector<ItemType> items;
    std::string identity() const;
    // Compares the model by pointer and the rows by value, so a rebuilt section counts as
    // different even if its rows are equal.
    bool operator==(const PenaltiesTableSection&) const = default;
};

// The section header, bound to its model through subscriptions. It can be configured again while
// on screen, as configure first drops the earlier bindings.
class CORE_EXPORT PenaltiesExtraPointsHeaderCell : public XIBUITableViewHeaderFooterView {
public:
    static constexpr const char* typeName = "PenaltiesExtraPointsHeaderCell";
    explicit PenaltiesExtraPointsHeaderCell(ui::FromNib nib, ui::Rect frame = {}) : XIBUITableViewHeaderFooterView(nib, frame) {}
    std::string className() const override { return typeName; }
    std::weak_ptr<ui::View> containerView;
    std::weak_ptr<pictoran::DownloadableImageView> teamImageView;
    std::weak_ptr<ui::Label> teamNameLabel;
    std::weak_ptr<ui::Label> teamCoachLabel;
    std::weak_ptr<ui::Label> pointsLabel;
    std::weak_ptr<ui::Button> editButton;
    std::weak_ptr<ui::Button> infoButton;
    // Holds the bindings to the current section only; both configure and prepareForReuse replace
    // it.
    rx::DisposeBag disposeBag;
    // The section the header shows and is bound to.
    const PenaltiesSection& section() const { return section_; }
    void prepareForReuse() override;
    void configure(const PenaltiesSection& model, int section);
    static void registerLayout();

private:
    // Also keeps the section model, and with it the relays the buttons feed, alive while the
    // header shows it.
    PenaltiesSection section_;
};

class CORE_EXPORT PenaltiesExtraPointsInfoCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "PenaltiesExtraPointsInfoCell";
    explicit PenaltiesExtraPointsInfoCell(ui::FromNib nib, ui::Rect frame = {}) : BaseXIBTableCell(nib, frame) {}
    std::string className() const override { return typeName; }
    std::weak_ptr<ui::View> containerView;
    std::weak_ptr<ui::Label> dateLabel;
    std::weak_ptr<ui::Label> pointsLabel;
    std::weak_ptr<ui::Label> messageLabel;
    void configure(const PenaltiesExtraPointsInfoCellViewModel& model, int section);
    static void registerLayout();
};

// Even indexes "iceBlueTwo", odd ones 245/248/250.
CORE_EXPORT ui::Color penaltiesSectionColor(int index);

class CORE_EXPORT PenaltiesExtraPointsController : public BaseXIBController,
                                                   public ui::TableViewDelegate,
                                                   public ui::SearchBarDelegate {
public:
    static constexpr const char* typeName = "PenaltiesExtraPointsController";
    explicit PenaltiesExtraPointsController(std::shared_ptr<PenaltiesExtraPointsViewModel> viewModel);
    ~PenaltiesExtraPointsController() override;

    // The outlets are filled by loadView and are empty before it, so each use locks and tests them
    // first.
    std::weak_ptr<ui::View> topTableHeader;
    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::SearchBar> searchBar;
    std::weak_ptr<ui::Label> competitionLabel;
    std::weak_ptr<ui::View> tableFooterContainerView;
    std::weak_ptr<ui::ImageView> competitionArrowImageView;
    std::shared_ptr<ui::TapGestureRecognizer> competitionsTabTapGestureRecognizer;
    std::shared_ptr<ui::View> tableHeaderView;
    std::shared_ptr<ui::View> tableFooterView;
    // Const, since the bindings are made to this one object and would not follow a replacement.
    const std::shared_ptr<PenaltiesExtraPointsViewModel> viewModel;
    // A shared_ptr is content with the forward declaration above; code that calls into it needs
    // the full type.
    std::shared_ptr<ui::TableViewSectionedAnimatedDataSource<PenaltiesTableSection>> datasource;

    std::optional<std::string> screenName() const override { return "penalties_and_extra_points"; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;

    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override;
    // Equal to the height the header layout is designed for and to the table's row height.
    std::optional<double> heightForHeader(ui::TableView&, int) override { return 72; }
    std::optional<double> heightForFooter(ui::TableView&, int) override { return 0; }
    void searchBarSearchButtonClicked(ui::SearchBar& bar) override;
};

} // namespace drovo
