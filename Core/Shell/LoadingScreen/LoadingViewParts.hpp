#pragma once
// Small builders the loading cards share (only their .cpp files include it).
#include <memory>
#include <string>

#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/View.hpp"

namespace drovo::loading_views {

inline std::shared_ptr<ui::Label> addLabel(ui::View& parent, const std::string& identifier, ui::Rect frame) {
    auto label = std::make_shared<ui::Label>(frame);
    label->accessibilityIdentifier = identifier;
    label->textAlignment = ui::TextAlignment::center;
    parent.addSubview(label);
    return label;
}

inline std::shared_ptr<pictoran::DownloadableImageView> addImage(ui::View& parent, const std::string& identifier,
                                                                ui::Rect frame) {
    auto image = std::make_shared<pictoran::DownloadableImageView>(frame);
    image->accessibilityIdentifier = identifier;
    parent.addSubview(image);
    return image;
}

inline void fetch(const std::weak_ptr<pictoran::DownloadableImageView>& view, const std::string& url) {
    if (auto image = view.lock()) image->fetchImage(url, pictoran::ImageDownloader::shared());
}

inline void setText(const std::weak_ptr<ui::Label>& view, const std::string& text) {
    if (auto label = view.lock()) label->setText(text);
}

} // namespace drovo::loading_views
