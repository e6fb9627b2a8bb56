/*
 * Lays out a team row in code and fills it from a TeamListCellViewModel. registerLayout must come
 * first: its builder creates the subviews and hands the cell weak pointers to them. awakeFromNib
 * then adds the logo's border, and configure writes a model's values into the row. Between two
 * uses prepareForReuse clears the marker and the logo, while configure overwrites the texts and
 * colours. A view that is gone is skipped, without stopping the rest.
 */
#include "Core/Scenes/Teams/List/TeamListCell.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Scenes/Teams/List/TeamListCellViewModel.hpp"
#include "Core/Scenes/Teams/List/TeamListViewModel.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

namespace {

std::shared_ptr<ui::Label> teamListCellLabel(ui::Identifier::Set identifier, ui::Rect frame, double size) {
    auto label = std::make_shared<ui::Label>(ui::fromNib, frame);
    label->accessibilityIdentifier = std::move(identifier);
    label->font = latoFont(LatoFace::semiBold, size);
    return label;
}

} // namespace

void TeamListCell::awakeFromNib() {
    BaseXIBTableCell::awakeFromNib();
    if (auto frame = logoContainer.lock()) {
        frame->layer().borderColor = assetColor("iceBlueTwo");
        frame->layer().borderWidth = 1;
    }
}

void TeamListCell::prepareForReuse() {
    BaseXIBTableCell::prepareForReuse();
    // A recycled row may have shown the user's own team, so its marker is hidden until configure
    // decides again.
    if (auto marker = indicator.lock()) marker->setHidden(true);
    if (auto logo = logoImageView.lock()) logo->prepareForReuse();
}

void TeamListCell::configure(const TeamListCellViewModel& model) {
    if (auto marker = indicator.lock()) marker->setHidden(!model.isHighlited);
    if (auto logo = logoImageView.lock()) logo->fetchImage(model.logoURL, pictoran::ImageDownloader::shared());
    // The own team's name, coaches and credits turn "azul" along with the marker; any other row
    // gets dark grey, so a reused cell loses the tint.
    const ui::Color textColor = model.isHighlited ? assetColor("azul") : ui::Color(0.2, 0.2, 0.2);
    for (const auto& [weak, text] : {std::pair{teamNameLabel, model.teamName}, std::pair{managerNameLabel, model.managerName},
                                     std::pair{creditsLabel, model.credits}}) {
        if (auto label = weak.lock()) {
            label->setText(text);
            label->textColor = textColor;
        }
    }
    if (auto label = divisionLabel.lock()) label->setText(model.division);
    if (auto container = divisionContainer.lock()) {
        // The league is looked up at each configure, so the division follows the current league;
        // with no league the box is hidden, though its label already has text.
        auto league = RLM_Lega::current();
        container->setHidden(!(league && league->hasDivisions()));
    }
}

void TeamListCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        // Laid out at the layout file's width; the table then sizes the row.
        auto cell = std::make_shared<TeamListCell>(ui::fromNib, ui::Rect{0, 0, 375, 72});
        auto& content = *cell->contentView();
        // The content takes the full 375 by 72 points before the subviews go in, since their
        // autoresizing is measured from the size they were placed in.
        content.setFrame(cell->bounds());
        auto marker = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 4, 72});
        marker->accessibilityIdentifier = "TeamListCell.indicator";
        marker->setBackgroundColor(assetColor("azul"));
        marker->setHidden(true);
        auto frame = std::make_shared<ui::View>(ui::fromNib, ui::Rect{16, 14, 44, 44});
        frame->accessibilityIdentifier = "TeamListCell.logoContainer";
        // Half of 44, which makes the frame a circle.
        frame->layer().cornerRadius = 22;
        auto logo = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{2, 2, 40, 40});
        logo->accessibilityIdentifier = "TeamListCell.logo";
        frame->addSubview(logo);
        auto name = teamListCellLabel("TeamListCell.teamName", {72, 12, 205, 22}, 16);
        auto manager = teamListCellLabel("TeamListCell.managerName", {72, 38, 205, 20}, 13);
        auto credits = teamListCellLabel("TeamListCell.credits", {285, 12, 74, 22}, 16);
        auto divisionBox = std::make_shared<ui::View>(ui::fromNib, ui::Rect{285, 38, 74, 20});
        // The names take what the row gains; credits and division keep to its trailing edge.
        name->autoresizingMask = ui::flexibleWidth;
        manager->autoresizingMask = ui::flexibleWidth;
        // At 414 points the row gains 39: the names grow from 205 to 244 and credits move from x
        // 285 to 324, still 16 short of the edge.
        credits->autoresizingMask = ui::flexibleLeftMargin;
        divisionBox->autoresizingMask = ui::flexibleLeftMargin;
        divisionBox->accessibilityIdentifier = "TeamListCell.divisionContainer";
        auto division = teamListCellLabel("TeamListCell.division", {0, 0, 74, 20}, 12);
        divisionBox->addSubview(division);
        for (ui::ViewPtr v : {ui::ViewPtr(marker), ui::ViewPtr(frame), ui::ViewPtr(name), ui::ViewPtr(manager),
                              ui::ViewPtr(credits), ui::ViewPtr(divisionBox)})
            content.addSubview(v);
        // The content view now owns the subviews, which keeps these weak pointers valid once the
        // locals end.
        cell->indicator = marker;
        cell->logoContainer = frame;
        cell->logoImageView = logo;
        cell->teamNameLabel = name;
        cell->managerNameLabel = manager;
        cell->creditsLabel = credits;
        cell->divisionLabel = division;
        cell->divisionContainer = divisionBox;
        return cell;
    });
}

} // namespace drovo
