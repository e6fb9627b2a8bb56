/*
 * Builds the view trees of a match row and of a section header in code, and fills a row from its
 * view model. registerLayouts stores one builder for each under its type name; a builder makes the
 * views, nests them and leaves weak pointers to them in the cell or header. configure then locks
 * those pointers and writes the row's data, and prepareForReuse puts back the state that a
 * recycled cell carries over. The frames are drawn for a 390-point row, and the autoresizing masks
 * adapt them to the real width.
 */
#include "Core/Scenes/LiveSerieA/LiveSerieACell.hpp"

#include "Core/Scenes/LiveSerieA/LiveSerieACellViewModel.hpp"
#include "Core/Scenes/LiveSerieA/LiveSerieATimeBar.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

// The width the rows' layout files are drawn at.
constexpr double liveSerieALayoutWidth = 390;

} // namespace

// Writes a whole row at once. A view whose weak pointer no longer locks is skipped without
// stopping the rest. Hidden states are set in both directions, so a recycled cell doesn't keep
// those of its previous match.
void LiveSerieACell::configure(const LiveSerieACellViewModel& model) {
    setBackgroundColor(ui::Color::hex(0xEEF4FB));
    const auto& downloader = pictoran::ImageDownloader::shared();
    if (auto image = homeTeamImage.lock()) image->fetchImage(model.homeTeamLogo, downloader);
    if (auto label = homeTeamNameLabel.lock()) label->setText(model.homeTeamName);
    if (auto image = awayTeamImage.lock()) image->fetchImage(model.awayTeamLogo, downloader);
    if (auto label = awayTeamNameLabel.lock()) label->setText(model.awayTeamName);
    if (auto label = scoreLabel.lock()) label->setText(model.score);
    if (auto label = dateLabel.lock()) {
        label->setText(model.startingDate);
        label->setHidden(model.isStartingDateHidden);
    }
    if (auto bar = timeSlider.lock()) bar->update(model.minute, model.status);
    // Fills one counter and returns whether it was hidden, which the two club rows need below. A
    // value of 2 shows the container with "2" and returns false; 0 hides it and returns true,
    // though the label still gets "0".
    auto counter = [](const std::weak_ptr<ui::StackView>& container, const std::weak_ptr<ui::Label>& label, std::int64_t value) {
        const bool hidden = value < 1;
        if (auto view = container.lock()) view->setHidden(hidden);
        if (auto text = label.lock()) text->setText(std::to_string(value));
        return hidden;
    };
    const bool homeHome = counter(homeTeamHomePlayersContainer, homeTeamHomePlayersLabel, model.homeTeamHomePlayers);
    const bool homeAway = counter(homeTeamAwayPlayersContainer, homeTeamAwayPlayersLabel, model.homeTeamAwayPlayers);
    const bool awayHome = counter(awayTeamHomePlayersContainer, awayTeamHomePlayersLabel, model.awayTeamHomePlayers);
    const bool awayAway = counter(awayTeamAwayPlayersContainer, awayTeamAwayPlayersLabel, model.awayTeamAwayPlayers);
    // The counters show only while a half is played and once ended.
    using S = LiveSerieAStatus;
    const bool counted = model.status == S::firstTime || model.status == S::secondTime || model.status == S::endedGame;
    // A club's row goes away when both its counters are hidden or the status isn't a counted one.
    // With counts 2 and 0 in the second half, homeHome is false and homeAway true, so the row
    // stays with its first counter alone. Before kick-off the row is hidden whatever the counts.
    if (auto view = homeTeamPlayersContainer.lock()) view->setHidden((homeHome && homeAway) || !counted);
    if (auto view = awayTeamPlayersContainer.lock()) view->setHidden((awayHome && awayAway) || !counted);
    // These logos follow the fantasy side and not the club: the first fantasy team's logo stands
    // beside the HomePlayers counter of both clubs, the second team's beside AwayPlayers. An
    // absent URL is passed on as well, so the call is made for any row.
    for (const auto& weak : {homeTeamHomePlayersLogo, awayTeamHomePlayersLogo})
        if (auto image = weak.lock()) image->fetchImage(model.fantaHomeTeamLogoURL, downloader);
    for (const auto& weak : {homeTeamAwayPlayersLogo, awayTeamAwayPlayersLogo})
        if (auto image = weak.lock()) image->fetchImage(model.fantaAwayTeamLogoURL, downloader);
}

// Resets what configure doesn't set directly. Names, score, date and counters are left alone here
// because configure overwrites them for the next row.
void LiveSerieACell::prepareForReuse() {
    BaseXIBTableCell::prepareForReuse();
    // The bar's parts are made visible before the next update, so that update starts from the same
    // state on a new and on a recycled cell.
    if (auto bar = timeSlider.lock()) {
        if (auto filled = bar->filledView.lock()) filled->setHidden(false);
        if (auto box = bar->labelContainer.lock()) box->setHidden(false);
        if (auto label = bar->label.lock()) label->setText("");
    }
    // The same six image views that configure fetches into. A logo added to the cell needs a place
    // in both.
    for (const auto& weak : {homeTeamImage, awayTeamImage, homeTeamHomePlayersLogo, homeTeamAwayPlayersLogo,
                             awayTeamHomePlayersLogo, awayTeamAwayPlayersLogo})
        if (auto image = weak.lock()) image->prepareForReuse();
}

// Stores the builders without running them; each later call of a builder makes a fresh view tree.
// They capture nothing, so they can outlive this call.
void LiveSerieACell::registerLayouts() {
    auto& registry = ui::LayoutBuilderRegistry::shared();
    registry.registerNib(LiveSerieAHeaderView::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        // The 38 points match the height that LiveSerieAController::heightForHeader returns for a
        // titled section, so change the two together.
        auto view = std::make_shared<LiveSerieAHeaderView>(ui::fromNib, ui::Rect{0, 0, liveSerieALayoutWidth, 38});
        view->contentView()->setFrame(view->bounds());
        view->contentView()->autoresizingMask = ui::flexibleSize;
        // 390 - 32 leaves 358 points, a margin of 16 on both sides, which the flexible width keeps
        // on other screens.
        auto title = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{16, 10, liveSerieALayoutWidth - 32, 20});
        title->accessibilityIdentifier = "LiveSerieAHeaderView.title";
        title->autoresizingMask = ui::flexibleWidth;
        title->font = latoFont(LatoFace::bold, 15);
        view->contentView()->addSubview(title);
        // The header keeps a weak pointer; the content view, as the label's parent, keeps it alive
        // after the builder returns.
        view->titleLabel = title;
        return view;
    });
    registry.registerNib(LiveSerieACell::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = LiveSerieACell::typeName;
        // The 102 points match the rowHeight set in LiveSerieAController::setupTableView; the
        // vertical places below are fixed and rely on it.
        auto cell = std::make_shared<LiveSerieACell>(ui::fromNib, ui::Rect{0, 0, liveSerieALayoutWidth, 102});
        cell->contentView()->setFrame(cell->bounds());
        cell->contentView()->autoresizingMask = ui::flexibleSize;
        // Drawn at one width; the masks keep each part's place at the row's.
        auto container = std::make_shared<ui::View>(ui::fromNib, ui::Rect{10, 4, liveSerieALayoutWidth - 20, 94});
        container->autoresizingMask = ui::flexibleWidth;
        container->accessibilityIdentifier = name + ".container";
        // Each match on a card of its own: a row's counters and date, low in
        // the row under the time bar, read as its own and not the next match's.
        container->setBackgroundColor(ui::Color::white());
        container->layer().cornerRadius = 12;
        // Labels go straight into the card. The image helper below leaves that to its caller,
        // because the counter logos belong in stack views instead.
        auto label = [&](const std::string& id, ui::Rect frame) {
            auto made = std::make_shared<ui::Label>(ui::fromNib, frame);
            made->accessibilityIdentifier = name + "." + id;
            container->addSubview(made);
            return made;
        };
        auto image = [&](const std::string& id, ui::Rect frame) {
            auto made = std::make_shared<pictoran::DownloadableImageView>(frame);
            made->accessibilityIdentifier = name + "." + id;
            return made;
        };
        auto homeLogo = image("homeLogo", {8, 8, 28, 28});
        // 334 + 28 ends at 362 on a card 370 wide, the same 8-point margin as the home logo. The
        // flexible left margin holds it to the right edge.
        auto awayLogo = image("awayLogo", {334, 8, 28, 28});
        awayLogo->autoresizingMask = ui::flexibleLeftMargin;
        container->addSubview(homeLogo);
        container->addSubview(awayLogo);
        cell->homeTeamImage = homeLogo;
        cell->awayTeamImage = awayLogo;
        // At the drawn width the top line is filled without gaps: home name from 40 to 150, score
        // to 220, away name to 330.
        auto homeName = label("homeName", {40, 12, 110, 20});
        // Each name takes its share of a wider row, the score keeps the middle.
        homeName->autoresizingMask = ui::flexibleWidth | ui::flexibleRightMargin;
        cell->homeTeamNameLabel = homeName;
        auto awayName = label("awayName", {220, 12, 110, 20});
        awayName->autoresizingMask = ui::flexibleWidth | ui::flexibleLeftMargin;
        awayName->textAlignment = ui::TextAlignment::right;
        cell->awayTeamNameLabel = awayName;
        auto score = label("score", {150, 8, 70, 28});
        score->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleRightMargin;
        score->font = latoFont(LatoFace::black, 18);
        score->textAlignment = ui::TextAlignment::center;
        cell->scoreLabel = score;
        // The kick-off under the time bar, between the two rows of counters.
        auto date = label("date", {110, 68, 150, 18});
        date->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleRightMargin;
        date->textAlignment = ui::TextAlignment::center;
        date->font = latoFont(LatoFace::medium, 12);
        // A text too wide for its 150 points shrinks, down to 0.8 of 12, or 9.6 points.
        date->adjustsFontSizeToFitWidth = true;
        date->minimumScaleFactor = 0.8;
        cell->dateLabel = date;
        // 370 - 16 gives a bar of 354 points, from 8 to 362, in line with the outer edges of the
        // two logos. It ends at 64, above the date at 68.
        auto bar = std::make_shared<LiveSerieATimeBar>(ui::Rect{8, 40, container->bounds().width() - 16, 24});
        bar->autoresizingMask = ui::flexibleWidth;
        bar->accessibilityIdentifier = name + ".timeBar";
        container->addSubview(bar);
        cell->timeSlider = bar;
        // Each club's row of two counters: the first fantasy team's, then the second's.
        auto counters = [&](const std::string& side, double x, std::weak_ptr<ui::StackView>& row,
                            std::weak_ptr<ui::StackView>& home, std::weak_ptr<pictoran::DownloadableImageView>& homeLogoOut,
                            std::weak_ptr<ui::Label>& homeLabel, std::weak_ptr<ui::StackView>& away,
                            std::weak_ptr<pictoran::DownloadableImageView>& awayLogoOut, std::weak_ptr<ui::Label>& awayLabel) {
            // Makes one logo and number pair. The returned stack must go into the row at once,
            // since the out parameters are weak and don't keep it alive.
            auto one = [&](const std::string& which, std::weak_ptr<ui::StackView>& stackOut,
                           std::weak_ptr<pictoran::DownloadableImageView>& logoOut, std::weak_ptr<ui::Label>& labelOut) {
                auto logo = image(side + which + "Logo", {0, 0, 16, 16});
                // A round badge: it keeps its 16 points square whatever room the row leaves.
                logo->contentMode = ui::ContentMode::scaleAspectFit;
                // The stack view lays out its children by constraints, so the size given in the
                // frame above wouldn't hold by itself.
                layout::activate({
                    layout::sizeOf(*logo, 16, 16),
                });
                auto text = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{0, 0, 20, 16});
                text->accessibilityIdentifier = name + "." + side + which + "Label";
                // The second counter at its text's width, the first taking the rest of the row.
                if (which == "AwayPlayers")
                    text->setContentHuggingPriority(float(text->contentHuggingPriority[0]) + 1,
                                                    ui::LayoutConstraintAxis::horizontal);
                auto stack = layout::row(0, {logo, text}, layout::Align::center);
                stack->accessibilityIdentifier = name + "." + side + which;
                stackOut = stack;
                logoOut = logo;
                labelOut = text;
                return stack;
            };
            auto rowView = layout::row(
                0, {one("HomePlayers", home, homeLogoOut, homeLabel), one("AwayPlayers", away, awayLogoOut, awayLabel)});
            // The row itself is placed by frame, unlike its contents, which lets it follow the
            // card through an autoresizing mask.
            rowView->setFrame({x, 70, 100, 18});
            rowView->accessibilityIdentifier = name + "." + side + "Players";
            container->addSubview(rowView);
            row = rowView;
        };
        // The order of these arguments matters: the two sides' parameters have the same types, so
        // swapping them would still compile and put one fantasy team's count under the other's
        // logo.
        counters("home", 8, cell->homeTeamPlayersContainer, cell->homeTeamHomePlayersContainer, cell->homeTeamHomePlayersLogo,
                 cell->homeTeamHomePlayersLabel, cell->homeTeamAwayPlayersContainer, cell->homeTeamAwayPlayersLogo,
                 cell->homeTeamAwayPlayersLabel);
        // 370 - 108 starts the row at 262, and its 100 points end at 362, mirroring the home row's
        // 8-point margin.
        counters("away", container->bounds().width() - 108, cell->awayTeamPlayersContainer, cell->awayTeamHomePlayersContainer,
                 cell->awayTeamHomePlayersLogo, cell->awayTeamHomePlayersLabel, cell->awayTeamAwayPlayersContainer,
                 cell->awayTeamAwayPlayersLogo, cell->awayTeamAwayPlayersLabel);
        // Holds the away row to the right edge when the card widens; the home row needs no mask to
        // stay at the left.
        if (auto row = cell->awayTeamPlayersContainer.lock()) row->autoresizingMask = ui::flexibleLeftMargin;
        cell->contentView()->addSubview(container);
        // Weak like the other parts: the cell's content view owns the card, and the card owns what
        // was added to it.
        cell->containerView = container;
        return cell;
    });
}

} // namespace drovo
