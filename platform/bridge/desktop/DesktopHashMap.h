#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/bridge/JavaRuntime.h"

namespace engine {

// The desktop's "java.util.HashMap" of strings. Keeps the order of first insertion, so what the
// host writes from it reads in the order the game put it.
class DesktopHashMap : public detail::JavaObjectPeer {
public:
    static constexpr std::string_view kClassName = "java.util.HashMap";

    std::string_view ClassName() const override { return kClassName; }
    // "put"(key, value) gives the previous value or null; "get"(key), "containsKey"(key), "size".
    JavaResult Call(std::string_view method, std::span<const JavaArgument> args) override;

    const std::vector<std::pair<std::string, std::string>>& Entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

}  // namespace engine
