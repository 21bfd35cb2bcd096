/*
 * Simulates part of Java's HashMap with a vector of string pairs, searched from the front. Call
 * picks the operation by name; put, get and containsKey check their arguments before touching the
 * entries, so a bad call logs an error and changes nothing.
 */
#include "platform/bridge/desktop/DesktopHashMap.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace engine {
namespace {

bool TextArguments(std::string_view method, std::span<const JavaArgument> args, std::size_t count) {
    bool fits = args.size() == count && std::ranges::all_of(args, [](const auto& arg) { return arg.Text(); });
    if (!fits) {
        Log::Errorf("[JavaBridge] java.util.HashMap.{} takes {} string argument(s)", method, count);
    }
    return fits;
}

}  // namespace

JavaResult DesktopHashMap::Call(std::string_view method, std::span<const JavaArgument> args) {
    auto find = [this](const std::string& key) {
        return std::ranges::find(entries_, key, &std::pair<std::string, std::string>::first);
    };
    if (method == "put") {
        if (!TextArguments(method, args, 2)) {
            return {};
        }
        const std::string& key = *args[0].Text();
        const std::string& value = *args[1].Text();
        if (auto existing = find(key); existing != entries_.end()) {
            // Putting "a" as "1" and then as "2" gives void first and "1" second; the entry keeps
            // its place.
            return std::exchange(existing->second, value);
        }
        entries_.emplace_back(key, value);
        return {};
    }
    if (method == "get") {
        if (!TextArguments(method, args, 1)) {
            return {};
        }
        auto existing = find(*args[0].Text());
        // The void result stands for Java's null when the key is absent.
        return existing == entries_.end() ? JavaResult{} : JavaResult{existing->second};
    }
    if (method == "containsKey") {
        // The argument check must come first, as it keeps args[0] from being read when there is
        // none.
        return TextArguments(method, args, 1) && find(*args[0].Text()) != entries_.end();
    }
    if (method == "size") {
        return static_cast<std::int32_t>(entries_.size());
    }
    Log::Errorf("[JavaBridge] java.util.HashMap has no method {}", method);
    return {};
}

}  // namespace engine
