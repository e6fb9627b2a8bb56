/*
 * Carries the popup's texts, button style and buy relay from whoever presents it to the
 * controller.
 */
#pragma once
// The model of the popup that saves an edited shirt.
#include <memory>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

class CORE_EXPORT SaveShirtPopupViewModel {
public:
    SaveShirtPopupViewModel(bool hasGradient, rx::PublishRelay<rx::Void> goToStore);
    ~SaveShirtPopupViewModel();

    std::string message;
    std::string buttonTitle;
    bool buttonHasGradient = false;
    std::vector<ui::Color> gradientsColor;
    const rx::PublishRelay<rx::Void>& goToStore() const { return *goToStore_; }

private:
    // Set in the constructor and never reset. The class can be neither copied nor moved, so
    // goToStore() may dereference it without a check.
    std::unique_ptr<rx::PublishRelay<rx::Void>> goToStore_;
};

} // namespace drovo
