#pragma once

#include <cassert>
#include <ranges>

#include "platform/time/Random.h"

namespace corvane {

class ListExtensions {
public:
    // True for a missing list as well as an empty one.
    template <typename List>
    static bool IsNullOrEmpty(const List* list) {
        return list == nullptr || list->empty();
    }
    template <typename List>
    static bool IsNullOrEmpty(const List& list) {
        return list.empty();
    }

    // An element chosen uniformly from the whole array with the engine's random source.
    // The array must not be empty.
    template <typename Items>
    requires std::ranges::random_access_range<Items> && std::ranges::sized_range<Items>
    static decltype(auto) GetRandomItem(Items& items) {
        assert(!std::ranges::empty(items));
        const int index = engine::Random::Range(0, static_cast<int>(std::ranges::size(items)));
        return std::ranges::begin(items)[index];
    }
};

}  // namespace corvane
