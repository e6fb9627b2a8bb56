/*
 * Derives the single-team header's model from the match data and draws it in the cell. The three
 * factories share singleTeamHeaderBase, which lets the match state choose the visible element; two
 * of them then add a points text. configure copies the model into the weak outlets, adjusts two
 * layout constraints kept from registerLayout and binds the simulator tap to the model's relay.
 * prepareForReuse has to run before the next configure, because it ends that binding.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailSingleTeamHeaderCell.hpp"

#include "Core/Helper/Text/PointsText.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailHeaderButtons.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailSingleTeamHeaderCellViewModel.hpp"
#include "Core/Scenes/Shared/Views/ShirtLogoBadge.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

// Starts from a model whose four state elements are hidden and uncovers at most one of them. For
// live only isPartialResultHidden becomes false, so the calculator, the waiting text and the final
// points stay hidden.
MatchDetailSingleTeamHeaderCellViewModel singleTeamHeaderBase(const MatchDetailSingleTeamHeaderCellViewModel::Inputs& in) {
    MatchDetailSingleTeamHeaderCellViewModel model;
    model.actionsRelay = in.actionsRelay;
    model.isField = in.isField;
    // Only a normal side shows itself; a ghost gets neither name nor images here.
    if (in.teamState == MatchTeamState::normal) {
        // A normal side without a team shows "-" and keeps the default shirt and logo model.
        model.teamName = in.team ? in.team->name : "-";
        if (in.team) model.shirtLogoViewModel = makeShirtLogoViewModel(*in.team);
    }
    // Comes after the shirt model is assigned, so it overrides the flag that model brought along.
    model.shirtLogoViewModel.isGhost = false;
    model.formation = in.formation;
    model.isFormationSwitchIconHidden = !in.formationChangedBySwitch;
    switch (in.matchState) {
    case MatchDetailMatchState::waitingForLive: model.isWaitingForLiveHidden = false; break;
    case MatchDetailMatchState::live: model.isPartialResultHidden = false; break;
    case MatchDetailMatchState::toBeCalculated: model.isCalculatorHidden = false; break;
    case MatchDetailMatchState::finalResult: model.isFinalResultHidden = false; break;
    // Hides the whole area; the four flags of the elements inside keep their hidden default as
    // well.
    case MatchDetailMatchState::futureMatch: model.isInfoContainerHidden = true; break;
    }
    return model;
}

} // namespace

// Sets neither points text, so it suits the states that show no number. With live or finalResult
// the matching element would be visible but empty.
MatchDetailSingleTeamHeaderCellViewModel MatchDetailSingleTeamHeaderCellViewModel::matchState(const Inputs& inputs) {
    return singleTeamHeaderBase(inputs);
}

// The total does not change the state: the text is seen only if inputs.matchState is live, and
// otherwise stays in a hidden block.
MatchDetailSingleTeamHeaderCellViewModel MatchDetailSingleTeamHeaderCellViewModel::liveTotal(const Inputs& inputs, double total) {
    auto model = singleTeamHeaderBase(inputs);
    model.partialResult = pointsText(total);
    return model;
}

// As with liveTotal, the state decides: the points are seen only if inputs.matchState is
// finalResult.
MatchDetailSingleTeamHeaderCellViewModel MatchDetailSingleTeamHeaderCellViewModel::finalPoints(const Inputs& inputs,
                                                                                               double points) {
    auto model = singleTeamHeaderBase(inputs);
    model.result = pointsText(points);
    return model;
}

MatchDetailSingleTeamHeaderCell::MatchDetailSingleTeamHeaderCell(ui::FromNib nib, ui::Rect frame)
    : ui::CollectionViewCell(nib, frame), disposeBag_(std::make_unique<rx::DisposeBag>()) {}

// Defined here, where rx::DisposeBag is a complete type, as the unique_ptr member requires.
MatchDetailSingleTeamHeaderCell::~MatchDetailSingleTeamHeaderCell() = default;

// Sets every text and hidden flag on each call, so nothing of these is left over from the previous
// model. The tap binding is added rather than replaced and relies on prepareForReuse.
void MatchDetailSingleTeamHeaderCell::configure(const MatchDetailSingleTeamHeaderCellViewModel& model) {
    const auto& downloader = pictoran::ImageDownloader::shared();
    // Generic because the outlets point to different view types; an outlet without a view is
    // skipped.
    auto hide = [](const auto& weak, bool hidden) {
        if (auto view = weak.lock()) view->setHidden(hidden);
    };
    if (auto label = teamNameLabel.lock()) label->setText(model.teamName);
    if (auto image = shirtImageView.lock()) image->fetchImage(model.shirtLogoViewModel.shirtURL, downloader);
    if (auto image = logoImageView.lock()) image->fetchImage(model.shirtLogoViewModel.logoURL, downloader);
    if (auto label = formationLabel.lock()) label->setText(model.formation);
    hide(formationSwitchIcon, model.isFormationSwitchIconHidden);
    hide(calculatorIcon, model.isCalculatorHidden);
    // Covers the partial points and the simulator button together, as both lie in this container.
    hide(liveResultContainer, model.isPartialResultHidden);
    hide(pointsLabel, model.isFinalResultHidden);
    hide(waitingForLiveLabel, model.isWaitingForLiveHidden);
    // Hiding the container hides what lies in it, whatever the flags above say.
    hide(infoContainer, model.isInfoContainerHidden);
    if (auto label = partialLabel.lock()) label->setText(model.partialResult);
    if (auto label = pointsLabel.lock()) label->setText(model.result);
    auto simulator = simulatorButton.lock();
    if (simulator) simulator->setImage(ui::Image::named(MatchDetailHeaderSimulatorButton::imageName));
    // The pitch comes up under the header's last 50 points.
    if (auto bottom = bottomSpaceConstraint.lock()) bottom->setConstant(model.isField ? 50 : 16);
    // The button is 32 points high while the live points are shown and 0 in the other states, so
    // it claims no height there.
    if (auto height = simulatorButtonHeightConstraint.lock())
        height->setConstant(model.isPartialResultHidden ? 0 : simulatorButtonHeight);
    if (simulator) {
        // Relay and flag are copied, as the closure outlives the model reference.
        auto relay = model.actionsRelay;
        const bool isField = model.isField;
        disposeBag_->insert(ui::reactive::tap(simulator).subscribe(
            [relay, isField](const rx::Void&) { relay.accept(MatchDetailSharedActions::simulatorTapped(isField)); }));
    }
}

// Clears both pictures so that the previous team's shirt and logo do not appear while new ones
// load. The texts are left, since configure overwrites them.
void MatchDetailSingleTeamHeaderCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    for (const auto& weak : {shirtImageView, logoImageView})
        if (auto image = weak.lock()) image->prepareForReuse();
    // Dropping the old bag ends the simulator binding; otherwise one tap would also post to the
    // previous model's relay.
    disposeBag_ = std::make_unique<rx::DisposeBag>();
}

void MatchDetailSingleTeamHeaderCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        auto cell = std::make_shared<MatchDetailSingleTeamHeaderCell>(ui::fromNib, ui::Rect{0, 0, 320, 150});
        auto content = cell->contentView();
        content->setFrame(cell->bounds());
        // The team's row (pictures, then name over formation), and under it
        // the match's state; the header is as tall as they are.
        auto named = [&](auto view, const std::string& id) {
            view->accessibilityIdentifier = name + "." + id;
            return view;
        };
        // Fixes the size by constraints, which the views need because they are created with an
        // empty frame.
        auto sized = [](const ui::ViewPtr& view, double width, double height) {
            layout::activate({
                layout::sizeOf(*view, width, height),
            });
        };
        auto shirt = named(std::make_shared<pictoran::DownloadableImageView>(ui::Rect{}), "shirt");
        auto logo = named(std::make_shared<pictoran::DownloadableImageView>(ui::Rect{}), "logo");
        for (const auto& picture : {shirt, logo}) {
            picture->contentMode = ui::ContentMode::scaleAspectFit;
            sized(picture, 48, 48);
        }
        auto teamName = named(std::make_shared<ui::Label>(ui::fromNib, ui::Rect{}), "teamName");
        // A long name shrinks to as little as 60% of its font size.
        teamName->adjustsFontSizeToFitWidth = true;
        teamName->minimumScaleFactor = 0.6;
        auto formation = named(std::make_shared<ui::Label>(ui::fromNib, ui::Rect{}), "formation");
        auto switchIcon = named(std::make_shared<ui::ImageView>(ui::fromNib, ui::Rect{}), "switch");
        sized(switchIcon, 18, 18);
        using layout::Align;
        // The icon sits beside the formation and not beside the name, so hiding it leaves the name
        // where it is.
        auto texts = layout::column(4, {teamName, layout::row(4, {formation, switchIcon}, Align::center)}, Align::leading);
        auto team = layout::row(8, {shirt, logo, texts}, Align::center);
        auto calculator = named(std::make_shared<ui::ImageView>(ui::fromNib, ui::Rect{}), "calculator");
        sized(calculator, 32, 32);
        auto waiting = named(std::make_shared<ui::Label>(ui::fromNib, ui::Rect{}), "waitingForLive");
        auto points = named(std::make_shared<ui::Label>(ui::fromNib, ui::Rect{}), "points");
        auto partial = named(std::make_shared<ui::Label>(ui::fromNib, ui::Rect{}), "partial");
        auto simulator = named(std::make_shared<MatchDetailHeaderSimulatorButton>(ui::fromNib, ui::Rect{}), "simulator");
        // Kept in a variable because configure changes its constant later; it starts at 0, the
        // value for a header without live points.
        auto height = layout::heightOf(*simulator, 0);
        layout::activate({height, layout::widthOf(*simulator, 120)});
        // Nested in the information column, so the live block can be hidden alone or along with
        // the whole area.
        auto live = named(layout::column(4, {partial, simulator}, Align::leading), "live");
        auto info = named(layout::column(4, {calculator, waiting, points, live}, Align::leading), "info");
        auto column = layout::column(12, {team, info});
        // The column is placed by the constraints below; ones made from its empty frame would
        // conflict with them.
        column->translatesAutoresizingMaskIntoConstraints = false;
        content->addSubview(column);
        // The constant is the room under the column. configure sets 50 on the pitch tab and 16
        // elsewhere, which makes the header 34 points taller there.
        auto bottom = layout::equal(content->bottomAnchor(), column->bottomAnchor(), 16);
        // The top, leading and trailing insets are fixed at 16. The bottom is a separate
        // constraint because it is the one that changes, and the cell's height follows from the
        // column's content.
        layout::activate({
            layout::edgesTo(*column, *content, {16, 16, 0, 0}, layout::edges::top | layout::edges::leading),
            layout::edgesTo(*column, *content, {0, 0, 0, 16}, layout::edges::trailing),
            bottom,
        });
        // The header's texts lie on the violet end of the header's gradient.
        for (const auto& text : {teamName, formation, waiting, points, partial}) text->textColor = ui::Color::white();
        // All outlets are weak: the view tree under the content owns the views.
        cell->shirtImageView = shirt;
        cell->logoImageView = logo;
        cell->teamNameLabel = teamName;
        cell->formationLabel = formation;
        cell->formationSwitchIcon = switchIcon;
        cell->infoContainer = info;
        cell->calculatorIcon = calculator;
        cell->waitingForLiveLabel = waiting;
        cell->pointsLabel = points;
        cell->liveResultContainer = live;
        cell->partialLabel = partial;
        cell->simulatorButton = simulator;
        // Both constraints are already active here; the cell keeps them only to change their
        // constants.
        cell->simulatorButtonHeightConstraint = height;
        cell->bottomSpaceConstraint = bottom;
        return cell;
    });
}

} // namespace drovo
