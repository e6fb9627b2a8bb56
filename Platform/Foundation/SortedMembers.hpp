#pragma once
// The members of an object value: key/value pairs in one vector, sorted by key (byte order),
// each key once. It answers like an ordered map, but a parsed object is built with one
// allocation and read back in cache order. As with any vector, adding or erasing a member
// invalidates references to the others.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace fnd {

template <class V>
class SortedMembers {
public:
    using key_type = std::string;
    using mapped_type = V;
    using value_type = std::pair<std::string, V>;
    using size_type = std::size_t;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    SortedMembers() = default;
    // Like a map built from a list: a key given twice keeps its first value.
    SortedMembers(std::initializer_list<value_type> list) {
        members_.reserve(list.size());
        for (const auto& m : list) emplace(m.first, m.second);
    }
    template <class It>
    SortedMembers(It first, It last) {
        for (; first != last; ++first) emplace(first->first, first->second);
    }

    iterator begin() { return members_.begin(); }
    iterator end() { return members_.end(); }
    const_iterator begin() const { return members_.begin(); }
    const_iterator end() const { return members_.end(); }
    const_iterator cbegin() const { return members_.begin(); }
    const_iterator cend() const { return members_.end(); }
    bool empty() const { return members_.empty(); }
    size_type size() const { return members_.size(); }
    void clear() { members_.clear(); }
    void reserve(size_type n) { members_.reserve(n); }

    iterator lower_bound(std::string_view key) {
        return std::lower_bound(members_.begin(), members_.end(), key,
                                [](const value_type& m, std::string_view k) { return std::string_view(m.first) < k; });
    }
    const_iterator lower_bound(std::string_view key) const { return const_cast<SortedMembers*>(this)->lower_bound(key); }
    iterator find(std::string_view key) {
        auto it = lower_bound(key);
        return it != members_.end() && it->first == key ? it : members_.end();
    }
    const_iterator find(std::string_view key) const { return const_cast<SortedMembers*>(this)->find(key); }
    size_type count(std::string_view key) const { return find(key) != end() ? 1 : 0; }
    bool contains(std::string_view key) const { return find(key) != end(); }

    V& at(std::string_view key) {
        auto it = find(key);
        if (it == end()) throw std::out_of_range("no member " + std::string(key));
        return it->second;
    }
    const V& at(std::string_view key) const { return const_cast<SortedMembers*>(this)->at(key); }

    V& operator[](std::string_view key) {
        auto it = lower_bound(key);
        if (it == members_.end() || it->first != key)
            it = members_.emplace(it, std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple());
        return it->second;
    }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(std::string key, Args&&... args) {
        auto it = lower_bound(key);
        if (it != members_.end() && it->first == key) return {it, false};
        it = members_.emplace(it, std::piecewise_construct, std::forward_as_tuple(std::move(key)),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        return {it, true};
    }
    template <class K, class... Args>
    std::pair<iterator, bool> emplace(K&& key, Args&&... args) {
        return try_emplace(std::string(std::forward<K>(key)), std::forward<Args>(args)...);
    }
    std::pair<iterator, bool> insert(value_type member) { return try_emplace(std::move(member.first), std::move(member.second)); }
    template <class It>
    void insert(It first, It last) {
        for (; first != last; ++first) emplace(first->first, first->second);
    }
    template <class M>
    std::pair<iterator, bool> insert_or_assign(std::string key, M&& value) {
        auto [it, added] = try_emplace(std::move(key), std::forward<M>(value));
        if (!added) it->second = std::forward<M>(value);
        return {it, added};
    }

    // Adds a member whose key sorts after every key already held (a builder that sorted first),
    // its key and value made in their place.
    template <class... Args>
    V& appendInOrder(std::string_view key, Args&&... args) {
        return members_
            .emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                          std::forward_as_tuple(std::forward<Args>(args)...))
            .second;
    }

    size_type erase(std::string_view key) {
        auto it = find(key);
        if (it == end()) return 0;
        members_.erase(it);
        return 1;
    }
    iterator erase(const_iterator at) { return members_.erase(at); }

    bool operator==(const SortedMembers& other) const { return members_ == other.members_; }

private:
    std::vector<value_type> members_;
};

} // namespace fnd
