/*
 * Turns match data into a header model and draws that model in a reusable collection cell. One
 * base builder fills the teams, the formations and the visible middle block, and three public
 * factories add scores, bells or penalty colours on top of it. The layout builders create the view
 * trees and hand the cell weak pointers to their parts; configure writes the model through those
 * pointers and sends taps out through the model's relay. Layouts have to be registered before the
 * views are built, and prepareForReuse has to run before a used cell is configured again, because
 * subscriptions collect in one bag.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailDoubleTeamHeaderCell.hpp"

#include <algorithm>

#include "Core/Helper/Text/PointsText.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailDoubleTeamHeaderCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailDoubleTeamHeaderPenaltiesViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailHeaderButtons.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailRecords.hpp"
#include "Core/Scenes/Shared/Views/ShirtLogoBadge.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Binder.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

// The pitch comes up under the header's last points (the field section's top
// inset): room left under the teams on the pitch tab.
constexpr double headerFieldBottomSpace = 50, headerListBottomSpace = 12;

// One side's share of the header, worked out by the same rules for home and away before the base
// builder copies it into that side's own fields.
struct DoubleTeamHeaderSide {
    std::string name;
    ShirtLogoViewModel shirtLogo;
    bool hidden = false;
};

// The state is decisive and the team only fills in the normal case. A normal side without a team
// is still shown, with "-" as its name and a default shirt and logo model; a ghost side ignores
// the team even when one is given.
DoubleTeamHeaderSide doubleTeamHeaderSide(const std::optional<Team>& team, MatchTeamState state) {
    switch (state) {
    case MatchTeamState::normal:
        return {team ? team->name : "-", team ? makeShirtLogoViewModel(*team) : ShirtLogoViewModel{}, false};
    case MatchTeamState::ghost: return {"Ghost", makeShirtLogoViewModel(true), false};
    // Both states give up name and pictures and set the hidden mark, which the base builder passes
    // on as homeTeamHidden or awayTeamHidden.
    case MatchTeamState::resting:
    case MatchTeamState::absent: return {"", ShirtLogoViewModel{}, true};
    }
    // Reached only when the state holds none of the values above; the side is then nameless but
    // not marked hidden.
    return {};
}

} // namespace

// Channels run from 0 to 1, so 76 becomes about 0.298. The divisor has to stay a floating-point
// number: 76 / 255 in integers would be 0.
ui::Color MatchDetailDoubleTeamHeaderPenaltiesViewModel::scoredColor() { return {76 / 255.0, 237 / 255.0, 104 / 255.0, 1}; }
ui::Color MatchDetailDoubleTeamHeaderPenaltiesViewModel::missedColor() { return {242 / 255.0, 26 / 255.0, 60 / 255.0, 1}; }

// Home is walked backwards and away forwards. With home kicks scored, missed, missed, the home
// colours come out red, red, green, while the same away kicks give green, red, red. Empty lists
// give empty colour lists.
MatchDetailDoubleTeamHeaderPenaltiesViewModel MatchDetailDoubleTeamHeaderPenaltiesViewModel::make(
    const std::vector<MatchDetailPenaltyTaker>& homePenaltyTakers,
    const std::vector<MatchDetailPenaltyTaker>& awayPenaltyTakers) {
    auto colour = [](const MatchDetailPenaltyTaker& taker) { return taker.hasScored ? scoredColor() : missedColor(); };
    MatchDetailDoubleTeamHeaderPenaltiesViewModel model;
    for (auto it = homePenaltyTakers.rbegin(); it != homePenaltyTakers.rend(); ++it) model.homeColors.push_back(colour(*it));
    for (const auto& taker : awayPenaltyTakers) model.awayColors.push_back(colour(taker));
    return model;
}

namespace {

// Common ground of the three factories: everything that does not depend on scores or penalties is
// set here, so a new input for all header forms belongs here. Texts for the results stay empty
// until a factory fills them.
MatchDetailDoubleTeamHeaderCellViewModel doubleTeamHeaderBase(const MatchDetailDoubleTeamHeaderCellViewModel::Inputs& in) {
    MatchDetailDoubleTeamHeaderCellViewModel model;
    model.actionsRelay = in.actionsRelay;
    model.isField = in.isField;
    const auto home = doubleTeamHeaderSide(in.homeTeam, in.homeTeamState);
    model.homeTeamName = home.name;
    model.homeShirtLogoViewModel = home.shirtLogo;
    model.homeTeamHidden = home.hidden;
    const auto away = doubleTeamHeaderSide(in.awayTeam, in.awayTeamState);
    model.awayTeamName = away.name;
    model.awayShirtLogoViewModel = away.shirtLogo;
    model.awayTeamHidden = away.hidden;
    model.homeFormation = in.homeFormation;
    model.awayFormation = in.awayFormation;
    // The inputs tell that a switch happened and the model tells that the icon is hidden, hence
    // the negation: changed = true gives hidden = false.
    model.isHomeFormationSwitchIconHidden = !in.homeFormationChangedBySwitch;
    model.isAwayFormationSwitchIconHidden = !in.awayFormationChangedBySwitch;
    // The model starts with all the middle blocks hidden and each case reveals one, so two blocks
    // can't show together. A new match state needs its own case here, or the middle stays empty.
    switch (in.matchState) {
    case MatchDetailMatchState::waitingForLive: model.isWaitingForLiveHidden = false; break;
    case MatchDetailMatchState::live: model.isPartialResultHidden = false; break;
    case MatchDetailMatchState::toBeCalculated: model.isCalculatorHidden = false; break;
    case MatchDetailMatchState::finalResult: model.isFinalResultHidden = false; break;
    case MatchDetailMatchState::futureMatch: model.isVSHidden = false; break;
    }
    // A stream that emits the hidden state once, rather than the default that never emits: a
    // reused cell may still show the bell of its previous model, and only an emitted value makes
    // the button hide it.
    const auto hidden = rx::Observable<MatchDetailOpponentNotificationState>::just(MatchDetailOpponentNotificationState::hidden);
    model.homeTeamNotificationButtonState = hidden;
    model.awayTeamNotificationButtonState = hidden;
    return model;
}

} // namespace

// Adds nothing to the base, so the score texts stay empty and both bells receive the hidden state.
MatchDetailDoubleTeamHeaderCellViewModel MatchDetailDoubleTeamHeaderCellViewModel::matchState(const Inputs& inputs) {
    return doubleTeamHeaderBase(inputs);
}

// Only fills in the text and the bells. Whether the live block is visible still depends on
// inputs.matchState being live, so the caller has to pass that state as well.
MatchDetailDoubleTeamHeaderCellViewModel MatchDetailDoubleTeamHeaderCellViewModel::liveTotals(const Inputs& inputs,
                                                                                              double homeTotal, double awayTotal,
                                                                                              Bell homeBell, Bell awayBell) {
    auto model = doubleTeamHeaderBase(inputs);
    model.partialResult = pointsText(homeTotal, awayTotal);
    // Replaces the hidden streams set by the base, so the bells follow whatever states the
    // caller's streams emit.
    model.homeTeamNotificationButtonState = std::move(homeBell);
    model.awayTeamNotificationButtonState = std::move(awayBell);
    return model;
}

// As with the live form, the block is revealed by inputs.matchState, which has to be finalResult
// for the two texts to be seen. The penalties have a flag of their own and do not depend on that
// state.
MatchDetailDoubleTeamHeaderCellViewModel MatchDetailDoubleTeamHeaderCellViewModel::finalResult(
    const Inputs& inputs, std::string result, std::string postResult,
    const std::vector<MatchDetailPenaltyTaker>& homePenaltyTakers,
    const std::vector<MatchDetailPenaltyTaker>& awayPenaltyTakers) {
    auto model = doubleTeamHeaderBase(inputs);
    model.result = std::move(result);
    model.postResult = std::move(postResult);
    // One non-empty list is enough. With three home takers and no away takers the dots are shown,
    // and the away dots are painted clear.
    if (!homePenaltyTakers.empty() || !awayPenaltyTakers.empty()) {
        model.isPenaltiesDetailHidden = false;
        model.penaltiesViewModel = MatchDetailDoubleTeamHeaderPenaltiesViewModel::make(homePenaltyTakers, awayPenaltyTakers);
    }
    return model;
}

// The dot rows are empty optionals until the registered builder fills them during this load, so
// registerLayout has to come before the first construction.
MatchDetailDoubleTeamHeaderPenaltiesView::MatchDetailDoubleTeamHeaderPenaltiesView(ui::Rect frame) : ui::View(frame) {
    loadXIBContent(*this);
}

MatchDetailDoubleTeamHeaderPenaltiesView::MatchDetailDoubleTeamHeaderPenaltiesView(ui::FromNib nib, ui::Rect frame)
    : ui::View(nib, frame) {
    loadXIBContent(*this);
}

// Paints each dot on every call, including those without a kick, so colours from an earlier model
// can't remain.
void MatchDetailDoubleTeamHeaderPenaltiesView::configure(const MatchDetailDoubleTeamHeaderPenaltiesViewModel& model) {
    // The offset maps a dot's place in its row to an index in the colour list, which lets both
    // rows share one list per team.
    auto paint = [&](const std::optional<std::vector<std::weak_ptr<RoundedView>>>& home,
                     const std::optional<std::vector<std::weak_ptr<RoundedView>>>& away, std::size_t offset) {
        // A row that the layout has not set is skipped together with its partner on the other
        // side.
        if (!home || !away) return;
        // The shorter row sets the limit, so neither vector is read past its end.
        const auto count = std::min(home->size(), away->size());
        for (std::size_t i = 0; i < count; ++i) {
            const auto index = i + offset;
            if (auto dot = (*home)[i].lock())
                dot->setBackgroundColor(index < model.homeColors.size() ? model.homeColors[index] : ui::Color::clear());
            if (auto dot = (*away)[i].lock())
                dot->setBackgroundColor(index < model.awayColors.size() ? model.awayColors[index] : ui::Color::clear());
        }
    };
    paint(homeTeamFirstRow, awayTeamFirstRow, 0);
    // The first rows take indexes 0 to 5 and these take 6 to 11. With 8 colours, two dots here are
    // painted and four are clear; colours from index 12 on have no dot. The offset has to match
    // the number of dots the builder puts in a row.
    paint(homeTeamSecondRow, awayTeamSecondRow, 6);
}

void MatchDetailDoubleTeamHeaderPenaltiesView::registerLayout() {
    // The builder works on a view that already exists: it fills the owner's rows and returns only
    // the content to place inside it.
    ui::LayoutBuilderRegistry::shared().registerNibFor<MatchDetailDoubleTeamHeaderPenaltiesView>(
        typeName, [](MatchDetailDoubleTeamHeaderPenaltiesView& owner) -> std::shared_ptr<ui::View> {
            auto content = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 160, 24});
            auto row = [&](const std::string& name, double x, double y) {
                std::vector<std::weak_ptr<RoundedView>> dots;
                for (int i = 0; i < 6; ++i) {
                    // Dots are 8 wide at a step of 11, leaving gaps of 3. A row starting at 0 ends
                    // at 5 * 11 + 8 = 63, and one starting at 94 ends at 157, inside the 160 wide
                    // content.
                    auto dot = std::make_shared<RoundedView>(ui::fromNib, ui::Rect{x + i * 11.0, y, 8, 8});
                    dot->accessibilityIdentifier = std::string(typeName) + "." + name + "." + std::to_string(i);
                    content->addSubview(dot);
                    // The row keeps a weak pointer only; the dot's place in the content view is
                    // what keeps it alive, and configure locks it before painting.
                    dots.push_back(dot);
                }
                return dots;
            };
            owner.homeTeamFirstRow = row("homeFirst", 0, 0);
            owner.homeTeamSecondRow = row("homeSecond", 0, 12);
            owner.awayTeamFirstRow = row("awayFirst", 94, 0);
            owner.awayTeamSecondRow = row("awaySecond", 94, 12);
            return content;
        });
}

// The bag exists from the start, so configure can dereference it without a check.
MatchDetailDoubleTeamHeaderCell::MatchDetailDoubleTeamHeaderCell(ui::FromNib nib, ui::Rect frame)
    : ui::CollectionViewCell(nib, frame), disposeBag_(std::make_unique<rx::DisposeBag>()) {}

// Defined here and not in the header, where DisposeBag is only declared: the unique_ptr needs the
// complete type to delete it.
MatchDetailDoubleTeamHeaderCell::~MatchDetailDoubleTeamHeaderCell() = default;

// Writes all texts, images and visibility flags first, then subscribes to bell states and taps.
// The subscriptions are added to the current bag and do not replace earlier ones, so each call
// needs a fresh bag, which prepareForReuse supplies.
void MatchDetailDoubleTeamHeaderCell::configure(const MatchDetailDoubleTeamHeaderCellViewModel& model) {
    const auto& downloader = pictoran::ImageDownloader::shared();
    // These helpers lock the weak pointer and do nothing when the view is gone, so a layout
    // without one of the parts still works.
    auto text = [](const std::weak_ptr<ui::Label>& weak, const std::string& value) {
        if (auto label = weak.lock()) label->setText(value);
    };
    auto hide = [](const auto& weak, bool hidden) {
        if (auto view = weak.lock()) view->setHidden(hidden);
    };
    // The address is passed on even when it is empty, so the image view is told about a missing
    // picture instead of being skipped.
    auto fetch = [&](const std::weak_ptr<pictoran::DownloadableImageView>& weak, const std::optional<fnd::URL>& url) {
        if (auto image = weak.lock()) image->fetchImage(url, downloader);
    };
    text(homeTeamNameLabel, model.homeTeamName);
    fetch(homeShirtImageView, model.homeShirtLogoViewModel.shirtURL);
    fetch(homeLogoImageView, model.homeShirtLogoViewModel.logoURL);
    text(homeModuleLabel, model.homeFormation);
    hide(homeTeamFormationSwitchIcon, model.isHomeFormationSwitchIconHidden);
    text(awayTeamNameLabel, model.awayTeamName);
    fetch(awayShirtImageView, model.awayShirtLogoViewModel.shirtURL);
    fetch(awayLogoImageView, model.awayShirtLogoViewModel.logoURL);
    text(awayModuleLabel, model.awayFormation);
    hide(awayTeamFormationSwitchIcon, model.isAwayFormationSwitchIconHidden);

    hide(calculatorIconContainer, model.isCalculatorHidden);
    hide(versusView, model.isVSHidden);
    hide(liveResultContainer, model.isPartialResultHidden);
    hide(finalResultContainer, model.isFinalResultHidden);
    hide(penaltiesContainer, model.isPenaltiesDetailHidden);
    // Without a penalties model the dots keep their old colours, which is harmless to the display
    // because the container was hidden just above.
    if (model.penaltiesViewModel)
        if (auto view = penaltiesView.lock()) view->configure(*model.penaltiesViewModel);
    hide(waitingForLiveContainer, model.isWaitingForLiveHidden);

    text(partialLabel, model.partialResult);
    text(resultLabel, model.result);
    text(postResultLabel, model.postResult);
    auto simulator = simulatorButton.lock();
    if (simulator) simulator->setImage(ui::Image::named(MatchDetailHeaderSimulatorButton::imageName));
    // The same constraint serves both tabs and only its constant changes, 50 on the pitch and 12
    // on the list, so a cell can move between tabs without a new layout.
    if (auto bottom = bottomSpaceConstraint.lock())
        bottom->setConstant(model.isField ? headerFieldBottomSpace : headerListBottomSpace);

    auto& bag = *disposeBag_;
    // The tap handlers outlive this call, so they capture this copy of the relay and not the model
    // reference, which may be gone by the time of a tap.
    auto relay = model.actionsRelay;
    if (auto bell = homeTeamNotificationButton.lock()) {
        // State values can be emitted from any thread; they are moved to the main scheduler before
        // the bell's views are touched.
        bag.insert(model.homeTeamNotificationButtonState.observeOn(rx::MainScheduler::instance()).bind(bell->stateBinder()));
        bag.insert(bell->tapEvents().subscribe([relay](const rx::Void&) {
            relay.accept(MatchDetailSharedActions::of(MatchDetailSharedActions::Kind::opponentNotificationTapped));
        }));
    }
    if (auto bell = awayTeamNotificationButton.lock()) {
        bag.insert(model.awayTeamNotificationButtonState.observeOn(rx::MainScheduler::instance()).bind(bell->stateBinder()));
        // Sends the same action as the home bell, so the receiver does not learn from it which
        // side was tapped.
        bag.insert(bell->tapEvents().subscribe([relay](const rx::Void&) {
            relay.accept(MatchDetailSharedActions::of(MatchDetailSharedActions::Kind::opponentNotificationTapped));
        }));
    }
    // Copied out for the same reason as the relay; the simulator action carries it to tell which
    // tab the tap came from.
    const bool isField = model.isField;
    if (simulator)
        bag.insert(ui::reactive::tap(simulator).subscribe(
            [relay, isField](const rx::Void&) { relay.accept(MatchDetailSharedActions::simulatorTapped(isField)); }));
    if (auto penalties = penaltiesDetailButton.lock())
        bag.insert(ui::reactive::tap(penalties).subscribe([relay](const rx::Void&) {
            relay.accept(MatchDetailSharedActions::of(MatchDetailSharedActions::Kind::goToPenaltiesDetail));
        }));
}

// Ends the cell's tie to its old model: images are reset first, then the subscriptions go. Texts
// and flags are left alone because configure overwrites them all.
void MatchDetailDoubleTeamHeaderCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    for (const auto& weak : {homeShirtImageView, homeLogoImageView, awayShirtImageView, awayLogoImageView})
        if (auto image = weak.lock()) image->prepareForReuse();
    // Destroying the old bag disposes of its subscriptions. Without this, a tap after reuse would
    // also reach the previous model's relay, and old bell states would still be drawn.
    disposeBag_ = std::make_unique<rx::DisposeBag>();
}

namespace {
// The width the header is drawn at before the list gives it its own.
constexpr double headerNibWidth = 320;

// A little short of required: a narrow header squeezes its pictures rather
// than push the columns past its edges.
constexpr float headerSizePriority = 999;
} // namespace

void MatchDetailDoubleTeamHeaderCell::registerLayout() {
    // Unlike the builder of the penalties view, this one ignores the owner and returns a complete
    // new cell.
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        using Align = ui::StackView::Alignment;
        auto cell = std::make_shared<MatchDetailDoubleTeamHeaderCell>(ui::fromNib, ui::Rect{0, 0, headerNibWidth, 156});
        auto content = cell->contentView();
        content->setFrame(cell->bounds());
        // Three columns in a row: each team (pictures with its bell, name,
        // formation) at its edge, the match's state in the middle; the
        // penalties' dots under them. The header is as tall as they are.
        auto named = [&](auto view, const std::string& id) {
            view->accessibilityIdentifier = name + "." + id;
            return view;
        };
        // The header's texts lie on the violet end of the header's gradient.
        auto label = [&](const std::string& id) {
            auto l = named(std::make_shared<ui::Label>(ui::fromNib, ui::Rect{}), id);
            l->textColor = ui::Color::white();
            return l;
        };
        auto picture = [&](const std::string& id) {
            auto image = named(std::make_shared<pictoran::DownloadableImageView>(ui::Rect{}), id);
            image->contentMode = ui::ContentMode::scaleAspectFit;
            // Worked out for a width of 320: 32 of side insets, 104 for the middle and 16 of gaps
            // leave 84 per team, while two pictures and a bell need 36 + 36 + 32 + 8 = 112. A
            // required size would clash here; this priority lets it give way.
            layout::fixSize(*image, 36, 36, headerSizePriority);
            return image;
        };
        auto bell = [&](const std::string& id) {
            auto b = named(std::make_shared<MatchDetailHeaderNotificationButton>(ui::fromNib, ui::Rect{0, 0, 32, 32}), id);
            layout::fixSize(*b, 32, 32, headerSizePriority);
            return b;
        };
        auto box = [&](const std::string& id, std::vector<ui::ViewPtr> views, double spacing = 2) {
            return named(layout::column(spacing, views, Align::center), id);
        };
        auto switchIcon = [&](const std::string& id) {
            auto icon = named(std::make_shared<ui::ImageView>(ui::fromNib, ui::Rect{}), id);
            layout::fixSize(*icon, 18, 18, headerSizePriority);
            return icon;
        };

        auto homeShirt = picture("homeShirt");
        auto homeLogo = picture("homeLogo");
        auto homeBell = bell("homeBell");
        auto homeName = label("homeName");
        auto homeModule = label("homeModule");
        auto homeSwitch = switchIcon("homeSwitch");
        auto awayShirt = picture("awayShirt");
        auto awayLogo = picture("awayLogo");
        auto awayBell = bell("awayBell");
        auto awayName = label("awayName");
        auto awayModule = label("awayModule");
        auto awaySwitch = switchIcon("awaySwitch");
        awayName->textAlignment = awayModule->textAlignment = ui::TextAlignment::right;
        // The names shrink to fit a long one.
        for (auto* teamName : {homeName.get(), awayName.get()}) {
            // A font of 15 points may go down to 9, which is 0.6 of it. Shrinking needs a bounded
            // width, which the constraint to the column below provides.
            teamName->adjustsFontSizeToFitWidth = true;
            teamName->minimumScaleFactor = 0.6;
        }
        auto home = layout::column(6,
                                   {layout::row(4, {homeShirt, homeLogo, homeBell}, Align::center), homeName,
                                    layout::row(4, {homeModule, homeSwitch}, Align::center)},
                                   Align::leading);
        // Mirror image of the home column: the order inside each row is reversed and the alignment
        // is trailing, so both bells face the middle and both shirts the outer edges.
        auto away = layout::column(6,
                                   {layout::row(4, {awayBell, awayLogo, awayShirt}, Align::center), awayName,
                                    layout::row(4, {awaySwitch, awayModule}, Align::center)},
                                   Align::trailing);
        // The names take their column's width.
        for (auto [column, teamName] : {std::pair{home.get(), homeName.get()}, std::pair{away.get(), awayName.get()}})
            layout::activate({layout::widthAs(*teamName, *column)});

        // Before the match the middle of the header reads "VS".
        auto vs = label("vs");
        vs->setText(std::string("VS"));
        vs->font = ui::Font::system(20, ui::FontWeight::bold);
        vs->textAlignment = ui::TextAlignment::center;
        auto versus = box("versus", {vs});
        // As wide as "VS": the middle's pull to its own width weighs the same as the box's hug.
        auto versusHugs = layout::widthAs(*versus, *vs);
        // At this low priority the width is just a wish, and a stronger constraint on the box wins
        // without a conflict.
        versusHugs->priority = ui::LayoutPriority::fittingSizeLevel;
        layout::activate({versusHugs});
        auto waiting = named(std::make_shared<ui::View>(ui::fromNib, ui::Rect{}), "waitingForLive");
        auto calculator = named(std::make_shared<ui::View>(ui::fromNib, ui::Rect{}), "calculator");
        // These two have no content to give them a size, so it is fixed here; 90 fits inside the
        // middle column's 104.
        for (auto* empty : {waiting.get(), calculator.get()}) layout::fixSize(*empty, 90, 40, headerSizePriority);
        auto partial = label("partial");
        auto simulator = named(std::make_shared<MatchDetailHeaderSimulatorButton>(ui::fromNib, ui::Rect{}), "simulator");
        layout::fixSize(*simulator, 64, 32, headerSizePriority);
        auto live = box("live", {partial, simulator}, 8);
        auto result = label("result");
        auto post = label("postResult");
        for (auto* text : {partial.get(), result.get(), post.get()}) text->textAlignment = ui::TextAlignment::center;
        auto final = box("final", {result, post});
        auto middle = layout::column(0, {versus, waiting, calculator, live, final}, Align::center);
        // A fixed width keeps the team columns from shifting when the middle changes from one
        // block to another or a score grows longer.
        layout::activate({layout::widthOf(*middle, 104)});

        auto dots = named(std::make_shared<MatchDetailDoubleTeamHeaderPenaltiesView>(ui::fromNib, ui::Rect{0, 0, 160, 24}),
                          "penaltiesView");
        layout::fixSize(*dots, 160, 24, headerSizePriority);
        auto detail = named(std::make_shared<ui::Button>(ui::fromNib, ui::Rect{}), "penaltiesDetail");
        layout::fixSize(*detail, 80, 28, headerSizePriority);
        // A light outlined pill on the header's dark ground.
        detail->setTitle("Dettagli");
        detail->setTitleColor(ui::Color::white());
        detail->titleLabel()->font = ui::Font::boldSystem(12);
        // Half of the button's height of 28, which makes the ends full half circles; the two
        // numbers have to change together.
        detail->layer().cornerRadius = 14;
        detail->layer().borderWidth = 1;
        detail->layer().borderColor = ui::Color::white();
        auto penalties = box("penalties", {dots, detail}, 4);

        auto row = layout::row(8, {home, middle, away}, Align::top);
        auto column = layout::column(8, {row, penalties}, Align::center);
        // The outer column centres its children, so the row has to be told to fill it. Equal team
        // widths then keep the middle block centred whatever the length of the names.
        layout::activate({layout::widthAs(*row, *column), layout::widthAs(*away, *home)});
        // Otherwise the frame would be turned into constraints of its own, which would compete
        // with the ones activated below.
        column->translatesAutoresizingMaskIntoConstraints = false;
        content->addSubview(column);
        // Content bottom = column bottom + constant, so a positive constant adds room below and
        // the cell's height follows from its contents. The order of the anchors matters, as
        // swapping them would turn the sign. The pitch value is only a start, and configure sets
        // the final one.
        auto bottom = layout::equal(content->bottomAnchor(), column->bottomAnchor(), headerFieldBottomSpace);
        layout::activate({
            layout::edgesTo(*column, *content, {16, 16, 0, 0}, layout::edges::top | layout::edges::leading),
            layout::edgesTo(*column, *content, {0, 0, 0, 16}, layout::edges::trailing),
            bottom,
        });

        // The cell's pointers are weak, so the view tree has to own these parts; a view left out
        // of the tree would be gone once this builder returns.
        cell->homeShirtImageView = homeShirt;
        cell->homeLogoImageView = homeLogo;
        cell->homeTeamNameLabel = homeName;
        cell->homeModuleLabel = homeModule;
        cell->homeTeamFormationSwitchIcon = homeSwitch;
        cell->homeTeamNotificationButton = homeBell;
        cell->awayShirtImageView = awayShirt;
        cell->awayLogoImageView = awayLogo;
        cell->awayTeamNameLabel = awayName;
        cell->awayModuleLabel = awayModule;
        cell->awayTeamFormationSwitchIcon = awaySwitch;
        cell->awayTeamNotificationButton = awayBell;
        cell->versusView = versus;
        cell->waitingForLiveContainer = waiting;
        cell->calculatorIconContainer = calculator;
        cell->liveResultContainer = live;
        cell->partialLabel = partial;
        cell->simulatorButton = simulator;
        cell->finalResultContainer = final;
        cell->resultLabel = result;
        cell->postResultLabel = post;
        cell->penaltiesContainer = penalties;
        cell->penaltiesView = dots;
        cell->penaltiesDetailButton = detail;
        // Kept so that configure can change the constant later; the constraint itself is already
        // active.
        cell->bottomSpaceConstraint = bottom;
        return cell;
    });
}

} // namespace drovo
