/*
 * Checks two sets of small helpers: finding or adding a component on a scene object, and testing
 * lists for emptiness or picking a random element. The component case uses the framework fixture
 * because it creates an object in the current scene; the list cases run as plain tests. Addresses
 * are compared where a helper must return a reference to the original and not a copy.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "framework/core/ListExtensions.h"
#include "framework/core/TransformExtensions.h"
#include "platform/core/Scene.h"
#include "platform/time/Random.h"
#include "tests/framework/core/FrameworkFixture.h"

namespace corvane {
namespace {

// The value tells a kept component, set to 7 by the test, from a fresh one, which holds 0.
struct Marker : engine::Component {
    int value = 0;
};

using ExtensionsTest = corvanetest::FrameworkTest;

TEST_F(ExtensionsTest, GetOrAddComponentAddsOnlyWhenTheObjectHasNone) {
    engine::SceneObject& object = engine::Scenes::Current().CreateObject("Holder");
    Marker& added = TransformExtensions::GetOrAddComponent<Marker>(object.GetTransform());
    added.value = 7;
    Marker& again = TransformExtensions::GetOrAddComponent<Marker>(object.GetTransform());
    EXPECT_EQ(&again, &added);
    EXPECT_EQ(again.value, 7);
    EXPECT_EQ(object.ComponentCount(), 1u);
}

TEST(ListExtensionsTest, IsNullOrEmptyCoversAMissingList) {
    const std::vector<int>* missing = nullptr;
    const std::vector<int> empty;
    const std::vector<int> one{1};
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(missing));
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(&empty));
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(empty));
    EXPECT_FALSE(ListExtensions::IsNullOrEmpty(&one));
    EXPECT_FALSE(ListExtensions::IsNullOrEmpty(one));
}

TEST(ListExtensionsTest, GetRandomItemReachesEveryElementFromTheEngineSource) {
    std::array<int, 4> items{10, 20, 30, 40};
    // A fixed seed makes the 200 draws repeatable, so whether all four values turn up doesn't vary
    // from run to run.
    engine::Random::Seed(12345);
    std::vector<int> firstRun;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        firstRun.push_back(ListExtensions::GetRandomItem(items));
        seen.insert(firstRun.back());
    }
    EXPECT_EQ(seen, (std::set<int>{10, 20, 30, 40}));

    // The same seed has to replay the same 200 picks. A helper that drew from some other random
    // source would drift away from firstRun.
    engine::Random::Seed(12345);
    for (int expected : firstRun) {
        ASSERT_EQ(ListExtensions::GetRandomItem(items), expected);
    }
}

TEST(ListExtensionsTest, GetRandomItemOfOneElementIsThatElement) {
    std::vector<int> single{5};
    int& chosen = ListExtensions::GetRandomItem(single);
    EXPECT_EQ(&chosen, &single[0]);
}

}  // namespace
}  // namespace corvane
