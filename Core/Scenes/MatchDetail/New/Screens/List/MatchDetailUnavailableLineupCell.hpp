#pragma once
// The row that stands in for the players when a line-up cannot be shown:
// one message on a background, and a retry under it when the line-ups
// failed to load. The cell rounds its four corners when it
// wakes; the tab then applies the model's corners. Identifiers "<class>.<outlet>".
#include <functional>
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace ui {
class Button;
class Label;
} // namespace ui

namespace drovo {

class CORE_EXPORT MatchDetailUnavailableLineupCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MatchDetailUnavailableLineupCell";
    static constexpr double cornerRadius = 20;
    explicit MatchDetailUnavailableLineupCell(ui::FromNib nib, ui::Rect frame = {});
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> messageLabel;
    std::weak_ptr<ui::Button> retryButton;

    // The message, and the retry shown only with a callback.
    void configure(const std::string& message, std::function<void()> retry);
    void awakeFromNib() override;
    void prepareForReuse() override;
    static void registerLayout();

private:
    std::function<void()> retry_;
};

} // namespace drovo
