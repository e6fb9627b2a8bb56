/*
 * Converts a video category between JSON and its stored record. One table pairs the plain text
 * fields with their JSON keys and drives both directions; the other keys are written out in
 * decodeJson and encodeJson and have to be kept equal by hand.
 */
#include "Core/Persistence/Objects/VideoCategoryObject.hpp"

#include <array>
#include <utility>

#include "Core/Persistence/JsonRecordReader.hpp"

namespace drovo {

namespace {

// The text members with their keys, in the payload's order.
std::array<std::pair<odb::Text*, const char*>, 10> videoCategoryTexts(VideoCategoryObject& o) {
    // The array's size is fixed in its type. Removing a row without lowering the 10 would leave a
    // null field pointer, which both loops would dereference.
    return {{
        {&o.title, "title"},
        {&o.monoIcon, "iconaMono"},
        {&o.monoIconColorLight, "iconaMonoColore"},
        {&o.monoIconColorDark, "iconaMonoColoreDark"},
        {&o.iconLight, "iconLight"},
        {&o.iconDark, "iconDark"},
        {&o.textColorLight, "textColorLight"},
        {&o.textColorDark, "textColorDark"},
        {&o.backgroundColorLight, "backgroundLight"},
        {&o.backgroundColorDark, "backgroundDark"},
    }};
}

} // namespace

std::shared_ptr<VideoCategoryObject> VideoCategoryObject::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<VideoCategoryObject>();
    JsonRecordReader r(json, d);
    r.req(o->id, "categoryId");
    for (auto [field, key] : videoCategoryTexts(*o)) r.req(*field, key);
    r.req(o->visible, "visibile");
    r.req(o->watchColorLight, "videoWatchColore");
    r.req(o->watchColorDark, "videoWatchColoreDark");
    r.opt(o->imageURL, "immagine");
    r.opt(o->imageURI, "immagineUri");
    // Checked once, after all the reads, so a record with a failed read is dropped whole and never
    // returned half filled.
    return r.ok() ? o : nullptr;
}

void VideoCategoryObject::encodeJson(const VideoCategoryObject& record, fnd::json::Encoder& e) {
    // The cast is needed because the shared table hands out non-const pointers.
    auto& o = const_cast<VideoCategoryObject&>(record); // the members are read only
    e.beginObject();
    e.writeKey("categoryId");
    e.writeInteger(record.id());
    for (auto [field, key] : videoCategoryTexts(o)) {
        e.writeKey(key);
        e.writeString(field->get());
    }
    e.writeKey("visibile");
    e.writeBool(record.visible());
    e.writeKey("videoWatchColore");
    e.writeString(record.watchColorLight());
    e.writeKey("videoWatchColoreDark");
    e.writeString(record.watchColorDark());
    for (auto [value, key] : {std::pair{record.imageURL(), "immagine"}, std::pair{record.imageURI(), "immagineUri"}}) {
        // An absent banner text leaves its key out instead of writing null; decodeJson reads both
        // as optional.
        if (!value) continue;
        e.writeKey(key);
        e.writeString(*value);
    }
    e.endObject();
}

} // namespace drovo
