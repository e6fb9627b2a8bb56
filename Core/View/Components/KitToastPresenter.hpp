#pragma once
// The toast seam's presenter that draws: the error style as ToastView, the
// older error style as LegacyToastView (animated), on the key window.
#include "Core/Helper/ToastPresenter.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT KitToastPresenter final : public ToastPresenter {
public:
    void show(const std::string& text, ToastStyle style) override;
};

} // namespace drovo
