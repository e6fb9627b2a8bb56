/*
 * Shows the administrators' log in a table whose source reads the screen's `dataModel` directly.
 * `viewDidLoad` sets up the table and calls `loadData`, which fetches the entries, groups them by
 * day and, on the main queue, replaces the model and reloads the table. An empty model stands for
 * the placeholder state throughout the source, so its methods test for it before they index a
 * group.
 */
#include "Core/Scenes/Communications/AdminLogController.hpp"

#include "Core/Persistence/RLM_Lega.hpp"
#include "Core/Scenes/Communications/AdminLogModel.hpp"
#include "Core/Scenes/Communications/AdminLogRecords.hpp"
#include "Core/Scenes/Communications/CommunicationsSupport.hpp"
#include "Core/View/Components/NavigationBarHelpers.hpp"
#include "Core/View/Components/TableViewRegistration.hpp"
#include "Core/ViewControllers/Base/LoadingCell.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

constexpr int adminLogPlaceholders = 10;

// Keeps no copy of the entries: the counts, cells and headers are worked out from the owner's
// model at each call. Any change to `dataModel` must therefore be followed by a reload, or the
// table's counts and the model disagree.
class AdminLogRows : public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    explicit AdminLogRows(AdminLogController& owner) : owner_(owner) {}
    // One section carries the placeholders when the model is empty; otherwise there is one per day
    // group.
    int numberOfSections(ui::TableView&) override {
        return owner_.dataModel.empty() ? 1 : static_cast<int>(owner_.dataModel.size());
    }
    int numberOfRows(ui::TableView&, int section) override {
        if (owner_.dataModel.empty()) return adminLogPlaceholders;
        // The section is not checked here: it must lie within the count given by
        // `numberOfSections`. The group pointers are not null, as `groupAdminLogEvents` creates
        // each one.
        return static_cast<int>(owner_.dataModel[static_cast<std::size_t>(section)]->events.size());
    }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath path) override {
        if (owner_.dataModel.empty()) return dequeueReusableCell<LoadingCell>(table);
        auto cell = table.dequeue<AdminLogEventCell>(AdminLogEventCell::typeName, path);
        const auto& events = owner_.dataModel[static_cast<std::size_t>(path.section)]->events;
        // A row past the end of its group leaves the cell unconfigured instead of reading outside
        // the events.
        if (cell && static_cast<std::size_t>(path.row()) < events.size())
            cell->configure(events[static_cast<std::size_t>(path.row())]);
        return cell;
    }
    // The placeholder section has no day to name, so its header takes no height, in step with the
    // null view returned below.
    std::optional<double> heightForHeader(ui::TableView&, int) override { return owner_.dataModel.empty() ? 0 : 40; }
    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override {
        if (owner_.dataModel.empty()) return nullptr;
        auto header = std::dynamic_pointer_cast<AdminLogHeaderView>(
            table.dequeueReusableHeaderFooterView(AdminLogHeaderView::typeName));
        if (!header) return nullptr;
        if (auto label = header->dateLabel.lock()) label->setText(owner_.dataModel[static_cast<std::size_t>(section)]->date);
        return header;
    }

private:
    // The screen owns this source.
    AdminLogController& owner_;
};

} // namespace

// ---- cell and header

AdminLogEventCell::AdminLogEventCell() : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    // Fixed frames on a width of 390: the badge covers 16 to 106 across and 8 to 30 down, the time
    // ends at 374, and the sentence starts at 36, 6 below the badge, with 16 left free on either
    // side.
    auto container = std::make_shared<ui::View>(ui::Rect{16, 8, 90, 22});
    container->accessibilityIdentifier = "AdminLogEventCell.badge";
    auto left = std::make_shared<ui::Label>(ui::Rect{0, 0, 90, 22});
    left->accessibilityIdentifier = "AdminLogEventCell.badgeText";
    container->addSubview(left);
    auto hour = std::make_shared<ui::Label>(ui::Rect{300, 8, 74, 18});
    hour->accessibilityIdentifier = "AdminLogEventCell.hour";
    auto message = std::make_shared<ui::Label>(ui::Rect{16, 36, 358, 40});
    message->accessibilityIdentifier = "AdminLogEventCell.message";
    message->numberOfLines = 0;
    contentView()->addSubview(container);
    contentView()->addSubview(hour);
    contentView()->addSubview(message);
    // Weak members, as the content view holds the views; `configure` skips any that are gone.
    leftLabelContainer = container;
    leftLabel = left;
    hourLabel = hour;
    messageLabel = message;
}

// Writes each label and the badge colour every time, so nothing of a reused cell's earlier entry
// remains. A present but empty competition name counts as a competition: blue badge, empty text.
void AdminLogEventCell::configure(const AdminLogEvent& event) {
    const bool competition = event.competitionName.has_value();
    if (auto badge = leftLabelContainer.lock())
        badge->setBackgroundColor(competition ? ui::Color(0, 170 / 255.0, 229 / 255.0)
                                              : ui::Color(247 / 255.0, 177 / 255.0, 49 / 255.0));
    if (auto label = leftLabel.lock()) label->setText(event.competitionName.value_or("LEGA"));
    if (auto label = messageLabel.lock()) label->setAttributedText(adminLogMessage(event));
    if (auto label = hourLabel.lock()) label->setText(event.hour);
}

AdminLogHeaderView::AdminLogHeaderView() {
    // The box is 32 high and starts at 4, which leaves 4 above and below in the 40 points given by
    // `heightForHeader`.
    auto container = std::make_shared<ui::View>(ui::Rect{8, 4, 374, 32});
    container->accessibilityIdentifier = "AdminLogHeaderView.container";
    container->layer().borderWidth = 1;
    container->layer().borderColor = ui::Color(163 / 255.0, 172 / 255.0, 195 / 255.0);
    auto date = std::make_shared<ui::Label>(ui::Rect{8, 0, 358, 32});
    date->accessibilityIdentifier = "AdminLogHeaderView.date";
    container->addSubview(date);
    contentView()->addSubview(container);
    containerView = container;
    dateLabel = date;
}

// ---- screen

AdminLogController::AdminLogController() : BaseViewController(ClassName("AdminLogController")) {}
AdminLogController::~AdminLogController() = default;

void AdminLogController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 700});
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 390, 700}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = "AdminLog.table";
    root->addSubview(table);
    // The root view keeps the table alive; the member only refers to it, so later users lock it
    // first.
    tableView = table;
    setView(root);
}

// Cells and header are registered before the source that dequeues them is set. The load comes
// last, so its reload finds the table ready.
void AdminLogController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (auto table = tableView.lock()) {
        registerNib<LoadingCell>(*table);
        table->registerClass<AdminLogEventCell>(AdminLogEventCell::typeName);
        table->registerHeaderFooterClass<AdminLogHeaderView>(AdminLogHeaderView::typeName);
        auto rows = std::make_shared<AdminLogRows>(*this);
        // The screen holds the source for as long as it lives, and the source refers back by plain
        // reference, so the two form no ownership cycle.
        rows_ = rows;
        table->setDataSource(rows);
        table->setDelegate(rows);
    }
    auto league = RLM_Lega::current();
    setNavigationTitle(*this, league ? league->nome() : std::string(), "REGISTRO ATTIVITÀ ADMIN");
    loadData();
}

// Needs the screen to be owned by a shared pointer, so it cannot be called from the constructor.
// The request holds the screen weakly and does not prolong its life.
void AdminLogController::loadData() {
    std::weak_ptr<AdminLogController> weak = std::static_pointer_cast<AdminLogController>(shared_from_this());
    AdminLogService().request(
        dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::global(dispatch::QoS::defaultQoS),
        [weak](fnd::Result<AdminLogService::ResponseModel> result) {
            if (result.isFailure()) {
                // Captures only the error, so the message appears even when the screen has gone;
                // the entries already held stay untouched.
                dispatch::Queue::main()->async([error = result.error()] { communicationsErrorToast(error); });
                return;
            }
            // An answer without data is grouped as an empty list. The grouping runs before the
            // hop, and only the finished result goes to the main queue.
            auto groups = groupAdminLogEvents(result.value().data.value_or(std::vector<AdminLogEvent>{}));
            dispatch::Queue::main()->async([weak, groups = std::move(groups)] {
                auto screen = weak.lock();
                if (!screen) return;
                // Model and reload change together on the main queue, so the table does not ask
                // for rows between the two.
                screen->dataModel = groups;
                if (auto table = screen->tableView.lock()) table->reloadData();
            });
        });
}

void AdminLogController::adsBannerViewWithHeightDidChangeTo(double height) {
    // Keeps the last rows reachable above a banner of this height.
    if (auto table = tableView.lock()) table->contentInset.bottom = height;
}

} // namespace drovo
