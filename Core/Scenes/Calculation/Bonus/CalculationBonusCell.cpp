/*
 * Turns a team's bonus and malus into display values and shows them in a table row that reports
 * taps by team identifier. The view model's constructor decides texts, colours and tap mode;
 * configure copies them into the views and connects one tap source, the row or the button, to the
 * model's relay. That connection belongs to the cell's dispose bag, which is renewed on configure
 * and on reuse, so a recycled cell speaks only for its current team. registerLayout builds the
 * view tree in code and must have run before a table asks for this cell by its type name.
 */
#include "Core/Scenes/Calculation/Bonus/CalculationBonusCell.hpp"

#include <algorithm>
#include <cstdio>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/FormationCode.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Calculation/Bonus/CalculationBonusCellViewModel.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

namespace {

std::string calculationBonusCellNumber(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

// %g writes the minus sign itself, so only the plus is added here, and it drops trailing zeros:
// 2.0 gives "+2", -1.5 gives "-1.5".
std::string calculationBonusText(double net) {
    return net > 0 ? "+" + calculationBonusCellNumber(net) : calculationBonusCellNumber(net);
}

// isRemovable settles two things that must agree: which icon the button shows, and whether the
// button or the whole row takes the tap.
CalculationBonusCellViewModel::CalculationBonusCellViewModel(const BonusMalus& entry, rx::PublishRelay<std::int64_t> relay,
                                                             bool isRemovable)
    : teamId(entry.teamIdentifier),
      formation(dashedModule(entry.module)),
      buttonRelay(std::move(relay)),
      recognizeTapOnEntireCell(!isRemovable) {
    auto team = RLM_Fantasquadre::find(entry.teamIdentifier);
    teamName = team ? team->nome() : std::string();
    // The badge follows the net value: 3 − 1 gives a green "+2", 0 − 3 a red "-3", and equal
    // amounts a pale "0".
    const double net = entry.bonus - entry.malus;
    bonus = calculationBonusText(net);
    if (net > 0) {
        bonusColor = ui::Color(133 / 255.0, 217 / 255.0, 65 / 255.0);
        // White on this light green cannot be read: a dark green can.
        bonusTextColor = ui::Color(27 / 255.0, 94 / 255.0, 32 / 255.0);
    } else if (net < 0) {
        bonusColor = ui::Color(255 / 255.0, 77 / 255.0, 77 / 255.0);
        bonusTextColor = ui::Color::white();
    } else {
        bonusColor = assetColor("iceBlueTwo");
        // Dark enough to read on the pale badge.
        bonusTextColor = ui::Color(74 / 255.0, 85 / 255.0, 107 / 255.0);
    }
    buttonIconName = isRemovable ? "close_background_icon" : "calculation_edit_bonus";
}

CalculationBonusCell::CalculationBonusCell(ui::FromNib nib, ui::Rect frame)
    : BaseXIBTableCell(nib, frame), tapGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>()) {
    // The target captures a copy of the relay instead of the cell, which owns the recognizer, so
    // the two do not keep each other alive.
    auto relay = rowTapped_;
    tapGestureRecognizer->addTarget([relay](ui::GestureRecognizer&) { relay.accept(rx::Void{}); });
}

void CalculationBonusCell::awakeFromNib() {
    BaseXIBTableCell::awakeFromNib();
    contentView()->addGestureRecognizer(tapGestureRecognizer);
}

void CalculationBonusCell::prepareForReuse() {
    BaseXIBTableCell::prepareForReuse();
    // Drops the old row's subscription at once; otherwise a tap could still send the previous
    // team's identifier.
    disposeBag = rx::DisposeBag();
}

void CalculationBonusCell::configure(const CalculationBonusCellViewModel& model) {
    // configure may run again without a reuse in between; without this reset a single tap would
    // then be sent twice.
    disposeBag = rx::DisposeBag();
    if (auto l = teamNameLabel.lock()) l->setText(model.teamName);
    if (auto l = formationLabel.lock()) l->setText(model.formation);
    if (auto v = bonusView.lock()) v->setBackgroundColor(model.bonusColor);
    if (auto l = bonusLabel.lock()) {
        l->textColor = model.bonusTextColor;
        l->setText(model.bonus);
    }
    auto b = button.lock();
    if (b) {
        b->setImage(ui::Image::named(model.buttonIconName));
        // When the whole row takes the tap, the button is only a picture and must not catch the
        // touch itself.
        b->setUserInteractionEnabled(!model.recognizeTapOnEntireCell);
    }
    // Exactly one path is live: the recognizer is on only when the button's interaction is off.
    tapGestureRecognizer->isEnabled = model.recognizeTapOnEntireCell;
    // Copied out of the model, which is only a reference here, because the subscription outlives
    // this call.
    const auto identifier = model.teamId;
    auto relay = model.buttonRelay;
    auto source = model.recognizeTapOnEntireCell || !b ? rowTapped_.asObservable() : ui::reactive::tap(b);
    source.subscribe([relay, identifier](const rx::Void&) { relay.accept(identifier); }).disposed(disposeBag);
}

// Insets are applied as the difference from the last ones, so repeating a call moves nothing. With
// the drawn frames, insets of 10 and 6 take a name from x 16, width 220 to x 26, width 204, and
// the badge from x 250 to 244; the gap of 14 between them stays.
void CalculationBonusCell::setSideInsets(double start, double end) {
    const double startDelta = start - startInset_, endDelta = end - endInset_;
    startInset_ = start;
    endInset_ = end;
    for (const auto& label : {teamNameLabel.lock(), formationLabel.lock()}) {
        if (!label) continue;
        auto frame = label->frame();
        frame.origin.x += startDelta;
        frame.size.width = std::max(0.0, frame.size.width - startDelta - endDelta);
        label->setFrame(frame);
    }
    // Both pointers need one common type for the list, hence the cast; a missing button simply
    // stays null and is skipped. These views move without changing width.
    for (const auto& atEnd : {bonusView.lock(), std::static_pointer_cast<ui::View>(button.lock())}) {
        if (!atEnd) continue;
        auto frame = atEnd->frame();
        frame.origin.x -= endDelta;
        atEnd->setFrame(frame);
    }
}

void CalculationBonusCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        // Drawn at one width; the names grow with the row's, the bonus and its button keep to its end.
        constexpr double drawnWidth = 390;
        auto cell = std::make_shared<CalculationBonusCell>(ui::fromNib, ui::Rect{0, 0, drawnWidth, 56});
        auto& content = *cell->contentView();
        // The content gets the drawn size before its subviews are added, because their frames and
        // resizing masks are relative to that width. In a row of 430 the names grow from 220 to
        // 260 and the badge moves from x 250 to 290.
        content.setFrame(cell->bounds());
        content.autoresizingMask = ui::flexibleSize;
        const auto label = [](ui::Identifier::Set identifier, ui::Rect frame) {
            auto l = std::make_shared<ui::Label>(frame);
            l->accessibilityIdentifier = std::move(identifier);
            return l;
        };
        auto name = label("CalculationBonusCell.teamName", {16, 8, drawnWidth - 170, 22});
        auto formation = label("CalculationBonusCell.formation", {16, 30, drawnWidth - 170, 18});
        name->autoresizingMask = formation->autoresizingMask = ui::flexibleWidth;
        auto badge = std::make_shared<ui::View>(ui::Rect{drawnWidth - 140, 14, 64, 28});
        badge->autoresizingMask = ui::flexibleLeftMargin;
        badge->accessibilityIdentifier = "CalculationBonusCell.bonusView";
        auto value = label("CalculationBonusCell.bonus", {0, 2, 64, 24});
        value->textAlignment = ui::TextAlignment::center;
        badge->addSubview(value);
        auto action = std::make_shared<ui::Button>(ui::Rect{drawnWidth - 60, 12, 44, 32});
        action->autoresizingMask = ui::flexibleLeftMargin;
        action->accessibilityIdentifier = "CalculationBonusCell.button";
        for (ui::ViewPtr v : {ui::ViewPtr(name), ui::ViewPtr(formation), ui::ViewPtr(badge), ui::ViewPtr(action)})
            content.addSubview(v);
        // The outlets are weak: once this function returns, the views live on only because the
        // content view holds them.
        cell->teamNameLabel = name;
        cell->formationLabel = formation;
        cell->bonusView = badge;
        cell->bonusLabel = value;
        cell->button = action;
        return cell;
    });
}

} // namespace drovo
