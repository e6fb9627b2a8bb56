#pragma once
// The screen that presents the warning (the main tab bar); the warning holds
// it weakly and calls nothing on it.

namespace drovo {

class WarningControllerDelegate {
public:
    virtual ~WarningControllerDelegate() = default;
};

} // namespace drovo
