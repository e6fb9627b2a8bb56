#include "Platform/ObjectStore/Results.hpp"

#include <algorithm>

#include "Platform/ObjectStore/DatabaseImpl.hpp"

namespace odb {

using detail::ResultsState;

namespace detail {

void evaluate(const ResultsState& s) {
    if (s.frozen || !s.db) return;
    auto stamp = s.db->stamp();
    if (s.evaluated && s.stamp == stamp) return;
    const auto& props = s.schema->properties();
    const std::size_t width = props.size();
    // One block for every row's values: no allocation per row or per object.
    // Columns are read in property order (see compileQuery), so each row's
    // values are appended in place; other properties keep a null slot.
    auto block = std::make_shared<std::vector<PropertyValue>>();
    block->reserve(std::max<std::size_t>(s.rows.size(), 16) * width);
    s.rows.clear();
    auto st = s.db->prepare(s.sql);
    for (std::size_t i = 0; i < s.binds.size(); ++i) st.bind(static_cast<int>(i + 1), s.binds[i].value, s.binds[i].type);
    while (st.step()) {
        s.rows.push_back(st.columnInt(0));
        std::size_t c = 0;
        for (std::size_t i = 0; i < width; ++i) {
            if (c < s.columns.size() && s.columns[c] == i) {
                block->push_back(st.column(static_cast<int>(c + 1), props[i].type));
                ++c;
            } else {
                block->emplace_back();
            }
        }
    }
    s.block = std::move(block);
    s.stamp = stamp;
    s.evaluated = true;
}

} // namespace detail

namespace {

using detail::evaluate;

std::shared_ptr<ResultsState> derive(const ResultsState& s) {
    auto out = std::make_shared<ResultsState>();
    out->db = s.db;
    out->schema = s.schema;
    out->filters = s.filters;
    out->sort = s.sort;
    return out;
}

} // namespace

Results::Results() : state_(std::make_shared<ResultsState>()) {}

const ObjectSchema* Results::objectSchema() const { return state_->schema; }

std::size_t Results::size() const {
    if (state_->frozen) return state_->frozenObjects.size();
    if (!state_->db) return 0;
    evaluate(*state_);
    return state_->rows.size();
}

ObjectPtr Results::at(std::size_t index) const {
    if (state_->frozen) return index < state_->frozenObjects.size() ? state_->frozenObjects[index] : nullptr;
    if (!state_->db) return nullptr;
    evaluate(*state_);
    if (index >= state_->rows.size()) return nullptr;
    return state_->db->objectAt(*state_->schema, state_->rows[index], state_->block,
                                index * state_->schema->properties().size());
}

std::vector<ObjectPtr> Results::toVector() const {
    std::vector<ObjectPtr> out;
    auto n = size();
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) out.push_back(at(i));
    return out;
}

fnd::Result<Results> Results::filter(const std::string& text, std::vector<PropertyValue> arguments) const {
    if (state_->frozen || !state_->db) return detail::makeError(ErrorCode::invalidQuery, "Only live results can be filtered");
    auto s = derive(*state_);
    s->filters.emplace_back(text, std::move(arguments));
    if (auto r = detail::compileQuery(*s, *s->db); !r) return r.error();
    return Results(s);
}

fnd::Result<Results> Results::sorted(std::vector<SortDescriptor> keys) const {
    if (state_->frozen || !state_->db) return detail::makeError(ErrorCode::invalidQuery, "Only live results can be sorted");
    auto s = derive(*state_);
    s->sort = std::move(keys);
    if (auto r = detail::compileQuery(*s, *s->db); !r) return r.error();
    return Results(s);
}

bool Results::isFrozen() const { return state_->frozen; }

Results Results::frozen() const {
    if (state_->frozen) return *this;
    auto s = derive(*state_);
    s->db = nullptr;
    s->frozen = true;
    if (state_->db) {
        s->configuration = state_->db->configuration;
        for (auto& o : toVector()) s->frozenObjects.push_back(o->frozen());
    }
    return Results(s);
}

Results Results::thaw() const {
    if (!state_->frozen) return *this;
    if (!state_->configuration) return Results();
    auto db = detail::DatabaseImpl::open(*state_->configuration);
    if (!db) return Results();
    auto s = derive(*state_);
    s->frozen = false;
    s->db = db.value();
    s->schema = db.value()->schemaFor(state_->schema ? state_->schema->name() : "");
    if (!s->schema || !detail::compileQuery(*s, *s->db)) return Results();
    return Results(s);
}

} // namespace odb
