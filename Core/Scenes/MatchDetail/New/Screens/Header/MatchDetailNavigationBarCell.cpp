/*
 * Fills the navigation row from its view model and turns taps on its controls into scene actions.
 * The registered layouts build the views and store them in weak outlets, and awakeFromNib then
 * hangs the tap recogniser on the title. Each configure merges the taps of back, title, compact
 * switch and share into one subscription that posts to the model's relay. The dispose bag holds
 * that subscription until prepareForReuse replaces the bag, so a cell has to pass through
 * prepareForReuse between two models.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailNavigationBarCell.hpp"

#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailNavigationBarCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailNavigationBarTitleViewModel.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

MatchDetailNavigationBarTitleView::MatchDetailNavigationBarTitleView(ui::Rect frame) : ui::View(frame) { loadXIBContent(*this); }

MatchDetailNavigationBarTitleView::MatchDetailNavigationBarTitleView(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) {
    // The cell's layout creates the title through this constructor, so the title's own layout has
    // to be registered before a cell is built.
    loadXIBContent(*this);
}

// Each outlet is locked on its own, so a missing view is skipped and the others are still filled.
// The logo URL may be empty and is handed on as it is.
void MatchDetailNavigationBarTitleView::configure(const MatchDetailNavigationBarTitleViewModel& model) {
    if (auto logo = leagueLogoImageView.lock()) logo->fetchImage(model.leagueLogoURL, pictoran::ImageDownloader::shared());
    if (auto label = leagueNameLabel.lock()) label->setText(model.leagueName);
    if (auto label = competitionNameLabel.lock()) label->setText(model.competitionName);
}

void MatchDetailNavigationBarTitleView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MatchDetailNavigationBarTitleView>(
        typeName, [](MatchDetailNavigationBarTitleView& owner) -> std::shared_ptr<ui::View> {
            const std::string name = typeName;
            auto content = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 220, 44});
            // Centred in the height of 44 (6 + 32 + 6). The texts start at 40, which leaves 8
            // points after the logo, and end at the content's edge (40 + 180 = 220).
            auto logo = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{0, 6, 32, 32});
            logo->accessibilityIdentifier = name + ".logo";
            auto league = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{40, 2, 180, 20});
            league->accessibilityIdentifier = name + ".league";
            auto competition = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{40, 24, 180, 18});
            competition->accessibilityIdentifier = name + ".competition";
            // White, as the team names under them: the row is drawn on the header's gradient too.
            league->textColor = competition->textColor = ui::Color::white();
            // None of the three takes touches itself, so a touch on the logo or a text counts as
            // one on the title, where the recogniser sits.
            for (const auto& view : std::vector<ui::ViewPtr>{logo, league, competition}) {
                view->setUserInteractionEnabled(false);
                content->addSubview(view);
            }
            // The outlets are weak: the content's subviews own these views, so they have to be
            // added before the local pointers go.
            owner.leagueLogoImageView = logo;
            owner.leagueNameLabel = league;
            owner.competitionNameLabel = competition;
            return content;
        });
}

MatchDetailNavigationBarCell::MatchDetailNavigationBarCell(ui::FromNib nib, ui::Rect frame)
    : ui::CollectionViewCell(nib, frame),
      tapRecognizer(std::make_shared<ui::TapGestureRecognizer>()),
      disposeBag_(std::make_unique<rx::DisposeBag>()) {
    // The target captures a copy of the relay and not the cell, so the recogniser holds no
    // reference back to its owner. It is added once and lasts as long as the recogniser, while the
    // subscriptions behind the relay change with each model.
    auto taps = titleTaps_;
    tapRecognizer->addTarget([taps](ui::GestureRecognizer&) { taps.accept(rx::Void{}); });
}

// Defined here because the header only forward-declares rx::DisposeBag, and the unique_ptr needs
// the complete type to destroy it.
MatchDetailNavigationBarCell::~MatchDetailNavigationBarCell() = default;

void MatchDetailNavigationBarCell::awakeFromNib() {
    ui::CollectionViewCell::awakeFromNib();
    // Needs the titleView outlet, so the layout must have set it by now.
    if (auto title = titleView.lock()) title->addGestureRecognizer(tapRecognizer);
}

void MatchDetailNavigationBarCell::configure(const MatchDetailNavigationBarCellViewModel& model) {
    using Action = MatchDetailSharedActions;
    if (auto title = titleView.lock()) title->configure(model.titleViewModel);
    auto share = shareButton.lock();
    if (share) share->setEnabled(model.isShareButtonEnabled);
    auto compact = compactButton.lock();
    // The image shows the present mode while a tap asks for the opposite one: with isCompact true
    // the "on" image is set and a tap posts setCompactMode(false, isField).
    if (compact) compact->setImage(ui::Image::named(model.isCompact ? compressOnImage : compressOffImage));

    // Copied because the tap closures outlive this call and must not refer to the model.
    const bool isCompact = model.isCompact;
    const bool isField = model.isField;
    std::vector<rx::Observable<Action>> actions;
    if (auto back = backButton.lock())
        actions.push_back(ui::reactive::tap(back).map([](const rx::Void&) { return Action::of(Action::Kind::back); }));
    // Added without a condition, so the merged list has at least this source even if no button is
    // connected.
    actions.push_back(titleTaps_.asObservable().map([](const rx::Void&) { return Action::of(Action::Kind::showMatchSelector); }));
    if (compact)
        actions.push_back(ui::reactive::tap(compact).map(
            [isCompact, isField](const rx::Void&) { return Action::setCompactMode(!isCompact, isField); }));
    if (share)
        actions.push_back(ui::reactive::tap(share).map([isField](const rx::Void&) { return Action::shareTapped(isField); }));
    auto relay = model.actionsRelay;
    // One subscription covers all sources. Nothing here drops an earlier one: a second configure
    // without reuse in between would post every tap twice.
    disposeBag_->insert(rx::merge(std::move(actions)).subscribe([relay](const Action& action) { relay.accept(action); }));
}

void MatchDetailNavigationBarCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    // Only the logo needs clearing, so that the previous league's picture does not stay while the
    // next one loads; the next configure overwrites the texts, images and enabled state.
    if (auto title = titleView.lock())
        if (auto logo = title->leagueLogoImageView.lock()) logo->prepareForReuse();
    // Destroying the old bag disposes its subscription, so taps no longer reach the previous
    // model's relay.
    disposeBag_ = std::make_unique<rx::DisposeBag>();
}

void MatchDetailNavigationBarCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        auto cell = std::make_shared<MatchDetailNavigationBarCell>(ui::fromNib, ui::Rect{0, 0, 320, 56});
        auto content = cell->contentView();
        content->setFrame(cell->bounds());
        auto button = [&](const std::string& id, ui::Rect frame) {
            auto made = std::make_shared<ui::Button>(ui::fromNib, frame);
            made->accessibilityIdentifier = name + "." + id;
            // The content owns the button from here on, which is why callers may keep just a weak
            // reference.
            content->addSubview(made);
            return made;
        };
        auto back = button("back", {8, 8, 40, 40});
        back->setImage(ui::Image::named(backImage));
        cell->backButton = back;
        auto title = std::make_shared<MatchDetailNavigationBarTitleView>(ui::fromNib, ui::Rect{56, 6, 158, 44});
        title->accessibilityIdentifier = name + ".title";
        content->addSubview(title);
        cell->titleView = title;
        // Gets no image here, since configure picks it by the mode.
        cell->compactButton = button("compact", {222, 8, 40, 40});
        auto share = button("share", {272, 8, 40, 40});
        share->setImage(ui::Image::named(shareImage));
        cell->shareButton = share;
        // Drawn in the title's ink: the system blue is lost on the header's gradient.
        for (const auto& made : {back, cell->compactButton.lock(), share})
            if (made) made->setTintColor(ui::Color::white());
        // The buttons keep to the trailing edge; the title takes the room between.
        // The row is taller than its bar where it lies under the status bar: the
        // bar keeps to the row's bottom, clear of the clock and without a gap
        // above the header under it.
        title->autoresizingMask = ui::flexibleWidth | ui::flexibleTopMargin;
        // With the distance to the bottom fixed, a row 100 points high moves back from y 8 to 52
        // and the title from y 6 to 50.
        back->autoresizingMask = ui::flexibleTopMargin;
        // On a row 390 points wide the title grows by 70 to 228, and these two move from x 222 and
        // 272 to 292 and 342, so the gaps stay as built.
        for (const auto& weak : {cell->compactButton, cell->shareButton})
            if (auto made = weak.lock()) made->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleTopMargin;
        return cell;
    });
}

} // namespace drovo
