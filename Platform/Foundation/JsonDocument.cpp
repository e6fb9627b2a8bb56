#include "Platform/Foundation/JsonDocument.hpp"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <type_traits>
#include <vector>

#include "Platform/Foundation/JsonParser.hpp"
#include "Platform/Foundation/JsonReferenceReader.hpp"

// The one source that sees simdjson: documents, and the reads of the nodes inside them
// (Node's members for a Value are here too, next to their document twins).
//
// simdjson validates the whole text (UTF-8 included) while it builds its tape; nodes are
// its elements, kept as opaque bytes in the node. Text simdjson refuses goes to the
// reference reader (JsonReferenceReader.hpp), whose verdict stands: its error, or the
// Value it built, which the document then holds.

namespace fnd::json {

namespace {

using JsonDocumentElement = simdjson::dom::element;
using JsonDocumentArrayPosition = simdjson::dom::array::iterator;
using JsonDocumentObjectPosition = simdjson::dom::object::iterator;

static_assert(std::is_trivially_copyable_v<JsonDocumentElement> && sizeof(JsonDocumentElement) <= 16);
static_assert(std::is_trivially_copyable_v<JsonDocumentArrayPosition> && sizeof(JsonDocumentArrayPosition) <= 16);
static_assert(std::is_trivially_copyable_v<JsonDocumentObjectPosition> && sizeof(JsonDocumentObjectPosition) <= 16);

template <class T>
T jsonDocumentLoad(const unsigned char (&bytes)[16]) {
    T out;
    std::memcpy(static_cast<void*>(&out), bytes, sizeof(T));
    return out;
}
template <class T>
void jsonDocumentStore(unsigned char (&bytes)[16], const T& in) {
    std::memcpy(bytes, static_cast<const void*>(&in), sizeof(T));
}

// ---- parsers, kept per thread

// A parser's buffers are several times the text; up to this size of text they are kept
// for the next document of the thread, larger ones are given back at once.
constexpr std::size_t jsonDocumentKeptCapacity = 2u << 20;

// Parsers not in use on this thread. A document holds its parser (the nodes read its
// tape) and hands it back here when it goes, on whichever thread that is; once the
// thread's list is gone (a document outliving its thread's end), the parser is freed.
thread_local bool jsonDocumentIdleParsersGone = false;
struct JsonDocumentIdleParsers {
    std::vector<std::unique_ptr<simdjson::dom::parser>> parsers;
    ~JsonDocumentIdleParsers() { jsonDocumentIdleParsersGone = true; }
};
std::vector<std::unique_ptr<simdjson::dom::parser>>* jsonDocumentIdleParsers() {
    if (jsonDocumentIdleParsersGone) return nullptr;
    thread_local JsonDocumentIdleParsers idle;
    return &idle.parsers;
}

std::unique_ptr<simdjson::dom::parser> jsonDocumentLeaseParser() {
    auto* idle = jsonDocumentIdleParsers();
    if (idle && !idle->empty()) {
        auto parser = std::move(idle->back());
        idle->pop_back();
        return parser;
    }
    auto parser = std::make_unique<simdjson::dom::parser>();
    // simdjson counts a value inside an object as a level of its own, so a document it
    // accepts at this depth is never deeper than maxDepth; one it refuses goes to the
    // reference reader, which applies the limit exactly.
    if (parser->allocate(simdjson::dom::MINIMAL_DOCUMENT_CAPACITY, maxDepth) != simdjson::SUCCESS) return nullptr;
    return parser;
}

void jsonDocumentReturnParser(std::unique_ptr<simdjson::dom::parser> parser) {
    if (!parser || parser->capacity() > jsonDocumentKeptCapacity) return;
    auto* idle = jsonDocumentIdleParsers();
    if (idle && idle->size() < 2) idle->push_back(std::move(parser));
}

// ---- Values from the tape

// One member of an object being built: its key, its value in the document and its place
// among the object's members.
struct JsonDocumentMember {
    std::string_view key;
    JsonDocumentElement value;
    std::size_t order;
};

// Byte order, as std::string compares, but inline: keys are short and many, and a call
// to memcmp per comparison costs more than the comparison.
inline int jsonDocumentKeyCompare(std::string_view a, std::string_view b) {
    std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Builds Values from the document's tape. An object's members are sorted first, so the
// object's member list is filled in its own order, each member added at the end.
class JsonDocumentValueBuilder {
public:
    // The value of `e`; `ok` turns false when the nesting is deeper than allowed.
    Value build(JsonDocumentElement e, std::size_t depth, bool& ok) {
        Value out;
        buildInto(e, depth, ok, out);
        return out;
    }

private:
    // Adds the value of `e` with `add` (an array's emplace_back, an object's appendInOrder):
    // scalars and strings are made in their place, containers made empty there and filled.
    template <class Add>
    void buildAdd(JsonDocumentElement e, std::size_t depth, bool& ok, Add&& add) {
        using T = simdjson::dom::element_type;
        switch (e.type()) {
        case T::INT64: add(static_cast<long long>(e.get_int64().value_unsafe())); return;
        case T::UINT64: add(static_cast<double>(e.get_uint64().value_unsafe())); return;
        case T::DOUBLE: add(e.get_double().value_unsafe()); return;
        case T::STRING: add(e.get_string().value_unsafe()); return;
        case T::BOOL: add(e.get_bool().value_unsafe()); return;
        case T::NULL_VALUE: add(); return;
        case T::ARRAY:
        case T::OBJECT: buildInto(e, depth, ok, add()); return;
        }
        ok = false;
    }

    // Writes the value of `e` into `out` (null before), where it is to stay: a container's
    // members are made in their place, never built elsewhere and moved in.
    void buildInto(JsonDocumentElement e, std::size_t depth, bool& ok, Value& out) {
        using T = simdjson::dom::element_type;
        switch (e.type()) {
        case T::ARRAY: {
            if (depth >= maxDepth) return void(ok = false);
            simdjson::dom::array a = e.get_array().value_unsafe();
            auto& items = out.emplaceArray();
            items.reserve(a.size()); // the tape's count saturates; emplace_back goes on
            for (JsonDocumentElement item : a) {
                buildAdd(item, depth + 1, ok,
                         [&](auto&&... v) -> Value& { return items.emplace_back(std::forward<decltype(v)>(v)...); });
                if (!ok) break;
            }
            return;
        }
        case T::OBJECT: {
            if (depth >= maxDepth) return void(ok = false);
            simdjson::dom::object o = e.get_object().value_unsafe();
            const std::size_t first = scratch_.size();
            for (simdjson::dom::key_value_pair member : o)
                scratch_.push_back({member.key, member.value, scratch_.size() - first});
            const std::size_t count = scratch_.size() - first;
            const std::vector<std::uint32_t>& order = sortedOrder(depth, first, count);
            auto& members = out.emplaceObject();
            members.reserve(order.size()); // exact: no member moves while a later one is built
            for (std::size_t i = 0; i < order.size() && ok; ++i) {
                const JsonDocumentMember member = scratch_[first + order[i]]; // the stack may move while the value is built
                buildAdd(member.value, depth + 1, ok, [&](auto&&... v) -> Value& {
                    return members.appendInOrder(member.key, std::forward<decltype(v)>(v)...);
                });
            }
            scratch_.resize(first);
            return;
        }
        default: buildAdd(e, depth, ok, [&](auto&&... v) -> Value& { return out = Value(std::forward<decltype(v)>(v)...); });
        }
    }

    // The members of scratch_[first, first + count) to keep, in key order: a key given twice
    // keeps its last value. Objects at one depth mostly repeat the keys of one of the last few
    // in the same order (the records of a list, some with an optional key more), so those orders
    // are kept per depth and reused when the keys match, sparing a sort per object. Keys are
    // views into the document, which outlives the builder.
    const std::vector<std::uint32_t>& sortedOrder(std::size_t depth, std::size_t first, std::size_t count) {
        if (depth >= orders_.size()) orders_.resize(depth + 1);
        KeyOrders& kept = orders_[depth];
        for (KeyOrder& cached : kept.entries) {
            if (cached.keys.size() != count) continue;
            bool same = true;
            for (std::size_t i = 0; i < count && same; ++i) same = cached.keys[i] == scratch_[first + i].key;
            if (same) return cached.order;
        }
        KeyOrder& cached = kept.entries[kept.next];
        kept.next = (kept.next + 1) % kept.entries.size();
        cached.keys.resize(count);
        for (std::size_t i = 0; i < count; ++i) cached.keys[i] = scratch_[first + i].key;
        auto begin = scratch_.begin() + static_cast<std::ptrdiff_t>(first);
        sorting_.assign(begin, scratch_.end());
        std::sort(sorting_.begin(), sorting_.end(), [](const JsonDocumentMember& a, const JsonDocumentMember& b) {
            int c = jsonDocumentKeyCompare(a.key, b.key);
            return c != 0 ? c < 0 : a.order < b.order;
        });
        cached.order.clear();
        for (std::size_t i = 0; i < count; ++i) {
            if (i + 1 < count && jsonDocumentKeyCompare(sorting_[i + 1].key, sorting_[i].key) == 0) continue;
            cached.order.push_back(static_cast<std::uint32_t>(sorting_[i].order));
        }
        return cached.order;
    }

    struct KeyOrder {
        std::vector<std::string_view> keys; // in document order
        std::vector<std::uint32_t> order;
    };
    struct KeyOrders {
        std::array<KeyOrder, 4> entries;
        std::size_t next = 0;
    };
    std::vector<JsonDocumentMember> scratch_;
    std::vector<JsonDocumentMember> sorting_;
    std::deque<KeyOrders> orders_; // grows while outer objects read their entries: references must stay put
};

Node::Kind jsonDocumentKind(JsonDocumentElement e) {
    using T = simdjson::dom::element_type;
    switch (e.type()) {
    case T::ARRAY: return Node::Kind::array;
    case T::OBJECT: return Node::Kind::object;
    case T::INT64: return Node::Kind::integer;
    case T::UINT64: return Node::Kind::real; // beyond the signed range: a double, as in a Value
    case T::DOUBLE: return Node::Kind::real;
    case T::STRING: return Node::Kind::text;
    case T::BOOL: return Node::Kind::boolean;
    case T::NULL_VALUE: return Node::Kind::null;
    }
    return Node::Kind::null;
}

double jsonDocumentReal(JsonDocumentElement e) {
    if (e.type() == simdjson::dom::element_type::UINT64) return static_cast<double>(e.get_uint64().value_unsafe());
    return e.get_double().value_unsafe();
}

} // namespace

// ---- Document

struct Document::Impl {
    std::unique_ptr<simdjson::dom::parser> parser; // its tape is the document
    JsonDocumentElement root;
    Value value; // what the reference reader built, when simdjson refused the text
    bool onTape = false;

    ~Impl() { jsonDocumentReturnParser(std::move(parser)); }
};

Document::Document(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

Result<Document> Document::parse(std::string_view text) {
    auto impl = std::make_unique<Impl>();
    // A raw NUL byte is never part of JSON, but simdjson would take one after a number
    // for the padding at the end of its input.
    if (!text.empty() && !std::memchr(text.data(), 0, text.size())) {
        impl->parser = jsonDocumentLeaseParser();
        if (impl->parser && impl->parser->parse(text.data(), text.size(), true).get(impl->root) == simdjson::SUCCESS) {
            impl->onTape = true;
            return Document(std::move(impl));
        }
    }
    auto reference = detail::parseWithReference(text);
    if (reference.isFailure()) return reference.error();
    impl->value = std::move(reference).value();
    return Document(std::move(impl));
}

Node Document::root() const {
    if (!impl_ || !impl_->onTape) return Node(impl_ ? impl_->value : Node::nullValue());
    Node n{Node::OfDocument{}};
    n.value_ = nullptr;
    jsonDocumentStore(n.element_, impl_->root);
    return n;
}

Value Document::takeValue() {
    if (!impl_) return Value();
    if (!impl_->onTape) return std::move(impl_->value);
    JsonDocumentValueBuilder builder;
    bool ok = true;
    Value out = builder.build(impl_->root, 0, ok);
    impl_.reset();
    return out;
}

// ---- Node: reads of a document's values

Node::Kind Node::documentKind() const { return jsonDocumentKind(jsonDocumentLoad<JsonDocumentElement>(element_)); }
bool Node::documentBoolean() const { return jsonDocumentLoad<JsonDocumentElement>(element_).get_bool().value_unsafe(); }
std::int64_t Node::documentInteger() const { return jsonDocumentLoad<JsonDocumentElement>(element_).get_int64().value_unsafe(); }
double Node::documentReal() const { return jsonDocumentReal(jsonDocumentLoad<JsonDocumentElement>(element_)); }
std::string_view Node::documentText() const {
    return jsonDocumentLoad<JsonDocumentElement>(element_).get_string().value_unsafe();
}

namespace {
Node::Scalar jsonDocumentScalarOf(const Value& v) {
    Node::Scalar s;
    switch (v.storage().index()) {
    case 1:
        s.kind = Node::Kind::boolean;
        s.boolean = *std::get_if<bool>(&v.storage());
        break;
    case 2:
        s.kind = Node::Kind::integer;
        s.integer = *std::get_if<std::int64_t>(&v.storage());
        break;
    case 3:
        s.kind = Node::Kind::real;
        s.real = *std::get_if<double>(&v.storage());
        break;
    case 4:
        s.kind = Node::Kind::text;
        s.text = *v.asString();
        break;
    case 5: s.kind = Node::Kind::array; break;
    case 6: s.kind = Node::Kind::object; break;
    default: break;
    }
    return s;
}

[[gnu::always_inline]] inline Node::Scalar jsonDocumentScalarOf(JsonDocumentElement e) {
    using Kind = Node::Kind;
    using T = simdjson::dom::element_type;
    Node::Scalar s;
    switch (e.type()) {
    case T::ARRAY: s.kind = Kind::array; break;
    case T::OBJECT: s.kind = Kind::object; break;
    case T::INT64:
        s.kind = Kind::integer;
        s.integer = e.get_int64().value_unsafe();
        break;
    case T::UINT64:
        s.kind = Kind::real;
        s.real = static_cast<double>(e.get_uint64().value_unsafe());
        break;
    case T::DOUBLE:
        s.kind = Kind::real;
        s.real = e.get_double().value_unsafe();
        break;
    case T::STRING:
        s.kind = Kind::text;
        s.text = e.get_string().value_unsafe();
        break;
    case T::BOOL:
        s.kind = Kind::boolean;
        s.boolean = e.get_bool().value_unsafe();
        break;
    case T::NULL_VALUE: s.kind = Kind::null; break;
    }
    return s;
}
} // namespace

Node::Scalar Node::scalar() const {
    if (value_) return jsonDocumentScalarOf(*value_);
    return jsonDocumentScalarOf(jsonDocumentLoad<JsonDocumentElement>(element_));
}

std::size_t Node::size() const {
    if (value_) {
        if (auto a = value_->asArray()) return a->size();
        if (auto o = value_->asObject()) return o->size();
        return 0;
    }
    auto e = jsonDocumentLoad<JsonDocumentElement>(element_);
    std::size_t n = 0;
    if (e.type() == simdjson::dom::element_type::ARRAY) {
        simdjson::dom::array a = e.get_array().value_unsafe();
        n = a.size();
        if (n == 0xFFFFFF) { // the count saturates
            n = 0;
            for (auto it = a.begin(); it != a.end(); ++it) ++n;
        }
    } else if (e.type() == simdjson::dom::element_type::OBJECT) {
        simdjson::dom::object o = e.get_object().value_unsafe();
        n = o.size();
        if (n == 0xFFFFFF) {
            n = 0;
            for (auto it = o.begin(); it != o.end(); ++it) ++n;
        }
    }
    return n;
}

std::optional<Node> Node::find(const std::string& key) const {
    if (value_) {
        auto o = value_->asObject();
        if (!o) return std::nullopt;
        auto it = o->find(key);
        if (it == o->end()) return std::nullopt;
        return Node(it->second);
    }
    return find(std::string_view(key));
}

std::optional<Node> Node::find(std::string_view key) const {
    if (value_) {
        if (!value_->isObject()) return std::nullopt;
        return find(std::string(key));
    }
    auto e = jsonDocumentLoad<JsonDocumentElement>(element_);
    if (e.type() != simdjson::dom::element_type::OBJECT) return std::nullopt;
    simdjson::dom::object o = e.get_object().value_unsafe();
    std::optional<Node> found;
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (!it.key_equals(key)) continue;
        Node n{OfDocument{}};
        n.value_ = nullptr;
        jsonDocumentStore(n.element_, it.value());
        found = n; // a later member of the same key wins
    }
    return found;
}

Value Node::toValue() const {
    if (value_) return *value_;
    JsonDocumentValueBuilder builder;
    bool ok = true;
    return builder.build(jsonDocumentLoad<JsonDocumentElement>(element_), 0, ok);
}

Node::Elements Node::elements() const {
    Elements out;
    if (value_) {
        if (auto a = value_->asArray()) {
            out.at_ = a->data();
            out.end_ = a->data() + a->size();
        }
        return out;
    }
    auto e = jsonDocumentLoad<JsonDocumentElement>(element_);
    if (e.type() != simdjson::dom::element_type::ARRAY) return out;
    simdjson::dom::array a = e.get_array().value_unsafe();
    out.document_ = true;
    jsonDocumentStore(out.position_, a.begin());
    jsonDocumentStore(out.end_position_, a.end());
    return out;
}

bool Node::Elements::next(Node& out, Scalar& scalar) {
    if (!document_) {
        if (at_ == end_) return false;
        scalar = jsonDocumentScalarOf(*at_);
        out = Node(*at_++);
        return true;
    }
    auto at = jsonDocumentLoad<JsonDocumentArrayPosition>(position_);
    if (at == jsonDocumentLoad<JsonDocumentArrayPosition>(end_position_)) return false;
    const JsonDocumentElement e = *at;
    scalar = jsonDocumentScalarOf(e);
    Node n{OfDocument{}};
    n.value_ = nullptr;
    jsonDocumentStore(n.element_, e);
    out = n;
    ++at;
    jsonDocumentStore(position_, at);
    return true;
}

std::size_t Node::Elements::nextScalars(Scalar* out, std::size_t capacity) {
    std::size_t n = 0;
    if (!document_) {
        while (n < capacity && at_ != end_) out[n++] = jsonDocumentScalarOf(*at_++);
        return n;
    }
    auto at = jsonDocumentLoad<JsonDocumentArrayPosition>(position_);
    const auto end = jsonDocumentLoad<JsonDocumentArrayPosition>(end_position_);
    for (; n < capacity && at != end; ++at) out[n++] = jsonDocumentScalarOf(*at);
    jsonDocumentStore(position_, at);
    return n;
}

bool Node::Elements::next(Node& out) {
    if (!document_) {
        if (at_ == end_) return false;
        out = Node(*at_++);
        return true;
    }
    auto at = jsonDocumentLoad<JsonDocumentArrayPosition>(position_);
    if (at == jsonDocumentLoad<JsonDocumentArrayPosition>(end_position_)) return false;
    Node n{OfDocument{}};
    n.value_ = nullptr;
    jsonDocumentStore(n.element_, *at);
    out = n;
    ++at;
    jsonDocumentStore(position_, at);
    return true;
}

Node::Members Node::members() const {
    Members out;
    if (value_) {
        if (auto o = value_->asObject()) {
            out.at_ = o->begin();
            out.end_ = o->end();
            out.active_ = true;
        }
        return out;
    }
    auto e = jsonDocumentLoad<JsonDocumentElement>(element_);
    if (e.type() != simdjson::dom::element_type::OBJECT) return out;
    simdjson::dom::object o = e.get_object().value_unsafe();
    out.document_ = true;
    out.active_ = true;
    jsonDocumentStore(out.position_, o.begin());
    jsonDocumentStore(out.end_position_, o.end());
    return out;
}

bool Node::Members::next(std::string_view& key, Node& value) {
    if (!active_) return false;
    if (!document_) {
        if (at_ == end_) return false;
        key = at_->first;
        value = Node(at_->second);
        ++at_;
        return true;
    }
    auto at = jsonDocumentLoad<JsonDocumentObjectPosition>(position_);
    if (at == jsonDocumentLoad<JsonDocumentObjectPosition>(end_position_)) return false;
    key = at.key();
    Node n{OfDocument{}};
    n.value_ = nullptr;
    jsonDocumentStore(n.element_, at.value());
    value = n;
    ++at;
    jsonDocumentStore(position_, at);
    return true;
}

} // namespace fnd::json
