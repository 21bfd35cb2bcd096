/*
 * Keeps reset functions in order of registration in a function-local list, which exists even when
 * registration happens during static initialisation.
 */
#include "framework/core/Singleton.h"

#include <vector>

namespace corvane {
namespace {

std::vector<void (*)()>& TestResets() {
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

void detail::RegisterSingletonTestReset(void (*reset)()) {
    TestResets().push_back(reset);
}

void ResetSingletonsForTests() {
    for (auto reset : TestResets()) {
        reset();
    }
}

}  // namespace corvane
