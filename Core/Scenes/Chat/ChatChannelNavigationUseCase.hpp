#pragma once
// The conversation's navigation: the full-screen image, the camera, the
// preview of a captured photo and the channel information, each triggered
// animated on the chat router.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Chat/ChatRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

struct ChatChannelNavigationAction {
    enum class Kind { goToImagePreview, goToCamera, goToPhotoFromCameraPreview, goToChannelInfo };
    Kind kind = Kind::goToChannelInfo;
    std::optional<fnd::URL> imageURL; // goToImagePreview
    ChatRoute::OnCapture onCapture;   // goToCamera
    ui::ImagePtr image;               // goToPhotoFromCameraPreview
    ChatRoute::OnConfirm onConfirm;   // goToPhotoFromCameraPreview
    ChatChannelInterfacePtr channel;  // goToChannelInfo
};

class CORE_EXPORT ChatChannelNavigationUseCase {
public:
    using NavigationAction = ChatChannelNavigationAction;
    explicit ChatChannelNavigationUseCase(ui::StrongRouter<ChatRoute> router) : router(std::move(router)) {}
    void execute(const NavigationAction& action);
    ui::StrongRouter<ChatRoute> router;
};

} // namespace drovo
