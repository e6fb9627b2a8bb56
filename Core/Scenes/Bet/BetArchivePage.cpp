#include "Core/Scenes/Bet/BetArchivePage.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Persistence/RLM_Calendario_Incontri.hpp"
#include "Core/Scenes/Bet/BetArchiveCells.hpp"
#include "Core/Scenes/Bet/BetColors.hpp"
#include "Core/Scenes/Bet/BetDay.hpp"
#include "Core/Scenes/Bet/BetMatches.hpp"
#include "Core/View/Components/LatoFont.hpp"
#include "Core/View/Components/TableViewRegistration.hpp"
#include "Core/View/Components/ViewHelpers.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

BetArchivePage::BetArchivePage(ui::Rect frame) : BaseXIBCarouselPage(frame) {
    loadXIBContent(*this);
    prepareParts(); // a page made in code never wakes
}

BetArchivePage::BetArchivePage(ui::FromNib nib, ui::Rect frame) : BaseXIBCarouselPage(nib, frame) {}

void BetArchivePage::awakeFromNib() {
    BaseXIBCarouselPage::awakeFromNib();
    prepareParts();
}

void BetArchivePage::prepareParts() {
    if (auto bar = statusView.lock()) {
        bar->setBackgroundColor(betColors::waiting());
        bar->setHidden(true);
    }
    auto table = tableView.lock();
    if (!table) return;
    registerNib<BetPlayedTeamCell>(*table);
    table->registerHeaderFooterNib(BetHeaderView::typeName, BetHeaderView::typeName);
    connectTable();
}

// The table's source and delegate are this page, reachable once it is owned
// (a page made in code is not yet while it builds itself).
void BetArchivePage::connectTable() {
    auto table = tableView.lock();
    auto self = std::dynamic_pointer_cast<BetArchivePage>(weak_from_this().lock());
    if (!table || !self || table->dataSource()) return;
    table->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
    table->setDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
}

void BetArchivePage::configure(const std::shared_ptr<BetDay>& day, bool showsPendingStatus, double bottomOffset) {
    model = day;
    if (auto label = statusLabel.lock()) label->setText(localizedString("betWaitForCalculation"));
    if (auto bar = statusView.lock()) bar->setHidden(!showsPendingStatus);
    matchs = betCouponMatches(day ? RLM_Calendario_Incontri::round(day->day, 0, 0) : nullptr);
    auto table = tableView.lock();
    if (!table) return;
    connectTable();
    table->reloadData();
    table->setContentOffset({table->contentOffset().x, bottomOffset});
    table->contentInset.bottom = bottomOffset;
}

bool BetArchivePage::hasWinners() const { return model && !model->winners.empty(); }

int BetArchivePage::numberOfSections(ui::TableView&) {
    if (!model) return 0;
    return hasWinners() ? 2 : 1;
}

// A coupon row per match: a column longer than the matches is cut, a shorter one shows "-".
int BetArchivePage::numberOfRows(ui::TableView&, int section) {
    if (!model) return 0;
    return static_cast<int>(isWinnersSection(section) ? model->winners.size() : matchs.size());
}

std::shared_ptr<ui::TableViewCell> BetArchivePage::cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row());
    if (!model) return std::make_shared<ui::TableViewCell>();
    if (isWinnersSection(indexPath.section)) {
        auto cell = dequeueReusableCell<BetWinnerTeamCell>(table);
        if (!cell) return std::make_shared<ui::TableViewCell>();
        if (row < model->winners.size()) cell->configure(model->winners[row].teamIdentifier, model->winners[row].winningValue);
        return cell;
    }
    auto cell = table.dequeue<BetPlayedTeamCell>(BetPlayedTeamCell::typeName, indexPath);
    if (!cell) return std::make_shared<ui::TableViewCell>();
    if (row < matchs.size() && matchs[row]) cell->configure(model->bet, *matchs[row], indexPath);
    return cell;
}

std::shared_ptr<ui::View> BetArchivePage::viewForHeader(ui::TableView& table, int section) {
    if (!model) return nullptr;
    auto header = std::dynamic_pointer_cast<BetHeaderView>(table.dequeueReusableHeaderFooterView(BetHeaderView::typeName));
    if (!header) return nullptr;
    if (auto label = header->headerLabel.lock())
        label->setText(localizedString(isWinnersSection(section) ? "betWinner" : "betWinningColumn"));
    return header;
}

std::optional<double> BetArchivePage::heightForHeader(ui::TableView&, int) {
    return model ? std::optional<double>(36) : std::optional<double>(0);
}

void BetArchivePage::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner owner) -> std::shared_ptr<ui::View> {
        // Loaded into a page made in code, the layout's outlets are that page's.
        auto* loadingInto = dynamic_cast<BetArchivePage*>(owner.view);
        std::shared_ptr<ui::View> root;
        std::shared_ptr<BetArchivePage> page;
        if (loadingInto) root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 390, 550});
        else root = page = std::make_shared<BetArchivePage>(ui::fromNib, ui::Rect{0, 0, 390, 550});
        auto& content = page ? *page->contentView() : *root;
        content.setFrame(root->bounds());
        auto status = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 390, 32});
        status->accessibilityIdentifier = "BetArchivePage.status";
        auto label = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{16, 0, 358, 32});
        label->accessibilityIdentifier = "BetArchivePage.statusLabel";
        label->font = latoFont(LatoFace::bold, 13);
        label->textColor = ui::Color::white();
        label->textAlignment = ui::TextAlignment::center;
        status->addSubview(label);
        auto table = std::make_shared<ui::TableView>(ui::Rect{0, 32, 390, 518}, ui::TableViewStyle::plain);
        table->accessibilityIdentifier = "BetArchivePage.table";
        table->rowHeight = 52;
        content.addSubview(status);
        content.addSubview(table);
        auto* target = loadingInto ? loadingInto : page.get();
        target->statusView = status;
        target->statusLabel = label;
        target->tableView = table;
        return root;
    });
}

} // namespace drovo
