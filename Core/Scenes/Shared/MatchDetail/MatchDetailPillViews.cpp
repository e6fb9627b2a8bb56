#include "Core/Scenes/Shared/MatchDetail/MatchDetailPillViews.hpp"

#include "Core/Scenes/Shared/MatchDetail/MatchDetailFieldCompactPillViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailPillViewStates.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

template <class V>
std::shared_ptr<V> pillViewsAdd(ui::View& parent, const std::string& id, ui::Rect frame) {
    auto view = std::make_shared<V>(frame);
    view->accessibilityIdentifier = id;
    parent.addSubview(view);
    return view;
}

void pillViewsHide(const std::weak_ptr<ui::View>& view, bool hidden) {
    if (auto v = view.lock()) v->setHidden(hidden);
}

void pillViewsText(const std::weak_ptr<ui::Label>& label, const std::string& text, std::optional<ui::Color> background) {
    auto l = label.lock();
    if (!l) return;
    l->setText(text);
    if (background) l->setBackgroundColor(*background);
}

void pillViewsBorder(ui::View& view, bool bordered, const ui::Color& color) {
    view.layer().borderWidth = bordered ? 1 : 0;
    view.layer().borderColor = color;
}

// Two labels and a separator inside a horizontal stack.
std::shared_ptr<ui::StackView> pillViewsStack(ui::View& parent, const std::string& p, std::shared_ptr<ui::Label>& vote,
                                               std::shared_ptr<ui::Label>& fanta, std::shared_ptr<ui::View>* separator) {
    vote = std::make_shared<ui::Label>(ui::Rect{0, 0, 24, 36});
    vote->accessibilityIdentifier = p + ".voteLabel";
    fanta = std::make_shared<ui::Label>(ui::Rect{25, 0, 24, 36});
    fanta->accessibilityIdentifier = p + ".fantaVoteLabel";
    std::vector<ui::ViewPtr> views{vote};
    if (separator) {
        *separator = std::make_shared<ui::View>(ui::Rect{24, 0, 1, 36});
        (*separator)->accessibilityIdentifier = p + ".separatorView";
        views.push_back(*separator);
    }
    views.push_back(fanta);
    auto stack = std::make_shared<ui::StackView>(views);
    stack->setFrame({0, 0, 49, 36});
    stack->accessibilityIdentifier = p + ".stackView";
    parent.addSubview(stack);
    return stack;
}

} // namespace

MatchDetailVerticalPillView::MatchDetailVerticalPillView(ui::Rect frame) : ui::View(frame) {
    const std::string p = typeName;
    std::shared_ptr<ui::Label> vote, fanta;
    std::shared_ptr<ui::View> separator;
    stackView = pillViewsStack(*this, p, vote, fanta, &separator);
    voteLabel = vote;
    fantaVoteLabel = fanta;
    separatorView = separator;
    eventImageView = pillViewsAdd<ui::ImageView>(*this, p + ".eventImageView", {12, 6, 24, 24});
    triangleViewContainer = pillViewsAdd<ui::View>(*this, p + ".triangleViewContainer", {40, 0, 9, 9});
    centralLabel = pillViewsAdd<ui::Label>(*this, p + ".centralLabel", {0, 0, 49, 36});
}

void MatchDetailVerticalPillView::configure(const MatchDetailVerticalPillViewState& state) {
    using Kind = MatchDetailVerticalPillViewState::Kind;
    using C = MatchDetailPillColors;
    const auto kind = state.kind;
    setBackgroundColor(state.backgroundColor());
    pillViewsBorder(*this, kind == Kind::isPlaying || kind == Kind::hasNotPlayedYet || kind == Kind::injured ||
                               kind == Kind::sentOff,
                    state.borderColor());
    const bool isStatus = kind == Kind::matchPostponed || kind == Kind::didNotPlay || kind == Kind::injured ||
                          kind == Kind::sentOff;
    if (auto image = eventImageView.lock()) {
        const auto name = state.eventImageName();
        image->image = name.empty() ? nullptr : ui::Image::named(name);
        image->setHidden(!isStatus);
    }
    const bool isGraded = kind == Kind::played || kind == Kind::isPlaying || kind == Kind::playerWithoutVote ||
                          kind == Kind::didNotGetVote;
    if (auto central = centralLabel.lock()) {
        central->setHidden(!((isGraded && state.isCompact) || kind == Kind::hasNotPlayedYet));
        central->textColor = ui::Color::black();
    }
    if (auto stack = stackView.lock()) stack->setHidden(!(isGraded && !state.isCompact));
    pillViewsHide(separatorView, !(isGraded && !state.isCompact));
    pillViewsHide(triangleViewContainer, !(kind == Kind::hasNotPlayedYet && state.fromBench && !state.isCompact));
    const auto surface2 = C::named("surface2");
    const auto container = C::named("primaryContainer");
    auto twoGrades = [&](const std::string& vote, const std::string& fanta, const ui::Color& voteBackground,
                         const ui::Color& fantaBackground, const ui::Color& separator) {
        pillViewsText(voteLabel, vote, voteBackground);
        pillViewsText(fantaVoteLabel, fanta, fantaBackground);
        if (auto s = separatorView.lock()) s->setBackgroundColor(separator);
    };
    auto central = centralLabel.lock();
    switch (kind) {
    case Kind::played:
        if (central) {
            central->setText(state.fantaVote);
            central->textColor = C::named("primary");
        }
        twoGrades(state.vote, state.fantaVote, surface2, container, C::named("inversePrimary"));
        break;
    case Kind::playerWithoutVote:
        if (central) central->setText("-");
        twoGrades("-", "-", surface2, container, C::named("inversePrimary"));
        break;
    case Kind::isPlaying:
        if (central) central->setText(state.fantaVote);
        twoGrades(state.vote, state.fantaVote, C::lightGreen(), C::liveGreen(), C::liveGreen());
        break;
    case Kind::didNotGetVote:
        if (central) central->setText("SV");
        twoGrades("SV", "SV", surface2, container, C::named("inversePrimary"));
        break;
    case Kind::hasNotPlayedYet:
        if (central) {
            central->setText(std::to_string(state.percentage) + "%");
            central->textColor = state.borderColor();
        }
        break;
    case Kind::empty:
        twoGrades("", "", ui::Color::clear(), ui::Color::clear(), ui::Color::clear());
        break;
    case Kind::matchPostponed:
    case Kind::didNotPlay:
    case Kind::injured:
    case Kind::sentOff:
        break;
    }
}

MatchDetailHorizontalPillView::MatchDetailHorizontalPillView(ui::Rect frame) : ui::View(frame) {
    const std::string p = typeName;
    std::shared_ptr<ui::Label> vote, fanta;
    stackView = pillViewsStack(*this, p, vote, fanta, nullptr);
    voteLabel = vote;
    fantaVoteLabel = fanta;
    centralLabel = pillViewsAdd<ui::Label>(*this, p + ".centralLabel", {0, 0, 49, 24});
    triangleImageViewContainer = pillViewsAdd<ui::View>(*this, p + ".triangleImageViewContainer", {40, 0, 9, 9});
}

void MatchDetailHorizontalPillView::configure(const MatchDetailHorizontalPillViewState& state) {
    using Kind = MatchDetailHorizontalPillViewState::Kind;
    using C = MatchDetailPillColors;
    const auto kind = state.kind;
    if (kind == Kind::hidden) {
        setHidden(true);
        return;
    }
    setBackgroundColor(state.backgroundColor());
    pillViewsBorder(*this, kind == Kind::isPlaying || kind == Kind::hasNotPlayedYet || kind == Kind::injured ||
                               kind == Kind::sentOff,
                    state.borderColor());
    pillViewsHide(centralLabel, !(kind == Kind::hasNotPlayedYet || kind == Kind::injured || kind == Kind::sentOff));
    if (auto stack = stackView.lock())
        stack->setHidden(!(kind == Kind::played || kind == Kind::isPlaying || kind == Kind::playerWithoutVote ||
                           kind == Kind::matchPostponed || kind == Kind::didNotPlay || kind == Kind::didNotGetVote));
    pillViewsHide(triangleImageViewContainer, !(kind == Kind::hasNotPlayedYet && state.fromBench));
    layer().masksToBounds = true;
    setHidden(false);
    const auto surface2 = C::named("surface2");
    const auto container = C::named("primaryContainer");
    auto central = centralLabel.lock();
    switch (kind) {
    case Kind::played:
        pillViewsText(voteLabel, state.vote, surface2);
        pillViewsText(fantaVoteLabel, state.fantaVote, container);
        break;
    case Kind::isPlaying:
        pillViewsText(voteLabel, state.vote, C::lightGreen());
        pillViewsText(fantaVoteLabel, state.fantaVote, C::liveGreen());
        for (const auto& l : {voteLabel.lock(), fantaVoteLabel.lock()})
            if (l) l->textColor = C::darkGreen();
        break;
    case Kind::hasNotPlayedYet:
        if (central) {
            central->setText(std::to_string(state.percentage) + "%");
            central->textColor = state.borderColor();
        }
        break;
    case Kind::playerWithoutVote:
    case Kind::matchPostponed:
    case Kind::didNotPlay:
        pillViewsText(voteLabel, "-", surface2);
        pillViewsText(fantaVoteLabel, "-", container);
        break;
    case Kind::didNotGetVote:
        pillViewsText(voteLabel, "SV", surface2);
        pillViewsText(fantaVoteLabel, "SV", container);
        break;
    case Kind::injured:
    case Kind::sentOff:
        if (central) {
            central->setText("0%");
            central->textColor = C::systemRed();
        }
        break;
    case Kind::hidden:
        break;
    }
}

MatchDetailFieldCompactPillView::MatchDetailFieldCompactPillView(ui::Rect frame) : ui::View(frame) {
    const std::string p = typeName;
    auto box = pillViewsAdd<ui::View>(*this, p + ".dataContainer", {0, 0, 36, 20});
    label = pillViewsAdd<ui::Label>(*box, p + ".label", {0, 0, 36, 20});
    dataContainer = box;
    imageView = pillViewsAdd<ui::ImageView>(*this, p + ".imageView", {8, 0, 20, 20});
}

void MatchDetailFieldCompactPillView::configure(const MatchDetailFieldCompactPillViewModel& model) {
    setHidden(model.isHidden);
    if (auto box = dataContainer.lock()) {
        box->setHidden(model.isDataContainerHidden);
        box->layer().borderColor = model.dataContainerBorderColor;
        box->layer().borderWidth = 1;
        box->setBackgroundColor(model.dataContainerBackgroundColor);
    }
    if (auto l = label.lock()) {
        l->setText(model.text);
        l->textColor = model.textColor;
    }
    if (auto image = imageView.lock()) {
        image->setHidden(model.isImageHidden);
        image->image = model.imageName.empty() ? nullptr : ui::Image::named(model.imageName);
    }
}

} // namespace drovo
