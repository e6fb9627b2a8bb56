/*
 * Holds the capture closure and the use cases handed over at construction, and offers them through
 * separate input, output and dependency interfaces. A dismissal runs from the view model through
 * the shared use cases to the navigation use case, whose router triggers the dismissModal route.
 * Delivering a photo and closing the camera are separate steps: reading the closure closes
 * nothing, and dismissing does not call it.
 */
#pragma once
// The chat camera's state: the closure that receives the photo taken or
// picked, and the chat router that closes the camera.
#include <memory>

#include "Core/Scenes/Chat/ChatRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class CORE_EXPORT ChatCameraNavigationUseCase {
public:
    explicit ChatCameraNavigationUseCase(ui::StrongRouter<ChatRoute> router) : router(std::move(router)) {}
    ui::StrongRouter<ChatRoute> router;
};

class CORE_EXPORT ChatCameraUseCases {
public:
    explicit ChatCameraUseCases(std::shared_ptr<ChatCameraNavigationUseCase> navigation)
        : navigationUseCase(std::move(navigation)) {}
    const std::shared_ptr<ChatCameraNavigationUseCase> navigationUseCase;
};

class CORE_EXPORT ChatCameraViewModelInput {
public:
    virtual ~ChatCameraViewModelInput();
    virtual ChatRoute::OnCapture onCapture() const = 0;
    virtual void dismiss() = 0;
};

class CORE_EXPORT ChatCameraViewModelOutput {
public:
    virtual ~ChatCameraViewModelOutput();
};

class CORE_EXPORT ChatCameraViewModelDependencies {
public:
    virtual ~ChatCameraViewModelDependencies();
    virtual std::shared_ptr<ChatCameraUseCases> useCases() const = 0;
};

class CORE_EXPORT ChatCameraViewModel : public ChatCameraViewModelInput,
                                        public ChatCameraViewModelOutput,
                                        public ChatCameraViewModelDependencies {
public:
    ChatCameraViewModel(ChatRoute::OnCapture onCapture, std::shared_ptr<ChatCameraUseCases> useCases)
        : onCapture_(std::move(onCapture)), useCases_(std::move(useCases)) {}
    // Returns a copy, so the view model keeps its own closure and can be asked again.
    ChatRoute::OnCapture onCapture() const override { return onCapture_; }
    // Follows both pointers unchecked: the use cases and their navigation use case must be
    // non-null.
    void dismiss() override { useCases_->navigationUseCase->router.trigger(ChatRoute::dismissModal()); }
    std::shared_ptr<ChatCameraUseCases> useCases() const override { return useCases_; }

private:
    ChatRoute::OnCapture onCapture_;
    std::shared_ptr<ChatCameraUseCases> useCases_;
};

} // namespace drovo
