/*
 * Holds one process-wide presenter in a slot that falls back to a silent one, so callers can show
 * a toast without checking that a presenter is installed. Because shared ownership is handed out,
 * a caller still holding the previous presenter can use it after a swap.
 */
#include "Core/Helper/LegacyToastPresenter.hpp"

#include "Platform/Foundation/SharedInstance.hpp"

namespace drovo {

namespace {

class SilentLegacyToastPresenter final : public LegacyToastPresenter {
public:
    void show(const std::string&, bool) override {}
};

// Being local to the function, the slot is built on first use, whatever order the source files'
// statics are initialised in.
fnd::SharedInstance<LegacyToastPresenter>& legacyToastPresenterInstance() {
    static fnd::SharedInstance<LegacyToastPresenter> slot(
        [] { return std::shared_ptr<LegacyToastPresenter>(std::make_shared<SilentLegacyToastPresenter>()); });
    return slot;
}

} // namespace

std::shared_ptr<LegacyToastPresenter> LegacyToastPresenter::shared() { return legacyToastPresenterInstance().get(); }

void LegacyToastPresenter::setShared(std::shared_ptr<LegacyToastPresenter> presenter) {
    legacyToastPresenterInstance().set(std::move(presenter));
}

} // namespace drovo
