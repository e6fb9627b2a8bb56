#pragma once
// The score-sheet tab (layout "LiveSerieADetailScoreSheetController"): the
// two halves as a timeline, the minute in the middle and each event on its
// club's side; each half's header with its time pill ("HT", "FT",
// "Sospesa", "Rinviata") or the no-events line; "Inizio match" at the
// bottom; and a bar with the stadium and the kick-off.
#include <memory>
#include <string>

#include "Core/View/Components/Lists/XIBUITableViewHeaderFooterView.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"
#include "Platform/UI/TableView.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class ImageView;
class Label;
class LayoutConstraint;
class StackView;
} // namespace ui

namespace drovo {

enum class LiveSerieAStatus;
struct LiveSerieAModel;
class LiveSerieADetailScoreSheetViewModel;
struct LiveSerieADetailScoreSheetCellViewModel;

class CORE_EXPORT LiveSerieADetailScoreSheetEventCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "LiveSerieADetailScoreSheetEventCell";
    explicit LiveSerieADetailScoreSheetEventCell(ui::FromNib nib, ui::Rect frame = {}) : BaseXIBTableCell(nib, frame) {}
    std::string className() const override { return typeName; }

    // The timeline through the row's middle, and the minute's ground over it.
    std::weak_ptr<ui::View> verticalLine;
    std::weak_ptr<ui::View> timeBackgroundView;
    std::weak_ptr<ui::Label> timeLabel;
    // One column per club side.
    struct Column {
        std::weak_ptr<ui::View> background;
        std::weak_ptr<ui::StackView> stack;
        std::weak_ptr<ui::ImageView> eventImage;
        std::weak_ptr<ui::Label> playerName;
        std::weak_ptr<ui::Label> secondPlayerName;
        std::weak_ptr<ui::StackView> subtitleContainer;
        std::weak_ptr<pictoran::DownloadableImageView> playerHomeTeamIndicator;
        std::weak_ptr<pictoran::DownloadableImageView> playerAwayTeamIndicator;
        std::weak_ptr<pictoran::DownloadableImageView> subPlayerHomeTeamIndicator;
        std::weak_ptr<pictoran::DownloadableImageView> subPlayerAwayTeamIndicator;
    };
    Column home;
    Column away;

    void configure(const LiveSerieADetailScoreSheetCellViewModel& model);
    void prepareForReuse() override;
};

class CORE_EXPORT LiveSerieADetailScoreSheetHeaderView : public XIBUITableViewHeaderFooterView {
public:
    static constexpr const char* typeName = "LiveSerieADetailScoreSheetHeaderView";
    explicit LiveSerieADetailScoreSheetHeaderView(ui::FromNib nib, ui::Rect frame = {})
        : XIBUITableViewHeaderFooterView(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> label;
    std::weak_ptr<ui::View> labelContainer;
    std::weak_ptr<ui::StackView> noEventsLabelContainer;
    std::weak_ptr<ui::StackView> timeContainer;
    std::weak_ptr<ui::LayoutConstraint> noEventsTopConstraint;
    std::weak_ptr<ui::Label> noEventsLabel;

    void configure(bool isFirstHalf, LiveSerieAStatus status, bool noEvents);
    // No header for the second half before it starts; else the pill's 40
    // points when shown, plus 32 for a half without rows.
    static double height(bool isFirstHalf, LiveSerieAStatus status, bool noEvents);
    static bool hasHeader(bool isFirstHalf, LiveSerieAStatus status);
};

class CORE_EXPORT LiveSerieADetailScoreSheetController : public BaseXIBController, public ui::TableViewDelegate {
public:
    static constexpr const char* typeName = "LiveSerieADetailScoreSheetController";
    explicit LiveSerieADetailScoreSheetController(std::shared_ptr<LiveSerieADetailScoreSheetViewModel> viewModel);
    ~LiveSerieADetailScoreSheetController() override;

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::View> bottomView;
    std::weak_ptr<ui::Label> stadiumLabel;
    std::weak_ptr<ui::Label> dateLabel;
    std::weak_ptr<ui::LayoutConstraint> bottomViewBottomConstraint;
    const std::shared_ptr<LiveSerieADetailScoreSheetViewModel> viewModel;

    void bindOutputs() override;
    void viewDidLoad() override;
    // The banner's height: the bar sits above it and the table's bottom
    // inset is the inset it had before any banner plus h + 20.
    void adsBannerHeightDidChange(double height);

    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override;
    std::optional<double> heightForHeader(ui::TableView& table, int section) override;
    std::shared_ptr<ui::View> viewForFooter(ui::TableView& table, int section) override;
    std::optional<double> heightForFooter(ui::TableView& table, int section) override;

    static void registerLayout();

private:
    struct DataSource;
    std::shared_ptr<DataSource> dataSource_;
    std::optional<double> baseBottomInset_;
};

} // namespace drovo
