/*
 * Shows the coupon, lets the user fill it and sends it. The constructor reads the matches and any
 * alert, awakeFromNib attaches the table's source, and configure lays the saved signs over the
 * empty ones. While no alert is shown, dataModel, currentColumn and the table's rows run in
 * parallel, so one index means the same match in all three. A tapped sign goes from its cell
 * through betAssignCell into currentColumn, and saveBet sends the whole column in one request.
 */
#include "Core/Scenes/Bet/BetPlayPage.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include <algorithm>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Scenes/Bet/BetColors.hpp"
#include "Core/Scenes/Bet/BetDay.hpp"
#include "Core/Scenes/Bet/BetErrorText.hpp"
#include "Core/Scenes/Bet/BetMatches.hpp"
#include "Core/Scenes/Bet/BetPlayService.hpp"
#include "Core/Scenes/Shared/Views/DashboardAlertCell.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace {

// Without a timer the matchday is 0, so a competition that begins on day 1 or later then counts as
// not started.
std::int64_t betPlayPageCurrentMatchday() {
    auto timer = RLM_Timer::latest();
    return timer ? timer->giornata() : 0;
}

// The line-up deadline has passed by the server clock (unknown: not passed).
bool betPlayPageDeadlinePassed() {
    // Equal dates give an interval of 0, which already counts as passed; 30 seconds before the
    // deadline the interval is 30 and the coupon is still open.
    auto dates = TimerManager::shared().serverDates();
    return dates && dates->deployEndDate.timeIntervalSince(dates->deviceDate) <= 0;
}

// A row of the coupon: an alert replacing the matches, or a match with its sign.
struct BetPlayPageRow {
    // When set, the row becomes an alert cell and the other two fields are not read.
    std::optional<std::string> alert;
    std::shared_ptr<RLM_Calendario_Incontri_Incontri> match;
    BetCase sign = BetCase::none;
};

using BetPlayPageSection = ui::SectionModel<int, BetPlayPageRow>;

// Builds the row list from the page's fields and turns each row into a cell. The sections are a
// snapshot: a change to the page's fields reaches them only through showRows. The cell closure
// holds a plain reference to the page, so the source must not be used after the page is gone; a
// shared pointer there would form a cycle with rows_.
class BetPlayPageRows : public ui::TableViewSectionedReloadDataSource<BetPlayPageSection> {
public:
    // The page owns this source; its cells report their signs to it.
    explicit BetPlayPageRows(BetPlayPage& page)
        : TableViewSectionedReloadDataSource([&page](auto&, ui::TableView& table, ui::IndexPath,
                                                     const BetPlayPageRow& row) -> std::shared_ptr<ui::TableViewCell> {
              if (row.alert) {
                  auto cell = dequeueReusableCell<DashboardAlertCell>(table);
                  // The table needs a cell for each row, so a failed dequeue is answered with an
                  // empty one.
                  if (!cell) return std::make_shared<ui::TableViewCell>();
                  if (auto label = cell->descriptionLabel.lock()) label->setText(*row.alert);
                  return cell;
              }
              auto cell = dequeueReusableCell<BetAssignCell>(table);
              if (!cell) return std::make_shared<ui::TableViewCell>();
              if (row.match) cell->configure(*row.match, row.sign);
              // Set on each pass, since a dequeued cell may have served another row before.
              // shared_from_this needs a page held by a shared pointer, as the layout builder
              // makes it.
              cell->delegate = std::dynamic_pointer_cast<BetAssignCellDelegate>(page.shared_from_this());
              return cell;
          }) {
        setSections({BetPlayPageSection{0, {}}});
    }

    static std::vector<BetPlayPageRow> rows(const BetPlayPage& page) {
        std::vector<BetPlayPageRow> out;
        if (!page.alerts.empty()) {
            for (const auto& alert : page.alerts) out.push_back({alert, nullptr});
            return out;
        }
        // A match past the end of currentColumn reads as none, so a shorter column is not indexed
        // out of range.
        for (std::size_t i = 0; i < page.dataModel.size(); ++i)
            out.push_back(
                {std::nullopt, page.dataModel[i], i < page.currentColumn.size() ? page.currentColumn[i] : BetCase::none});
        return out;
    }
};

} // namespace

BetPlayPage::BetPlayPage(ui::FromNib nib, ui::Rect frame) : BaseXIBCarouselPage(nib, frame) {
    const auto matchday = betPlayPageCurrentMatchday();
    auto competition = RLM_Competizioni::find(0, 0);
    const std::int64_t lastDay = competition ? competition->giornata_fine() : 0;
    const std::int64_t firstDay = competition ? competition->giornata_inizio() : 0;
    // At most one message is added. For a competition from day 5 to day 30, matchday 31 gives the
    // ended text and matchday 4 the not started one. Without a competition both bounds are 0, so a
    // matchday above 0 reads as ended.
    if (lastDay < matchday) alerts.push_back(endedText);
    else if (matchday < firstDay) alerts.push_back(notStartedText);
    // A missing calendar day gives an empty list, and with it an empty column, which saveBet
    // refuses to send.
    dataModel = betCouponMatches(RLM_Calendario_Incontri::roundOfSerieADay(matchday, 0, 0));
    currentColumn.assign(dataModel.size(), BetCase::none);
}

BetPlayPage::~BetPlayPage() = default;

void BetPlayPage::awakeFromNib() {
    BaseXIBCarouselPage::awakeFromNib();
    if (auto table = tableView.lock()) {
        registerNib<BetAssignCell>(*table);
        auto rows = std::make_shared<BetPlayPageRows>(*this);
        // Must be set before showRows runs, which finds the source through this field.
        rows_ = rows;
        table->setDataSource(rows);
        showRows(true);
    }
    if (auto area = playView.lock()) area->setHidden(betPlayPageDeadlinePassed() || !alerts.empty());
}

void BetPlayPage::setWaitingStatus(const std::string& key) {
    if (auto bar = statusView.lock()) bar->setBackgroundColor(betColors::waiting());
    if (auto label = statusLabel.lock()) label->setText(localizedString(key));
}

void BetPlayPage::setEditableStatus() {
    if (auto bar = statusView.lock()) bar->setBackgroundColor(betColors::editable());
    if (auto label = statusLabel.lock()) label->setText(localizedString("editableBet"));
}

// The deadline outranks the coupon: once it has passed, the waiting status shows with or without a
// day. Both early exits leave currentColumn and the table as they were.
void BetPlayPage::configure(const std::shared_ptr<BetDay>& day) {
    if (betPlayPageDeadlinePassed()) return setWaitingStatus("betWaitForCalculation");
    if (!day) return setWaitingStatus("betNotPlayed");
    setEditableStatus();
    // One sign per match whatever the saved column's length.
    auto saved = readBetColumn(day->bet.column);
    // With 10 matches, a saved column of 8 signs gains two none at its end, and one of 12 loses
    // its last two.
    saved.resize(dataModel.size(), BetCase::none);
    currentColumn = std::move(saved);
    showRows(true);
}

void BetPlayPage::showRows(bool reload) {
    // The cast holds because awakeFromNib is the one place that fills rows_, and it does so with
    // this type. Before that, or without a table, the pointer is null and the branch below takes
    // over.
    auto rows = std::static_pointer_cast<BetPlayPageRows>(rows_);
    auto table = tableView.lock();
    if (!rows) {
        if (table && reload) table->reloadData();
        return;
    }
    if (table && reload) rows->apply(*table, {BetPlayPageSection{0, BetPlayPageRows::rows(*this)}});
    else rows->setSections({BetPlayPageSection{0, BetPlayPageRows::rows(*this)}});
}

void BetPlayPage::saveButtonPressed() { saveBet(); }

void BetPlayPage::saveBet() {
    // The checks on the page's own state come before the database lookups, and a failed one ends
    // the call without a message.
    if (saving_ || currentColumn.empty()) return;
    if (std::find(currentColumn.begin(), currentColumn.end(), BetCase::none) != currentColumn.end()) return;
    auto day = RLM_Calendario_Incontri::roundOfSerieADay(betPlayPageCurrentMatchday(), 0, 0);
    if (!day) return;
    auto competition = RLM_Competizioni::find(0, 0);
    if (!competition) return;
    // The calendar day is found by the Serie A matchday, but the request carries the league's own
    // giornata_lega; the two must not be swapped.
    BetPlayService service(BetPlayRequest{competition->id(), day->giornata_lega(), writeBetColumn(currentColumn)});
    // Set before the request leaves, so a second tap stops at the first check of saveBet. The
    // callback clears it on success and failure alike.
    saving_ = true;
    // Weak, so that a running request does not keep the page alive. If the page has gone, the
    // toasts still show but no field is touched.
    std::weak_ptr<ui::View> weak = weak_from_this();
    service.request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                    [weak](fnd::Result<BetPlayService::ResponseModel> result) {
                        auto self = std::static_pointer_cast<BetPlayPage>(weak.lock());
                        if (self) self->saving_ = false;
                        // Comes first because the value may be read only from a successful result.
                        if (result.isFailure()) {
                            ToastPresenter::shared()->show(betRequestErrorText(result.error()), ToastStyle::legacyError);
                            return;
                        }
                        // The server refusing the coupon answers false: the signs stay for another try.
                        if (result.value().data == std::optional<bool>(false)) {
                            ToastPresenter::shared()->show(localizedString("general.error"), ToastStyle::legacyError);
                            return;
                        }
                        // Only an explicit false has stopped above; any other value of data counts
                        // as saved. The closure given to the toast locks the page again, as it may
                        // have gone by then.
                        ToastPresenter::shared()->showOn(savedText, ToastStyle::legacySuccess, nullptr, [weak] {
                            if (auto page = std::static_pointer_cast<BetPlayPage>(weak.lock())) page->setEditableStatus();
                        });
                    });
}

void BetPlayPage::betAssignCell(BetAssignCell& cell, BetCase sign) {
    auto table = tableView.lock();
    if (!table) return;
    // The match is found by the cell's present position in the table. A cell without one has its
    // tap dropped.
    auto indexPath = table->indexPathForCell(cell);
    if (!indexPath) return;
    const auto row = static_cast<std::size_t>(indexPath->row());
    if (row >= currentColumn.size()) return;
    currentColumn[row] = sign;
    // The stored rows must still be renewed, or the cell would come back with the old sign after
    // scrolling.
    showRows(false);
}

void BetPlayPage::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto page = std::make_shared<BetPlayPage>(ui::fromNib);
        auto content = page->contentView();
        auto status = std::make_shared<ui::View>(ui::fromNib);
        status->accessibilityIdentifier = "BetPlayPage.status";
        status->setBackgroundColor(betColors::waiting());
        auto label = std::make_shared<ui::Label>(ui::fromNib);
        label->accessibilityIdentifier = "BetPlayPage.statusLabel";
        label->font = latoFont(LatoFace::bold, 13);
        label->textColor = ui::Color::white();
        label->textAlignment = ui::TextAlignment::center;
        layout::fill(label, *status, {0, 16, 0, 16});
        auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
        table->accessibilityIdentifier = "BetPlayPage.table";
        table->rowHeight = 112;
        // Hiding this area hides the button with it. Its height of 80 is 16 above the button, the
        // button's 48, and 16 below.
        auto area = std::make_shared<ui::View>(ui::fromNib);
        area->accessibilityIdentifier = "BetPlayPage.playView";
        auto save = std::make_shared<ui::Button>(ui::fromNib);
        save->accessibilityIdentifier = "BetPlayPage.save";
        save->setTitle("Gioca la schedina", ui::controlStateNormal);
        save->setTitleColor(ui::Color::white(), ui::controlStateNormal);
        save->setBackgroundColor(betColors::selectedSign());
        // Half of the button's height of 48, which makes its ends round.
        save->layer().cornerRadius = 24;
        // The page's view tree owns the button and the button owns this closure, so a shared
        // pointer here would be a cycle.
        std::weak_ptr<ui::View> weak = page;
        save->addAction(ui::touchUpInside, [weak](ui::Control&) {
            if (auto self = std::static_pointer_cast<BetPlayPage>(weak.lock())) self->saveButtonPressed();
        });
        area->addSubview(save);
        // The page's outlets are weak, so it is the view tree that keeps these views alive once
        // the local pointers end.
        for (ui::ViewPtr v : {ui::ViewPtr(status), ui::ViewPtr(table), ui::ViewPtr(area)}) content->addSubview(v);
        // The status bar along the top, the coupon under it, the play button's
        // area along the bottom with the button in its middle.
        layout::activate({
            layout::edgesTo(*status, *content, {}, layout::edges::top | layout::edges::sides),
            layout::heightOf(*status, 32),
            layout::below(*table, *status),
            layout::edgesTo(*table, *content, {}, layout::edges::sides),
            layout::above(*table, *area),
            layout::edgesTo(*area, *content, {}, layout::edges::sides | layout::edges::bottom),
            layout::heightOf(*area, 80),
            layout::edgesTo(*save, *area, {16, 0, 0, 0}, layout::edges::top | layout::edges::centerX),
            layout::sizeOf(*save, 200, 48),
        });
        page->statusView = status;
        page->statusLabel = label;
        page->tableView = table;
        page->playView = area;
        page->saveButton = save;
        return page;
    });
}

} // namespace drovo
