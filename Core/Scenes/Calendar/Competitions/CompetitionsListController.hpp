#pragma once
// A list of the league's competitions of one status: type icon, name, first
// and last matchday over a range bar of the season, and for administrators a
// menu button per row. Its layout is the file "CompetitionsListController";
// the row's is "CompetitionsListCell".
#include <memory>
#include <optional>
#include <string>

#include "Core/Model/Competition/CompetitionStatus.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"
#include "Platform/Rx/DisposeBag.hpp"

namespace ui {
class Button;
class ImageView;
class Label;
class RangeSlider;
class TableView;
} // namespace ui

namespace drovo {

class CompetitionsListViewModel;
struct CompetitionsListCellViewModel;

class CORE_EXPORT CompetitionsListCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "CompetitionsListCell";
    explicit CompetitionsListCell(ui::FromNib nib, ui::Rect frame = {}) : BaseXIBTableCell(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> competitionNameLabel;
    std::weak_ptr<ui::Label> startLabel;
    std::weak_ptr<ui::Label> calendarLabel;
    std::weak_ptr<ui::Label> endLabel;
    std::weak_ptr<ui::Button> menuButton;
    std::weak_ptr<ui::ImageView> competitionImageView;
    std::weak_ptr<ui::RangeSlider> daysSlider;
    rx::DisposeBag disposeBag;

    // The slider's handle, and its maximum: the season's matchdays (the
    // stored update record's `matchDays`; 2 without one or a number).
    void awakeFromNib() override;
    void configure(const CompetitionsListCellViewModel& model);
    // Ends the previous row's menu binding.
    void prepareForReuse() override;
};

class CORE_EXPORT CompetitionsListController : public BaseXIBController {
public:
    static constexpr const char* typeName = "CompetitionsListController";
    explicit CompetitionsListController(CompetitionStatus status);
    ~CompetitionsListController() override;

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::Label> noDataLabel;
    std::shared_ptr<CompetitionsListViewModel> viewModel;

    std::optional<std::string> screenName() const override { return "setup_league_competitions"; }
    bool canPresentInterstitial() const override { return true; }

    void viewDidLoad() override;

    static void registerLayout();
};

} // namespace drovo
