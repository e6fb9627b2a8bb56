/*
 * Shows the administrators' log as a table of day sections that pulls down to refresh. `loadData`
 * requests the entries, groups them away from the main queue and stores them in `dataModel` on it;
 * `showRows` then turns that model into sections, the notice label and the state of the refresh
 * spinner. The table's source works on the sections it was last given, not on the model, so a
 * change to `dataModel` appears only after `showRows`.
 */
#include "Core/Scenes/Communications/AdminLog/AdminLogController.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Scenes/Communications/AdminLog/AdminLogModel.hpp"
#include "Core/Scenes/Communications/AdminLog/AdminLogRecords.hpp"
#include "Core/Scenes/Communications/Board/CommunicationsSupport.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/Base/LoadingCell.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace {

constexpr int adminLogPlaceholders = 10;

// A day's section (its date) of events; while the log is empty and loading,
// one section of placeholder rows without a date; once it ended empty, none.
using AdminLogSection = ui::SectionModel<std::optional<std::string>, std::optional<AdminLogEvent>>;

// Maps the model to sections in three cases. No groups while loading gives one undated section of
// 10 empty rows; no groups after loading gives no section; otherwise there is one section per
// group, and `loading` no longer matters, so a refresh leaves the current rows in place. Groups of
// 2 and 3 events give two sections with 2 and 3 rows.
std::vector<AdminLogSection> adminLogSections(const AdminLogGroups& groups, bool loading) {
    if (groups.empty() && !loading) return {};
    if (groups.empty()) return {AdminLogSection{std::nullopt, std::vector<std::optional<AdminLogEvent>>(adminLogPlaceholders)}};
    std::vector<AdminLogSection> sections;
    for (const auto& group : groups) {
        // A null group still gets a section, with an empty date and no rows, so section numbers
        // keep matching group numbers.
        AdminLogSection section{group ? group->date : std::string(), {}};
        if (group) section.items.assign(group->events.begin(), group->events.end());
        sections.push_back(std::move(section));
    }
    return sections;
}

// The placeholders, or each day under its date header.
class AdminLogRows : public ui::TableViewSectionedReloadDataSource<AdminLogSection>, public ui::TableViewDelegate {
public:
    AdminLogRows()
        : TableViewSectionedReloadDataSource([](auto&, ui::TableView& table, ui::IndexPath path,
                                                const std::optional<AdminLogEvent>& event) -> std::shared_ptr<ui::TableViewCell> {
              // An item without an event is a placeholder row; real events get the log's own cell.
              if (!event) return dequeueReusableCell<LoadingCell>(table);
              auto cell = table.dequeue<AdminLogEventCell>(AdminLogEventCell::typeName, path);
              if (cell) cell->configure(*event);
              return cell;
          }) {
        // Starts with the placeholders, so the table has rows to draw before `showRows` first
        // applies any.
        setSections(adminLogSections({}, true));
    }
    // An empty date string still counts as a date and gets the 40 points; only the undated
    // placeholder section gets 0.
    std::optional<double> heightForHeader(ui::TableView&, int section) override { return date(section) ? 40 : 0; }
    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override {
        const auto text = date(section);
        if (!text) return nullptr;
        auto header =
            std::dynamic_pointer_cast<AdminLogHeaderView>(table.dequeueReusableHeaderFooterView(AdminLogHeaderView::typeName));
        if (!header) return nullptr;
        if (auto label = header->dateLabel.lock()) label->setText(*text);
        return header;
    }

private:
    // Empty for the placeholder section and for an index outside the current sections, so both
    // header methods can ask without checking the range themselves.
    std::optional<std::string> date(int section) const {
        if (section < 0 || section >= static_cast<int>(sections_.size())) return std::nullopt;
        return sectionAt(section).model;
    }
};

} // namespace

// ---- cell and header

AdminLogEventCell::AdminLogEventCell() : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    auto container = std::make_shared<ui::View>();
    container->accessibilityIdentifier = "AdminLogEventCell.badge";
    auto left = std::make_shared<ui::Label>();
    left->accessibilityIdentifier = "AdminLogEventCell.badgeText";
    left->textAlignment = ui::TextAlignment::center;
    left->font = latoFont(LatoFace::bold, 12);
    layout::fill(left, *container, {2, 6, 2, 6});
    auto hour = std::make_shared<ui::Label>();
    hour->accessibilityIdentifier = "AdminLogEventCell.hour";
    hour->textAlignment = ui::TextAlignment::right;
    hour->font = latoFont(LatoFace::medium, 13);
    hour->textColor = ui::Color(90 / 255.0, 100 / 255.0, 120 / 255.0);
    auto message = std::make_shared<ui::Label>();
    message->accessibilityIdentifier = "AdminLogEventCell.message";
    // Zero means no line limit, so a long sentence wraps instead of being cut.
    message->numberOfLines = 0;
    auto content = contentView();
    content->addSubview(container);
    content->addSubview(hour);
    content->addSubview(message);
    // The badge and the time on the first line, the sentence under them as
    // tall as its text: the row sizes itself.
    hour->setContentCompressionResistancePriority(ui::LayoutPriority::required, ui::LayoutConstraintAxis::horizontal);
    // Together with the priority above, this keeps the time exactly as wide as its text; a long
    // competition name in the badge has to give way.
    hour->setContentHuggingPriority(ui::LayoutPriority::required, ui::LayoutConstraintAxis::horizontal);
    // The vertical chain runs unbroken from top to bottom, which is what lets the table measure
    // the row: 8 above the badge, at least 22 for it, 6 between, the sentence, then 8 below. A
    // sentence 36 points tall thus gives a row of at least 80. Without the bottom edge the height
    // would be undefined.
    layout::activate({
        layout::edgesTo(*container, *content, {8, 16, 0, 0}, layout::edges::top | layout::edges::leading),
        layout::atLeast(container->widthAnchor(), 90),
        layout::atLeast(container->heightAnchor(), 22),
        layout::atLeast(hour->leadingAnchor(), container->trailingAnchor(), 8),
        layout::edgesTo(*hour, *content, {0, 0, 0, 16}, layout::edges::trailing),
        layout::edgesTo(*hour, *container, {}, layout::edges::centerY),
        layout::below(*message, *container, 6),
        layout::edgesTo(*message, *content, {0, 16, 8, 16}, layout::edges::sides | layout::edges::bottom),
    });
    // The members are weak: the content view keeps these views alive, and `configure` locks each
    // one before use.
    leftLabelContainer = container;
    leftLabel = left;
    hourLabel = hour;
    messageLabel = message;
}

// Sets the colour and all three texts on each call, so a reused cell keeps nothing of its previous
// row. The choice rests on the name being present, not on its content: an empty competition name
// still gives the blue badge, with no text, while a missing one gives the amber badge with "LEGA".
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
    auto container = std::make_shared<ui::View>();
    container->accessibilityIdentifier = "AdminLogHeaderView.container";
    container->layer().borderWidth = 1;
    container->layer().borderColor = ui::Color(163 / 255.0, 172 / 255.0, 195 / 255.0);
    auto date = std::make_shared<ui::Label>();
    date->accessibilityIdentifier = "AdminLogHeaderView.date";
    date->font = latoFont(LatoFace::bold, 14);
    // The day's band is opaque: rows scrolling under the pinned header do not show through.
    contentView()->setBackgroundColor(ui::Color::white());
    layout::fill(date, *container, {0, 8, 0, 8});
    // With the header 40 points high, the 4 above and below leave a bordered box of 32.
    layout::fill(container, *contentView(), {4, 8, 4, 8});
    containerView = container;
    dateLabel = date;
}

// ---- screen

AdminLogController::AdminLogController() : BaseViewController(ClassName("AdminLogController")) {}
AdminLogController::~AdminLogController() = default;

void AdminLogController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = "AdminLog.table";
    table->setBackgroundColor(ui::Color::white());
    // Rows take their height from the cell's constraints; the estimate of 80 only serves the table
    // until a row is measured.
    table->rowHeight = ui::TableView::automaticDimension;
    table->estimatedRowHeight = 80;
    layout::fill(table, *root);
    tableView = table;
    auto refresh = std::make_shared<ui::RefreshControl>();
    refresh->accessibilityIdentifier = "AdminLog.refresh";
    table->setRefreshControl(refresh);
    refreshControl = refresh;
    auto message = std::make_shared<ui::Label>();
    message->accessibilityIdentifier = "AdminLog.message";
    message->numberOfLines = 0;
    message->textAlignment = ui::TextAlignment::center;
    // Hidden until a request ends with nothing to show; `showRows` decides from then on.
    message->setHidden(true);
    // Added after the table, so the notice is drawn over it.
    root->addSubview(message);
    layout::activate({
        // A lone notice, in the middle of what the bars leave.
        layout::equal(message->centerYAnchor(), root->safeAreaCenterYAnchor()),
        layout::edgesTo(*message, *root, {0, 16, 0, 16}, layout::edges::sides),
    });
    messageLabel = message;
    setView(root);
}

// The order matters: the cell types are registered before the source that dequeues them is set,
// and `rows_` exists before `loadData`, whose `showRows` call needs it.
void AdminLogController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (auto table = tableView.lock()) {
        registerNib<LoadingCell>(*table);
        table->registerClass<AdminLogEventCell>(AdminLogEventCell::typeName);
        table->registerHeaderFooterClass<AdminLogHeaderView>(AdminLogHeaderView::typeName);
        auto rows = std::make_shared<AdminLogRows>();
        // Keeps the source alive with the screen and lets `showRows` reach it later.
        rows_ = rows;
        table->setDataSource(rows);
        table->setDelegate(rows);
    }
    if (auto refresh = refreshControl.lock()) {
        // The refresh control lives in the screen's own view tree, so a strong pointer in its
        // action would keep the screen alive through a cycle. `shared_from_this` needs the screen
        // to be held by a shared pointer already, so this cannot move to the constructor.
        std::weak_ptr<AdminLogController> weak = std::static_pointer_cast<AdminLogController>(shared_from_this());
        refresh->addAction(ui::ControlEvent::valueChanged, [weak](ui::Control&) {
            if (auto screen = weak.lock()) screen->loadData();
        });
    }
    // Without a current league the first title line is empty.
    auto league = RLM_Lega::current();
    setNavigationTitle(*this, league ? league->nome() : std::string(), "REGISTRO ATTIVITÀ ADMIN");
    loadData();
}

// Used for the first load and for each pull. The answer is worked on outside the main queue, and
// both outcomes go back to it before they touch the screen.
void AdminLogController::loadData() {
    std::weak_ptr<AdminLogController> weak = std::static_pointer_cast<AdminLogController>(shared_from_this());
    // Hides the notice, and shows the placeholders only if no entries are held yet.
    showRows(true, false);
    AdminLogService().request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::global(dispatch::QoS::defaultQoS),
                              [weak](fnd::Result<AdminLogService::ResponseModel> result) {
                                  if (result.isFailure()) {
                                      // The log shown so far stays; an empty one says it could not be loaded.
                                      dispatch::Queue::main()->async([weak, error = result.error()] {
                                          // Stands before the check on the screen, so the error is
                                          // reported even if the screen has closed meanwhile.
                                          communicationsErrorToast(error);
                                          if (auto screen = weak.lock()) screen->showRows(false, true);
                                      });
                                      return;
                                  }
                                  // An answer without data counts as an empty log, not as a
                                  // failure.
                                  auto groups = groupAdminLogEvents(result.value().data.value_or(std::vector<AdminLogEvent>{}));
                                  dispatch::Queue::main()->async([weak, groups = std::move(groups)] {
                                      auto screen = weak.lock();
                                      if (!screen) return;
                                      // Must come before `showRows`, which builds the sections
                                      // from `dataModel`.
                                      screen->dataModel = groups;
                                      screen->showRows(false, false);
                                  });
                              });
}

// Brings spinner, notice and rows in line with `dataModel`; call it on the main queue. `failed`
// only picks the notice's text, so after a failed refresh of a filled log the notice stays hidden
// and the rows stay.
void AdminLogController::showRows(bool loading, bool failed) {
    if (!loading)
        if (auto refresh = refreshControl.lock()) refresh->endRefreshing();
    if (auto label = messageLabel.lock()) {
        label->setHidden(loading || !dataModel.empty());
        label->setText(localizedString(failed ? "general.error" : "no_data"));
    }
    auto table = tableView.lock();
    // The static cast holds because `viewDidLoad` stores nothing but an `AdminLogRows` in `rows_`.
    // Before that it is null, and the step is skipped.
    if (auto rows = std::static_pointer_cast<AdminLogRows>(rows_); rows && table)
        rows->apply(*table, adminLogSections(dataModel, loading));
}

void AdminLogController::adsBannerViewWithHeightDidChangeTo(double height) {
    // Room for the banner below the content, so the last rows can scroll clear of it.
    if (auto table = tableView.lock()) table->contentInset.bottom = height;
}

} // namespace drovo
