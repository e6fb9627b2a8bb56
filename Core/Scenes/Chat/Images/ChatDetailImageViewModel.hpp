#pragma once
// The full-screen image of an image message: its address, delivered once,
// and the chat router that closes the viewer.
#include <memory>

#include "Core/Scenes/Chat/ChatRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class CORE_EXPORT ChatDetailImageNavigationUseCase {
public:
    explicit ChatDetailImageNavigationUseCase(ui::StrongRouter<ChatRoute> router) : router(std::move(router)) {}
    ui::StrongRouter<ChatRoute> router;
};

class CORE_EXPORT ChatDetailImageUseCases {
public:
    explicit ChatDetailImageUseCases(std::shared_ptr<ChatDetailImageNavigationUseCase> navigation)
        : navigationUseCase(std::move(navigation)) {}
    const std::shared_ptr<ChatDetailImageNavigationUseCase> navigationUseCase;
};

class CORE_EXPORT ChatDetailImageViewModelInput {
public:
    virtual ~ChatDetailImageViewModelInput();
};

class CORE_EXPORT ChatDetailImageViewModelOutput {
public:
    virtual ~ChatDetailImageViewModelOutput();
    virtual rx::Driver<fnd::URL> imageUrl() const = 0;
};

class CORE_EXPORT ChatDetailImageViewModelDependencies {
public:
    virtual ~ChatDetailImageViewModelDependencies();
    virtual std::shared_ptr<ChatDetailImageUseCases> useCases() const = 0;
};

class CORE_EXPORT ChatDetailImageViewModel : public ChatDetailImageViewModelInput,
                                             public ChatDetailImageViewModelOutput,
                                             public ChatDetailImageViewModelDependencies {
public:
    ChatDetailImageViewModel(fnd::URL imageURL, std::shared_ptr<ChatDetailImageUseCases> useCases);
    ~ChatDetailImageViewModel() override;
    rx::Driver<fnd::URL> imageUrl() const override;
    std::shared_ptr<ChatDetailImageUseCases> useCases() const override;

private:
    fnd::URL imageURL_;
    std::shared_ptr<ChatDetailImageUseCases> useCases_;
};

// The box average of the whole bitmap (colour premultiplied by alpha), as
// bytes; black without a bitmap.
CORE_EXPORT ui::RGBA chatAverageColor(const ui::ImagePtr& image);
// Dark when 0.299 R + 0.587 G + 0.114 B is below half; exactly half is light.
CORE_EXPORT bool chatIsDark(const ui::RGBA& average);

} // namespace drovo
