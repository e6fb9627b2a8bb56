/*
 * Shows a match's events as a table split by half, with a timeline down the middle and a bar for
 * stadium and kick-off at the bottom. The view model's sections flow through the data source into
 * event cells, and the header and footer methods read those same sections back to decide what each
 * half needs. Status and "no events" flags are read from the view model at the moment the table
 * asks. registerLayout supplies the builders that create the views and fill the outlets used by
 * all the other code, so it has to run before the screen or its cells are built.
 */
#include "Core/Scenes/LiveSerieA/Detail/ScoreSheet/LiveSerieADetailScoreSheetController.hpp"

#include <cmath>
#include <limits>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"
#include "Core/Scenes/LiveSerieA/Detail/ScoreSheet/LiveSerieADetailScoreSheetCellViewModel.hpp"
#include "Core/Scenes/LiveSerieA/Detail/ScoreSheet/LiveSerieADetailScoreSheetViewModel.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace {

// Colour components run from 0 to 1, so the 0–255 values are divided by 255.0; the decimal point
// keeps the division from being an integer one.
const ui::Color scoreSheetOrange(248 / 255.0, 171 / 255.0, 17 / 255.0);

// The pill's text, or none when the pill is hidden.
std::optional<std::string> scoreSheetPill(bool isFirstHalf, LiveSerieAStatus status) {
    using S = LiveSerieAStatus;
    // The first half shows "HT" for any status but firstTime, so it keeps it after the match has
    // ended. With endedGame the two sections therefore read "HT" and "FT".
    if (isFirstHalf) return status == S::firstTime ? std::nullopt : std::optional<std::string>("HT");
    switch (status) {
    case S::endedGame: return "FT";
    case S::suspended: return "Sospesa";
    case S::postponed: return "Rinviata";
    // Statuses without a closing label, halfTime among them, give the second half no pill.
    default: return std::nullopt;
    }
}

} // namespace

// ---- event cell

void LiveSerieADetailScoreSheetEventCell::configure(const LiveSerieADetailScoreSheetCellViewModel& model) {
    const auto& downloader = pictoran::ImageDownloader::shared();
    // Both columns get the logos, whichever one is shown; which badges are visible is settled
    // further down by the row's flags.
    for (Column* column : {&home, &away}) {
        for (const auto& weak : {column->playerHomeTeamIndicator, column->subPlayerHomeTeamIndicator})
            if (auto marker = weak.lock()) marker->fetchImage(model.fantaHomeTeamLogoURL, downloader);
        for (const auto& weak : {column->playerAwayTeamIndicator, column->subPlayerAwayTeamIndicator})
            if (auto marker = weak.lock()) marker->fetchImage(model.fantaAwayTeamLogoURL, downloader);
    }
    if (auto label = timeLabel.lock()) label->setText(model.time);
    // References, not copies: the rest of the method works on the cell's own outlets and needs no
    // separate code for home and away.
    Column& shown = model.isHome ? home : away;
    Column& other = model.isHome ? away : home;
    // Cells are reused, so a row must undo what the previous one showed. The unused column is
    // hidden here and the used one revealed just below, otherwise an away row after a home row
    // would show both sides.
    for (const auto& view : {std::weak_ptr<ui::View>(other.stack), std::weak_ptr<ui::View>(other.subtitleContainer),
                             other.background, std::weak_ptr<ui::View>(other.eventImage)})
        if (auto v = view.lock()) v->setHidden(true);
    for (const auto& view : {std::weak_ptr<ui::View>(shown.stack), shown.background, std::weak_ptr<ui::View>(shown.eventImage)})
        if (auto v = view.lock()) v->setHidden(false);
    if (auto label = shown.playerName.lock()) label->setText(model.playerName);
    if (auto image = shown.eventImage.lock()) image->image = ui::Image::named(model.eventImage);
    // Left out of the list of revealed views above because it depends on the row: without a second
    // name the container has to stay hidden.
    if (auto container = shown.subtitleContainer.lock()) container->setHidden(model.subtitle.empty());
    // A name alone stands level with its icon and the minute; with a second
    // name under it, the two lines share that middle.
    if (auto stack = shown.stack.lock()) {
        // The stack is 20 high in a row of 56, so y = 18 puts its middle at 28, level with the
        // icon. At y = 6 it ends at 26, just above the subtitle line that starts at 28. Only y is
        // changed, so the width the autoresizing gave is kept.
        ui::Rect f = stack->frame();
        f.origin.y = model.subtitle.empty() ? 18 : 6;
        stack->setFrame(f);
    }
    if (auto label = shown.secondPlayerName.lock()) label->setText(model.subtitle);
    // Takes visibility rather than hiddenness, so the model's flags can be passed as they are.
    auto mark = [](const std::weak_ptr<pictoran::DownloadableImageView>& weak, bool visible) {
        if (auto marker = weak.lock()) marker->setHidden(!visible);
    };
    mark(shown.playerHomeTeamIndicator, model.isPlayerInFantaHomeTeam);
    mark(shown.playerAwayTeamIndicator, model.isPlayerInFantaAwayTeam);
    mark(shown.subPlayerHomeTeamIndicator, model.isSubPlayerInFantaHomeTeam);
    mark(shown.subPlayerAwayTeamIndicator, model.isSubPlayerInFantaAwayTeam);
    // The badges of the unused column are reset as well, so none is left marked from an earlier
    // row when that column is next shown.
    for (const auto& weak : {other.playerHomeTeamIndicator, other.playerAwayTeamIndicator, other.subPlayerHomeTeamIndicator,
                             other.subPlayerAwayTeamIndicator})
        mark(weak, false);
}

// The badges load their pictures themselves, so the reuse call is handed on to all eight of them,
// after the base class has done its part.
void LiveSerieADetailScoreSheetEventCell::prepareForReuse() {
    BaseXIBTableCell::prepareForReuse();
    for (Column* column : {&home, &away})
        for (const auto& weak : {column->playerHomeTeamIndicator, column->playerAwayTeamIndicator,
                                 column->subPlayerHomeTeamIndicator, column->subPlayerAwayTeamIndicator})
            if (auto marker = weak.lock()) marker->prepareForReuse();
}

// ---- header

bool LiveSerieADetailScoreSheetHeaderView::hasHeader(bool isFirstHalf, LiveSerieAStatus status) {
    // The first half always has a header. The second has none during firstTime and halfTime; in
    // every other status, including before kick-off, it does. Both delegate methods for headers
    // depend on this test.
    return isFirstHalf || !(status == LiveSerieAStatus::firstTime || status == LiveSerieAStatus::halfTime);
}

// The pill ends at 32 (8 down plus 24 high), and an empty half adds 40 for the gap of 20 and the
// line of 20. An ended match thus gives 32 for a half with events and 72 for one without. With no
// pill room the heights are 32 and 0.
double LiveSerieADetailScoreSheetHeaderView::height(bool isFirstHalf, LiveSerieAStatus status, bool noEvents) {
    if (!hasHeader(isFirstHalf, status)) return 0;
    // Before kick-off the second half keeps the pill's room though it shows none.
    const bool pillRoom = scoreSheetPill(isFirstHalf, status) || (!isFirstHalf && status == LiveSerieAStatus::notStarted);
    return pillRoom ? (noEvents ? 72 : 32) : (noEvents ? 32 : 0);
}

void LiveSerieADetailScoreSheetHeaderView::configure(bool isFirstHalf, LiveSerieAStatus status, bool noEvents) {
    using S = LiveSerieAStatus;
    // The text colour is set back on each call because headers are reused: one that last showed
    // "Sospesa" would otherwise keep its white text.
    auto text = label.lock();
    if (text) text->textColor = assetColor("primary");
    if (auto container = noEventsLabelContainer.lock()) container->setHidden(!noEvents);
    if (auto line = noEventsLabel.lock()) line->setHidden(!noEvents);
    const auto pill = scoreSheetPill(isFirstHalf, status);
    if (auto container = timeContainer.lock()) container->setHidden(!pill);
    auto box = labelContainer.lock();
    // Suspended and postponed matches stand out in orange with white text, and only in the second
    // half's header, since the first half's pill does not carry those words.
    if (pill && !isFirstHalf && (status == S::suspended || status == S::postponed)) {
        if (box) box->setBackgroundColor(scoreSheetOrange);
        if (text) text->textColor = ui::Color::white();
    } else if (isFirstHalf ? pill.has_value() : status != S::endedGame) {
        if (box) box->setBackgroundColor(assetColor("surface3"));
    }
    // With a pill, the "no events" line sits 20 below it. Without one, the negative constant pulls
    // the line up into the room the hidden pill still takes in the layout.
    if (auto top = noEventsTopConstraint.lock()) top->setConstant(pill ? 20 : -12.5);
    if (text) text->setText(pill.value_or(""));
}

// ---- screen

struct LiveSerieADetailScoreSheetController::DataSource
    : ui::TableViewSectionedReloadDataSource<LiveSerieADetailScoreSheetSection> {
    // The cell factory captures nothing, so the data source holds no reference to the controller
    // that owns it.
    DataSource()
        : ui::TableViewSectionedReloadDataSource<LiveSerieADetailScoreSheetSection>(
              [](auto&, ui::TableView& table, ui::IndexPath,
                 const LiveSerieADetailScoreSheetCellViewModel& row) -> std::shared_ptr<ui::TableViewCell> {
                  // The cast gives null if the dequeued cell is of another type, and the row is
                  // then returned without being configured. The type name must be the one
                  // registered in viewDidLoad.
                  auto cell = std::dynamic_pointer_cast<LiveSerieADetailScoreSheetEventCell>(
                      table.dequeueReusableCell(LiveSerieADetailScoreSheetEventCell::typeName));
                  if (cell) cell->configure(row);
                  return cell;
              }) {}
};

LiveSerieADetailScoreSheetController::LiveSerieADetailScoreSheetController(
    std::shared_ptr<LiveSerieADetailScoreSheetViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)), dataSource_(std::make_shared<DataSource>()) {}

LiveSerieADetailScoreSheetController::~LiveSerieADetailScoreSheetController() = default;

void LiveSerieADetailScoreSheetController::bindOutputs() {
    // The binding lives as long as disposeBag. The table gets the same data source object that the
    // delegate methods read, so rows and headers come from one list of sections.
    if (auto table = tableView.lock()) disposeBag.insert(ui::bindSections(viewModel->sections(), table, dataSource_));
}

void LiveSerieADetailScoreSheetController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    if (auto table = tableView.lock()) {
        table->setBackgroundColor(ui::Color::white());
        // The cell and the header must be registered under their types before the table dequeues
        // them; their builders come from registerLayout.
        registerCellNib<LiveSerieADetailScoreSheetEventCell>(*table);
        registerHeaderFooterNib<LiveSerieADetailScoreSheetHeaderView>(*table);
        // shared_from_this needs the controller to be owned by a shared_ptr already, so the view
        // must not be loaded from the constructor or on a stack object.
        table->setDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
        table->setTableHeaderView(std::make_shared<ui::View>(ui::Rect{0, 0, table->bounds().size.width, 0.01}));
        table->setTableFooterView(std::make_shared<ui::View>());
        // The zero bottom inset is what adsBannerHeightDidChange later takes as its base, so this
        // has to be in place before the first banner height is reported.
        table->contentInset = {8, 0, 0, 0};
    }
    // The bar: the home club's stadium and the kick-off, as the screen opened.
    const auto& match = viewModel->match();
    auto realm = RealmManager::shared().realm();
    // No database and an unknown club both end in a null club, and the bar then shows "-".
    auto club = realm ? realm->object<RLM_Squadre>(match.homeTeamId) : nullptr;
    if (auto label = stadiumLabel.lock()) label->setText(club ? club->st() : "-");
    // The date is written once and does not follow later updates. If the conversion yields no
    // value, the label is left empty.
    if (auto label = dateLabel.lock())
        label->setText(convertDate(match.formalStartingDate, "yyyy-MM-dd'T'HH:mm:ss", "dd/MM/yy - HH:mm",
                                   fnd::TimeZone::current(), fnd::TimeZone::utc())
                           .value_or(""));
}

// Moves the bar by the banner's height and gives the table matching room at its end, plus 20
// points. It may be called any number of times.
void LiveSerieADetailScoreSheetController::adsBannerHeightDidChange(double height) {
    if (auto constraint = bottomViewBottomConstraint.lock()) constraint->setConstant(height);
    auto table = tableView.lock();
    if (!table) return;
    // From the inset before any banner, so repeated reports do not pile up.
    if (!baseBottomInset_) baseBottomInset_ = table->contentInset.bottom;
    // With a base of 0, a banner of 50 gives 70 and a later one of 90 gives 110, not 180. A height
    // of 0 brings the inset back to the base plus 20.
    table->contentInset.bottom = *baseBottomInset_ + height + 20;
}

// The half is read from the section's own model and not from its index, so the order or number of
// sections can change without touching this code. An index outside the current sections gives no
// header.
std::shared_ptr<ui::View> LiveSerieADetailScoreSheetController::viewForHeader(ui::TableView& table, int section) {
    const auto& sections = dataSource_->sectionModels();
    if (section < 0 || section >= static_cast<int>(sections.size())) return nullptr;
    const bool firstHalf = !sections[static_cast<std::size_t>(section)].secondHalf;
    const auto status = viewModel->mathcStatus().value();
    // Uses the same test that makes height return 0, so a section without a header view also takes
    // no room for one.
    if (!LiveSerieADetailScoreSheetHeaderView::hasHeader(firstHalf, status)) return nullptr;
    const auto flags = viewModel->noEventsLabelsVisible().value();
    auto header = dequeueXIBHeaderFooter<LiveSerieADetailScoreSheetHeaderView>(table);
    // The pair is ordered second half first: flags.second belongs to the first half and
    // flags.first to the second. heightForHeader picks in the same way, and the two must stay in
    // step or an empty half gets the wrong height.
    if (header) header->configure(firstHalf, status, firstHalf ? flags.second : flags.first);
    return header;
}

// Works from the same status, flag and section as viewForHeader, so a change to what the header
// shows has to be carried into LiveSerieADetailScoreSheetHeaderView::height too.
std::optional<double> LiveSerieADetailScoreSheetController::heightForHeader(ui::TableView&, int section) {
    const auto& sections = dataSource_->sectionModels();
    if (section < 0 || section >= static_cast<int>(sections.size())) return 0;
    const bool firstHalf = !sections[static_cast<std::size_t>(section)].secondHalf;
    const auto flags = viewModel->noEventsLabelsVisible().value();
    return LiveSerieADetailScoreSheetHeaderView::height(firstHalf, viewModel->mathcStatus().value(),
                                                        firstHalf ? flags.second : flags.first);
}

std::shared_ptr<ui::View> LiveSerieADetailScoreSheetController::viewForFooter(ui::TableView& table, int section) {
    const auto& sections = dataSource_->sectionModels();
    // The bounds are tested before the index is used. The second half gets no footer, as the
    // kick-off marker belongs under the first half only.
    if (section < 0 || section >= static_cast<int>(sections.size()) || sections[static_cast<std::size_t>(section)].secondHalf)
        return nullptr;
    // The kick-off marker closing the timeline.
    // Across the table, the line and the marker in its middle.
    const double middle = table.bounds().width() / 2;
    auto footer = std::make_shared<ui::View>(ui::Rect{0, 0, 2 * middle, 69});
    // The line is 2 wide, so it starts 1 left of the middle. Its height of 34.5 is half the footer
    // and also the middle of the capsule (22.5 + 12), so its end is hidden behind the capsule.
    auto line = std::make_shared<ui::View>(ui::Rect{middle - 1, 0, 2, 34.5});
    line->setBackgroundColor(assetColor("surface2"));
    // Capsule and label start with empty frames because their width depends on the text, which is
    // measured at the end.
    auto background = std::make_shared<ui::View>(ui::Rect{});
    background->accessibilityIdentifier = "LiveSerieADetailScoreSheetFooterView.squaredBackground";
    background->setBackgroundColor(assetColor("primaryContainer"));
    background->layer().cornerRadius = 12;
    auto label = std::make_shared<LabelLarge>(ui::Rect{});
    label->accessibilityIdentifier = "LiveSerieADetailScoreSheetFooterView.detail";
    label->setText("Inizio match");
    label->textColor = assetColor("primary");
    label->textAlignment = ui::TextAlignment::center;
    // The order of adding is the drawing order: the capsule covers the end of the line and the
    // text lies on the capsule. The two flexible margins keep all three centred if the footer's
    // width changes.
    for (ui::ViewPtr v : {ui::ViewPtr(line), ui::ViewPtr(background), ui::ViewPtr(label)}) {
        v->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleRightMargin;
        footer->addSubview(v);
    }
    // A capsule round the text (in its style once it is in the footer), 8 points past it on either side.
    const double textWidth = std::ceil(label->intrinsicContentSize().width);
    label->setFrame({middle - textWidth / 2, 22.5, textWidth, 24});
    background->setFrame({middle - textWidth / 2 - 8, 22.5, textWidth + 16, 24});
    return footer;
}

// The 69 here has to equal the height of the view built in viewForFooter, whose line and capsule
// are placed for it.
std::optional<double> LiveSerieADetailScoreSheetController::heightForFooter(ui::TableView&, int section) {
    const auto& sections = dataSource_->sectionModels();
    if (section >= 0 && section < static_cast<int>(sections.size()) && !sections[static_cast<std::size_t>(section)].secondHalf)
        return 69;
    // For a double, min() is the smallest positive normal number, not the most negative one: the
    // height is practically nothing but still not 0.
    return std::numeric_limits<double>::min();
}

// Registers three builders: the screen, the half's header and the event cell. Nothing is built
// here; each lambda runs when the registry is asked for its view, so none of them may capture
// locals of this method by reference.
void LiveSerieADetailScoreSheetController::registerLayout() {
    auto& registry = ui::LayoutBuilderRegistry::shared();
    registry.registerNibFor<LiveSerieADetailScoreSheetController>(typeName, [](LiveSerieADetailScoreSheetController& owner) {
        // Drawn at one size; the tab's page gives the root its own, which the masks follow.
        constexpr ui::Size drawn{390, 644};
        // Shared by the table's height, the bar's frame and the bar's height constraint. At the
        // drawn size the table gets 644 - 44 = 600 points.
        constexpr double barHeight = 44;
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{{0, 0}, drawn});
        auto table =
            std::make_shared<ui::TableView>(ui::Rect{0, 0, drawn.width, drawn.height - barHeight}, ui::TableViewStyle::plain);
        table->accessibilityIdentifier = "LiveSerieADetailScoreSheet.tableView";
        table->rowHeight = 56;
        table->autoresizingMask = ui::flexibleSize;
        auto bar = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, drawn.height - barHeight, drawn.width, barHeight});
        bar->setBackgroundColor(ui::Color::white());
        bar->autoresizingMask = ui::flexibleWidth | ui::flexibleTopMargin;
        // A hairline on top; the stadium with its icon in the left half, the
        // kick-off with its icon in the right one, each icon beside its text.
        auto spacer = std::make_shared<ui::View>();
        spacer->setBackgroundColor(assetColor("surface2"));
        auto fieldIcon = std::make_shared<ui::ImageView>();
        fieldIcon->accessibilityIdentifier = "LiveSerieADetailScoreSheet.liveField";
        fieldIcon->image = ui::Image::named("liveField");
        auto agendaIcon = std::make_shared<ui::ImageView>();
        agendaIcon->accessibilityIdentifier = "LiveSerieADetailScoreSheet.liveCalendar";
        agendaIcon->image = ui::Image::named("liveCalendar");
        auto stadium = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{});
        stadium->accessibilityIdentifier = "LiveSerieADetailScoreSheet.stadium";
        auto date = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{});
        date->accessibilityIdentifier = "LiveSerieADetailScoreSheet.date";
        date->textAlignment = ui::TextAlignment::right;
        // The label hugs its text, so spare width falls to the left of the calendar icon and the
        // icon stays beside the date instead of drifting towards the middle.
        date->setContentHuggingPriority(ui::LayoutPriority::defaultHigh, ui::LayoutConstraintAxis::horizontal);
        // A long stadium's name shrinks into its half rather than losing its end.
        for (const auto& label : {stadium, date}) {
            label->adjustsFontSizeToFitWidth = true;
            // The text shrinks to 60 percent of its size at most; beyond that it no longer fits
            // and is cut.
            label->minimumScaleFactor = 0.6;
        }
        for (ui::ViewPtr v :
             {ui::ViewPtr(spacer), ui::ViewPtr(fieldIcon), ui::ViewPtr(agendaIcon), ui::ViewPtr(stadium), ui::ViewPtr(date)}) {
            // These views are placed by constraints alone, so their masks must not be turned into
            // constraints that would compete with them.
            v->translatesAutoresizingMaskIntoConstraints = false;
            bar->addSubview(v);
        }
        // At a width of 390 both halves leave the same room for text: the stadium may run from 40
        // to 187, and the date from 227 to 374, so 147 points each. The limits at the centre keep
        // a long text from running into the other half.
        layout::activate({
            layout::edgesTo(*spacer, *bar, {}, layout::edges::sides | layout::edges::top),
            layout::heightOf(*spacer, 1),
            layout::sizeOf(*fieldIcon, 16, 16),
            layout::edgesTo(*fieldIcon, *bar, {0, 16, 0, 0}, layout::edges::leading),
            layout::edgesTo(*fieldIcon, *bar, {}, layout::edges::centerY),
            layout::edgesTo(*stadium, *fieldIcon, {}, layout::edges::centerY),
            layout::after(*stadium, *fieldIcon, 8),
            layout::atMost(stadium->trailingAnchor(), bar->centerXAnchor(), -8),
            layout::sizeOf(*agendaIcon, 16, 16),
            layout::atLeast(agendaIcon->leadingAnchor(), bar->centerXAnchor(), 8),
            layout::edgesTo(*agendaIcon, *stadium, {}, layout::edges::centerY),
            layout::edgesTo(*date, *agendaIcon, {}, layout::edges::centerY),
            layout::after(*date, *agendaIcon, 8),
            layout::edgesTo(*date, *bar, {0, 0, 0, 16}, layout::edges::trailing),
        });
        // Along the root's bottom edge, across its width.
        auto bottom = layout::equal(bar->bottomAnchor(), root->bottomAnchor(), 0);
        // From here on the constraints place the bar; the frame given above is just its starting
        // position.
        bar->translatesAutoresizingMaskIntoConstraints = false;
        layout::activate({
            bottom,
            layout::edgesTo(*bar, *root, {}, layout::edges::sides),
            layout::heightOf(*bar, barHeight),
        });
        // The bar is added after the table and so lies above it where the two overlap. The root
        // owns both views, while the owner's outlets are weak and would come to nothing if a view
        // were not added.
        root->addSubview(table);
        root->addSubview(bar);
        owner.tableView = table;
        owner.bottomView = bar;
        owner.stadiumLabel = stadium;
        owner.dateLabel = date;
        owner.bottomViewBottomConstraint = bottom;
        return root;
    });
    registry.registerNib(LiveSerieADetailScoreSheetHeaderView::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        constexpr double drawnWidth = 390;
        // Drawn at 72, the largest value height returns, with room for both the pill and the "no
        // events" line.
        auto view = std::make_shared<LiveSerieADetailScoreSheetHeaderView>(ui::fromNib, ui::Rect{0, 0, drawnWidth, 72});
        auto& content = *view->contentView();
        content.setFrame(view->bounds());
        content.autoresizingMask = ui::flexibleSize;
        auto box = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 48, 24});
        // Inset by 4 and 2 within a box of 48 by 24, and resized along with it.
        auto pill = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{4, 2, 40, 20});
        pill->accessibilityIdentifier = "LiveSerieADetailScoreSheetHeaderView.label";
        // In the middle of its pill, whatever the time's width.
        pill->textAlignment = ui::TextAlignment::center;
        pill->autoresizingMask = ui::flexibleSize;
        box->addSubview(pill);
        auto time = layout::row(0, {box});
        // Centred by hand: 195 - 24 = 171, with flexible margins on both sides to hold it there at
        // other widths.
        time->setFrame({drawnWidth / 2 - 24, 8, 48, 24});
        time->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleRightMargin;
        auto none = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{0, 0, 200, 20});
        none->accessibilityIdentifier = "LiveSerieADetailScoreSheetHeaderView.noEvents";
        none->setText("Nessun evento");
        auto noEvents = layout::row(0, {none});
        // A starting frame only. The constraints activated below take over the position, since the
        // distance to the pill has to change from one half to the other.
        noEvents->setFrame({drawnWidth / 2 - 100, 40, 200, 20});
        noEvents->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleRightMargin;
        none->textAlignment = ui::TextAlignment::center;
        // Starts with the distance used when a pill is shown; configure then sets the constant for
        // each header through noEventsTopConstraint.
        auto top = layout::below(*noEvents, *time, 20);
        // In the middle of the row, under the pill.
        noEvents->translatesAutoresizingMaskIntoConstraints = false;
        layout::activate({top, layout::edgesTo(*noEvents, content, {}, layout::edges::centerX)});
        content.addSubview(time);
        content.addSubview(noEvents);
        // The view hierarchy owns these parts and the outlets only point to them. configure skips
        // an outlet that is not set, so one forgotten here shows up as a part that never changes
        // rather than as an error.
        view->label = pill;
        view->labelContainer = box;
        view->timeContainer = time;
        view->noEventsLabelContainer = noEvents;
        view->noEventsLabel = none;
        view->noEventsTopConstraint = top;
        return view;
    });
    registry.registerNib(LiveSerieADetailScoreSheetEventCell::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = LiveSerieADetailScoreSheetEventCell::typeName;
        // Drawn at one width: each club's column takes its share of the row's.
        constexpr double drawnWidth = 390, columnWidth = drawnWidth / 2 - 24;
        // Margins and width all flex, so a column keeps its share of the row: in a row twice as
        // wide, its offset and width double as well.
        constexpr unsigned proportional = ui::flexibleLeftMargin | ui::flexibleWidth | ui::flexibleRightMargin;
        auto cell = std::make_shared<LiveSerieADetailScoreSheetEventCell>(ui::fromNib, ui::Rect{0, 0, drawnWidth, 56});
        auto& content = *cell->contentView();
        content.setFrame(cell->bounds());
        content.autoresizingMask = ui::flexibleSize;
        // The timeline runs through the whole row; the minute sits on its own
        // white ground over it, so the line stops short of the text.
        auto line = std::make_shared<ui::View>(ui::fromNib, ui::Rect{drawnWidth / 2 - 1, 0, 2, 56});
        line->accessibilityIdentifier = name + ".verticalLine";
        line->setBackgroundColor(assetColor("surface2"));
        line->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleRightMargin | ui::flexibleHeight;
        content.addSubview(line);
        cell->verticalLine = line;
        // Must be added after the line and before the minute: it covers the 24 points of line
        // behind the text and would cover the text itself if it came last.
        auto timeGround = std::make_shared<ui::View>(ui::fromNib, ui::Rect{drawnWidth / 2 - 24, 16, 48, 24});
        timeGround->accessibilityIdentifier = name + ".timeBackground";
        timeGround->setBackgroundColor(ui::Color::white());
        timeGround->layer().cornerRadius = 12;
        timeGround->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleRightMargin;
        content.addSubview(timeGround);
        cell->timeBackgroundView = timeGround;
        auto time = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{drawnWidth / 2 - 20, 18, 40, 20});
        time->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleRightMargin;
        time->accessibilityIdentifier = name + ".time";
        time->textAlignment = ui::TextAlignment::center;
        content.addSubview(time);
        cell->timeLabel = time;
        // Builds one side of the row at offset x and fills its outlets. Capturing by reference is
        // fine because it is called twice below, before the builder returns.
        auto column = [&](const std::string& side, double x, LiveSerieADetailScoreSheetEventCell::Column& out) {
            auto background = std::make_shared<ui::View>(ui::fromNib, ui::Rect{x, 4, columnWidth, 48});
            background->autoresizingMask = proportional;
            // Starts at 16 and is 24 high, so its middle is at 28, that of the row and of the
            // minute.
            auto icon = std::make_shared<ui::ImageView>(ui::Rect{x + 4, 16, 24, 24});
            icon->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleRightMargin;
            icon->accessibilityIdentifier = name + "." + side + "Event";
            auto player = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{0, 0, 110, 20});
            player->accessibilityIdentifier = name + "." + side + "Player";
            // A long name shrinks into its column rather than losing its end.
            player->adjustsFontSizeToFitWidth = true;
            player->minimumScaleFactor = 0.7;
            // A fantasy team's logo beside the name: a small round badge of its
            // own size, whatever the size of the picture it shows.
            auto marker = [&](const std::string& which) {
                // A radius of 8 is half the side of 16, which makes the badge a circle, and
                // clipping is what cuts the picture to that shape.
                auto made = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{0, 0, 16, 16});
                made->accessibilityIdentifier = name + "." + side + which;
                made->contentMode = ui::ContentMode::scaleAspectFit;
                made->layer().cornerRadius = 8;
                made->setClipsToBounds(true);
                layout::activate({layout::sizeOf(*made, 16, 16)});
                return made;
            };
            // The rest of the column's width goes after the logos, which follow the name.
            auto rest = [] {
                // A hugging priority of 1 makes this view the first to stretch, so the name and
                // the badges keep their own widths. The minimum of 0 lets it vanish when the name
                // needs the room.
                auto spacer = std::make_shared<ui::View>();
                spacer->setContentHuggingPriority(1, ui::LayoutConstraintAxis::horizontal);
                layout::activate({layout::atLeast(spacer->widthAnchor(), 0)});
                return spacer;
            };
            // A long name gives way (and shrinks its text) before the logos do.
            auto fitted = [](ui::Label& label) {
                // High hugging stops a short name from stretching and pushing the badges away, and
                // low compression resistance makes a long one the first to be squeezed.
                label.setContentHuggingPriority(ui::LayoutPriority::defaultHigh, ui::LayoutConstraintAxis::horizontal);
                label.setContentCompressionResistancePriority(ui::LayoutPriority::defaultLow,
                                                              ui::LayoutConstraintAxis::horizontal);
                label.adjustsFontSizeToFitWidth = true;
                label.minimumScaleFactor = 0.7;
            };
            fitted(*player);
            auto playerHome = marker("PlayerHomeTeamIndicator"), playerAway = marker("PlayerAwayTeamIndicator");
            auto stack = layout::row(4, {player, playerHome, playerAway, rest()}, layout::Align::center);
            // The names start 4 points after the icon, which ends at x + 28. The width of 171 - 35
            // = 136 ends them 3 points before the column does.
            stack->setFrame({x + 32, 6, columnWidth - 35, 20});
            stack->autoresizingMask = proportional;
            auto second = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{0, 0, 110, 18});
            second->accessibilityIdentifier = name + "." + side + "SecondPlayer";
            auto subHome = marker("SubPlayerHomeTeamIndicator"), subAway = marker("SubPlayerAwayTeamIndicator");
            fitted(*second);
            auto subtitle = layout::row(4, {second, subHome, subAway, rest()}, layout::Align::center);
            // Reaches from 28 to 46, inside the background's 4 to 52. configure moves the first
            // line to y = 6 when this one is shown.
            subtitle->setFrame({x + 32, 28, columnWidth - 35, 18});
            subtitle->autoresizingMask = proportional;
            for (ui::ViewPtr v : {ui::ViewPtr(background), ui::ViewPtr(icon), ui::ViewPtr(stack), ui::ViewPtr(subtitle)})
                content.addSubview(v);
            // The column struct is what configure works with, so each part it shows, hides or
            // fills has to be handed over here.
            out.background = background;
            out.eventImage = icon;
            out.stack = stack;
            out.playerName = player;
            out.secondPlayerName = second;
            out.subtitleContainer = subtitle;
            out.playerHomeTeamIndicator = playerHome;
            out.playerAwayTeamIndicator = playerAway;
            out.subPlayerHomeTeamIndicator = subHome;
            out.subPlayerAwayTeamIndicator = subAway;
        };
        column("home", 4, cell->home);
        // Mirrors the home column: with a width of 171 the home side covers 4 to 175 and the away
        // side 215 to 386. The 40 points between them are exactly the width of the minute's label.
        column("away", drawnWidth - 4 - columnWidth, cell->away);
        return cell;
    });
}

} // namespace drovo
