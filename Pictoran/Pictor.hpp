#pragma once
// A declarative picture of a remote URL, backed by a PictorBinder. A value:
// the modifiers return changed copies. Its host sets the colour scheme of
// the environment, builds the content with body(), rebuilds it whenever the
// binder publishes, and runs the content's appear and disappear actions.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Pictoran/ColorScheme.hpp"
#include "Pictoran/PictorContent.hpp"
#include "PictoranExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/Image.hpp"

namespace pictoran {

class ImageDownloader;
class PictorBinder;
struct DownloadableImageViewModel;

class PICTORAN_EXPORT Pictor {
public:
    using Modifier = std::function<ui::ImagePtr(const ui::ImagePtr&)>;

    Pictor(const std::optional<fnd::URL>& url, const std::shared_ptr<ImageDownloader>& imageDownloader);
    // An empty or malformed text is no URL.
    Pictor(const std::string& urlString, const std::shared_ptr<ImageDownloader>& imageDownloader);
    Pictor(const DownloadableImageViewModel& viewModel, const std::shared_ptr<ImageDownloader>& imageDownloader);

    Pictor resizable(ui::EdgeInsets capInsets = {}, ui::ImageResizingMode resizingMode = ui::ImageResizingMode::stretch) const;
    // None: the picture's automatic mode.
    Pictor renderingMode(std::optional<ui::ImageRenderingMode> mode) const;
    // Whether the placeholder's disappearance cancels the fetch (false until set).
    Pictor cancelOnDisappear(bool cancel) const;

    PictorContent body() const;

    // The environment's colour scheme, set by the host.
    ColorScheme colorScheme = ColorScheme::light;
    const std::shared_ptr<PictorBinder>& imageBinder() const { return imageBinder_; }

private:
    Pictor withModifier(Modifier modifier) const;

    std::shared_ptr<PictorBinder> imageBinder_;
    bool cancelOnDisappear_ = false;
    std::vector<Modifier> modifiers_;
};

} // namespace pictoran
