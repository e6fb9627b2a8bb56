/*
 * Declares the results table as a controller that supplies section headers and footers, a row cell
 * with a home and an away half, and two header views. The row cell and the starters header are
 * filled through configure with a plain view model, and taps enter relays that the views own. Rows
 * come from a separate data source, which the controller holds next to the view model. Views are
 * recycled between rows, so whatever configure binds has to be undone before the next model
 * arrives.
 */
#pragma once
// The Velandra simulator's results: the modules before and after, the
// simulated line-ups side by side (starters, then bench), dimmed players who
// did not play, a malus icon, and the simulator's sponsor banner. Built in
// code; identifiers "<class>.<outlet>", a row's halves also
// "<class>.homePlayer.<id>" / ".awayPlayer.<id>".
#include <memory>
#include <optional>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
// Names alone are enough here because these types appear only inside smart pointers; code that
// calls their members needs the full headers.
class ImageView;
class Label;
class StackView;
class TapGestureRecognizer;
} // namespace ui

namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

class VelandraSimResultViewModel;
class VelandraSimRolesView;
struct VelandraSimResultPlayerCellViewModel;
struct VelandraSimResultStartersHeaderViewModel;

// One row pairs two players by position in the list, so views, recognizers and relays come in home
// and away pairs. Either player may be absent from the model, and that half then has nobody to
// show.
class CORE_EXPORT VelandraSimResultPlayerCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "VelandraSimResultPlayerCell";
    VelandraSimResultPlayerCell();
    std::string className() const override { return typeName; }
    void configure(const VelandraSimResultPlayerCellViewModel& model);
    void prepareForReuse() override;
    // The content fills the cell, so its halves take the touches.
    void layoutSubviews() override;

    // These outlets do not own their views: something else, such as the view tree, must keep them
    // alive, and a lock gives null once a view is gone.
    std::weak_ptr<VelandraSimRolesView> homePlayerRolesView;
    std::weak_ptr<ui::Label> homePlayerNameLabel;
    std::weak_ptr<VelandraSimRolesView> awayPlayerRolesView;
    std::weak_ptr<ui::Label> awayPlayerNameLabel;
    std::weak_ptr<ui::View> homePlayerView;
    std::weak_ptr<ui::View> awayPlayerView;
    std::weak_ptr<ui::View> homeRedactedView;
    std::weak_ptr<ui::View> awayRedactedView;
    std::weak_ptr<ui::View> homePlayerDetailView;
    std::weak_ptr<ui::View> awayPlayerDetailView;
    std::weak_ptr<ui::ImageView> homePlayerMalusIcon;
    std::weak_ptr<ui::ImageView> awayPlayerMalusIcon;
    std::shared_ptr<ui::TapGestureRecognizer> homeTapRecognizer;
    std::shared_ptr<ui::TapGestureRecognizer> awayTapRecognizer;
    // Holds the subscriptions of the row now shown. The tap relays live as long as the cell, so a
    // subscription left over from an earlier row would still fire and report that row's player
    // too.
    rx::DisposeBag disposeBag;

private:
    rx::PublishRelay<rx::Void> homeTaps_, awayTaps_;
};

// Shows a starting and a modified formation per side, with separate containers so that the
// modified one can be hidden on its own.
class CORE_EXPORT VelandraSimResultStartersHeader : public ui::TableViewHeaderFooterView {
public:
    static constexpr const char* typeName = "VelandraSimResultStartersHeader";
    VelandraSimResultStartersHeader();
    std::string className() const override { return typeName; }
    void configure(const VelandraSimResultStartersHeaderViewModel& model);
    void prepareForReuse() override;

    std::weak_ptr<ui::View> homeFormationContainer;
    std::weak_ptr<ui::View> homeStartingFormationContainer;
    std::weak_ptr<ui::Label> homeStartingFormationLabel;
    std::weak_ptr<ui::View> homeModifiedFormationContainer;
    std::weak_ptr<ui::Label> homeModifiedFormationLabel;
    std::weak_ptr<ui::View> awayFormationContainer;
    std::weak_ptr<ui::View> awayStartingFormationContainer;
    std::weak_ptr<ui::Label> awayStartingFormationLabel;
    std::weak_ptr<ui::View> awayModifiedFormationContainer;
    std::weak_ptr<ui::Label> awayModifiedFormationLabel;
    std::weak_ptr<pictoran::DownloadableImageView> sponsorImageView;
    std::shared_ptr<ui::TapGestureRecognizer> tapRecognizer;
    rx::DisposeBag disposeBag;

private:
    rx::PublishRelay<rx::Void> sponsorTaps_;
};

// Has no configure, since the bench section carries no header model.
class CORE_EXPORT VelandraSimResultBenchHeader : public ui::TableViewHeaderFooterView {
public:
    static constexpr const char* typeName = "VelandraSimResultBenchHeader";
    VelandraSimResultBenchHeader();
    std::string className() const override { return typeName; }
};

class CORE_EXPORT VelandraSimResultController : public BaseViewController, public ui::TableViewDelegate {
public:
    static constexpr const char* typeName = "VelandraSimResultController";
    explicit VelandraSimResultController(std::shared_ptr<VelandraSimResultViewModel> viewModel);
    ~VelandraSimResultController() override;

    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    std::optional<std::string> screenName() const override { return "match_simulator_response"; }

    std::optional<double> heightForHeader(ui::TableView&, int section) override;
    std::shared_ptr<ui::View> viewForHeader(ui::TableView&, int section) override;
    // Zero height together with a null view leaves the sections without footers.
    std::optional<double> heightForFooter(ui::TableView&, int) override { return 0; }
    std::shared_ptr<ui::View> viewForFooter(ui::TableView&, int) override { return nullptr; }

    // Returns a reference to the controller's own pointer; copy it if it must outlive the
    // controller.
    const std::shared_ptr<VelandraSimResultViewModel>& viewModel() const { return viewModel_; }
    std::weak_ptr<ui::TableView> tableView;

    // Only declared here; a shared_ptr member may point to an incomplete type, so the definition
    // can stay out of this header.
    struct DataSource;

private:
    std::shared_ptr<DataSource> dataSource_;
    std::shared_ptr<VelandraSimResultViewModel> viewModel_;
};

} // namespace drovo
