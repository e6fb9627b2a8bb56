/*
 * Lays out a player row in code and fills it from either of two row models. registerLayout has to
 * run before a cell is requested by its type name; the builder it registers creates the views,
 * hands them to the content view and leaves weak outlets on the cell. Both configure overloads
 * write through those outlets and skip one whose view is gone. Between two players,
 * prepareForReuse resets only the photo, so the texts and badges stay until the next configure.
 */
#include "Core/Scenes/Shared/Players/TeamRosterCell.hpp"

#include "Core/Scenes/Shared/Players/PlayerCellViewModel.hpp"
#include "Core/Scenes/Shared/Players/SetLineupPlayerRolesView.hpp"
#include "Core/Scenes/Shared/Players/TeamRosterCellViewModel.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Identifier.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

namespace {

// Locks the outlet for the length of the call; a label that no longer exists is skipped without an
// error.
void teamRosterCellText(const std::weak_ptr<ui::Label>& weak, const std::string& text) {
    if (auto label = weak.lock()) label->setText(text);
}

std::shared_ptr<ui::Label> teamRosterCellLabel(ui::Identifier::Set identifier, ui::Rect frame, double size) {
    auto label = std::make_shared<ui::Label>(ui::fromNib, frame);
    label->accessibilityIdentifier = std::move(identifier);
    label->font = latoFont(LatoFace::semiBold, size);
    return label;
}

} // namespace

void TeamRosterCell::configure(const TeamRosterCellViewModel& model) {
    teamRosterCellText(playerNameLabel, model.playerName);
    teamRosterCellText(teamLabel, model.teamName);
    if (auto image = playerImage.lock()) image->fetchImage(model.imageURL, pictoran::ImageDownloader::shared());
    teamRosterCellText(firstValueLabel, model.firstValue);
    teamRosterCellText(secondValueLabel, model.secondValue);
    teamRosterCellText(thirdValueLabel, model.thirdValue);
    if (auto roles = rolesView.lock()) roles->configure(model.roles);
}

// The vote average and the quotation take the first two value columns here, where the roster model
// supplies its own prepared strings.
void TeamRosterCell::configure(const PlayerCellViewModel& model) {
    teamRosterCellText(playerNameLabel, model.playerName);
    teamRosterCellText(teamLabel, model.teamName);
    if (auto image = playerImage.lock()) image->fetchImage(model.imageURL, pictoran::ImageDownloader::shared());
    teamRosterCellText(firstValueLabel, model.averageFantavote);
    teamRosterCellText(secondValueLabel, model.currentQuotation);
    if (auto roles = rolesView.lock()) roles->configure(model.roles);
}

// The placeholder goes in after the image view's own reset, so it is what the row shows whatever
// that reset leaves behind.
void TeamRosterCell::prepareForReuse() {
    BaseXIBTableCell::prepareForReuse();
    if (auto image = playerImage.lock()) {
        image->prepareForReuse();
        image->image = ui::Image::named("NoCampioncino");
    }
}

void TeamRosterCell::registerLayout() {
    // The lambda captures nothing, so each run builds a separate cell with its own views.
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        // Laid out at the layout file's width; the table then sizes the row.
        auto cell = std::make_shared<TeamRosterCell>(ui::fromNib, ui::Rect{0, 0, 375, 64});
        auto& content = *cell->contentView();
        content.setFrame(cell->bounds());
        auto frame = std::make_shared<RoundedView>(ui::fromNib, ui::Rect{12, 12, 40, 40});
        frame->accessibilityIdentifier = "TeamRosterCell.photoFrame";
        auto photo = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{0, 0, 40, 40});
        photo->accessibilityIdentifier = "TeamRosterCell.photo";
        photo->image = ui::Image::named("NoCampioncino");
        frame->addSubview(photo);
        // Three 20-point badges at steps of 22 end at 64, inside this width of 66, and the view
        // ends at 126, just before the club label at 130.
        auto roles = std::make_shared<SetLineupPlayerRolesView>(ui::Rect{60, 36, 66, 20});
        roles->accessibilityIdentifier = "TeamRosterCell.roles";
        auto name = teamRosterCellLabel("TeamRosterCell.name", {60, 8, 155, 22}, 15);
        auto club = teamRosterCellLabel("TeamRosterCell.team", {130, 36, 85, 20}, 12);
        auto first = teamRosterCellLabel("TeamRosterCell.firstValue", {221, 20, 44, 24}, 14);
        auto second = teamRosterCellLabel("TeamRosterCell.secondValue", {269, 20, 44, 24}, 14);
        auto third = teamRosterCellLabel("TeamRosterCell.thirdValue", {317, 20, 44, 24}, 14);
        // The names take what the row gains; the three values keep to its trailing edge.
        name->autoresizingMask = ui::flexibleWidth;
        club->autoresizingMask = ui::flexibleWidth;
        // In a row of 414 points, 39 more than the layout, the name grows from 155 to 194 and ends
        // at 254, while the first value moves from 221 to 260. The gap of 6 between them stays.
        for (const auto& value : {first, second, third}) value->autoresizingMask = ui::flexibleLeftMargin;
        // The views have different classes, so they are converted to one pointer type for the
        // loop. Adding them gives them an owner that outlives this function.
        for (ui::ViewPtr v : {ui::ViewPtr(frame), ui::ViewPtr(roles), ui::ViewPtr(name), ui::ViewPtr(club), ui::ViewPtr(first),
                              ui::ViewPtr(second), ui::ViewPtr(third)})
            content.addSubview(v);
        // The outlets are weak: without the addSubview calls above, the views would be destroyed
        // when the builder returns and configure would find nothing to fill.
        cell->playerImageContainer = frame;
        cell->playerImage = photo;
        cell->rolesView = roles;
        cell->playerNameLabel = name;
        cell->teamLabel = club;
        cell->firstValueLabel = first;
        cell->secondValueLabel = second;
        cell->thirdValueLabel = third;
        return cell;
    });
    // Registers a 40 by 40 image under the placeholder's name only if the lookup finds none, so an
    // image already there is kept.
    if (!ui::Image::named("NoCampioncino")) ui::Image::registerNamed("NoCampioncino", {40, 40}, 3);
}

} // namespace drovo
