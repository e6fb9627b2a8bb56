#pragma once
// An information view that layout files place; the file connects the area of
// its projections button.
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class CORE_EXPORT LateVoteInfoView : public ui::View {
public:
    static constexpr const char* typeName = "LateVoteInfoView";
    explicit LateVoteInfoView(ui::Rect frame = {}) : ui::View(frame) {}
    explicit LateVoteInfoView(ui::FromNib nib, ui::Rect frame = {}) : ui::View(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> projectionsButtonView;
};

} // namespace drovo
