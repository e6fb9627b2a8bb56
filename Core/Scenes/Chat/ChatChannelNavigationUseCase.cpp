/*
 * Turns each conversation action into one route on the router, passing callbacks and objects on
 * unchanged; the screens themselves are built elsewhere.
 */
#include "Core/Scenes/Chat/ChatChannelNavigationUseCase.hpp"

namespace drovo {

void ChatChannelNavigationUseCase::execute(const NavigationAction& action) {
    switch (action.kind) {
    case NavigationAction::Kind::goToImagePreview:
        // The URL is optional: without one nothing is triggered and the conversation stays on
        // screen.
        if (action.imageURL) router.trigger(ChatRoute::imageDetail(*action.imageURL));
        break;
    case NavigationAction::Kind::goToCamera: router.trigger(ChatRoute::camera(action.onCapture)); break;
    case NavigationAction::Kind::goToPhotoFromCameraPreview:
        router.trigger(ChatRoute::preview(action.image, action.onConfirm));
        break;
    case NavigationAction::Kind::goToChannelInfo: router.trigger(ChatRoute::channelInfo(action.channel)); break;
    }
}

} // namespace drovo
