/*
 * Builds the league row and keeps its parts in step with the league, the edit mode and the
 * selection. The registered layout creates the subviews and hands them to the cell as weak
 * references, which the other methods lock and skip when absent. A tap on the box runs through
 * checkBoxTapped to the delegate; the league object itself is not changed here.
 */
#include "Core/Shell/SideMenu/SideMenuLeagueCell.hpp"

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Shell/SideMenu/SideMenuLeagueCellDelegate.hpp"
#include "Core/View/Components/Buttons/CheckBoxButton.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

// Passes itself as the owner, so the layout fills this cell instead of making another. The nib
// constructor in the header loads nothing, because the layout builder calls it and adds the
// content itself.
SideMenuLeagueCell::SideMenuLeagueCell() { loadXIBContent(*this); }

// Sets each part's state both ways, shown or hidden, so a cell configured again for another league
// keeps nothing from the previous one.
void SideMenuLeagueCell::configure(const RLM_Drovo& league, bool hasNotifications, bool isEditing) {
    // A league with notifications shows its bell in normal mode, but loses it while editing, when
    // the check box appears.
    if (auto bell = bellIconImageView.lock()) bell->setHidden(!hasNotifications || isEditing);
    if (auto text = descriptionLabel.lock()) text->setText(league.nome());
    if (auto box = checkBoxButton.lock()) {
        box->setChecked(league.visibile());
        box->setHidden(!isEditing);
    }
    if (auto mark = leagueSelectedIcon.lock()) mark->setHidden(league.id() != LeagueInfo::shared().leagueIdentifier());
}

void SideMenuLeagueCell::setSelected(bool selected, bool animated) {
    BaseXIBTableCell::setSelected(selected, animated);
    auto text = label.lock();
    // Fades the view around the title, so the title dims with it while the bell, mark and check
    // box keep their full strength.
    const double alpha = selected ? 0.5 : 1;
    ui::View::animate(animated ? selectionDuration : 0, [text, alpha] {
        if (text) text->setAlpha(alpha);
    });
}

void SideMenuLeagueCell::checkBoxTapped() {
    auto box = checkBoxButton.lock();
    if (!box) return;
    // The box turns over before the delegate is told: an unchecked box becomes checked and the
    // delegate receives true. Without a box the tap ends above and nobody is told.
    box->setChecked(!box->isChecked());
    if (auto listener = delegate.lock()) listener->sideMenuLeagueCell(*this, box->isChecked());
}

void SideMenuLeagueCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner owner) -> std::shared_ptr<ui::View> {
        // Null when the owner is no league cell; the builder then makes a cell of its own and
        // returns that as the root.
        auto* loadingInto = dynamic_cast<SideMenuLeagueCell*>(owner.view);
        std::shared_ptr<ui::View> root;
        std::shared_ptr<SideMenuLeagueCell> made;
        if (loadingInto) root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 325, 40});
        else root = made = std::make_shared<SideMenuLeagueCell>(ui::fromNib, ui::Rect{0, 0, 325, 40});
        SideMenuLeagueCell* cell = loadingInto ? loadingInto : made.get();
        // A cell made here takes its parts in its content view; for an existing cell they go into
        // the plain root that is returned to the loader.
        std::shared_ptr<ui::View> content = made ? made->contentView() : root;
        auto box = std::make_shared<CheckBoxButton>(ui::fromNib, ui::Rect{20, 8, 24, 24});
        box->accessibilityIdentifier = "SideMenuLeagueCell.checkBox";
        box->checkedImage = ui::Image::named("side_menu_checkbox_on");
        box->unCheckedImage = ui::Image::named("side_menu_checkbox_off");
        // The cell outlives no tap of its own box: the box is its subview.
        box->addAction(ui::touchUpInside, [cell](ui::Control&) { cell->checkBoxTapped(); });
        // At the design width of 325 the name ends at 261, the bell spans 265 to 285 and the mark
        // 293 to 313. In a row 375 wide the name gains 50 and the other two move right by 50, so
        // the gaps stay.
        auto text = std::make_shared<ui::View>(ui::fromNib, ui::Rect{56, 8, 205, 24});
        text->accessibilityIdentifier = "SideMenuLeagueCell.label";
        // The name widens with the panel; the bell and the mark keep to its end.
        text->autoresizingMask = ui::flexibleWidth;
        auto title = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{0, 0, 205, 24});
        title->accessibilityIdentifier = "SideMenuLeagueCell.title";
        title->autoresizingMask = ui::flexibleWidth;
        title->font = latoFont(LatoFace::medium, 15);
        title->textColor = ui::Color(29 / 255.0, 66 / 255.0, 124 / 255.0);
        text->addSubview(title);
        auto bell = std::make_shared<ui::ImageView>(ui::fromNib, ui::Rect{265, 10, 20, 20});
        bell->accessibilityIdentifier = "SideMenuLeagueCell.bell";
        bell->autoresizingMask = ui::flexibleLeftMargin;
        bell->image = ui::Image::named("side_menu_bell");
        auto mark = std::make_shared<ui::ImageView>(ui::fromNib, ui::Rect{293, 10, 20, 20});
        mark->accessibilityIdentifier = "SideMenuLeagueCell.selected";
        mark->autoresizingMask = ui::flexibleLeftMargin;
        mark->image = ui::Image::named("side_menu_league_selected");
        content->addSubview(box);
        content->addSubview(text);
        content->addSubview(bell);
        content->addSubview(mark);
        // The cell's references are weak; the view tree built above is what keeps these parts
        // alive after the builder returns.
        cell->checkBoxButton = box;
        cell->label = text;
        cell->descriptionLabel = title;
        cell->bellIconImageView = bell;
        cell->leagueSelectedIcon = mark;
        return root;
    });
}

} // namespace drovo
