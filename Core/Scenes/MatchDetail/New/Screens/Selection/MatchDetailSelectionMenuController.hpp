#pragma once
// The sheet's league or competition menu: a popover anchored to the tapped
// row, without arrow, that stays a popover on a phone. A picked row closes the
// menu and then reaches the sheet; a tap outside closes it and sends nothing.
#include <memory>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Popover.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class ImageView;
class Label;
class LayoutConstraint;
class TableView;
} // namespace ui

namespace drovo {

struct MatchDetailSelectionMenuViewModel;
struct MatchDetailSelectionLeaugeMenuCellViewModel;
struct MatchDetailSelectionCompetitionMenuCellViewModel;
class RoundedView;

class CORE_EXPORT MatchDetailSelectionMenuCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MatchDetailSelectionMenuCell";
    explicit MatchDetailSelectionMenuCell(ui::FromNib nib, ui::Rect frame = {});
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> containerView;
    std::weak_ptr<pictoran::DownloadableImageView> logoImageView;
    std::weak_ptr<ui::Label> itemLabel;
    std::weak_ptr<ui::ImageView> check;
    std::weak_ptr<RoundedView> logoContainer;
    std::weak_ptr<ui::LayoutConstraint> logoImageWidthConstraint;

    void configure(const MatchDetailSelectionLeaugeMenuCellViewModel& model);
    void configure(const MatchDetailSelectionCompetitionMenuCellViewModel& model);
    void prepareForReuse() override;
    static void registerLayout();

private:
    void applyLogoContainerStyle();
};

class CORE_EXPORT MatchDetailSelectionMenuController : public BaseXIBController,
                                                       public ui::PopoverPresentationControllerDelegate {
public:
    static constexpr const char* typeName = "MatchDetailSelectionMenuController";
    explicit MatchDetailSelectionMenuController(std::shared_ptr<const MatchDetailSelectionMenuViewModel> viewModel);
    ~MatchDetailSelectionMenuController() override;

    std::weak_ptr<ui::TableView> tableView;
    const std::shared_ptr<const MatchDetailSelectionMenuViewModel> viewModel;

    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    // Always none: a popover on a phone too.
    ui::ModalPresentationStyle adaptivePresentationStyle(const ui::ViewController& presented,
                                                         const ui::TraitCollection& traits) override;

    // Presents the menu from `presenter` as a popover pointing at the view model's row.
    static std::shared_ptr<MatchDetailSelectionMenuController> present(
        const std::shared_ptr<ui::ViewController>& presenter, std::shared_ptr<const MatchDetailSelectionMenuViewModel> viewModel);

    static void registerLayout();
};

} // namespace drovo
