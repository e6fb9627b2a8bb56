#pragma once
// The announcements centre, pushed by the bell of the main bar. Until its
// feature builds it, it shows its name.
#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace drovo {

class CORE_EXPORT AnnouncementsCenterController : public BaseViewController {
public:
    static constexpr const char* typeName = "AnnouncementsCenterController";
    AnnouncementsCenterController();
    ~AnnouncementsCenterController() override;
    void loadView() override;
};

} // namespace drovo
