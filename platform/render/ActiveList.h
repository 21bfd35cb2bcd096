#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace engine {

// The components of one kind that are currently enabled and active, in the order they became so.
// Components add themselves when enabled and remove themselves when disabled, so the renderer
// never walks the scene.
template <typename T>
class ActiveList {
public:
    static void Add(T* item) {
        auto& items = Items();
        if (std::find(items.begin(), items.end(), item) == items.end()) {
            items.push_back(item);
        }
    }
    static void Remove(T* item) {
        auto& items = Items();
        items.erase(std::remove(items.begin(), items.end(), item), items.end());
    }
    static std::span<T* const> All() { return Items(); }

private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace engine
