#pragma once
// How code below the screens shows the older top toast (on the key window's
// root view, animated, replacing any toast on screen). The UI kit installs
// the presenter that draws it; until one is installed nothing is shown.
// Tests install their own to read what would show.
#include <memory>
#include <string>

#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT LegacyToastPresenter {
public:
    virtual ~LegacyToastPresenter() = default;
    // `isError` picks the error (red) style.
    virtual void show(const std::string& message, bool isError) = 0;

    static std::shared_ptr<LegacyToastPresenter> shared();
    // Null puts back the presenter that shows nothing.
    static void setShared(std::shared_ptr<LegacyToastPresenter> presenter);
};

} // namespace drovo
