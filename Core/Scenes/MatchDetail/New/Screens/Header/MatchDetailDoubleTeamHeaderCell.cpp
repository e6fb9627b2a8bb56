#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailDoubleTeamHeaderCell.hpp"

#include <algorithm>

#include "Core/Helper/PointsText.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailDoubleTeamHeaderCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailDoubleTeamHeaderPenaltiesViewModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailRecords.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailHeaderButtons.hpp"
#include "Core/Scenes/Shared/Views/ShirtLogoBadge.hpp"
#include "Core/View/Components/RoundedView.hpp"
#include "Core/View/Components/ViewHelpers.hpp"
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

namespace drovo {

namespace {

struct DoubleTeamHeaderSide {
    std::string name;
    ShirtLogoViewModel shirtLogo;
    bool hidden = false;
};

DoubleTeamHeaderSide doubleTeamHeaderSide(const std::optional<Team>& team, MatchTeamState state) {
    switch (state) {
    case MatchTeamState::normal:
        return {team ? team->name : "-", team ? makeShirtLogoViewModel(*team) : ShirtLogoViewModel{}, false};
    case MatchTeamState::ghost: return {"Ghost", makeShirtLogoViewModel(true), false};
    case MatchTeamState::resting:
    case MatchTeamState::absent: return {"", ShirtLogoViewModel{}, true};
    }
    return {};
}

} // namespace

ui::Color MatchDetailDoubleTeamHeaderPenaltiesViewModel::scoredColor() { return {76 / 255.0, 237 / 255.0, 104 / 255.0, 1}; }
ui::Color MatchDetailDoubleTeamHeaderPenaltiesViewModel::missedColor() { return {242 / 255.0, 26 / 255.0, 60 / 255.0, 1}; }

MatchDetailDoubleTeamHeaderPenaltiesViewModel
MatchDetailDoubleTeamHeaderPenaltiesViewModel::make(const std::vector<MatchDetailPenaltyTaker>& homePenaltyTakers,
                                                    const std::vector<MatchDetailPenaltyTaker>& awayPenaltyTakers) {
    auto colour = [](const MatchDetailPenaltyTaker& taker) { return taker.hasScored ? scoredColor() : missedColor(); };
    MatchDetailDoubleTeamHeaderPenaltiesViewModel model;
    for (auto it = homePenaltyTakers.rbegin(); it != homePenaltyTakers.rend(); ++it) model.homeColors.push_back(colour(*it));
    for (const auto& taker : awayPenaltyTakers) model.awayColors.push_back(colour(taker));
    return model;
}

namespace {

MatchDetailDoubleTeamHeaderCellViewModel
doubleTeamHeaderBase(const MatchDetailDoubleTeamHeaderCellViewModel::Inputs& in) {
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
    model.isHomeFormationSwitchIconHidden = !in.homeFormationChangedBySwitch;
    model.isAwayFormationSwitchIconHidden = !in.awayFormationChangedBySwitch;
    switch (in.matchState) {
    case MatchDetailMatchState::waitingForLive: model.isWaitingForLiveHidden = false; break;
    case MatchDetailMatchState::live: model.isPartialResultHidden = false; break;
    case MatchDetailMatchState::toBeCalculated: model.isCalculatorHidden = false; break;
    case MatchDetailMatchState::finalResult: model.isFinalResultHidden = false; break;
    case MatchDetailMatchState::futureMatch: model.isVSHidden = false; break;
    }
    const auto hidden = rx::Observable<MatchDetailOpponentNotificationState>::just(MatchDetailOpponentNotificationState::hidden);
    model.homeTeamNotificationButtonState = hidden;
    model.awayTeamNotificationButtonState = hidden;
    return model;
}

} // namespace

MatchDetailDoubleTeamHeaderCellViewModel MatchDetailDoubleTeamHeaderCellViewModel::matchState(const Inputs& inputs) {
    return doubleTeamHeaderBase(inputs);
}

MatchDetailDoubleTeamHeaderCellViewModel MatchDetailDoubleTeamHeaderCellViewModel::liveTotals(const Inputs& inputs,
                                                                                             double homeTotal,
                                                                                             double awayTotal,
                                                                                             Bell homeBell, Bell awayBell) {
    auto model = doubleTeamHeaderBase(inputs);
    model.partialResult = pointsText(homeTotal, awayTotal);
    model.homeTeamNotificationButtonState = std::move(homeBell);
    model.awayTeamNotificationButtonState = std::move(awayBell);
    return model;
}

MatchDetailDoubleTeamHeaderCellViewModel MatchDetailDoubleTeamHeaderCellViewModel::finalResult(
    const Inputs& inputs, std::string result, std::string postResult,
    const std::vector<MatchDetailPenaltyTaker>& homePenaltyTakers,
    const std::vector<MatchDetailPenaltyTaker>& awayPenaltyTakers) {
    auto model = doubleTeamHeaderBase(inputs);
    model.result = std::move(result);
    model.postResult = std::move(postResult);
    if (!homePenaltyTakers.empty() || !awayPenaltyTakers.empty()) {
        model.isPenaltiesDetailHidden = false;
        model.penaltiesViewModel = MatchDetailDoubleTeamHeaderPenaltiesViewModel::make(homePenaltyTakers, awayPenaltyTakers);
    }
    return model;
}

MatchDetailDoubleTeamHeaderPenaltiesView::MatchDetailDoubleTeamHeaderPenaltiesView(ui::Rect frame) : ui::View(frame) {
    loadXIBContent(*this);
}

MatchDetailDoubleTeamHeaderPenaltiesView::MatchDetailDoubleTeamHeaderPenaltiesView(ui::FromNib nib, ui::Rect frame)
    : ui::View(nib, frame) {
    loadXIBContent(*this);
}

void MatchDetailDoubleTeamHeaderPenaltiesView::configure(const MatchDetailDoubleTeamHeaderPenaltiesViewModel& model) {
    auto paint = [&](const std::optional<std::vector<std::weak_ptr<RoundedView>>>& home,
                     const std::optional<std::vector<std::weak_ptr<RoundedView>>>& away, std::size_t offset) {
        if (!home || !away) return;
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
    paint(homeTeamSecondRow, awayTeamSecondRow, 6);
}

void MatchDetailDoubleTeamHeaderPenaltiesView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MatchDetailDoubleTeamHeaderPenaltiesView>(
        typeName, [](MatchDetailDoubleTeamHeaderPenaltiesView& owner) -> std::shared_ptr<ui::View> {
            auto content = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 160, 24});
            auto row = [&](const std::string& name, double x, double y) {
                std::vector<std::weak_ptr<RoundedView>> dots;
                for (int i = 0; i < 6; ++i) {
                    auto dot = std::make_shared<RoundedView>(ui::fromNib, ui::Rect{x + i * 11.0, y, 8, 8});
                    dot->accessibilityIdentifier = std::string(typeName) + "." + name + "." + std::to_string(i);
                    content->addSubview(dot);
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

MatchDetailDoubleTeamHeaderCell::MatchDetailDoubleTeamHeaderCell(ui::FromNib nib, ui::Rect frame)
    : ui::CollectionViewCell(nib, frame), disposeBag_(std::make_unique<rx::DisposeBag>()) {}

MatchDetailDoubleTeamHeaderCell::~MatchDetailDoubleTeamHeaderCell() = default;

void MatchDetailDoubleTeamHeaderCell::configure(const MatchDetailDoubleTeamHeaderCellViewModel& model) {
    const auto& downloader = pictoran::ImageDownloader::shared();
    auto text = [](const std::weak_ptr<ui::Label>& weak, const std::string& value) {
        if (auto label = weak.lock()) label->setText(value);
    };
    auto hide = [](const auto& weak, bool hidden) {
        if (auto view = weak.lock()) view->setHidden(hidden);
    };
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
    if (model.penaltiesViewModel)
        if (auto view = penaltiesView.lock()) view->configure(*model.penaltiesViewModel);
    hide(waitingForLiveContainer, model.isWaitingForLiveHidden);

    text(partialLabel, model.partialResult);
    text(resultLabel, model.result);
    text(postResultLabel, model.postResult);
    auto simulator = simulatorButton.lock();
    if (simulator) simulator->setImage(ui::Image::named(MatchDetailHeaderSimulatorButton::imageName));

    auto& bag = *disposeBag_;
    auto relay = model.actionsRelay;
    if (auto bell = homeTeamNotificationButton.lock()) {
        bag.insert(model.homeTeamNotificationButtonState.observeOn(rx::MainScheduler::instance()).bind(bell->stateBinder()));
        bag.insert(bell->tapEvents().subscribe([relay](const rx::Void&) {
            relay.accept(MatchDetailSharedActions::of(MatchDetailSharedActions::Kind::opponentNotificationTapped));
        }));
    }
    if (auto bell = awayTeamNotificationButton.lock()) {
        bag.insert(model.awayTeamNotificationButtonState.observeOn(rx::MainScheduler::instance()).bind(bell->stateBinder()));
        bag.insert(bell->tapEvents().subscribe([relay](const rx::Void&) {
            relay.accept(MatchDetailSharedActions::of(MatchDetailSharedActions::Kind::opponentNotificationTapped));
        }));
    }
    const bool isField = model.isField;
    if (simulator)
        bag.insert(ui::reactive::tap(simulator).subscribe(
            [relay, isField](const rx::Void&) { relay.accept(MatchDetailSharedActions::simulatorTapped(isField)); }));
    if (auto penalties = penaltiesDetailButton.lock())
        bag.insert(ui::reactive::tap(penalties).subscribe([relay](const rx::Void&) {
            relay.accept(MatchDetailSharedActions::of(MatchDetailSharedActions::Kind::goToPenaltiesDetail));
        }));
}

void MatchDetailDoubleTeamHeaderCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    for (const auto& weak : {homeShirtImageView, homeLogoImageView, awayShirtImageView, awayLogoImageView})
        if (auto image = weak.lock()) image->prepareForReuse();
    disposeBag_ = std::make_unique<rx::DisposeBag>();
}

namespace {
// The width the header is drawn at before the list gives it its own.
constexpr double headerNibWidth = 320;
} // namespace

void MatchDetailDoubleTeamHeaderCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        auto cell = std::make_shared<MatchDetailDoubleTeamHeaderCell>(ui::fromNib, ui::Rect{0, 0, headerNibWidth, 150});
        auto content = cell->contentView();
        content->setFrame(cell->bounds());
        // The list sizes the header by its content, placed by frames: it keeps
        // the height they need. The pitch comes up under its last 50 points,
        // which hold nothing but the penalties' dots.
        auto height = content->heightAnchor().constraintEqualToConstant(156);
        height->priority = 999;
        height->setActive(true);
        auto add = [&](auto view, const std::string& id) {
            view->accessibilityIdentifier = name + "." + id;
            content->addSubview(view);
            return view;
        };
        // The header's texts lie on the violet end of the header's gradient.
        auto onGradient = [](std::shared_ptr<ui::Label> l) {
            l->textColor = ui::Color::white();
            return l;
        };
        auto label = [&](const std::string& id, ui::Rect frame) {
            return add(onGradient(std::make_shared<ui::Label>(ui::fromNib, frame)), id);
        };
        auto image = [&](const std::string& id, ui::Rect frame) {
            return add(std::make_shared<pictoran::DownloadableImageView>(frame), id);
        };
        auto box = [&](const std::string& id, ui::Rect frame) { return add(std::make_shared<ui::View>(ui::fromNib, frame), id); };
        auto bell = [&](const std::string& id, ui::Rect frame) {
            return add(std::make_shared<MatchDetailHeaderNotificationButton>(ui::fromNib, frame), id);
        };

        cell->homeShirtImageView = image("homeShirt", {16, 16, 40, 40});
        cell->homeLogoImageView = image("homeLogo", {60, 16, 40, 40});
        // The names stop short of the score in the middle.
        cell->homeTeamNameLabel = label("homeName", {16, 62, 98, 20});
        cell->homeModuleLabel = label("homeModule", {16, 86, 100, 18});
        cell->homeTeamFormationSwitchIcon = add(std::make_shared<ui::ImageView>(ui::fromNib, ui::Rect{118, 86, 18, 18}), "homeSwitch");
        cell->homeTeamNotificationButton = bell("homeBell", {104, 20, 32, 32});
        cell->awayShirtImageView = image("awayShirt", {264, 16, 40, 40});
        cell->awayLogoImageView = image("awayLogo", {220, 16, 40, 40});
        cell->awayTeamNameLabel = label("awayName", {206, 62, 98, 20});
        cell->awayModuleLabel = label("awayModule", {204, 86, 100, 18});
        cell->awayTeamFormationSwitchIcon = add(std::make_shared<ui::ImageView>(ui::fromNib, ui::Rect{184, 86, 18, 18}), "awaySwitch");
        cell->awayTeamNotificationButton = bell("awayBell", {184, 20, 32, 32});

        auto versus = box("versus", {115, 30, 90, 40});
        cell->versusView = versus;
        // Before the match the middle of the header reads "VS".
        auto vs = onGradient(std::make_shared<ui::Label>(ui::fromNib, ui::Rect{0, 0, 90, 40}));
        vs->accessibilityIdentifier = name + ".vs";
        vs->setText(std::string("VS"));
        vs->font = ui::Font::system(20, ui::FontWeight::bold);
        vs->textAlignment = ui::TextAlignment::center;
        vs->autoresizingMask = ui::flexibleWidth | ui::flexibleHeight;
        versus->addSubview(vs);
        cell->waitingForLiveContainer = box("waitingForLive", {115, 30, 90, 40});
        cell->calculatorIconContainer = box("calculator", {115, 30, 90, 40});
        auto live = box("live", {105, 20, 110, 80});
        cell->liveResultContainer = live;
        auto partial = onGradient(std::make_shared<ui::Label>(ui::fromNib, ui::Rect{0, 0, 110, 28}));
        partial->accessibilityIdentifier = name + ".partial";
        live->addSubview(partial);
        cell->partialLabel = partial;
        auto simulator = std::make_shared<MatchDetailHeaderSimulatorButton>(ui::fromNib, ui::Rect{23, 40, 64, 32});
        simulator->accessibilityIdentifier = name + ".simulator";
        live->addSubview(simulator);
        cell->simulatorButton = simulator;
        auto final = box("final", {105, 20, 110, 60});
        cell->finalResultContainer = final;
        auto result = onGradient(std::make_shared<ui::Label>(ui::fromNib, ui::Rect{0, 0, 110, 28}));
        result->accessibilityIdentifier = name + ".result";
        final->addSubview(result);
        cell->resultLabel = result;
        auto post = onGradient(std::make_shared<ui::Label>(ui::fromNib, ui::Rect{0, 30, 110, 20}));
        post->accessibilityIdentifier = name + ".postResult";
        final->addSubview(post);
        cell->postResultLabel = post;
        auto penalties = box("penalties", {80, 84, 160, 60});
        cell->penaltiesContainer = penalties;
        auto dots = std::make_shared<MatchDetailDoubleTeamHeaderPenaltiesView>(ui::fromNib, ui::Rect{0, 0, 160, 24});
        dots->accessibilityIdentifier = name + ".penaltiesView";
        penalties->addSubview(dots);
        cell->penaltiesView = dots;
        auto detail = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{40, 28, 80, 28});
        detail->accessibilityIdentifier = name + ".penaltiesDetail";
        penalties->addSubview(detail);
        cell->penaltiesDetailButton = detail;
        // The home side keeps to the leading edge, the away side to the
        // trailing one, the score between them in the middle.
        for (const auto& weak : std::initializer_list<std::weak_ptr<ui::View>>{
                 cell->awayShirtImageView, cell->awayLogoImageView, cell->awayTeamNameLabel, cell->awayModuleLabel,
                 cell->awayTeamFormationSwitchIcon, cell->awayTeamNotificationButton})
            if (auto v = weak.lock()) v->autoresizingMask = ui::flexibleLeftMargin;
        for (const auto& v : std::initializer_list<std::shared_ptr<ui::View>>{
                 cell->versusView.lock(), cell->waitingForLiveContainer.lock(), cell->calculatorIconContainer.lock(), live, final, penalties})
            if (v) v->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleRightMargin;
        // The names take a share of what a wider header gives, and shrink to fit a long one.
        for (const auto& weak : {cell->homeTeamNameLabel, cell->awayTeamNameLabel})
            if (auto nameLabel = weak.lock()) {
                nameLabel->adjustsFontSizeToFitWidth = true;
                nameLabel->minimumScaleFactor = 0.6;
            }
        // The away side's texts keep to its trailing edge, the scores to the middle.
        for (const auto& weak : {cell->awayTeamNameLabel, cell->awayModuleLabel})
            if (auto text = weak.lock()) text->textAlignment = ui::TextAlignment::right;
        for (const auto& text : {partial, result, post}) text->textAlignment = ui::TextAlignment::center;
        if (auto home = cell->homeTeamNameLabel.lock()) home->autoresizingMask = ui::flexibleWidth | ui::flexibleRightMargin;
        if (auto away = cell->awayTeamNameLabel.lock()) away->autoresizingMask = ui::flexibleWidth | ui::flexibleLeftMargin;
        return cell;
    });
}

} // namespace drovo
