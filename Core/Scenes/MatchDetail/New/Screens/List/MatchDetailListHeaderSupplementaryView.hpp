#pragma once
// The list tab's header decoration: the pitch's gradient
// (`MatchDetailHeaderSupplementaryView`) with layer z-position 0 and touches
// let through. Element kind "MatchDetailListHeaderSupplementaryView".
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailHeaderSupplementaryView.hpp"

namespace drovo {

class CORE_EXPORT MatchDetailListHeaderSupplementaryView : public MatchDetailHeaderSupplementaryView {
public:
    static constexpr const char* typeName = "MatchDetailListHeaderSupplementaryView";
    static constexpr const char* elementKind = typeName;
    explicit MatchDetailListHeaderSupplementaryView(ui::Rect frame = {});
    std::string className() const override { return typeName; }
};

} // namespace drovo
