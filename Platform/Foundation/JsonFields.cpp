/*
 * Codes one field of a record at a time, leaving work that depends on the member's type to the
 * function pointers in ops. Decoding looks the key up, enters the key path and date strategy, then
 * lets the field's kind decide what an absent, null or undecodable value does. Keys found are
 * counted in seen, which checkUnknownKeys later compares with the object's size.
 */
#include "Platform/Foundation/JsonFields.hpp"

namespace fnd::json::detail {

namespace json_fields_detail {

// Sets a field's own date strategy for the time of its value.
template <class Coding>
class DateScope {
public:
    // The strategy in force is saved before it is replaced, so the destructor can put it back on
    // every return path.
    DateScope(Coding& c, const std::optional<DateStrategy>& s) : c_(c), saved_(c.dateStrategy()), active_(s) {
        if (active_) c_.setDateStrategy(*s);
    }
    ~DateScope() {
        if (active_) c_.setDateStrategy(saved_);
    }
    DateScope(const DateScope&) = delete;
    DateScope& operator=(const DateScope&) = delete;

private:
    Coding& c_;
    DateStrategy saved_;
    bool active_;
};

} // namespace json_fields_detail

bool decodeFieldAt(const FieldInfo& f, const FieldDecoding& ops, const void* coding, Node object, void* slot, Decoder& d,
                   std::size_t& seen) {
    // Returns before the lookup, so a key matching a transient field's name is not counted in seen
    // and a strict reader rejects it.
    if (f.kind == Presence::transient) return true;
    const std::optional<Node> v = object.find(f.key);
    if (v) ++seen;
    CodingPathGuard guard(d.path(), f.key);
    json_fields_detail::DateScope<Decoder> dates(d, f.dateStrategy);
    switch (f.kind) {
    case Presence::required:
        if (!v) return d.keyNotFound();
        if (v->isNull() && !f.nullable) return d.valueNotFound();
        return ops.decode(coding, *v, slot, d);
    case Presence::optional:
        if (!v || v->isNull()) {
            ops.reset(slot);
            return true;
        }
        if (ops.decode(coding, *v, slot, d)) return true;
        if (!d.isLenient()) return false;
        // The failed decode may have left a half-filled value, since decode emplaces the member
        // first; the reset turns it back into none.
        d.clearError();
        ops.reset(slot);
        return true;
    case Presence::defaulted:
        if (!v || v->isNull()) {
            if (ops.restore) ops.restore(coding, slot);
            return true;
        }
        if (!d.isLenient()) return ops.decode(coding, *v, slot, d);
        return ops.decodeKeeping(coding, *v, slot, d);
    case Presence::transient: break;
    }
    return true;
}

void encodeFieldAt(const FieldInfo& f, const FieldEncoding& ops, const void* coding, const void* slot, Encoder& e) {
    if (f.kind == Presence::transient) return;
    // Tested before encode, which dereferences an optional member unchecked.
    if (f.kind == Presence::optional && ops.isNone(slot)) {
        if (e.options().absent == WriterOptions::Absent::writeNull) {
            e.writeKey(f.key);
            e.writeNull();
        }
        return;
    }
    e.writeKey(f.key);
    CodingPathGuard guard(e.path(), f.key);
    json_fields_detail::DateScope<Encoder> dates(e, f.dateStrategy);
    ops.encode(coding, slot, e);
}

bool checkUnknownKeys(Node object, std::size_t seen, const FieldInfo* const* fields, std::size_t count, Decoder& d) {
    // Unequal counts need not mean an unknown key: a document's {"id":1,"id":2} has size 2 but
    // seen 1, and the loop below then finds nothing to reject.
    if (!d.options().rejectUnknownKeys || seen == object.size()) return true;
    // The first unknown key in byte order: a Value's members come in that order.
    auto members = object.members();
    std::string_view k, unknown;
    bool found = false;
    Node e;
    while (members.next(k, e)) {
        bool known = false;
        for (std::size_t i = 0; i < count && !known; ++i) known = fields[i]->kind != Presence::transient && fields[i]->key == k;
        if (!known && (!found || k < unknown)) {
            unknown = k;
            found = true;
        }
    }
    if (found) return d.unknownKey(unknown);
    return true;
}

} // namespace fnd::json::detail
