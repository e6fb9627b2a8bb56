/*
 * Shows a player's roles as up to three circles in a column. Both constructors run setUp, which
 * asks for the stack and thereby creates the circles; each getter builds its view on the first
 * call and returns the same one afterwards. configure paints as many circles as the model and the
 * league type call for, and reset blanks all three.
 */
#include "Core/Scenes/Shared/Players/RolesStackView.hpp"
#include "Core/View/Layout.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Scenes/Shared/Players/RolesStackViewModel.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Shapes/CircleView.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {
std::shared_ptr<CircleView> makeRolesStackCircle() {
    auto circle = std::make_shared<CircleView>();
    // As in UIKit, switched off so that constraints derived from the frame do not compete with
    // those of the stack.
    circle->translatesAutoresizingMaskIntoConstraints = false;
    return circle;
}
} // namespace

RolesStackView::RolesStackView(ui::Rect frame) : ui::View(frame) { setUp(); }
RolesStackView::RolesStackView(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) { setUp(); }
RolesStackView::~RolesStackView() = default;

void RolesStackView::setUp() {
    setBackgroundColor(ui::Color::clear());
    layout::fill(circlesStackView(), *this);
}

const std::shared_ptr<CircleView>& RolesStackView::firstCircleView() {
    if (!first_) first_ = makeRolesStackCircle();
    return first_;
}
const std::shared_ptr<CircleView>& RolesStackView::secondCircleView() {
    if (!second_) second_ = makeRolesStackCircle();
    return second_;
}
const std::shared_ptr<CircleView>& RolesStackView::thirdCircleView() {
    if (!third_) third_ = makeRolesStackCircle();
    return third_;
}

const std::shared_ptr<ui::StackView>& RolesStackView::circlesStackView() {
    if (!stack_) {
        // The negative spacing lets neighbouring circles overlap by 4 points.
        stack_ = layout::column(-4, {firstCircleView(), secondCircleView(), thirdCircleView()});
        stack_->distribution = ui::StackView::Distribution::fillProportionally;
        stack_->translatesAutoresizingMaskIntoConstraints = false;
    }
    return stack_;
}

void RolesStackView::show(CircleView& circle, const CircleViewViewModel& model, bool withText) {
    circle.innerView()->setBackgroundColor(model.backgroundColor);
    // Sets the text in both cases, so that a circle loses its earlier letters when withText is
    // false.
    circle.label()->setText(withText ? model.text : std::string());
    // The goalkeepers' orange and the defenders' green cannot carry white letters.
    circle.label()->textColor = readableInk(model.backgroundColor, assetColor("onPrimary"));
}

void RolesStackView::configure(const RolesStackViewModel& model) {
    // Read at each call: after a league switch the view keeps the old role system's look until it
    // is configured again.
    const bool velandra = LeagueInfo::shared().leagueType() == LeagueType::velandra;
    // The first circle is painted in every case; it goes without letters only when the model is
    // compact and the league is velandra.
    show(*firstCircleView(), model.firstCircleViewViewModel, !(model.isCompact && velandra));
    // Only a full-size velandra view goes on; any other shows one circle, even if the model
    // carries a second and a third.
    if (model.isCompact || !velandra) return;
    // An absent model leaves its circle untouched. After a player with three roles, one with a
    // single role would still show two old circles unless reset ran in between.
    if (model.secondCircleViewViewModel) show(*secondCircleView(), *model.secondCircleViewViewModel, true);
    if (model.thirdCircleViewViewModel) show(*thirdCircleView(), *model.thirdCircleViewViewModel, true);
}

void RolesStackView::reset() {
    // The circles stay in the stack, transparent and without text, so the arrangement does not
    // change. The label's ink is left alone because show sets it again with the next text.
    for (const auto& circle : {firstCircleView(), secondCircleView(), thirdCircleView()}) {
        circle->innerView()->setBackgroundColor(ui::Color::clear());
        circle->label()->setText(std::string());
    }
}

} // namespace drovo
