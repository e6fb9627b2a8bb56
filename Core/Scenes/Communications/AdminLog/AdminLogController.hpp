#pragma once
// The administrators' activity log of the current league, grouped under day
// headers; each row a badge (the competition, or "LEGA"), the time and the
// filled sentence. Loads when the view loads and on `loadData()`.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/View/Components/AdsBannerView/AdsBannerViewDelegate.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class Label;
class RefreshControl;
class TableView;
class TableViewDataSource;
} // namespace ui

namespace drovo {

struct AdminLogEvent;
class AdminLogDateEvents;

class CORE_EXPORT AdminLogEventCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "AdminLogEventCell";
    AdminLogEventCell();
    std::string className() const override { return typeName; }
    void configure(const AdminLogEvent& event);

    std::weak_ptr<ui::View> leftLabelContainer;
    std::weak_ptr<ui::Label> leftLabel;
    std::weak_ptr<ui::Label> hourLabel;
    std::weak_ptr<ui::Label> messageLabel;
};

class CORE_EXPORT AdminLogHeaderView : public ui::TableViewHeaderFooterView {
public:
    static constexpr const char* typeName = "AdminLogHeaderView";
    AdminLogHeaderView();
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> containerView;
    std::weak_ptr<ui::Label> dateLabel;
};

class CORE_EXPORT AdminLogController : public BaseViewController, public AdsBannerViewDelegate {
public:
    AdminLogController();
    ~AdminLogController() override;

    std::optional<std::string> screenName() const override { return "admin_register"; }
    bool canPresentInterstitial() const override { return true; }
    void loadView() override;
    void viewDidLoad() override;
    void adsBannerViewWithHeightDidChangeTo(double height) override;

    void loadData();

    std::weak_ptr<ui::TableView> tableView;
    // Pulling the list asks for the log again.
    std::weak_ptr<ui::RefreshControl> refreshControl;
    // Over an empty list once a request ended: that the log is empty, or that
    // it could not be loaded.
    std::weak_ptr<ui::Label> messageLabel;
    std::vector<std::shared_ptr<AdminLogDateEvents>> dataModel;

private:
    // The placeholders show only while a request runs and nothing is shown yet.
    void showRows(bool loading, bool failed);
    std::shared_ptr<ui::TableViewDataSource> rows_;
};

} // namespace drovo
