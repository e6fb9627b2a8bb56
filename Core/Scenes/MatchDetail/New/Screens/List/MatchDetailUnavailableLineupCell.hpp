#pragma once
// The row that stands in for the players when a line-up cannot be shown:
// one message on a background. The cell rounds its four corners when it
// wakes; the tab then applies the model's corners. Identifiers "<class>.<outlet>".
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace ui {
class Label;
}

namespace drovo {

class CORE_EXPORT MatchDetailUnavailableLineupCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MatchDetailUnavailableLineupCell";
    static constexpr double cornerRadius = 20;
    explicit MatchDetailUnavailableLineupCell(ui::FromNib nib, ui::Rect frame = {});
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> messageLabel;

    void awakeFromNib() override;
    static void registerLayout();
};

} // namespace drovo
