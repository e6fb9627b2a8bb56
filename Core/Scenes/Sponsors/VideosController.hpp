#pragma once
// The tab root of the videos in the main tab bar. Until its feature builds it, it
// shows its name under the competition header.
#include "Core/ViewControllers/MainBaseController.hpp"

namespace drovo {

class CORE_EXPORT VideosController : public MainBaseController {
public:
    static constexpr const char* typeName = "VideosController";
    VideosController();
    ~VideosController() override;
    void loadView() override;
};

} // namespace drovo
