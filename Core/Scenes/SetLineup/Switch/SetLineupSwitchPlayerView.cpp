/*
 * Builds and fills the card that shows one chosen player. registerLayout stores a builder under
 * the class's type name; the builder creates the parts and hands them to the owner as weak
 * references, and both constructors ask for that content through loadXIBContent. configure then
 * writes a view model's values into whichever parts are still alive. The layout has to be
 * registered before a card is built, since the content is looked up by name. The two buttons get
 * no handler here: whoever binds them reaches them through the owner's references.
 */
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchPlayerView.hpp"

#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchPlayerViewModel.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchViewModel.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

namespace {

// The bold system font of the same size stands in when Lato-Bold is not found by name, so a label
// keeps its size and weight either way.
std::shared_ptr<ui::Label> setLineupSwitchPlayerLabel(ui::Rect frame, double size, ui::Identifier::Set identifier) {
    auto label = std::make_shared<ui::Label>(ui::fromNib, frame);
    label->font = ui::Font::named("Lato-Bold", size).value_or(ui::Font::system(size, ui::FontWeight::bold));
    label->accessibilityIdentifier = std::move(identifier);
    // A tap on the card's texts reaches the card's button beneath.
    label->setUserInteractionEnabled(false);
    return label;
}

} // namespace

// Loading the content in the constructor sets the part references before a caller can reach
// configure or the buttons.
SetLineupSwitchPlayerView::SetLineupSwitchPlayerView(ui::Rect frame) : ui::View(frame) { loadXIBContent(*this); }
SetLineupSwitchPlayerView::SetLineupSwitchPlayerView(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) {
    loadXIBContent(*this);
}
SetLineupSwitchPlayerView::~SetLineupSwitchPlayerView() = default;

// Each part is locked on its own, so a missing one is skipped and the others still get their
// values. The card keeps no copy of the model, so a changed player needs another call.
void SetLineupSwitchPlayerView::configure(const SetLineupSwitchPlayerViewModel& model) {
    if (auto image = playerImageView.lock()) image->fetchImage(model.playerImageURL, pictoran::ImageDownloader::shared());
    if (auto name = playerNameLabel.lock()) name->setText(model.playerName);
    if (auto team = teamAbbreviationLabel.lock()) team->setText(model.teamAbbreviation);
    // Colour and text are references into the model, good for the length of this call, while the
    // views are copied weak references. The first badge has a fixed false for hidden: a player
    // without roles gets a clear first badge with empty text.
    const struct {
        std::weak_ptr<ui::View> container;
        std::weak_ptr<ui::Label> label;
        const ui::Color& colour;
        const std::string& text;
        bool hidden;
    } badges[] = {
        {firstRoleContainer, firstRoleLabel, model.firstRoleContainerColor, model.firstRoleDescription, false},
        {secondRoleContainer, secondRoleLabel, model.secondRoleContainerColor, model.secondRoleDescription,
         model.isSecondRoleContainerHidden},
        {thirdRoleContainer, thirdRoleLabel, model.thirdRoleContainerColor, model.thirdRoleDescription,
         model.isThirdRoleContainerHidden},
    };
    for (const auto& badge : badges) {
        if (auto container = badge.container.lock()) {
            container->setBackgroundColor(badge.colour);
            container->setHidden(badge.hidden);
        }
        // The ink is worked out again from the badge's colour on each call and replaces the white
        // the layout started with, so a reused card does not keep the ink of the player before.
        if (auto label = badge.label.lock()) {
            label->setText(badge.text);
            // White cannot be read on the goalkeeper's orange or the defenders' green.
            label->textColor = readableInk(badge.colour);
        }
    }
}

// The builder works on the owner it is given, so one registration serves any number of cards.
void SetLineupSwitchPlayerView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<SetLineupSwitchPlayerView>(typeName, [](SetLineupSwitchPlayerView& owner) {
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 160, 60});
        root->setBackgroundColor(ui::Color::white());
        root->layer().cornerRadius = 10;
        auto playerButton = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{0, 0, 160, 60});
        playerButton->accessibilityIdentifier = "SetLineupSwitchPlayerView.player";
        auto image = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{8, 8, 44, 44});
        image->accessibilityIdentifier = "SetLineupSwitchPlayerView.photo";
        image->setUserInteractionEnabled(false);
        root->addSubview(image);
        // Beside the photo, one under another: the name on up to two lines
        // (surname over first name in a slot's width) left of the remove
        // button, the club, the role badges.
        auto name = setLineupSwitchPlayerLabel({60, 4, 68, 29}, 12, "SetLineupSwitchPlayerView.name");
        name->numberOfLines = 2;
        name->adjustsFontSizeToFitWidth = true;
        // At 0.75 the 12 point name may shrink to 9 points to fit its two lines.
        name->minimumScaleFactor = 0.75;
        // The text rows meet edge to edge: the name runs from 4 to 33, the club from 33 to 45 and
        // the badges from 45 to 58, in a card 60 high.
        auto team = setLineupSwitchPlayerLabel({60, 33, 92, 12}, 10, "SetLineupSwitchPlayerView.team");
        root->addSubview(name);
        root->addSubview(team);
        std::shared_ptr<ui::View> containers[3];
        std::shared_ptr<ui::Label> labels[3];
        for (int index = 0; index < 3; ++index) {
            const auto suffix = std::to_string(index + 1);
            // The left edges fall at 60, 84 and 108. A width of 22 in steps of 24 leaves a gap of
            // 2, and the third badge ends at 130.
            containers[index] = std::make_shared<ui::View>(ui::fromNib, ui::Rect{60.0 + index * 24, 45, 22, 13});
            containers[index]->accessibilityIdentifier = "SetLineupSwitchPlayerView.role" + suffix;
            containers[index]->layer().cornerRadius = 4;
            containers[index]->setUserInteractionEnabled(false);
            // The role's letters in the badge's middle, clear of its sides.
            labels[index] = setLineupSwitchPlayerLabel({0, 0, 22, 13}, 10, "SetLineupSwitchPlayerView.role" + suffix + ".text");
            labels[index]->textAlignment = ui::TextAlignment::center;
            labels[index]->textColor = ui::Color::white();
            containers[index]->addSubview(labels[index]);
            root->addSubview(containers[index]);
        }
        // A clear tap area over the photo and the texts (a tap anywhere on the
        // card picks another player), under the remove button, its own target.
        root->addSubview(playerButton);
        // Spans 132 to 156, which leaves 4 points to the name's end at 128 and 4 to the card's
        // edge at 160.
        auto remove = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{132, 4, 24, 24});
        remove->accessibilityIdentifier = "SetLineupSwitchPlayerView.remove";
        remove->setImage(ui::Image::named("set_lineup_switch_remove_player"));
        root->addSubview(remove);
        // Drawn at one width: the tap area and the name follow the slot's, the remove button its trailing side.
        playerButton->autoresizingMask = ui::flexibleSize;
        name->autoresizingMask = ui::flexibleWidth;
        team->autoresizingMask = ui::flexibleWidth;
        remove->autoresizingMask = ui::flexibleLeftMargin;
        // The owner's fields are weak, so the tree under root is what keeps the parts alive once
        // this lambda's own pointers are gone. A part left out of the tree would leave an expired
        // reference here.
        owner.playerButton = playerButton;
        owner.playerImageView = image;
        owner.playerNameLabel = name;
        owner.teamAbbreviationLabel = team;
        owner.firstRoleContainer = containers[0];
        owner.firstRoleLabel = labels[0];
        owner.secondRoleContainer = containers[1];
        owner.secondRoleLabel = labels[1];
        owner.thirdRoleContainer = containers[2];
        owner.thirdRoleLabel = labels[2];
        owner.removeButton = remove;
        return root;
    });
}

} // namespace drovo
