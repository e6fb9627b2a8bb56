#pragma once
// The photo preview before sending: the image, its caption (empty until
// typed) and the two ways out: confirming hands both to `onConfirm`,
// cancelling closes the preview through the chat router.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Chat/ChatRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class CORE_EXPORT ChatImagePreviewNavigationUseCase {
public:
    explicit ChatImagePreviewNavigationUseCase(ui::StrongRouter<ChatRoute> router) : router(std::move(router)) {}
    ui::StrongRouter<ChatRoute> router;
};

class CORE_EXPORT ChatImagePreviewUseCases {
public:
    explicit ChatImagePreviewUseCases(std::shared_ptr<ChatImagePreviewNavigationUseCase> navigation)
        : navigationUseCase(std::move(navigation)) {}
    const std::shared_ptr<ChatImagePreviewNavigationUseCase> navigationUseCase;
};

class CORE_EXPORT ChatImagePreviewViewModelInput {
public:
    virtual ~ChatImagePreviewViewModelInput();
    virtual ui::ImagePtr image() const = 0;
    virtual rx::BehaviorRelay<std::optional<std::string>> messageTextRelay() const = 0;
    virtual ChatRoute::OnConfirm onConfirm() const = 0;
    virtual void confirm() = 0;
    virtual void cancel() = 0;
};

class CORE_EXPORT ChatImagePreviewViewModelOutput {
public:
    virtual ~ChatImagePreviewViewModelOutput();
};

class CORE_EXPORT ChatImagePreviewViewModelDependencies {
public:
    virtual ~ChatImagePreviewViewModelDependencies();
    virtual std::shared_ptr<ChatImagePreviewUseCases> useCases() const = 0;
};

class CORE_EXPORT ChatImagePreviewViewModel : public ChatImagePreviewViewModelInput,
                                              public ChatImagePreviewViewModelOutput,
                                              public ChatImagePreviewViewModelDependencies {
public:
    ChatImagePreviewViewModel(ui::ImagePtr image, ChatRoute::OnConfirm onConfirm,
                              std::shared_ptr<ChatImagePreviewUseCases> useCases);
    ~ChatImagePreviewViewModel() override;

    ui::ImagePtr image() const override;
    rx::BehaviorRelay<std::optional<std::string>> messageTextRelay() const override;
    ChatRoute::OnConfirm onConfirm() const override;
    void confirm() override;
    void cancel() override;
    std::shared_ptr<ChatImagePreviewUseCases> useCases() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace drovo
