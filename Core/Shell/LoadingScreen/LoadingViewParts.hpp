#pragma once
// Small builders the loading cards share (only their .cpp files include it).
#include <memory>
#include <string>

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/View.hpp"

namespace drovo::loading_views {

// The cards' inks on their white: names dark, captions grey.
inline ui::Color darkInk() { return ui::Color::hex(0x1B1E24); }
inline ui::Color greyInk() { return ui::Color::hex(0x6B7280); }

// What a sponsor's card shows, laid out at this size in the middle of the card.
inline constexpr double contentWidth = 344, contentHeight = 380;

inline std::shared_ptr<ui::Label> addLabel(ui::View& parent, ui::Identifier::Set identifier, ui::Rect frame) {
    auto label = std::make_shared<ui::Label>(frame);
    label->accessibilityIdentifier = std::move(identifier);
    label->textAlignment = ui::TextAlignment::center;
    parent.addSubview(label);
    return label;
}

// A label in one of the cards' faces and inks.
inline std::shared_ptr<ui::Label> addText(ui::View& parent, ui::Identifier::Set identifier, ui::Rect frame, LatoFace face,
                                          double size, ui::Color ink) {
    auto label = addLabel(parent, std::move(identifier), frame);
    label->font = latoFont(face, size);
    label->textColor = ink;
    return label;
}

inline std::shared_ptr<pictoran::DownloadableImageView> addImage(ui::View& parent, ui::Identifier::Set identifier,
                                                                 ui::Rect frame) {
    auto image = std::make_shared<pictoran::DownloadableImageView>(frame);
    image->accessibilityIdentifier = std::move(identifier);
    image->contentMode = ui::ContentMode::scaleAspectFit;
    parent.addSubview(image);
    return image;
}

// A ring or box of a card: 1 point of the light "iceBlueTwo" around it.
template <class Container>
std::shared_ptr<Container> addBordered(ui::View& parent, ui::Identifier::Set identifier, ui::Rect frame) {
    auto container = std::make_shared<Container>(frame);
    container->accessibilityIdentifier = std::move(identifier);
    container->layer().borderWidth = 1;
    container->layer().borderColor = assetColor("iceBlueTwo");
    parent.addSubview(container);
    return container;
}

// The white card a sponsor's card is drawn on (the whole view), and the view
// its content goes in, which `centre` keeps in the card's middle.
inline std::shared_ptr<ui::View> makeCard(ui::View& card) {
    card.setBackgroundColor(ui::Color::white());
    card.layer().cornerRadius = 16;
    card.setClipsToBounds(true);
    auto content = std::make_shared<ui::View>(ui::Rect{0, 0, contentWidth, contentHeight});
    card.addSubview(content);
    return content;
}

inline void centre(ui::View& card, ui::View& content) {
    const auto size = card.bounds().size;
    content.setFrame({(size.width - contentWidth) / 2, (size.height - contentHeight) / 2, contentWidth, contentHeight});
}

inline void fetch(const std::weak_ptr<pictoran::DownloadableImageView>& view, const std::string& url) {
    if (auto image = view.lock()) image->fetchImage(url, pictoran::ImageDownloader::shared());
}

inline void setText(const std::weak_ptr<ui::Label>& view, const std::string& text) {
    if (auto label = view.lock()) label->setText(text);
}

} // namespace drovo::loading_views
