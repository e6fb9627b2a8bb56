/*
 * Draws one match's minute or state as a partly filled bar with a small box over its centre.
 * update turns the minute and status into colours, a text and an offset from the bar's centre, and
 * keeps them with the width used, so that layoutSubviews can draw the same values again at a new
 * width. The views are held weakly and set by the builder in registerLayout; update tests each one
 * before use, so a missing view is passed over.
 */
#include "Core/Scenes/LiveSerieA/LiveSerieATimeBar.hpp"

#include <algorithm>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

namespace {

const ui::Color liveSerieATimeBarGreen(76 / 255.0, 237 / 255.0, 104 / 255.0);
const ui::Color liveSerieATimeBarOrange(248 / 255.0, 171 / 255.0, 17 / 255.0);

} // namespace

LiveSerieATimeBar::LiveSerieATimeBar(ui::Rect frame) : ui::View(frame) { loadXIBContent(*this); }
LiveSerieATimeBar::LiveSerieATimeBar(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) { loadXIBContent(*this); }
LiveSerieATimeBar::~LiveSerieATimeBar() = default;

// Measured on the bar, which can be narrower than this view; the view's own width stands in when
// the bar is gone.
double LiveSerieATimeBar::halfWidth() const {
    auto bar = barView.lock();
    return (bar ? bar->bounds().width() : bounds().width()) / 2;
}

void LiveSerieATimeBar::layoutSubviews() {
    // update stores the width before it asks for layout, so the layout pass it causes finds equal
    // widths here and doesn't call update again. Nothing is drawn until the first update has
    // filled shown_.
    if (shown_ && halfWidth() * 2 != shownWidth_) update(shown_->first, shown_->second);
}

// Minutes past the half's regular end become added time, so the half decides the form: 47 gives
// "45 + 2'" in the first half but "47'" in the second, and 93 in the second gives "90 + 3'".
std::string LiveSerieATimeBar::minuteText(std::int64_t minute, bool firstHalf) {
    const std::int64_t regular = firstHalf ? 45 : 90;
    if (minute <= regular) return std::to_string(minute) + "'";
    return std::to_string(regular) + " + " + std::to_string(minute - regular) + "'";
}

void LiveSerieATimeBar::update(std::int64_t minute, LiveSerieAStatus status) {
    using S = LiveSerieAStatus;
    auto filled = filledView.lock();
    auto box = labelContainer.lock();
    auto text = label.lock();
    auto trailing = barTrailingConstraint.lock();
    const double h = halfWidth();
    shown_ = std::pair{minute, status};
    shownWidth_ = 2 * h;
    auto show = [&](const ui::Color& colour) {
        if (filled) {
            filled->setHidden(false);
            filled->setBackgroundColor(colour);
        }
        if (box) {
            box->setHidden(false);
            box->setBackgroundColor(colour);
        }
    };
    // Zero puts the fill's trailing edge at the bar's centre. Half time relies on this value; in
    // the states that hide the fill it has no visible effect.
    double constant = 0;
    switch (status) {
    case S::firstTime:
    case S::secondTime: {
        const bool first = status == S::firstTime;
        show(liveSerieATimeBarGreen);
        if (text) text->setText(minuteText(minute, first));
        // The order of the tests matters. First-half added time stops at the centre before the
        // test for 90 is reached, so the bar doesn't run into the second half's part. Otherwise 45
        // minutes cover one half-width: with h = 185, minute 30 gives 30 / 45 * 185 - 185 = -61.7,
        // a third of the bar, and minute 60 gives +61.7, two thirds.
        if (minute <= 0) constant = -h;
        else if (first && minute >= 46) constant = 0;
        else if (minute >= 90) constant = h;
        else constant = static_cast<double>(minute) / 45 * h - h;
        break;
    }
    case S::halfTime:
        show(liveSerieATimeBarOrange);
        if (text) text->setText("HT");
        break;
    case S::suspended:
    case S::postponed:
        // These states have no progress to show, but the box stays visible to carry the state's
        // text.
        if (filled) filled->setHidden(true);
        if (box) {
            box->setHidden(false);
            box->setBackgroundColor(liveSerieATimeBarOrange);
        }
        if (text)
            text->setText(localizedString(status == S::suspended ? "live_serieA.match_state.suspended.description"
                                                                 : "live_serieA.match_state.postponed.description"));
        break;
    case S::notStarted:
    case S::endedGame:
        if (filled) filled->setHidden(true);
        if (box) box->setHidden(true);
        if (text) text->setText("");
        break;
    }
    if (trailing) trailing->setConstant(constant);
    // The fill's frame as its constraints place it: from the bar's leading
    // edge to `constant` past the bar's centre, the bar's whole height.
    if (auto bar = barView.lock(); bar && filled) {
        const auto b = bar->bounds();
        // The clamp keeps the width between nothing and the whole bar. On a bar of 370 at minute
        // 60 it is 185 + 61.7 = 246.7.
        filled->setFrame({0, 0, std::clamp(b.width() / 2 + constant, 0.0, b.width()), b.height()});
    }
    layoutIfNeeded();
}

void LiveSerieATimeBar::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<LiveSerieATimeBar>(typeName, [](LiveSerieATimeBar& owner) {
        // A phone row's width; the bar and the box follow the row's own.
        const double width = 370;
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, width, 24});
        auto bar = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 10, width, 4});
        bar->accessibilityIdentifier = "LiveSerieATimeBar.bar";
        bar->setBackgroundColor(ui::Color::grey(0.9));
        bar->autoresizingMask = ui::flexibleWidth;
        auto filled = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, width / 2, 4});
        filled->accessibilityIdentifier = "LiveSerieATimeBar.filled";
        bar->addSubview(filled);
        // Pinned at its leading edge and along the bar's height, the fill grows
        // and shrinks with its trailing edge instead of sliding along the bar.
        auto trailing = layout::equal(filled->trailingAnchor(), bar->centerXAnchor(), 0);
        // Three edges are fixed here, and the fourth is the constraint whose constant update
        // changes.
        layout::activate({
            layout::edgesTo(*filled, *bar, {}, layout::edges::top | layout::edges::leading | layout::edges::bottom),
            trailing,
        });
        auto box = std::make_shared<ui::View>(ui::fromNib, ui::Rect{width / 2 - 30, 0, 60, 24});
        box->accessibilityIdentifier = "LiveSerieATimeBar.labelContainer";
        auto text = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{4, 2, 52, 20});
        text->accessibilityIdentifier = "LiveSerieATimeBar.label";
        // The minute in the box's middle; "45 + 3'" shrinks a little to stay whole.
        text->textAlignment = ui::TextAlignment::center;
        text->adjustsFontSizeToFitWidth = true;
        text->minimumScaleFactor = 0.7;
        box->layer().cornerRadius = 4;
        // Flexible margins on both sides keep the box at its width of 60 and centred over the bar
        // at other row widths.
        box->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleRightMargin;
        box->addSubview(text);
        root->addSubview(bar);
        root->addSubview(box);
        // The owner's pointers are weak, so it is the returned root, through its subviews, that
        // keeps these views alive.
        owner.barView = bar;
        owner.filledView = filled;
        owner.barTrailingConstraint = trailing;
        owner.labelContainer = box;
        owner.label = text;
        return root;
    });
}

} // namespace drovo
