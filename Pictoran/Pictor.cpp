/*
 * Describes a remote picture as a value and turns it into content a host can show. Copies made by
 * the modifiers share one binder, so a picture loaded through one copy is there for the others,
 * while the modifiers and the cancel flag belong to each copy. Nothing is fetched until the host
 * runs the onAppear action that body() puts in the content.
 */
#include "Pictoran/Pictor.hpp"

#include "Pictoran/DownloadableImageViewModel.hpp"
#include "Pictoran/PictorBinder.hpp"

namespace pictoran {

Pictor::Pictor(const std::optional<fnd::URL>& url, const std::shared_ptr<ImageDownloader>& imageDownloader)
    : imageBinder_(PictorBinder::make(url, imageDownloader)) {}

Pictor::Pictor(const std::string& urlString, const std::shared_ptr<ImageDownloader>& imageDownloader)
    : Pictor(fnd::URL::fromString(urlString), imageDownloader) {}

Pictor::Pictor(const DownloadableImageViewModel& viewModel, const std::shared_ptr<ImageDownloader>& imageDownloader)
    : imageBinder_(PictorBinder::make(viewModel, imageDownloader)) {}

Pictor Pictor::withModifier(Modifier modifier) const {
    Pictor copy = *this;
    copy.modifiers_.push_back(std::move(modifier));
    return copy;
}

Pictor Pictor::resizable(ui::EdgeInsets capInsets, ui::ImageResizingMode resizingMode) const {
    return withModifier(
        [capInsets, resizingMode](const ui::ImagePtr& image) { return image->resizable(capInsets, resizingMode); });
}

Pictor Pictor::renderingMode(std::optional<ui::ImageRenderingMode> mode) const {
    return withModifier([mode](const ui::ImagePtr& image) { return image->renderingMode(mode); });
}

Pictor Pictor::cancelOnDisappear(bool cancel) const {
    Pictor copy = *this;
    copy.cancelOnDisappear_ = cancel;
    return copy;
}

PictorContent Pictor::body() const {
    PictorContent content;
    content.identity = colorScheme;
    // The actions hold the binder weakly, so content kept by a host does not prolong its life; run
    // after the binder is gone, they do nothing.
    std::weak_ptr<PictorBinder> weakBinder = imageBinder_;
    if (auto picture = imageBinder_->currentImage()) {
        // Applied in the order they were added, each to the previous one's result.
        for (const auto& modifier : modifiers_) picture = modifier(picture);
        content.kind = PictorContent::Kind::picture;
        content.image = std::move(picture);
        content.transition = PictorContent::Transition::opacity;
    } else {
        content.kind = PictorContent::Kind::placeholder;
        content.image = std::make_shared<ui::Image>(std::string(), ui::Size{0, 0});
        content.frame = PictorContent::Frame{};
        // A loaded picture never cancels on disappearance.
        if (cancelOnDisappear_)
            content.onDisappear = [weakBinder] {
                if (auto binder = weakBinder.lock()) binder->cancelFetch();
            };
    }
    // Set for a loaded picture too. The scheme is copied, so a later change of colorScheme reaches
    // the fetch only through a new body().
    content.onAppear = [weakBinder, scheme = colorScheme] {
        if (auto binder = weakBinder.lock()) binder->fetchImage(scheme);
    };
    return content;
}

} // namespace pictoran
