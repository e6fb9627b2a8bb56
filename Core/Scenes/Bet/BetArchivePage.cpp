/*
 * Turns a matchday into table sections and shows them under a status bar. Both ways of making a
 * page end in prepareParts, which registers the cells and connects the table to a Rows object
 * owned by the page. configure then stores the day, fetches its matches, builds the sections and
 * applies them to that object, which makes the cells and headers from them. configure can be
 * called again with another day, replacing what was shown.
 */
#include "Core/Scenes/Bet/BetArchivePage.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Scenes/Bet/BetArchiveCells.hpp"
#include "Core/Scenes/Bet/BetColors.hpp"
#include "Core/Scenes/Bet/BetDay.hpp"
#include "Core/Scenes/Bet/BetMatches.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace bet_archive_page_detail {

// A row of the page: a winner, or a match of the day's coupon.
struct Row {
    // Either winner is set and the pointers are null, or winner is empty and match and day are
    // set. The cell factory tests winner first to tell the two apart.
    std::optional<BetWinner> winner;
    std::shared_ptr<RLM_Calendario_Incontri_Incontri> match;
    std::shared_ptr<BetDay> day;
};
// The winners' section (when the day has winners), then the coupon's.
using Section = ui::SectionModel<bool, Row>;

// A coupon row per match: a column longer than the matches is cut, a shorter one shows "-".
std::vector<Section> sections(const std::shared_ptr<BetDay>& day,
                              const std::vector<std::shared_ptr<RLM_Calendario_Incontri_Incontri>>& matches) {
    // Without a day there are no sections at all, which also brings the header height to 0.
    if (!day) return {};
    std::vector<Section> out;
    if (!day->winners.empty()) {
        Section winners{true, {}};
        for (const auto& winner : day->winners) winners.items.push_back({winner, nullptr, nullptr});
        out.push_back(std::move(winners));
    }
    // This section is added even with no matches, so its header still appears. Its index is 1
    // after a winners' section and 0 without one, which is why the bool, not the index, identifies
    // a section.
    Section coupon{false, {}};
    for (const auto& match : matches) coupon.items.push_back({std::nullopt, match, day});
    out.push_back(std::move(coupon));
    return out;
}

// Being both source and delegate lets the headers read the same sections_ that the rows come from,
// so the two cannot disagree after an update.
class Rows : public ui::TableViewSectionedReloadDataSource<Section>, public ui::TableViewDelegate {
public:
    Rows()
        : TableViewSectionedReloadDataSource(
              [](auto&, ui::TableView& table, ui::IndexPath path, const Row& row) -> std::shared_ptr<ui::TableViewCell> {
                  if (row.winner) {
                      auto cell = dequeueReusableCell<BetWinnerTeamCell>(table);
                      if (!cell) return std::make_shared<ui::TableViewCell>();
                      cell->configure(row.winner->teamIdentifier, row.winner->winningValue);
                      return cell;
                  }
                  auto cell = table.dequeue<BetPlayedTeamCell>(BetPlayedTeamCell::typeName, path);
                  if (!cell) return std::make_shared<ui::TableViewCell>();
                  // path.row() counts within the section, so a winners' section above does not
                  // shift it: the third match has row 2 and reads the column's third sign.
                  if (row.match && row.day) cell->configure(row.day->bet, *row.match, path);
                  return cell;
              }) {}

    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override {
        if (section < 0 || section >= static_cast<int>(sections_.size())) return nullptr;
        auto header = std::dynamic_pointer_cast<BetHeaderView>(table.dequeueReusableHeaderFooterView(BetHeaderView::typeName));
        if (!header) return nullptr;
        if (auto label = header->headerLabel.lock())
            label->setText(localizedString(sectionAt(section).model ? "betWinner" : "betWinningColumn"));
        return header;
    }
    std::optional<double> heightForHeader(ui::TableView&, int) override { return sections_.empty() ? 0 : 36; }
};

} // namespace bet_archive_page_detail

// Inside this constructor body the object's dynamic type is already BetArchivePage, so the
// builder's dynamic_cast can recognise it. The layout must load before prepareParts, which works
// through the outlets the builder sets.
BetArchivePage::BetArchivePage(ui::Rect frame) : BaseXIBCarouselPage(frame) {
    loadXIBContent(*this);
    prepareParts(); // a page made in code never wakes
}

// The builder uses this constructor and adds the parts afterwards, so the outlets are still empty
// here and the preparation waits for awakeFromNib.
BetArchivePage::BetArchivePage(ui::FromNib nib, ui::Rect frame) : BaseXIBCarouselPage(nib, frame) {}

void BetArchivePage::awakeFromNib() {
    BaseXIBCarouselPage::awakeFromNib();
    prepareParts();
}

// Hides the status bar until configure asks for it. Registration comes before the table gets its
// source, so a connected table can already make its cells.
void BetArchivePage::prepareParts() {
    if (auto bar = statusView.lock()) {
        bar->setBackgroundColor(betColors::waiting());
        bar->setHidden(true);
    }
    auto table = tableView.lock();
    if (!table) return;
    registerNib<BetPlayedTeamCell>(*table);
    table->registerHeaderFooterNib(BetHeaderView::typeName, BetHeaderView::typeName);
    if (!rows_) rows_ = std::make_shared<bet_archive_page_detail::Rows>();
    connectTable();
}

// The table's source and delegate are the page's rows.
void BetArchivePage::connectTable() {
    // rows_ has the base type so that the header need not know Rows; the static cast holds because
    // prepareParts assigns nothing else to it. A table that already has a source is left as it is,
    // which makes repeated calls harmless.
    auto table = tableView.lock();
    auto rows = std::static_pointer_cast<bet_archive_page_detail::Rows>(rows_);
    if (!table || !rows || table->dataSource()) return;
    table->setDataSource(rows);
    table->setDelegate(rows);
}

// The model and matches are stored before the sections are built from them. Showing or hiding the
// bar does not alter the constraints, so the table stays pinned below its 32 points.
void BetArchivePage::configure(const std::shared_ptr<BetDay>& day, bool showsPendingStatus, double bottomOffset) {
    model = day;
    if (auto label = statusLabel.lock()) label->setText(localizedString("betWaitForCalculation"));
    if (auto bar = statusView.lock()) bar->setHidden(!showsPendingStatus);
    // Matches come from the stored calendar round for the day's number, read afresh on each call.
    // A null day passes nullptr, and sections() then ignores the result.
    matchs = betCouponMatches(day ? RLM_Calendario_Incontri::round(day->day, 0, 0) : nullptr);
    auto table = tableView.lock();
    if (!table) return;
    connectTable();
    if (auto rows = std::static_pointer_cast<bet_archive_page_detail::Rows>(rows_))
        rows->apply(*table, bet_archive_page_detail::sections(model, matchs));
    else table->reloadData();
    // The current x is read back so that only the vertical position changes.
    table->setContentOffset({table->contentOffset().x, bottomOffset});
    table->contentInset.bottom = bottomOffset;
}

void BetArchivePage::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner owner) -> std::shared_ptr<ui::View> {
        // Loaded into a page made in code, the layout's outlets are that page's.
        auto* loadingInto = dynamic_cast<BetArchivePage*>(owner.view);
        std::shared_ptr<ui::View> root;
        std::shared_ptr<BetArchivePage> page;
        // A page made in code receives a plain root view to hold; otherwise the builder makes the
        // page itself and returns it as the root. The parts go into the plain root in the first
        // case and into the new page's content view in the second.
        if (loadingInto) root = std::make_shared<ui::View>(ui::fromNib);
        else root = page = std::make_shared<BetArchivePage>(ui::fromNib);
        auto content = page ? page->contentView() : root;
        auto status = std::make_shared<ui::View>(ui::fromNib);
        status->accessibilityIdentifier = "BetArchivePage.status";
        auto label = std::make_shared<ui::Label>(ui::fromNib);
        label->accessibilityIdentifier = "BetArchivePage.statusLabel";
        label->font = latoFont(LatoFace::bold, 13);
        label->textColor = ui::Color::white();
        label->textAlignment = ui::TextAlignment::center;
        layout::fill(label, *status, {0, 16, 0, 16});
        auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
        table->accessibilityIdentifier = "BetArchivePage.table";
        table->rowHeight = 52;
        content->addSubview(status);
        content->addSubview(table);
        // The status bar along the top, the coupon under it down to the bottom.
        layout::activate({
            layout::edgesTo(*status, *content, {}, layout::edges::top | layout::edges::sides),
            layout::heightOf(*status, 32),
            layout::below(*table, *status),
            layout::edgesTo(*table, *content, {}, layout::edges::sides | layout::edges::bottom),
        });
        // A raw pointer is enough: the page being loaded into outlives the call, and a new page is
        // held by root, which is returned.
        auto* target = loadingInto ? loadingInto : page.get();
        target->statusView = status;
        target->statusLabel = label;
        target->tableView = table;
        return root;
    });
}

} // namespace drovo
