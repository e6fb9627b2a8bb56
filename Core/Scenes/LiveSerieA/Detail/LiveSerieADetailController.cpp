/*
 * Builds, fills and hosts the live match screen: a header with two club columns around a score and
 * a clock, and two swipeable tabs below. The constructor creates both tab screens from the same
 * match and streams. The builder stored by registerLayout, under the type name the constructor
 * gives the base class, creates the views and hands them to weak outlets, while the view tree owns
 * them. bindOutputs connects the view model's streams to those outlets, so the outlets have to be
 * set by then; viewDidLoad styles the navigation bar and inserts the tabs.
 */
#include "Core/Scenes/LiveSerieA/Detail/LiveSerieADetailController.hpp"

#include <algorithm>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/LiveSerieA/Detail/Lineups/LiveSerieADetailLineupsController.hpp"
#include "Core/Scenes/LiveSerieA/Detail/Lineups/LiveSerieADetailLineupsViewModel.hpp"
#include "Core/Scenes/LiveSerieA/Detail/LiveSerieADetailViewModel.hpp"
#include "Core/Scenes/LiveSerieA/Detail/LiveSerieAPlayersAssociationViewModel.hpp"
#include "Core/Scenes/LiveSerieA/Detail/ScoreSheet/LiveSerieADetailScoreSheetController.hpp"
#include "Core/Scenes/LiveSerieA/Detail/ScoreSheet/LiveSerieADetailScoreSheetViewModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Components/Style/Skin.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/BarAppearance.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageProcessing.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

// The tab strip of detail screens.
const Skin& surfaceSkin() {
    // Built on the first call and shared by later ones, hence the returned reference stays valid.
    static const Skin skin{assetColor("surface3"),
                           50,
                           assetColor("primary"),
                           ui::Font::system(16, ui::FontWeight::medium),
                           assetColor("onSurface").withAlpha(0.7),
                           assetColor("onSurface")};
    return skin;
}

// A named colour as it reads in the light style, whatever the current one.
ui::Color lightAssetColor(const std::string& name) {
    // A name the lookup doesn't know falls back to assetColor, without the light-style pinning
    // below.
    auto named = ui::Color::lookup(name);
    if (!named) return assetColor(name);
    const auto light = named->resolved(ui::UserInterfaceStyle::light);
    // The light value fills both style slots, so the colour resolves the same when the device is
    // in dark style.
    return ui::Color(light, light, name);
}

// The bar over the header's primary colour: see-through, white-on-primary
// title and back arrow, no back title.
ui::BarAppearance transparentOnPrimary() {
    const auto onPrimary = lightAssetColor("onPrimary");
    ui::BarAppearance appearance;
    appearance.background = ui::BarAppearance::Background::transparent;
    appearance.titleTextAttributes.font = ui::Font::system(16, ui::FontWeight::medium);
    appearance.titleTextAttributes.foregroundColor = onPrimary;
    // Without this image the bar keeps its default back indicator.
    if (auto arrow = ui::Image::named("white_back_arrow")) {
        auto indicator =
            arrow->resizable({})->withTintColor(onPrimary)->withRenderingMode(ui::ImageRenderingMode::alwaysOriginal);
        // The tint is already drawn into the image and alwaysOriginal stops the bar from
        // recolouring it. The same image serves as indicator and as transition mask.
        appearance.setBackIndicatorImage(indicator, indicator);
    }
    // The back title is still there but drawn in a clear colour, so only the arrow shows.
    appearance.backButtonTitleTextAttributes.foregroundColor = ui::Color::clear();
    return appearance;
}

} // namespace

// The model argument is moved into the member first; the body must therefore read viewModel and
// not the emptied argument.
LiveSerieADetailController::LiveSerieADetailController(std::shared_ptr<LiveSerieADetailViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {
    const auto& fantasy = viewModel->fantaMatchData();
    // A fantasy team that isn't there becomes id 0: without fantasy data both are 0, and with the
    // single identifier 7 home is 7 and away is 0.
    const std::int64_t home = fantasy && !fantasy->teamIdentifiers.empty() ? fantasy->teamIdentifiers[0] : 0;
    const std::int64_t away = fantasy && fantasy->teamIdentifiers.size() > 1 ? fantasy->teamIdentifiers[1] : 0;
    // Both tab view models receive the same match, player stream and fantasy relay, so the tabs
    // can't follow different matches.
    lineupController = std::make_shared<LiveSerieADetailLineupsController>(std::make_shared<LiveSerieADetailLineupsViewModel>(
        viewModel->serieAMatch(), viewModel->livePlayers(), viewModel->fantaTeamsPlayers(), home, away));
    sheetController =
        std::make_shared<LiveSerieADetailScoreSheetController>(std::make_shared<LiveSerieADetailScoreSheetViewModel>(
            viewModel->serieAMatch(), viewModel->livePlayers(), viewModel->fantaTeamsPlayers(), viewModel->matchStatus(), home,
            away));
    // This order has to match the titles given in viewDidLoad, where "scoresheet" comes first and
    // "formations" second; swapping one list alone would put screens under the wrong titles.
    controllers = {sheetController, lineupController};
}

// Answers the tab strip's request for a page; an index past the last tab gives null.
std::shared_ptr<ui::ViewController> LiveSerieADetailController::viewControllerAt(ui::TabSwipeController&, std::size_t index) {
    return index < controllers.size() ? controllers[index] : nullptr;
}

LiveSerieADetailController::~LiveSerieADetailController() = default;

// The weak outlets are copied into the subscriptions as they stand now. If this ran before the
// layout builder had assigned them, the copies would stay empty and later values would reach no
// view.
void LiveSerieADetailController::bindOutputs() {
    // The helper uses this only while binding; the stored subscription keeps just the weak label,
    // so a value arriving after the label is gone does nothing.
    auto bindText = [this](const rx::Observable<std::string>& source, const std::weak_ptr<ui::Label>& weak) {
        disposeBag.insert(source.subscribe([weak](const std::string& text) {
            if (auto label = weak.lock()) label->setText(text);
        }));
    };
    // Passes a missing URL on to the image view too, unlike the background binding, which stops
    // there.
    auto bindLogo = [this](const rx::Observable<std::optional<fnd::URL>>& source,
                           const std::weak_ptr<pictoran::DownloadableImageView>& weak) {
        disposeBag.insert(source.subscribe([weak](const std::optional<fnd::URL>& url) {
            if (auto image = weak.lock()) image->fetchImage(url, pictoran::ImageDownloader::shared());
        }));
    };
    auto bindBackground = [this](const rx::Observable<std::optional<fnd::URL>>& source,
                                 const std::weak_ptr<pictoran::DownloadableImageView>& weak) {
        disposeBag.insert(source.subscribe([weak](const std::optional<fnd::URL>& url) { setBlurredBackground(url, weak); }));
    };
    bindText(viewModel->homeTeamName(), homeTeamNameLabel);
    bindLogo(viewModel->homeTeamLogo(), homeTeamImage);
    // The same logo stream is bound twice, once for the sharp logo and once for its blurred copy
    // behind the column.
    bindBackground(viewModel->homeTeamLogo(), homeTeamBackgroundImage);
    bindText(viewModel->awayTeamName(), awayTeamNameLabel);
    bindLogo(viewModel->awayTeamLogo(), awayTeamImage);
    bindBackground(viewModel->awayTeamLogo(), awayTeamBackgroundImage);
    bindText(viewModel->score().asObservable(), scoreLabel);
    bindText(viewModel->timeText().asObservable(), timeLabel);
    // A local copy, so that the subscription captures the weak view and not the controller.
    std::weak_ptr<ui::View> timer = timerContainer;
    disposeBag.insert(viewModel->timeColor().asObservable().subscribe([timer](const ui::Color& colour) {
        if (auto view = timer.lock()) view->setBackgroundColor(colour);
    }));
    // Needs the controller to be owned by a shared_ptr already, so this can't move into the
    // constructor. The weak pointer avoids a cycle, because the controller owns the dispose bag
    // that holds the subscription.
    std::weak_ptr<LiveSerieADetailController> weak = std::static_pointer_cast<LiveSerieADetailController>(shared_from_this());
    disposeBag.insert(viewModel->playersAssociationViewModel().drive([weak](const LiveSerieAPlayersAssociationViewModel& model) {
        if (auto self = weak.lock()) self->configureAssociation(model);
    }));
}

void LiveSerieADetailController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    setTitle(viewModel->title());
    const auto appearance = transparentOnPrimary();
    auto& item = navigationItem();
    // All four states get the same look, so the bar stays transparent at compact height and
    // whether or not content is scrolled to its edge.
    item.standardAppearance = appearance;
    item.compactAppearance = appearance;
    item.scrollEdgeAppearance = appearance;
    item.compactScrollEdgeAppearance = appearance;
    // The controller is the tab strip's delegate and supplies the pages through viewControllerAt.
    // This again needs shared ownership.
    auto self = std::static_pointer_cast<LiveSerieADetailController>(shared_from_this());
    // One title for each entry of controllers, in the same order.
    tabs = ui::TabSwipeController::create({localizedString("scoresheet"), localizedString("formations")}, self);
    tabs->segmentedControl()->indicatorWidth = 40;
    applyStyle(*tabs, surfaceSkin(), true, true, 2, 0);
    // The tabs go into the area the layout builder reserved under the header, not over the whole
    // screen.
    tabs->insertIntoRootViewController(self, tabsContainerView.lock());
}

void LiveSerieADetailController::setBlurredBackground(const std::optional<fnd::URL>& url,
                                                      const std::weak_ptr<pictoran::DownloadableImageView>& into) {
    // Without a URL the view keeps the picture it has; nothing is cleared.
    if (!url) return;
    // The callback holds the view weakly, so a pending download doesn't keep a closed screen's
    // view alive.
    pictoran::ImageDownloader::shared()->fetchImage(url, [into](const std::shared_ptr<ui::Image>& image, bool) {
        if (!image) return;
        // The picture is assigned only when both the blur result and the view exist, so a failed
        // blur doesn't wipe an earlier background.
        auto blurred = ui::ImageProcessing::bokehBlurred(*image, 30);
        auto view = into.lock();
        if (blurred && view) view->image = std::move(blurred);
    });
}

void LiveSerieADetailController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    // Repeated at each appearance, because a screen shown in between may have hidden the bar, and
    // this one needs it for its title and back arrow.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
}

void LiveSerieADetailController::viewWillLayoutSubviews() {
    BaseXIBController::viewWillLayoutSubviews();
    // The screen extends under the bar: an opaque stack's bar leaves the view
    // below it, so the band fills the room from the window's top to the view,
    // where the transparent bar shows its title and back arrow.
    auto root = viewIfLoaded();
    auto band = navigationBand.lock();
    if (!root || !band) return;
    // Measures how far the root's top lies below the window's top. A root starting at 91 gives the
    // band the frame {0, -91, width, 91}; a root at the top, or one not yet in a window, gives
    // height 0. The maximum keeps the height from going negative.
    const double above = root->window() ? std::max(0.0, root->convertToWindow({0, 0}).y) : 0.0;
    const ui::Rect frame{0, -above, root->bounds().width(), above};
    // Sets the frame only when it differs, so a layout pass that changes nothing doesn't ask for
    // another.
    if (band->frame() != frame) band->setFrame(frame);
}

// In the outlet names the first side is the club's column and the second the fantasy team being
// counted: homeTeamAwayPlayers is the away fantasy team's count under the home club.
void LiveSerieADetailController::configureAssociation(const LiveSerieAPlayersAssociationViewModel& model) {
    const auto& downloader = pictoran::ImageDownloader::shared();
    // The logo follows the fantasy team, not the column, so the home fantasy team's logo goes
    // under both clubs.
    for (const auto& weak : {homeTeamHomePlayersLogo, awayTeamHomePlayersLogo})
        if (auto image = weak.lock()) image->fetchImage(model.homeTeamLogoURL, downloader);
    for (const auto& weak : {homeTeamAwayPlayersLogo, awayTeamAwayPlayersLogo})
        if (auto image = weak.lock()) image->fetchImage(model.awayTeamLogoURL, downloader);
    // Visibility and text are set independently: a hidden counter still receives its text, and a
    // view that is gone is skipped without affecting the other.
    auto apply = [](const std::weak_ptr<ui::StackView>& container, bool hidden, const std::weak_ptr<ui::Label>& label,
                    const std::string& text) {
        if (auto view = container.lock()) view->setHidden(hidden);
        if (auto shown = label.lock()) shown->setText(text);
    };
    // The column's container has its own flag; while it is hidden neither counter shows, whatever
    // their own flags say.
    if (auto view = homeTeamPlayersContainer.lock()) view->setHidden(model.isHomeContainerHidden);
    apply(homeTeamHomePlayersContainer, model.isHomeTeamHomePlayersContainerHidden, homeTeamHomePlayersLabel,
          model.homeTeamHomePlayersText);
    apply(homeTeamAwayPlayersContainer, model.isHomeTeamAwayPlayersContainerHidden, homeTeamAwayPlayersLabel,
          model.homeTeamAwayPlayersText);
    if (auto view = awayTeamPlayersContainer.lock()) view->setHidden(model.isAwayContainerHidden);
    apply(awayTeamHomePlayersContainer, model.isAwayTeamHomePlayersContainerHidden, awayTeamHomePlayersLabel,
          model.awayTeamHomePlayersText);
    apply(awayTeamAwayPlayersContainer, model.isAwayTeamAwayPlayersContainerHidden, awayTeamAwayPlayersLabel,
          model.awayTeamAwayPlayersText);
}

// Stores a builder that creates the whole view tree for the controller passed to it. It only
// registers: no view exists until the builder is run.
void LiveSerieADetailController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<LiveSerieADetailController>(typeName, [](LiveSerieADetailController&
                                                                                                    owner) {
        const std::string name = typeName;
        // Drawn at one size: the container gives the root the screen's bounds,
        // and the masks share the width between the two clubs' halves.
        const double width = 390, height = 844, half = width / 2;
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, width, height});
        root->setBackgroundColor(ui::Color::white());
        // Starts with no height; viewWillLayoutSubviews gives it its real frame once the distance
        // to the window's top is known.
        auto band = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, width, 0});
        band->accessibilityIdentifier = name + ".navigationBand";
        band->setBackgroundColor(assetColor("azul"));
        root->addSubview(band);
        owner.navigationBand = band;
        // Lets margins and width grow in proportion. The away background starts at x 195 with
        // width 195 in a 390 root; at 780 it has x 390 and width 390, still exactly half.
        constexpr unsigned proportional = ui::flexibleLeftMargin | ui::flexibleWidth | ui::flexibleRightMargin;
        // Keeps the width and splits extra room between the margins. The score has 145 on either
        // side of its 100 points, so it stays in the middle.
        constexpr unsigned centred = ui::flexibleLeftMargin | ui::flexibleRightMargin;
        // One club's column: blurred background, logo, name and its two counters.
        struct Side {
            std::shared_ptr<pictoran::DownloadableImageView> background, logo, homeLogo, awayLogo;
            std::shared_ptr<ui::Label> name, homeLabel, awayLabel;
            std::shared_ptr<ui::StackView> players, home, away;
        };
        // Builds one column whose left edge is x, adds its views to the root and returns them so
        // the outlets can be assigned later. The prefix keeps the accessibility identifiers of the
        // two columns apart.
        auto side = [&](const std::string& prefix, double x) {
            Side s;
            s.background = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{x, 0, half, 200});
            s.background->autoresizingMask = proportional;
            s.background->accessibilityIdentifier = name + "." + prefix + "Background";
            // This frame and mask are only a starting point; the constraints set further down
            // decide where the logo ends up.
            s.logo = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{x + half / 2 - 30, 40, 60, 60});
            s.logo->autoresizingMask = centred;
            s.logo->accessibilityIdentifier = name + "." + prefix + "Logo";
            // Below the match's clock, which sits between the two halves.
            s.name = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{x + 8, 130, half - 16, 20});
            s.name->autoresizingMask = proportional;
            s.name->accessibilityIdentifier = name + "." + prefix + "Name";
            s.name->font = latoFont(LatoFace::bold, 15);
            s.name->textAlignment = ui::TextAlignment::center;
            // Creates a fantasy team's badge and number, writes both through the reference
            // parameters into the column's record and returns the row holding them.
            auto counter = [&](const std::string& which, std::shared_ptr<pictoran::DownloadableImageView>& logo,
                               std::shared_ptr<ui::Label>& label) {
                logo = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{0, 0, 20, 20});
                logo->accessibilityIdentifier = name + "." + prefix + which + "Logo";
                label = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{0, 0, 24, 20});
                label->accessibilityIdentifier = name + "." + prefix + which + "Label";
                // The badge keeps 20 points square beside its counter.
                logo->contentMode = ui::ContentMode::scaleAspectFit;
                layout::activate({
                    layout::sizeOf(*logo, 20, 20),
                });
                auto stack = layout::row(0, {logo, label}, layout::Align::center);
                stack->accessibilityIdentifier = name + "." + prefix + which;
                // Hidden until configureAssociation says otherwise, so no empty counter shows
                // before the first association arrives.
                stack->setHidden(true);
                return stack;
            };
            // The order of these calls doesn't set the order on screen; the row that takes both
            // stacks below does.
            s.home = counter("HomePlayers", s.homeLogo, s.homeLabel);
            s.away = counter("AwayPlayers", s.awayLogo, s.awayLabel);
            // The counters shown stand together, centred under the club's name
            // whatever the width: as wide as they are, not a fixed box they lean in.
            s.players = layout::row(12, {s.home, s.away}, layout::Align::center);
            s.players->accessibilityIdentifier = name + "." + prefix + "Players";
            s.players->setHidden(true);
            // The background goes in first so that the logo, name and counters are drawn over it.
            // The views also need to be in the root before the constraints below are activated,
            // since those need a common ancestor.
            for (ui::ViewPtr v : {ui::ViewPtr(s.background), ui::ViewPtr(s.logo), ui::ViewPtr(s.name), ui::ViewPtr(s.players)})
                root->addSubview(v);
            // Otherwise the frame would be turned into constraints that clash with the ones
            // activated below.
            s.players->translatesAutoresizingMaskIntoConstraints = false;
            // The logo over the middle of its name at any width (its margins,
            // grown in proportion, set it off the name on a wide screen).
            s.logo->translatesAutoresizingMaskIntoConstraints = false;
            // The name label keeps its mask and serves as the anchor: logo and counters centre on
            // it. At the drawn size the name ends at 150, so the counters run from 156 to 180,
            // inside the 200-point header. They get no width here; their content decides it.
            layout::activate({
                layout::edgesTo(*s.logo, *s.name, {}, layout::edges::centerX),
                layout::edgesTo(*s.logo, *root, {40, 0, 0, 0}, layout::edges::top),
                layout::sizeOf(*s.logo, 60, 60),
                layout::edgesTo(*s.players, *s.name, {}, layout::edges::centerX),
                layout::below(*s.players, *s.name, 6),
                layout::heightOf(*s.players, 24),
            });
            return s;
        };
        // The columns start at 0 and 195 and meet in the middle, where the score and the clock
        // overlap both.
        auto home = side("home", 0);
        auto away = side("away", half);
        auto score = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{half - 50, 60, 100, 32});
        score->autoresizingMask = centred;
        score->accessibilityIdentifier = name + ".score";
        score->font = latoFont(LatoFace::black, 26);
        score->textAlignment = ui::TextAlignment::center;
        auto timer = std::make_shared<ui::View>(ui::fromNib, ui::Rect{half - 35, 100, 70, 24});
        timer->autoresizingMask = centred;
        timer->accessibilityIdentifier = name + ".timer";
        // Inset by 4 and 2 points on each side: the 70 by 24 badge leaves 62 by 20 for the text.
        auto time = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{4, 2, 62, 20});
        time->accessibilityIdentifier = name + ".time";
        time->textAlignment = ui::TextAlignment::center;
        timer->addSubview(time);
        // Takes the 644 points below the header; its flexible size absorbs a taller screen while
        // the header keeps its 200.
        auto tabs = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 200, width, height - 200});
        tabs->autoresizingMask = ui::flexibleSize;
        tabs->accessibilityIdentifier = name + ".tabs";
        // Added after both columns so that the score and the clock are drawn above the two
        // backgrounds.
        for (ui::ViewPtr v : {ui::ViewPtr(score), ui::ViewPtr(timer), ui::ViewPtr(tabs)}) root->addSubview(v);
        // The outlets are weak, so the views live on only through the root returned at the end; a
        // view not added to that tree would vanish when the builder returns.
        owner.homeTeamImage = home.logo;
        owner.homeTeamBackgroundImage = home.background;
        owner.homeTeamNameLabel = home.name;
        owner.homeTeamPlayersContainer = home.players;
        owner.homeTeamHomePlayersContainer = home.home;
        owner.homeTeamHomePlayersLogo = home.homeLogo;
        owner.homeTeamHomePlayersLabel = home.homeLabel;
        // Within a column's record, home and away mean the fantasy team, so home.away is the away
        // fantasy team's counter under the home club.
        owner.homeTeamAwayPlayersContainer = home.away;
        owner.homeTeamAwayPlayersLogo = home.awayLogo;
        owner.homeTeamAwayPlayersLabel = home.awayLabel;
        owner.awayTeamImage = away.logo;
        owner.awayTeamBackgroundImage = away.background;
        owner.awayTeamNameLabel = away.name;
        owner.awayTeamPlayersContainer = away.players;
        owner.awayTeamHomePlayersContainer = away.home;
        owner.awayTeamHomePlayersLogo = away.homeLogo;
        owner.awayTeamHomePlayersLabel = away.homeLabel;
        owner.awayTeamAwayPlayersContainer = away.away;
        owner.awayTeamAwayPlayersLogo = away.awayLogo;
        owner.awayTeamAwayPlayersLabel = away.awayLabel;
        owner.scoreLabel = score;
        // The badge and its text are separate outlets, because timeColor paints the container
        // while timeText fills the label.
        owner.timerContainer = timer;
        owner.timeLabel = time;
        owner.tabsContainerView = tabs;
        return root;
    });
}

} // namespace drovo
