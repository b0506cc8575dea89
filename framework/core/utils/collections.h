#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "framework/core/utils/utils.h"

/// Small functions on texts, vectors, the scene tree and collections.
namespace ombrila::IKPXUtils {

template <class Range>
using Element = std::iter_value_t<decltype(std::begin(std::declval<const Range&>()))>;

template <class Range>
concept Dictionary = requires {
    typename Range::mapped_type;
};

// Texts and vectors.

template <class Collection>
bool IsNullOrEmpty(const Collection& collection) {
    return std::empty(collection);
}
std::string Join(const std::vector<std::string>& values, std::string_view separator);
/// Replaces "{0}", "{1}"... by the values. Throws std::runtime_error when one has none.
std::string FormatText(std::string_view text, const std::vector<std::string>& values);
glm::vec3 Scale(glm::vec3 original, float x, float y, float z);
/// By degrees, counter-clockwise.
Vec2 Rotate(Vec2 v, float angle);
/// From the x axis, counter-clockwise: 0 up to 360.
float Angle(Vec2 vector);

// The scene tree.

/// Every node is a rectangle.
inline Node* rect(Node* transform) {
    return transform;
}
/// The children in order; with `all`, each is followed by its descendants.
std::vector<Node*> AllChild(Node& transform, bool all = true);
std::vector<Node*> AndAllChild(Node& transform, bool all = true);
void DestroyChilds(Node& transform, bool immediate = false);

// Sequences. Where there is no element to give, the result is the element type's default.

template <class Range, class Predicate>
bool Contains(const Range& source, Predicate function) {
    return std::any_of(std::begin(source), std::end(source), function);
}

template <class Range, class Predicate>
int Count(const Range& collection, Predicate filter) {
    return static_cast<int>(std::count_if(std::begin(collection), std::end(collection), filter));
}

template <class Range, class Function>
void ForEach(Range&& collection, Function function) {
    std::for_each(std::begin(collection), std::end(collection), function);
}

template <class Range>
requires(!Dictionary<Range>) Element<Range> Get(const Range& collection, int index) {
    if (index < 0 || index >= std::distance(std::begin(collection), std::end(collection))) return {};
    return *std::next(std::begin(collection), index);
}

template <class Range>
Element<Range> GetRandom(const Range& collection) {
    const auto count = static_cast<int>(std::distance(std::begin(collection), std::end(collection)));
    return count == 0 ? Element<Range>{} : *std::next(std::begin(collection), KPXUtils::random(0, count));
}

/// The first element whose key beats `bestKey` and is beaten by none.
template <class Range, class KeyOf, class Number, class Beats>
Element<Range> bestOf(const Range& collection, KeyOf keyOf, Number bestKey, Beats beats) {
    Element<Range> best{};
    for (const auto& element : collection) {
        if (const Number key = keyOf(element); beats(key, bestKey)) {
            best = element;
            bestKey = key;
        }
    }
    return best;
}

template <class Range, class KeyOf>
Element<Range> GetMax(const Range& collection, KeyOf filter) {
    using Number = std::decay_t<std::invoke_result_t<KeyOf, const Element<Range>&>>;
    return bestOf(collection, filter, static_cast<Number>(std::numeric_limits<int>::min()), std::greater<>{});
}

template <class Range, class KeyOf>
Element<Range> GetMin(const Range& collection, KeyOf filter) {
    using Number = std::decay_t<std::invoke_result_t<KeyOf, const Element<Range>&>>;
    return bestOf(collection, filter, std::numeric_limits<Number>::max(), std::less<>{});
}

/// -1 when it is not there.
template <class Range>
int IndexOf(const Range& array, const Element<Range>& value) {
    if (std::empty(array)) throw std::invalid_argument("Array is null or empty");
    const auto found = std::find(std::begin(array), std::end(array), value);
    return found == std::end(array) ? -1 : static_cast<int>(std::distance(std::begin(array), found));
}

template <class Range>
requires(!std::invocable<Range>) std::vector<Element<Range>> ToList(const Range& enumerator) {
    return {std::begin(enumerator), std::end(enumerator)};
}

template <std::invocable Function>
auto ToList(const Function& enumeratorFunc) {
    return ToList(enumeratorFunc());
}

/// A copy with the two elements exchanged. Throws std::out_of_range.
template <class Range>
std::vector<Element<Range>> Swap(const Range& collection, int from, int to) {
    auto list = ToList(collection);
    std::swap(list.at(from), list.at(to));
    return list;
}

/// The T elements of sequences nested to any depth, in order.
template <class T, class Source>
std::vector<T> Collect(const Source& source) {
    std::vector<T> found;
    if constexpr (std::is_same_v<Source, T>) {
        found.push_back(source);
    } else if constexpr (requires { std::begin(source); }) {
        for (const auto& element : source) std::ranges::move(Collect<T>(element), std::back_inserter(found));
    }
    return found;
}

// Dictionaries.

template <Dictionary Map>
typename Map::mapped_type Get(const Map& dictionary, const typename Map::key_type& key) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? typename Map::mapped_type{} : found->second;
}

template <Dictionary Map>
typename Map::mapped_type& GetAndAdd(Map& dictionary, const typename Map::key_type& key) {
    return dictionary[key];
}

template <Dictionary Map>
void Set(Map& dictionary, const typename Map::key_type& key, typename Map::mapped_type value) {
    dictionary.insert_or_assign(key, std::move(value));
}

template <Dictionary Map>
void AddPairs(Map& original, const Map& source) {
    for (const auto& [key, value] : source) Set(original, key, value);
}

/// A copy without the pairs that meet the condition.
template <Dictionary Map, class Predicate>
Map RemoveAll(Map dictionary, Predicate condition) {
    erase_if(dictionary, condition);
    return dictionary;
}

/// Throws std::invalid_argument on a repeated key.
template <class Pairs>
auto ToDictionary(const Pairs& collection) {
    using Pair = Element<Pairs>;
    std::map<std::remove_const_t<typename Pair::first_type>, typename Pair::second_type> dictionary;
    for (const auto& pair : collection) {
        if (!dictionary.insert(pair).second) throw std::invalid_argument("A key is repeated");
    }
    return dictionary;
}

}  // namespace ombrila::IKPXUtils
