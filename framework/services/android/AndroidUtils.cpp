/*
 * Copies a string dictionary into a new Java HashMap, the form in which event parameters are
 * handed to Java.
 */
#include "framework/services/android/AndroidUtils.h"

namespace corvane {

engine::JavaObject AndroidUtils::ToAndroidMap(const StringDictionary* dictionary) {
    // An empty dictionary passes this test and gives an empty map, not null.
    if (!dictionary) {
        return engine::JavaObject();
    }
    engine::JavaObject map = engine::JavaObject::New("java.util.HashMap");
    for (const auto& [key, value] : *dictionary) {
        map.Call("put", {key, value});
    }
    return map;
}

}  // namespace corvane
