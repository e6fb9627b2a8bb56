#pragma once
// The screen of a feature that has not landed yet: its name in a label, so the
// routes that open it already lead somewhere a person (and a test) can read.
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace drovo {

class CORE_EXPORT FeaturePlaceholderController : public BaseViewController {
public:
    explicit FeaturePlaceholderController(std::string name) : name(std::move(name)) {}
    void loadView() override;
    const std::string name;
};

} // namespace drovo
