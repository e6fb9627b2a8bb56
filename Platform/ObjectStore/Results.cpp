#include "Platform/ObjectStore/Results.hpp"

#include "Platform/ObjectStore/DatabaseImpl.hpp"

namespace odb {

using detail::ResultsState;

namespace detail {

void evaluate(const ResultsState& s) {
    if (s.frozen || !s.db) return;
    auto stamp = s.db->stamp();
    if (s.evaluated && s.stamp == stamp) return;
    s.rows.clear();
    s.values.clear();
    auto st = s.db->prepare(s.sql);
    for (std::size_t i = 0; i < s.binds.size(); ++i) st.bind(static_cast<int>(i + 1), s.binds[i].value, s.binds[i].type);
    const auto& props = s.schema->properties();
    while (st.step()) {
        s.rows.push_back(st.columnInt(0));
        std::vector<PropertyValue> row(props.size());
        for (std::size_t c = 0; c < s.columns.size(); ++c) row[s.columns[c]] = st.column(static_cast<int>(c + 1), props[s.columns[c]].type);
        s.values.push_back(std::move(row));
    }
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
    // The first object made for a row takes its values; later ones read the row again.
    auto& values = state_->values[index];
    if (values.empty()) return state_->db->objectAt(*state_->schema, state_->rows[index]);
    auto taken = std::move(values);
    values.clear();
    return state_->db->objectAt(*state_->schema, state_->rows[index], &taken);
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
