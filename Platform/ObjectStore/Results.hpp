#pragma once
// The objects of one class that match a query, in a given order. Live results
// re-run their query when the database has changed since they were last read;
// frozen results are a fixed snapshot readable on any thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ObjectStoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/ObjectStore/NotificationToken.hpp"
#include "Platform/ObjectStore/Object.hpp"

namespace odb {

struct SortDescriptor {
    std::string keyPath; // a property, or link.property
    bool ascending = true;
};

namespace detail {
struct ResultsState;
}

class OBJECTSTORE_EXPORT Results {
public:
    using Callback = std::function<void(const Results&)>;

    Results();
    explicit Results(std::shared_ptr<detail::ResultsState> state) : state_(std::move(state)) {}

    const ObjectSchema* objectSchema() const;
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    ObjectPtr at(std::size_t index) const;
    ObjectPtr first() const { return empty() ? nullptr : at(0); }
    std::vector<ObjectPtr> toVector() const;

    // Filter text: comparisons (=, ==, !=, <, <=, >, >=, IN) of a key path with
    // a positional %@ argument or a literal (integer, real, 'text' or "text",
    // true/false, nil), joined by AND, OR, NOT and parentheses. Arguments are
    // bound, never pasted into the SQL. A malformed text is an error.
    fnd::Result<Results> filter(const std::string& text, std::vector<PropertyValue> arguments = {}) const;
    // Sorting by several key paths; later keys break ties of earlier ones,
    // then stored order. Texts compare in code-point order.
    fnd::Result<Results> sorted(std::vector<SortDescriptor> keys) const;
    fnd::Result<Results> sorted(const std::string& keyPath, bool ascending = true) const {
        return sorted(std::vector<SortDescriptor>{{keyPath, ascending}});
    }

    bool isFrozen() const;
    Results frozen() const;
    // The live results of a frozen snapshot on the calling thread's handle.
    Results thaw() const;

    // Delivered now, synchronously, then on the calling queue (main queue when
    // there is none) after every commit that touches the class.
    NotificationToken observe(Callback callback) const;

    const std::shared_ptr<detail::ResultsState>& state() const { return state_; }

private:
    std::shared_ptr<detail::ResultsState> state_;
};

template <typename T>
class TypedResults {
public:
    TypedResults() = default;
    explicit TypedResults(Results r) : results_(std::move(r)) {}
    std::size_t size() const { return results_.size(); }
    bool empty() const { return results_.empty(); }
    std::shared_ptr<T> operator[](std::size_t i) const { return std::dynamic_pointer_cast<T>(results_.at(i)); }
    std::shared_ptr<T> first() const { return std::dynamic_pointer_cast<T>(results_.first()); }
    std::vector<std::shared_ptr<T>> toVector() const {
        std::vector<std::shared_ptr<T>> out;
        for (auto& o : results_.toVector()) out.push_back(std::dynamic_pointer_cast<T>(o));
        return out;
    }
    fnd::Result<TypedResults> filter(const std::string& text, std::vector<PropertyValue> args = {}) const {
        return results_.filter(text, std::move(args)).map([](const Results& r) { return TypedResults(r); });
    }
    fnd::Result<TypedResults> sorted(std::vector<SortDescriptor> keys) const {
        return results_.sorted(std::move(keys)).map([](const Results& r) { return TypedResults(r); });
    }
    fnd::Result<TypedResults> sorted(const std::string& keyPath, bool ascending = true) const {
        return sorted(std::vector<SortDescriptor>{{keyPath, ascending}});
    }
    TypedResults frozen() const { return TypedResults(results_.frozen()); }
    TypedResults thaw() const { return TypedResults(results_.thaw()); }
    bool isFrozen() const { return results_.isFrozen(); }
    NotificationToken observe(std::function<void(const TypedResults&)> cb) const {
        return results_.observe([cb = std::move(cb)](const Results& r) { cb(TypedResults(r)); });
    }
    const Results& untyped() const { return results_; }

    class iterator {
    public:
        iterator(const TypedResults* r, std::size_t i) : r_(r), i_(i) {}
        std::shared_ptr<T> operator*() const { return (*r_)[i_]; }
        iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator!=(const iterator& o) const { return i_ != o.i_; }

    private:
        const TypedResults* r_;
        std::size_t i_;
    };
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, size()); }

private:
    Results results_;
};

// Sequence helpers: the frozen or detached copy of every element, in order.
template <typename T>
std::vector<std::shared_ptr<T>> frozen(const std::vector<std::shared_ptr<T>>& items) {
    std::vector<std::shared_ptr<T>> out;
    out.reserve(items.size());
    for (const auto& i : items) out.push_back(std::dynamic_pointer_cast<T>(i->frozen()));
    return out;
}
template <typename T>
std::vector<std::shared_ptr<T>> detached(const std::vector<std::shared_ptr<T>>& items) {
    std::vector<std::shared_ptr<T>> out;
    out.reserve(items.size());
    for (const auto& i : items) out.push_back(std::dynamic_pointer_cast<T>(i->detached()));
    return out;
}

} // namespace odb
