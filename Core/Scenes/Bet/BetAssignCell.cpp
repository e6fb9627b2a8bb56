/*
 * Builds one match row of the coupon, fills it from stored teams and turns taps into a sign for
 * the delegate. The registered builder creates the views and stores them in the cell's weak
 * outlets; awakeFromNib then gives the three sign buttons one shared action. configure sets names,
 * images and the selected sign, and prepareForReuse empties them before the cell serves another
 * match. The selected state lives in the buttons themselves, so a tap changes them first and
 * reports the resulting sign afterwards. Outlets are locked before use, and a view that is gone is
 * skipped.
 */
#include "Core/Scenes/Bet/BetAssignCell.hpp"

#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Bet/BetColors.hpp"
#include "Core/Scenes/Bet/BetRoundedRadiusButton.hpp"
#include "Core/Scenes/Shared/Views/ShirtLogoBadge.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

// Looks the team up by id and writes its name and two images. With no stored team it returns
// before touching a view, so what the side shows then depends on an earlier prepareForReuse having
// emptied it.
void betAssignCellShowTeam(std::int64_t teamId, const std::weak_ptr<ui::Label>& label,
                           const std::weak_ptr<ShirtLogoImageView>& badge) {
    auto team = RLM_Fantasquadre::find(teamId);
    if (!team) return;
    // The name is written before the badge is checked, so a side whose badge is gone still gets
    // its text.
    if (auto name = label.lock()) name->setText(team->nome());
    auto view = badge.lock();
    if (!view) return;
    if (auto logo = view->leftImageView.lock()) logo->fetchImage(team->logoURL(), pictoran::ImageDownloader::shared());
    if (auto shirt = view->rightImageView.lock()) shirt->fetchImage(team->shirtURL(), pictoran::ImageDownloader::shared());
}

// Passes the reuse on to the logo and the shirt image, so that a recycled row does not keep the
// images of its previous match.
void betAssignCellResetBadge(const std::weak_ptr<ShirtLogoImageView>& badge) {
    auto view = badge.lock();
    if (!view) return;
    for (const auto& image : {view->leftImageView, view->rightImageView})
        if (auto strong = image.lock()) strong->prepareForReuse();
}

// The default argument for `where` is evaluated at the call site. Passing it on to the layout
// calls gives them the line that asked for the button, which tells the three buttons' constraints
// apart.
std::shared_ptr<BetRoundedRadiusButton> betAssignCellSignButton(const std::string& title,
                                                                std::source_location where = std::source_location::current()) {
    auto button = std::make_shared<BetRoundedRadiusButton>(ui::fromNib);
    // The title is part of both identifiers: "X" gives "BetAssignCell.signX" for the outer view
    // and "BetAssignCell.signX.button" for the inner one. Titles therefore have to differ within a
    // cell.
    button->accessibilityIdentifier = "BetAssignCell.sign" + title;
    auto inner = std::make_shared<ui::Button>(ui::fromNib);
    inner->accessibilityIdentifier = "BetAssignCell.sign" + title + ".button";
    inner->setTitle(title, ui::controlStateNormal);
    layout::fill(inner, *button, {}, where);
    layout::activate({
        layout::sizeOf(*button, 64, 32, where),
    });
    button->innerButton = inner;
    return button;
}

// Shared setup of the two name labels; the caller's alignment pushes each name towards its own
// badge.
std::shared_ptr<ui::Label> betAssignCellTeamLabel(ui::Identifier::Set identifier, ui::TextAlignment alignment) {
    auto label = std::make_shared<ui::Label>(ui::fromNib);
    label->accessibilityIdentifier = std::move(identifier);
    label->font = latoFont(LatoFace::bold, 13);
    label->numberOfLines = 2;
    label->textAlignment = alignment;
    return label;
}

} // namespace

// Builds the action once and returns the cached one afterwards. The first call must come when a
// shared_ptr already owns the cell: before that weak_from_this is empty, and the cached action
// would do nothing for the rest of the cell's life.
const std::function<void(BetRoundedRadiusButton&)>& BetAssignCell::buttonsAction() {
    if (buttonsAction_) return buttonsAction_;
    // The cell stores this function itself, so capturing a strong pointer would make the cell own
    // itself and keep it from being freed.
    std::weak_ptr<ui::View> weak = weak_from_this();
    buttonsAction_ = [weak](BetRoundedRadiusButton& tapped) {
        auto self = std::static_pointer_cast<BetAssignCell>(weak.lock());
        if (!self) return;
        const std::pair<std::weak_ptr<BetRoundedRadiusButton>, BetCase> buttons[] = {
            {self->firstTeamAssignButton, BetCase::first},
            {self->xAssignButton, BetCase::X},
            {self->secondTeamAssignButton, BetCase::second}};
        // This value stays only when the tapped button matches none of the three outlets;
        // otherwise the loop replaces it with the button's own sign.
        auto sign = BetCase::X;
        for (const auto& [weakButton, buttonSign] : buttons) {
            auto button = weakButton.lock();
            if (!button) continue;
            // Buttons are compared by address. The tapped one keeps its state here, because the
            // toggle below needs to know whether it was selected before the tap.
            if (button.get() == &tapped) sign = buttonSign;
            else button->setSelected(false);
        }
        // With "1" selected, a tap on "X" clears "1", selects "X" and reports X. A second tap on
        // "X" unselects it, and the check below turns the sign into none.
        tapped.setSelected(!tapped.isSelected);
        if (!tapped.isSelected) sign = BetCase::none;
        // Reported last, so a delegate that reads the buttons sees the state that belongs to the
        // sign it receives.
        if (auto listener = self->delegate.lock()) listener->betAssignCell(*self, sign);
    };
    return buttonsAction_;
}

// Needs the outlets to be connected already: a button whose outlet is empty at this point gets no
// action from here.
void BetAssignCell::awakeFromNib() {
    BaseXIBTableCell::awakeFromNib();
    // The row itself shows no selection; the choice is visible on the sign buttons alone.
    selectionStyle = ui::TableViewCellSelectionStyle::none;
    for (const auto& weakButton : {firstTeamAssignButton, secondTeamAssignButton, xAssignButton})
        if (auto button = weakButton.lock()) button->action = buttonsAction();
    if (auto container = containerView.lock()) {
        container->layer().borderColor = betColors::border();
        container->layer().borderWidth = 1;
        applyShadow(*container, ui::Color::black(), 2, 0.2, {0, 0});
    }
}

// Undoes what configure wrote: texts, images and selection. The button actions and the delegate
// are not touched here, so they need no new setup for the next match.
void BetAssignCell::prepareForReuse() {
    BaseXIBTableCell::prepareForReuse();
    for (const auto& weakLabel : {leftTeamLabel, rightTeamLabel})
        if (auto label = weakLabel.lock()) label->setText(std::nullopt);
    betAssignCellResetBadge(leftTeamShirtView);
    betAssignCellResetBadge(rightTeamShirtView);
    for (const auto& weakButton : {firstTeamAssignButton, secondTeamAssignButton, xAssignButton})
        if (auto button = weakButton.lock()) button->setSelected(false);
}

// Sets the buttons directly and does not call the delegate, so filling a row is not mistaken for a
// user's choice.
void BetAssignCell::configure(const RLM_Calendario_Incontri_Incontri& match, BetCase sign) {
    betAssignCellShowTeam(match.id_squadra_a(), leftTeamLabel, leftTeamShirtView);
    betAssignCellShowTeam(match.id_squadra_b(), rightTeamLabel, rightTeamShirtView);
    const std::pair<std::weak_ptr<BetRoundedRadiusButton>, BetCase> buttons[] = {
        {firstTeamAssignButton, BetCase::first}, {xAssignButton, BetCase::X}, {secondTeamAssignButton, BetCase::second}};
    // Both directions are written, which also clears a selection left from before. For X the three
    // buttons get false, true, false; `none` equals no button's sign and leaves the three
    // unselected.
    for (const auto& [weakButton, buttonSign] : buttons)
        if (auto button = weakButton.lock()) button->setSelected(sign == buttonSign);
}

// Must run before a cell is loaded from the layout name, since it registers the builder under
// typeName.
void BetAssignCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<BetAssignCell>(ui::fromNib);
        auto container = std::make_shared<ui::View>(ui::fromNib);
        container->accessibilityIdentifier = "BetAssignCell.container";
        container->setBackgroundColor(ui::Color::white());
        container->layer().cornerRadius = 8;
        auto leftBadge = std::make_shared<ShirtLogoImageView>(ui::fromNib);
        leftBadge->accessibilityIdentifier = "BetAssignCell.leftTeamShirt";
        auto rightBadge = std::make_shared<ShirtLogoImageView>(ui::fromNib);
        rightBadge->accessibilityIdentifier = "BetAssignCell.rightTeamShirt";
        auto left = betAssignCellTeamLabel("BetAssignCell.leftTeam", ui::TextAlignment::left);
        auto right = betAssignCellTeamLabel("BetAssignCell.rightTeam", ui::TextAlignment::right);
        auto first = betAssignCellSignButton("1");
        auto draw = betAssignCellSignButton("X");
        auto second = betAssignCellSignButton("2");
        auto signs = layout::row(24, {first, draw, second});
        // The views have to be in the container before the constraints between them are activated,
        // as constraints need a common ancestor.
        for (ui::ViewPtr v :
             {ui::ViewPtr(leftBadge), ui::ViewPtr(rightBadge), ui::ViewPtr(left), ui::ViewPtr(right), ui::ViewPtr(signs)})
            container->addSubview(v);
        // The container sits 6 points inside the cell at top and bottom and 12 at the sides.
        // Within it the badges span 10 to 42 and the signs start at 50, which leaves a gap of 8;
        // at 32 high the signs end at 82.
        layout::fill(container, *cell->contentView(), {6, 12, 6, 12});
        // The two shirts at the ends with the teams' names between them, the
        // three signs centred under them.
        layout::activate({
            layout::edgesTo(*leftBadge, *container, {10, 12, 0, 0}, layout::edges::top | layout::edges::leading),
            layout::sizeOf(*leftBadge, 64, 32),
            layout::edgesTo(*rightBadge, *container, {0, 0, 0, 12}, layout::edges::trailing),
            layout::edgesTo(*rightBadge, *leftBadge, {}, layout::edges::top),
            layout::sizeOf(*rightBadge, 64, 32),
            layout::after(*left, *leftBadge, 4),
            layout::edgesTo(*left, *leftBadge, {}, layout::edges::top),
            layout::heightOf(*left, 32),
            layout::before(*right, *rightBadge, 4),
            layout::edgesTo(*right, *leftBadge, {}, layout::edges::top),
            layout::heightOf(*right, 32),
            layout::after(*right, *left, 6),
            layout::widthAs(*right, *left),
            layout::edgesTo(*signs, *container, {50, 0, 0, 0}, layout::edges::top | layout::edges::centerX),
        });
        // The outlets are weak and own nothing. The views outlive this builder through the view
        // tree, so a view left out of the tree would leave its outlet empty.
        cell->containerView = container;
        cell->leftTeamShirtView = leftBadge;
        cell->rightTeamShirtView = rightBadge;
        cell->leftTeamLabel = left;
        cell->rightTeamLabel = right;
        cell->firstTeamAssignButton = first;
        cell->xAssignButton = draw;
        cell->secondTeamAssignButton = second;
        return cell;
    });
}

} // namespace drovo
