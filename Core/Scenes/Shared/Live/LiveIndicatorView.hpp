#pragma once
// Two concentric dots that the dashboard's cells show while the current
// matchday is live, and their model made from the matchday's live state.
// The view's layout is the file "LiveIndicatorView".
#include <memory>
#include <string>

#include "Core/Scenes/Shared/Live/LiveIndicatorViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class RoundedView;

class CORE_EXPORT LiveIndicatorView : public ui::View {
public:
    static constexpr const char* typeName = "LiveIndicatorView";
    explicit LiveIndicatorView(ui::Rect frame = {});
    ~LiveIndicatorView() override;
    std::string className() const override { return typeName; }

    std::weak_ptr<RoundedView> internalCircle;
    std::weak_ptr<RoundedView> externalCircle;

    void show(const LiveIndicatorViewModel& model);

    static void registerLayout();
};

} // namespace drovo
