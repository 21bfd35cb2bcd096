#pragma once

#include "framework/services/StringDictionary.h"
#include "platform/bridge/JavaValues.h"

namespace corvane {

class AndroidUtils {
public:
    // A new "java.util.HashMap" with every entry put in the dictionary's order; Java's null for
    // no dictionary.
    static engine::JavaObject ToAndroidMap(const StringDictionary* dictionary);
};

}  // namespace corvane
