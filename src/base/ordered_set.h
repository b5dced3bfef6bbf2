/*
 * Keeps the items in a list, which gives the walking order, and a hash map from each item to its
 * place in that list, so lookup and removal need no search of the list. The two must change
 * together. The map holds iterators into this set's own list, which decides how sets are copied
 * and swapped.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <unordered_map>
#include <vector>

namespace Base {

/// A set that is walked in insertion order. Only removing an item invalidates its iterator.
template <class Item, class Hash = std::hash<Item>>
class OrderedSet {
public:
    using value_type = Item;
    using const_iterator = typename std::list<Item>::const_iterator;
    using iterator = const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<Item> initial) {
        for (const Item& item : initial) Add(item);
    }
    // Rebuilt by adding, since copied map entries would still point into the other set's list.
    OrderedSet(const OrderedSet& other) {
        for (const Item& item : other) Add(item);
    }
    OrderedSet(OrderedSet&&) noexcept = default;
    // Taking the argument by value serves copy and move alike. List iterators survive a swap, so
    // the swapped map still fits its list.
    OrderedSet& operator=(OrderedSet other) noexcept {
        items.swap(other.items);
        index.swap(other.index);
        return *this;
    }

    /// False when the item was there already.
    bool Add(const Item& item) {
        if (Contains(item)) return false;
        index.emplace(item, items.insert(items.end(), item));
        return true;
    }
    bool Remove(const Item& item) {
        const auto found = index.find(item);
        if (found == index.end()) return false;
        // Taken out first, because erasing the map entry destroys `found->second`.
        const const_iterator place = found->second;
        index.erase(found);
        items.erase(place);
        return true;
    }
    bool Contains(const Item& item) const { return index.contains(item); }
    void Clear() { *this = {}; }

    /// A copy, for walks during which the set may change.
    std::vector<Item> ToList() const { return {items.begin(), items.end()}; }

    size_t size() const { return items.size(); }
    bool empty() const { return items.empty(); }
    const_iterator begin() const { return items.begin(); }
    const_iterator end() const { return items.end(); }
    // Order counts: {1, 2} differs from {2, 1}.
    bool operator==(const OrderedSet& other) const { return items == other.items; }

private:
    std::list<Item> items;
    std::unordered_map<Item, const_iterator, Hash> index;
};

}
