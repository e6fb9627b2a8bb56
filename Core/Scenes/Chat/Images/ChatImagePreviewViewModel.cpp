#include "Core/Scenes/Chat/Images/ChatImagePreviewViewModel.hpp"

#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

ChatImagePreviewViewModelInput::~ChatImagePreviewViewModelInput() = default;
ChatImagePreviewViewModelOutput::~ChatImagePreviewViewModelOutput() = default;
ChatImagePreviewViewModelDependencies::~ChatImagePreviewViewModelDependencies() = default;

struct ChatImagePreviewViewModel::Impl {
    ui::ImagePtr image;
    ChatRoute::OnConfirm onConfirm;
    rx::BehaviorRelay<std::optional<std::string>> messageTextRelay{std::optional<std::string>()};
    std::shared_ptr<ChatImagePreviewUseCases> useCases;
};

ChatImagePreviewViewModel::ChatImagePreviewViewModel(ui::ImagePtr image, ChatRoute::OnConfirm onConfirm,
                                                     std::shared_ptr<ChatImagePreviewUseCases> useCases)
    : impl_(std::make_unique<Impl>()) {
    impl_->image = std::move(image);
    impl_->onConfirm = std::move(onConfirm);
    impl_->useCases = std::move(useCases);
}

ChatImagePreviewViewModel::~ChatImagePreviewViewModel() = default;

ui::ImagePtr ChatImagePreviewViewModel::image() const { return impl_->image; }
rx::BehaviorRelay<std::optional<std::string>> ChatImagePreviewViewModel::messageTextRelay() const {
    return impl_->messageTextRelay;
}
ChatRoute::OnConfirm ChatImagePreviewViewModel::onConfirm() const { return impl_->onConfirm; }
std::shared_ptr<ChatImagePreviewUseCases> ChatImagePreviewViewModel::useCases() const { return impl_->useCases; }

void ChatImagePreviewViewModel::confirm() {
    if (impl_->onConfirm) impl_->onConfirm(impl_->image, impl_->messageTextRelay.value());
}

void ChatImagePreviewViewModel::cancel() { impl_->useCases->navigationUseCase->router.trigger(ChatRoute::dismissModal()); }

} // namespace drovo
