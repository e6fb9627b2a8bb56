#pragma once
// The toast seam's presenter that draws: the error and success styles as
// ToastView's box, the older styles as its banner (animated), on the key
// window unless a host view is given. A toast the hold-back rule holds back
// is not drawn (its completion runs at once).
#include "Core/Helper/ToastPresenter.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT KitToastPresenter final : public ToastPresenter {
public:
    void show(const std::string& text, ToastStyle style) override;
    void showOn(const std::string& text, ToastStyle style, const std::shared_ptr<ui::View>& host,
                std::function<void()> completion = {}) override;
};

} // namespace drovo
