#pragma once
// One category of the video feed, stored so the categories survive a restart
// and are replaced whole when the server sends a new list. Every key is
// required but the banner's two ("immagine", "immagineUri"); a category that
// lacks one or carries another JSON type fails the whole list. Colours are
// hexadecimal RGB texts; the fields no screen reads are kept as received.
#include <cstdint>
#include <memory>

#include "CoreExport.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/ObjectStore/Model.hpp"
namespace fnd::json {
class Decoder;
class Encoder;
class Node;
} // namespace fnd::json
namespace drovo {

class CORE_EXPORT VideoCategoryObject : public odb::Model<VideoCategoryObject> {
public:
    static constexpr const char* className = "VideoCategoryObject";
    // The server's category identifier ("categoryId"); it goes into the feed's address.
    odb::Int id{this, "id", 0, odb::primaryKey};
    odb::Text title{this, "title"};
    odb::Text monoIcon{this, "monoIcon"};
    odb::Text monoIconColorLight{this, "monoIconColorLight"};
    odb::Text monoIconColorDark{this, "monoIconColorDark"};
    odb::Text iconLight{this, "iconLight"};
    odb::Text iconDark{this, "iconDark"};
    odb::Text textColorLight{this, "textColorLight"};
    odb::Text textColorDark{this, "textColorDark"};
    odb::Text backgroundColorLight{this, "backgroundColorLight"};
    odb::Text backgroundColorDark{this, "backgroundColorDark"};
    // Only visible categories become chips.
    odb::Bool visible{this, "visible"};
    odb::Text watchColorLight{this, "watchColorLight"};
    odb::Text watchColorDark{this, "watchColorDark"};
    // The banner above the videos, and the address its tap opens outside the application.
    odb::OptText imageURL{this, "imageURL"};
    odb::OptText imageURI{this, "imageURI"};

    static std::shared_ptr<VideoCategoryObject> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
    // The same keys; the banner's only when present.
    static void encodeJson(const VideoCategoryObject& record, fnd::json::Encoder& encoder);
};

} // namespace drovo
