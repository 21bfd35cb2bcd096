#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class DrawPassRegistration;
class DrawTarget;

// The renderer's hook into the frame: each pass draws onto the display's draw target, in
// ascending layer order (equal layers in the order they were added). Every frame the display is
// cleared, the passes draw, the UI repaints, and the frame is presented. A display that draws
// nothing (the null display) runs no passes at all.
class DrawPasses {
public:
    struct Target {
        DrawTarget& drawTarget;
        int width;  // in pixels
        int height;
    };
    using Pass = std::function<void(const Target& target)>;

    DrawPasses();
    ~DrawPasses();
    DrawPasses(const DrawPasses&) = delete;
    DrawPasses& operator=(const DrawPasses&) = delete;

    // The passes the app's displays draw.
    static DrawPasses& Main();

    // The pass stays while the returned registration lives.
    [[nodiscard]] DrawPassRegistration Add(int layer, std::string name, Pass pass);

    void DrawAll(const Target& target);
    std::size_t Count() const;

private:
    friend class DrawPassRegistration;
    struct Entry {
        std::uint64_t id;
        int layer;
        std::string name;
        Pass pass;
    };
    struct List {
        std::vector<Entry> entries;  // in drawing order
        std::uint64_t nextId = 1;
    };
    std::shared_ptr<List> list_;
};

// Keeps one draw pass registered; removes it when destroyed. Outliving the list is harmless.
class DrawPassRegistration {
public:
    DrawPassRegistration() = default;
    ~DrawPassRegistration();
    DrawPassRegistration(DrawPassRegistration&& other) noexcept;
    DrawPassRegistration& operator=(DrawPassRegistration&& other) noexcept;
    DrawPassRegistration(const DrawPassRegistration&) = delete;
    DrawPassRegistration& operator=(const DrawPassRegistration&) = delete;

    void Reset();

private:
    friend class DrawPasses;
    DrawPassRegistration(std::weak_ptr<DrawPasses::List> list, std::uint64_t id);

    std::weak_ptr<DrawPasses::List> list_;
    std::uint64_t id_ = 0;
};

}  // namespace engine
