#include "Core/Persistence/JsonRecordReader.hpp"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "Platform/Foundation/JsonError.hpp"
#include "Platform/Foundation/JsonParser.hpp"

namespace drovo {

using fnd::json::CodingPathGuard;
using fnd::json::Node;

JsonRecordReader::JsonRecordReader(Node value, fnd::json::Decoder& decoder) : object_(value), d_(decoder) {
    if (!value.isObject()) ok_ = d_.typeMismatch("an object", value);
}

std::optional<Node> JsonRecordReader::find(std::string_view key) const { return object_.find(key); }

std::optional<Node> JsonRecordReader::requiredValue(std::string_view key) {
    std::optional<Node> v = find(key);
    if (!v) ok_ = d_.keyNotFound();
    else if (v->isNull()) ok_ = d_.valueNotFound();
    else return v;
    return std::nullopt;
}

JsonRecordReader& JsonRecordReader::custom(std::string_view key, bool required, const std::function<bool(Node)>& decode) {
    bool present = true;
    if (required) readRequired(key, decode);
    else readOptional(key, present, decode);
    return *this;
}

bool JsonRecordReader::decodeArray(Node value, const std::function<bool(Node)>& element) {
    return decodeRecordArray(value, d_, element);
}

bool decodeRecordArray(Node value, fnd::json::Decoder& d, const std::function<bool(Node)>& element) {
    if (!value.isArray()) return d.typeMismatch("an array", value);
    auto elements = value.elements();
    Node e;
    for (std::size_t i = 0; elements.next(e); ++i) {
        CodingPathGuard guard(d.path(), i);
        if (!element(e)) return false;
    }
    return true;
}

namespace {
// One plain JSON value as the property value of a type. A value already of the
// stored type is taken as it is; anything else goes through the type's coder,
// which converts what it may (an integral number into an integer) and reports
// the error otherwise, so both paths accept and refuse the same values.
template <typename T>
bool readPlain(Node v, const Node::Scalar& s, odb::PropertyValue& out, fnd::json::Decoder& d) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (s.kind == Node::Kind::text) {
            out = odb::PropertyValue(std::string(s.text));
            return true;
        }
    } else if constexpr (std::is_same_v<T, double>) {
        if (s.kind == Node::Kind::real) {
            out = odb::PropertyValue(s.real);
            return true;
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        if (s.kind == Node::Kind::boolean) {
            out = odb::PropertyValue(s.boolean);
            return true;
        }
    } else {
        if (s.kind == Node::Kind::integer) {
            out = odb::PropertyValue(s.integer);
            return true;
        }
    }
    T x{};
    if (!fnd::json::decodeNode<T>(v, x, d)) return false;
    out = odb::PropertyValue(std::move(x));
    return true;
}

bool readByType(odb::PropertyType type, Node v, const Node::Scalar& s, odb::PropertyValue& out, fnd::json::Decoder& d) {
    switch (type) {
    case odb::PropertyType::flag: return readPlain<bool>(v, s, out, d);
    case odb::PropertyType::integer: return readPlain<std::int64_t>(v, s, out, d);
    case odb::PropertyType::real: return readPlain<double>(v, s, out, d);
    case odb::PropertyType::text: return readPlain<std::string>(v, s, out, d);
    default: return d.dataCorrupted("unsupported property type");
    }
}

// A JSON array straight into the stored list form, one pass, no intermediate
// vector; an element's error names its index.
bool recordReaderValuesOneByOne(odb::PropertyType element, Node v, odb::PropertyValue& out, fnd::json::Decoder& d) {
    odb::PropertyValue::List items;
    items.reserve(v.size());
    auto elements = v.elements();
    Node e;
    Node::Scalar s;
    for (std::size_t i = 0; elements.next(e, s); ++i) {
        fnd::json::CodingPathGuard guard(d.path(), i);
        items.emplace_back();
        if (!readByType(element, e, s, items.back(), d)) return false;
    }
    out = odb::PropertyValue(std::move(items));
    return true;
}

// A packed list of numbers straight into its stored form: no value per element.
// False when an element is not a number of the list's kind (the caller reads the
// list one by one then, for the error or the coders' conversions).
bool readPackedNumbers(Node::Kind direct, Node v, odb::PackedList& out) {
    auto elements = v.elements();
    Node::Scalar batch[32];
    std::int64_t integers[32];
    double reals[32];
    while (std::size_t n = elements.nextScalars(batch, std::size(batch))) {
        for (std::size_t i = 0; i < n; ++i) {
            const Node::Scalar& x = batch[i];
            if (direct == Node::Kind::integer) {
                if (x.kind != Node::Kind::integer) return false;
                integers[i] = x.integer;
            } else if (x.kind == Node::Kind::real) {
                reals[i] = x.real;
            } else if (x.kind == Node::Kind::integer) {
                reals[i] = static_cast<double>(x.integer); // as the coder reads it
            } else {
                return false;
            }
        }
        if (direct == Node::Kind::integer) out.append(integers, n);
        else out.append(reals, n);
    }
    return true;
}

// `packed`: the property keeps its list packed; a list of numbers then comes
// out in `packedOut` instead of `out`.
bool readValues(odb::PropertyType element, Node v, odb::PropertyValue& out, fnd::json::Decoder& d, bool packed = false,
                std::optional<odb::PackedList>* packedOut = nullptr) {
    if (!odb::isPlain(element) || element == odb::PropertyType::date || element == odb::PropertyType::bytes)
        return d.dataCorrupted("unsupported list element type");
    if (!v.isArray()) return d.typeMismatch("an array", v);
    // Lists of numbers are long and many: read in batches, each element already of
    // the list's type going in at once. Any other element sends the whole list
    // through the coders, one by one.
    const Node::Kind direct = element == odb::PropertyType::integer ? Node::Kind::integer
                              : element == odb::PropertyType::real  ? Node::Kind::real
                                                                    : Node::Kind::null;
    if (direct == Node::Kind::null) return recordReaderValuesOneByOne(element, v, out, d);
    if (packed && packedOut) {
        odb::PackedList list(v.size());
        if (readPackedNumbers(direct, v, list)) {
            packedOut->emplace(std::move(list));
            return true;
        }
        return recordReaderValuesOneByOne(element, v, out, d);
    }
    odb::PropertyValue::List items;
    items.reserve(v.size());
    auto elements = v.elements();
    Node::Scalar batch[32];
    while (std::size_t n = elements.nextScalars(batch, std::size(batch))) {
        for (std::size_t i = 0; i < n; ++i) {
            const Node::Scalar& x = batch[i];
            if (x.kind == direct) {
                if (direct == Node::Kind::integer) items.emplace_back(x.integer);
                else items.emplace_back(x.real);
            } else if (direct == Node::Kind::real && x.kind == Node::Kind::integer) {
                items.emplace_back(static_cast<double>(x.integer)); // as the coder reads it
            } else {
                return recordReaderValuesOneByOne(element, v, out, d);
            }
        }
    }
    out = odb::PropertyValue(std::move(items));
    return true;
}

// `packedOut`: where a packed list of numbers goes in its stored form (else into `out`).
bool recordReaderProperty(const odb::Property& p, Node v, odb::PropertyValue& out, fnd::json::Decoder& d,
                          std::optional<odb::PackedList>* packedOut = nullptr) {
    if (p.type == odb::PropertyType::valueList) return readValues(p.elementType, v, out, d, p.packed, packedOut);
    return readByType(p.type, v, v.scalar(), out, d);
}

// Sets what recordReaderProperty read.
void recordReaderSet(odb::Object& object, std::size_t index, odb::PropertyValue&& read, std::optional<odb::PackedList>& packed) {
    if (packed) (void)object.setPackedList(index, std::move(*packed));
    else (void)object.set(index, std::move(read));
}

bool recordReaderIsPlainField(const odb::Property& p, std::initializer_list<std::string_view> except) {
    if (!odb::isPlain(p.type) && p.type != odb::PropertyType::valueList) return false;
    return std::find(except.begin(), except.end(), std::string_view(p.name)) == except.end();
}
} // namespace

namespace {
// The property of each member position of the last object read on this thread: the
// records of one list come with their keys in the same order, so the lookup by name is
// mostly one comparison, with the name of the property found at the same place before
// (which also proves the guess right, whatever schema it was made for).
struct JsonRecordReaderKeyPositions {
    struct Guess {
        std::optional<std::size_t> index;
        std::string unknownKey; // the key, when no property has its name
    };
    const odb::ObjectSchema* schema = nullptr;
    std::vector<Guess> byPosition;

    std::optional<std::size_t> indexOf(const odb::ObjectSchema& s, std::size_t position, std::string_view key) {
        if (schema != &s) {
            schema = &s;
            byPosition.clear();
        }
        const auto& properties = s.properties();
        if (position < byPosition.size()) {
            const Guess& g = byPosition[position];
            if (g.index ? *g.index < properties.size() && properties[*g.index].name == key : g.unknownKey == key) return g.index;
        }
        auto index = s.indexOf(key);
        if (position >= byPosition.size()) byPosition.resize(position + 1);
        byPosition[position] = {index, index ? std::string() : std::string(key)};
        return index;
    }
};
JsonRecordReaderKeyPositions& jsonRecordReaderKeyPositions() {
    thread_local JsonRecordReaderKeyPositions positions;
    return positions;
}
} // namespace

bool JsonRecordReader::plainFieldsInTextOrder(odb::Object& object, std::initializer_list<std::string_view> except) {
    const auto& schema = object.objectSchema();
    const auto& properties = schema.properties();
    if (properties.size() > 64) return false;
    std::uint64_t seen = 0;
    auto members = object_.members();
    auto& positions = jsonRecordReaderKeyPositions();
    std::string_view key;
    Node value;
    for (std::size_t position = 0; members.next(key, value); ++position) {
        auto index = positions.indexOf(schema, position, key);
        if (!index || !recordReaderIsPlainField(properties[*index], except)) continue;
        odb::PropertyValue read;
        std::optional<odb::PackedList> packed;
        CodingPathGuard guard(d_.path(), key);
        if (value.isNull() || !recordReaderProperty(properties[*index], value, read, d_, &packed)) {
            d_.clearError();
            return false;
        }
        recordReaderSet(object, *index, std::move(read), packed);
        seen |= std::uint64_t{1} << *index;
    }
    for (std::size_t i = 0; i < properties.size(); ++i)
        if (!(seen & (std::uint64_t{1} << i)) && recordReaderIsPlainField(properties[i], except)) return false;
    return true;
}

JsonRecordReader& JsonRecordReader::plainFields(odb::Object& object, std::initializer_list<std::string_view> except) {
    if (!ok_) return *this;
    // Read in the text's order, one pass; a payload that fails is read again in
    // declaration order, whose first missing, null or mistyped key is the error.
    if (!d_.failed() && plainFieldsInTextOrder(object, except)) return *this;
    const auto& properties = object.objectSchema().properties();
    for (std::size_t i = 0; i < properties.size() && ok_; ++i) {
        const auto& p = properties[i];
        if (!recordReaderIsPlainField(p, except)) continue;
        odb::PropertyValue value;
        std::optional<odb::PackedList> packed;
        readRequired(p.name, [&](Node v) { return recordReaderProperty(p, v, value, d_, &packed); });
        if (ok_) recordReaderSet(object, i, std::move(value), packed);
    }
    return *this;
}

fnd::Result<fnd::Value> parseJson(std::string_view text) {
    auto parsed = fnd::json::parse(text);
    if (parsed.isFailure()) return fnd::json::decodingErrorFromParse(parsed.error());
    return std::move(parsed).value(); // a big payload's tree is moved, not copied
}

fnd::Result<fnd::json::Document> parseJsonDocument(std::string_view text) {
    auto parsed = fnd::json::Document::parse(text);
    if (parsed.isFailure()) return fnd::json::decodingErrorFromParse(parsed.error());
    return std::move(parsed).value();
}

} // namespace drovo
