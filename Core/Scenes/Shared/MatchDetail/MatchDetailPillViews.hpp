#pragma once
// The three grade pills: the list's (two grades, or one in compact mode, a
// chance of playing or a status icon), the pitch's, and the pitch's compact
// one. Each `configure` sets everything it manages, so a reused cell shows
// only its last state. Identifiers "<class>.<outlet>".
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class ImageView;
class Label;
class StackView;
} // namespace ui

namespace drovo {

struct MatchDetailVerticalPillViewState;
struct MatchDetailHorizontalPillViewState;
struct MatchDetailFieldCompactPillViewModel;

class CORE_EXPORT MatchDetailVerticalPillView : public ui::View {
public:
    static constexpr const char* typeName = "MatchDetailVerticalPillView";
    explicit MatchDetailVerticalPillView(ui::Rect frame = {});
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::StackView> stackView;
    std::weak_ptr<ui::Label> voteLabel;
    std::weak_ptr<ui::Label> fantaVoteLabel;
    std::weak_ptr<ui::View> separatorView;
    std::weak_ptr<ui::ImageView> eventImageView;
    std::weak_ptr<ui::View> triangleViewContainer;
    std::weak_ptr<ui::Label> centralLabel;

    void configure(const MatchDetailVerticalPillViewState& state);
    void layoutSubviews() override;
};

class CORE_EXPORT MatchDetailHorizontalPillView : public ui::View {
public:
    static constexpr const char* typeName = "MatchDetailHorizontalPillView";
    explicit MatchDetailHorizontalPillView(ui::Rect frame = {});
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::StackView> stackView;
    std::weak_ptr<ui::Label> voteLabel;
    std::weak_ptr<ui::Label> fantaVoteLabel;
    std::weak_ptr<ui::Label> centralLabel;
    std::weak_ptr<ui::View> triangleImageViewContainer;

    void configure(const MatchDetailHorizontalPillViewState& state);
    void layoutSubviews() override;
};

class CORE_EXPORT MatchDetailFieldCompactPillView : public ui::View {
public:
    static constexpr const char* typeName = "MatchDetailFieldCompactPillView";
    explicit MatchDetailFieldCompactPillView(ui::Rect frame = {});
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> dataContainer;
    std::weak_ptr<ui::Label> label;
    std::weak_ptr<ui::ImageView> imageView;

    void configure(const MatchDetailFieldCompactPillViewModel& model);
};

} // namespace drovo
