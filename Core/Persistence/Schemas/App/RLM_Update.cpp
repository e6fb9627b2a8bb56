/*
 * Fills the update stamps from a bare JSON array of texts, in which position alone decides the
 * field, and reads back the one record kept under id 0.
 */
#include "Core/Persistence/Schemas/App/RLM_Update.hpp"

#include <array>
#include <string>
#include <vector>

#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/RealmManager.hpp"

namespace drovo {

namespace {
// Covers `calciatori` through `matchDays`; the two video stamps after them may be absent.
constexpr std::size_t requiredStamps = 6;
} // namespace

std::shared_ptr<RLM_Update> RLM_Update::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    std::vector<std::string> texts;
    if (!fnd::json::Coder<std::vector<std::string>>::decode(json, texts, d)) return nullptr;
    if (texts.size() < requiredStamps) {
        d.dataCorrupted("The update stamps hold " + std::to_string(texts.size()) + " texts; at least 6 are needed");
        return nullptr;
    }
    auto o = std::make_shared<RLM_Update>();
    o->id = 0;
    // The order here is the order of the array: swapping two entries would put stamps in the wrong
    // fields with no error.
    std::array<odb::Text*, 8> fields{&o->calciatori, &o->campioncini, &o->check,           &o->timer,
                                     &o->seasonId,   &o->matchDays,   &o->videoCategories, &o->videos};
    // Stops at the shorter of the two: 7 texts leave `videos` at its default, and a ninth text is
    // ignored.
    for (std::size_t i = 0; i < fields.size() && i < texts.size(); ++i) fields[i]->set(std::move(texts[i]));
    return o;
}

// Text that does not parse gives 0, so callers cannot tell it from a real season 0.
std::int64_t RLM_Update::seasonIdValue() const { return parseDecimalInteger(seasonId()).value_or(0); }

std::shared_ptr<RLM_Update> RLM_Update::stored(std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    return realm->object<RLM_Update>(odb::PropertyValue(std::int64_t{0}));
}

} // namespace drovo
