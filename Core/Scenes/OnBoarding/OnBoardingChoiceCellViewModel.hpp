#pragma once
#include <memory>
#include <string>

#include "CoreExport.hpp"

namespace ui {
class Image;
} // namespace ui

namespace drovo {

struct CORE_EXPORT OnBoardingChoiceCellViewModel {
    explicit OnBoardingChoiceCellViewModel(int index);
    std::string title;
    std::shared_ptr<ui::Image> image; // none when the application has no such image
};

} // namespace drovo
