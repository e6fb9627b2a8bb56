#pragma once
// The decoration behind the pitch tab's header: a vertical gradient from
// light blue (71, 200, 255) to violet (75, 12, 209) filling the view and
// following its size. Element kind "MatchDetailHeaderSupplementaryView";
// only created from its class with a frame. The list tab's twin
// (`MatchDetailListHeaderSupplementaryView`) adds z-position 0 and lets
// touches through.
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace drovo {

class GradientView;

class CORE_EXPORT MatchDetailHeaderSupplementaryView : public ui::CollectionReusableView {
public:
    static constexpr const char* typeName = "MatchDetailHeaderSupplementaryView";
    static constexpr const char* elementKind = typeName;
    explicit MatchDetailHeaderSupplementaryView(ui::Rect frame = {});
    std::string className() const override { return typeName; }

    std::weak_ptr<GradientView> gradient;

    // The gradient keeps filling the view (flexible width and height).
    void layoutSubviews() override;

protected:
    std::shared_ptr<GradientView> gradient_;
};

} // namespace drovo
