/*
 * Shows the order in which ranking criteria are applied, with the complete ranking in the left
 * column and the partial one in the right. The view model reads a comma-separated list of codes
 * from the stored competition detail once, when it is constructed, and turns it into rows of ready
 * texts. The controller binds those rows to a table as a single section. The table's height
 * follows its content through an observer that `viewDidLoad` installs and the destructor removes.
 */
#include "Core/Scenes/Ranking/RankingLegendController.hpp"

#include <charconv>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace {

using RankingLegendSection = ui::SectionModel<int, RankingLegendCellViewModel>;

// An optional sign, then digits only.
std::optional<std::int64_t> rankingLegendCode(std::string_view piece) {
    std::string_view digits = piece;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) return std::nullopt;
    // `from_chars` would accept a minus sign of its own, so checking the digits first rejects
    // input such as "--2".
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Overflow is reported through `ec`, so a number with too many digits is dropped and not
    // wrapped.
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return negative ? -value : value;
}

std::shared_ptr<ui::Label> rankingLegendLabel(ui::Rect frame, ui::Identifier::Set identifier) {
    auto label = std::make_shared<ui::Label>(frame);
    label->accessibilityIdentifier = std::move(identifier);
    label->font = latoFont(LatoFace::medium, 13);
    return label;
}

} // namespace

// Guards the cast: codes 1 to 6 become a criterion and others give no value. The bounds have to be
// kept in line with the enumeration.
std::optional<RankingLegendCriterion> rankingLegendCriterionFromRaw(std::int64_t raw) {
    if (raw < 1 || raw > 6) return std::nullopt;
    return static_cast<RankingLegendCriterion>(raw);
}

std::string localizedName(RankingLegendCriterion criterion) {
    switch (criterion) {
    case RankingLegendCriterion::points: return localizedString("points_criterion");
    case RankingLegendCriterion::pointsSum: return localizedString("points_sum_criterion");
    case RankingLegendCriterion::goalDifference: return localizedString("goal_difference_criterion");
    case RankingLegendCriterion::goalsMade: return localizedString("goals_made_criterion");
    case RankingLegendCriterion::goalsConceded: return localizedString("goals_conceded_criterion");
    case RankingLegendCriterion::classificaAvulsa: return localizedString("classifica_avulsa_criterion");
    }
    // Reached for a value outside the named criteria; it falls back to points, as `cellViewModels`
    // does for unknown codes.
    return localizedString("points_criterion");
}

// Makes one row per code that parses. A piece that is not a number vanishes, and the numbering
// closes up: "1,x,3" gives two rows, ordered 1 and 2. A number outside the known range keeps its
// row but is named as points: "1,9" also gives two rows.
std::vector<RankingLegendCellViewModel> RankingLegendViewModel::cellViewModels(const std::string& criteria) {
    std::vector<std::int64_t> codes;
    std::string_view rest = criteria;
    while (true) {
        const auto comma = rest.find(',');
        // Without a further comma, `substr` takes the whole remainder, so the last piece is
        // handled before the loop ends. Empty text is thus one empty piece, which is dropped and
        // leaves no rows.
        if (auto code = rankingLegendCode(rest.substr(0, comma))) codes.push_back(*code);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    // The partial ranking's criteria are fixed and do not depend on the codes; these appear beside
    // the first three rows.
    static constexpr RankingLegendCriterion partial[] = {RankingLegendCriterion::points, RankingLegendCriterion::pointsSum,
                                                         RankingLegendCriterion::goalDifference};
    std::vector<RankingLegendCellViewModel> rows;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        RankingLegendCellViewModel row;
        row.completeOrder = std::to_string(i + 1);
        row.completeCriterionName =
            localizedName(rankingLegendCriterionFromRaw(codes[i]).value_or(RankingLegendCriterion::points));
        // From the fourth row on, the partial fields stay empty, which
        // `RankingLegendCell::configure` takes as the sign to hide the badge. With two codes, just
        // the first two partial criteria appear.
        if (i < 3) {
            row.partialOrder = std::to_string(i + 1);
            row.partialCriterionName = localizedName(partial[i]);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Takes a snapshot: a later change to the stored ordering does not reach an existing view model. A
// competition without stored detail yields an empty list.
RankingLegendViewModel::RankingLegendViewModel() {
    auto detail = RLM_CompetizioniDettaglio::find(0);
    rows_ = cellViewModels(detail ? detail->ordinamento_classifica() : std::string());
}

// Emits the rows built in the constructor once and completes.
rx::Observable<std::vector<RankingLegendCellViewModel>> RankingLegendViewModel::criteria() const {
    return rx::Observable<std::vector<RankingLegendCellViewModel>>::just(rows_);
}

// Lays the cell out with fixed frames for a width of 375. The right column repeats the left one
// shifted by 180 points: badges at 16 and 196, names at 48 and 228. The order labels sit inside
// their badges, so their frames are relative to the badge, and hiding a badge hides its number
// too.
RankingLegendCell::RankingLegendCell() : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    setFrame({0, 0, 375, 44});
    contentView()->setFrame(bounds());
    const std::string prefix = typeName;
    auto complete = std::make_shared<RoundedView>(ui::Rect{16, 10, 24, 24});
    complete->accessibilityIdentifier = prefix + ".completeOrderContainer";
    auto completeOrder = rankingLegendLabel({0, 2, 24, 20}, prefix + ".completeOrder");
    complete->addSubview(completeOrder);
    auto completeName = rankingLegendLabel({48, 12, 130, 20}, prefix + ".completeCriterion");
    auto partialBox = std::make_shared<RoundedView>(ui::Rect{196, 10, 24, 24});
    partialBox->accessibilityIdentifier = prefix + ".partialOrderContainer";
    auto partialOrder = rankingLegendLabel({0, 2, 24, 20}, prefix + ".partialOrder");
    partialBox->addSubview(partialOrder);
    auto partialName = rankingLegendLabel({228, 12, 130, 20}, prefix + ".partialCriterion");
    for (ui::ViewPtr v : {ui::ViewPtr(complete), ui::ViewPtr(completeName), ui::ViewPtr(partialBox), ui::ViewPtr(partialName)})
        contentView()->addSubview(v);
    completeRankingOrderContainer = complete;
    completeRankingOrderLabel = completeOrder;
    completeRankingCriterionLabel = completeName;
    partialRankingOrderContainer = partialBox;
    partialRankingOrderLabel = partialOrder;
    partialRankingCriterionLabel = partialName;
}

void RankingLegendCell::configure(const RankingLegendCellViewModel& row) {
    // Pairs each label with its text by pointer, so no string is copied; the pointers are used
    // within this call alone, while `row` is alive.
    const std::pair<const std::weak_ptr<ui::Label>*, const std::string*> texts[] = {
        {&completeRankingOrderLabel, &row.completeOrder},
        {&completeRankingCriterionLabel, &row.completeCriterionName},
        {&partialRankingOrderLabel, &row.partialOrder},
        {&partialRankingCriterionLabel, &row.partialCriterionName},
    };
    for (const auto& [weak, text] : texts)
        if (auto label = weak->lock()) label->setText(*text);
    // The flag is written in both directions, so a reused cell that had its badge hidden shows it
    // again for a row with a partial entry.
    if (auto box = partialRankingOrderContainer.lock()) box->setHidden(row.partialOrder.empty());
}

void RankingLegendCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    if (auto box = partialRankingOrderContainer.lock()) box->setHidden(false);
}

// Dequeues and fills legend cells; the class must be registered under
// `RankingLegendCell::typeName` first, which `viewDidLoad` does.
struct RankingLegendController::DataSource : ui::TableViewSectionedReloadDataSource<RankingLegendSection> {
    DataSource()
        : ui::TableViewSectionedReloadDataSource<RankingLegendSection>(
              [](Self&, ui::TableView& table, ui::IndexPath path, const RankingLegendCellViewModel& row) {
                  auto cell = table.dequeue<RankingLegendCell>(RankingLegendCell::typeName, path);
                  if (cell) cell->configure(row);
                  return std::static_pointer_cast<ui::TableViewCell>(cell);
              }) {}
};

RankingLegendController::RankingLegendController()
    : BaseViewController(ClassName(typeName)),
      viewModel(std::make_shared<RankingLegendViewModel>()),
      dataSource_(std::make_shared<DataSource>()) {}

RankingLegendController::~RankingLegendController() {
    // The table is held weakly and may already be gone; if something else still keeps it, the
    // observer is taken off it here.
    if (auto table = tableView.lock()) table->removeContentSizeObserver(contentSizeToken_);
}

void RankingLegendController::loadView() {
    const std::string name = typeName;
    auto root = layout::rootView();
    root->setBackgroundColor(ui::Color::white());
    auto complete = rankingLegendLabel({}, name + ".completeRankingLabel");
    complete->setText("Classifica completa");
    auto partial = rankingLegendLabel({}, name + ".partialRankingLabel");
    partial->setText("Classifica parziale");
    auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = name + ".tableView";
    table->separatorStyle = ui::TableView::SeparatorStyle::none;
    for (ui::ViewPtr v : {ui::ViewPtr(complete), ui::ViewPtr(partial), ui::ViewPtr(table)}) root->addSubview(v);
    // Starts at zero and is kept in `tableViewHeightConstraint`, because the content size observer
    // rewrites its constant once rows are laid out.
    auto height = layout::heightOf(*table, 0);
    // The two titles side by side, each in its half; the table under them.
    const auto safe = root->safeAreaLayoutGuide();
    // The left title ends at least 8 points before the centre line and the right one starts 8
    // points after it, so there are at least 16 points between them however long the texts are.
    layout::activate({
        layout::edgesTo(*complete, safe, {16, 0, 0, 0}, layout::edges::top),
        layout::edgesTo(*complete, *root, {0, 16, 0, 0}, layout::edges::leading),
        layout::atMost(complete->trailingAnchor(), root->centerXAnchor(), -8),
        layout::edgesTo(*partial, *complete, {}, layout::edges::top),
        layout::equal(partial->leadingAnchor(), root->centerXAnchor(), 8),
        layout::atMost(partial->trailingAnchor(), root->trailingAnchor(), -16),
        layout::below(*table, *complete, 8),
        layout::edgesTo(*table, *root, {}, layout::edges::sides),
        height,
    });
    completeRankingLabel = complete;
    partialRankingLabel = partial;
    tableView = table;
    tableViewHeightConstraint = height;
    setView(std::move(root));
}

void RankingLegendController::viewDidLoad() {
    setNavigationTitle(*this, localizedString("ranking_legend_title"), "");
    if (auto table = tableView.lock()) {
        table->registerClass<RankingLegendCell>(RankingLegendCell::typeName);
        // The table is exactly as tall as its rows.
        std::weak_ptr<ui::TableView> weakTable = table;
        std::weak_ptr<ui::LayoutConstraint> weakHeight = tableViewHeightConstraint;
        // The table keeps this closure, so capturing the table strongly would make it own itself.
        // The returned token is what the destructor needs to remove the observer.
        contentSizeToken_ = table->observeContentSize([weakTable, weakHeight](ui::Size size) {
            auto height = weakHeight.lock();
            auto table = weakTable.lock();
            if (!height || !table) return;
            height->setConstant(size.height);
            auto frame = table->frame();
            frame.size.height = size.height;
            // The frame is set along with the constraint, so the new height holds at once and not
            // just after the next layout pass.
            table->setFrame(frame);
        });
    }
    BaseViewController::viewDidLoad();
}

// Wraps the rows in one section with the fixed identity 0. An empty list still produces that
// section, with no rows in it.
void RankingLegendController::bindOutputs() {
    auto table = tableView.lock();
    if (!table) return;
    disposeBag.insert(ui::bindSections(viewModel->criteria().map([](const std::vector<RankingLegendCellViewModel>& rows) {
        return std::vector<RankingLegendSection>{RankingLegendSection{0, rows}};
    }),
                                       table, dataSource_));
}

} // namespace drovo
