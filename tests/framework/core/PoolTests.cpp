/*
 * Exercises object pools end to end: pool settings are built from small prefabs, registered with
 * the static PoolManager, and copies are then requested, returned, cleared or destroyed. A copy
 * counts as free while it is inactive, so handing it out active is what takes it out of
 * circulation, and returning it deactivates it again. Single pools keep one list of copies, while
 * multi pools keep one list per template and choose between them with a weighted draw from 1 to
 * 100. The manager's spawn counter is shared by the pools and also supplies the number in the
 * names of grown copies. Expected failures are read from the error messages the fixture collects
 * in errors_.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/core/Pool.h"
#include "framework/core/PoolManager.h"
#include "platform/core/Prefab.h"
#include "platform/core/Scene.h"
#include "platform/time/Random.h"
#include "tests/framework/core/FrameworkFixture.h"

namespace corvane {
namespace {

using engine::SceneObject;

class PoolTest : public corvanetest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Each prefab gets one child, "Glass", so a test can tell that a copy carries the whole
        // tree and not just the root object.
        for (const char* name : {"Bottle", "Red", "Blue"}) {
            WriteAsset(name, {{"name", name}, {"children", {{{"name", "Glass"}}}}});
        }
    }

    // The template is the Bottle prefab whatever the pool is called, so "Spout" and "Cork" pools
    // also hold bottles. A null container leaves the choice of parent to the pool.
    static PoolSettings Single(std::string name, int size, bool grows, SceneObject* container = nullptr) {
        PoolSettings settings;
        settings.name = std::move(name);
        settings.type = PoolType::Single;
        settings.singlePoolTemplate = engine::Prefabs::Load("Bottle");
        settings.size = size;
        settings.autoSizeIncrement = grows;
        settings.objectsContainer = container;
        return settings;
    }

    // Builds one unlocked entry per weight, and size counts copies per template, not per pool.
    // These pools may grow, so a null result from one of them has another cause than a full list.
    static PoolSettings Multi(std::vector<int> weights, int size = 1) {
        PoolSettings settings;
        settings.name = "Effects";
        settings.type = PoolType::Multi;
        const char* names[] = {"Red", "Blue"};
        for (std::size_t i = 0; i < weights.size(); ++i) {
            // Templates alternate, so a third weight uses Red again.
            settings.multiPoolTemplatesList.push_back(
                {engine::Prefabs::Load(names[i % 2]), weights[i], false});
        }
        settings.size = size;
        settings.autoSizeIncrement = true;
        return settings;
    }
};

TEST_F(PoolTest, AGrowingBottlePoolHandsOutAFifteenthCopyAndTakesAllBack) {
    SceneObject& container = engine::Scenes::Current().CreateObject("Bottles");
    Pool* pool = PoolManager::AddPool(Single("Bottle", 14, true, &container));
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->PooledObjects().size(), 14u);
    EXPECT_EQ(pool->PooledObjects()[0]->Name(), "Bottle 1");
    EXPECT_EQ(pool->PooledObjects()[13]->Name(), "Bottle 14");
    EXPECT_EQ(container.ChildCount(), 14u);

    SceneObject& board = engine::Scenes::Current().CreateObject("Board");
    std::set<SceneObject*> handedOut;
    // Fourteen requests use up the initial size exactly. Each copy is activated and moved under
    // the board, which also takes it out of the container.
    for (int i = 0; i < 14; ++i) {
        SceneObject* copy =
            pool->GetPooledObjectSingleType(PooledObjectSettings(true, false).SetParrent(&board));
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->ActiveSelf());
        handedOut.insert(copy);
    }
    // The set drops repeats, so 14 entries prove that no copy was handed out twice while in use.
    EXPECT_EQ(handedOut.size(), 14u);

    // With all 14 copies active, the pool has to create another one. The "e" in its name marks a
    // copy made by growth, and 15 is the spawn count including it.
    SceneObject* fifteenth = pool->GetPooledObject(true);
    ASSERT_NE(fifteenth, nullptr);
    EXPECT_FALSE(handedOut.contains(fifteenth));
    EXPECT_EQ(fifteenth->Name(), "Bottle e15");
    EXPECT_EQ(PoolManager::SpawnedObjectsAmount(), 15);
    EXPECT_EQ(board.ChildCount(), 14u);

    // Passing true also brings the copies back from the board to the container, where the grown
    // copy is counted too: 14 + 1 = 15.
    pool->ReturnToPoolEverything(true);
    EXPECT_EQ(container.ChildCount(), 15u);
    EXPECT_EQ(board.ChildCount(), 0u);
    for (const auto& copy : pool->PooledObjects()) {
        EXPECT_FALSE(copy->ActiveSelf());
    }
    // All 15 copies are free again, so 15 requests are met without growth and the spawn counter
    // stays at 15.
    for (int i = 0; i < 15; ++i) {
        ASSERT_NE(pool->GetPooledObject(true), nullptr);
    }
    EXPECT_EQ(PoolManager::SpawnedObjectsAmount(), 15);
}

TEST_F(PoolTest, CopiesWithoutAContainerLiveUnderThePoolManager) {
    Pool* pool = PoolManager::AddPool(Single("Spout", 2, false));
    ASSERT_NE(pool, nullptr);
    SceneObject* copy = pool->GetPooledObject(true);
    ASSERT_NE(copy, nullptr);
    // With no container in the settings, the parent is the manager's own scene object.
    EXPECT_EQ(copy->Parent(), PoolManager::ManagerObject());
    EXPECT_EQ(copy->Parent()->Name(), "PoolManager");
    EXPECT_NE(copy->FindChild("Glass"), nullptr);
}

TEST_F(PoolTest, InUseIsTheOwnFlagOrTheHierarchyAsAsked) {
    Pool* pool = PoolManager::AddPool(Single("Bottle", 1, false));
    ASSERT_NE(pool, nullptr);
    SceneObject& hiddenParent = engine::Scenes::Current().CreateObject("Hidden");
    // An inactive parent separates the two meanings of active: the copy's own flag is on, yet it
    // is inactive in the hierarchy.
    hiddenParent.SetActive(false);
    SceneObject* copy =
        pool->GetPooledObjectSingleType(PooledObjectSettings(true, false).SetParrent(&hiddenParent));
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->ActiveSelf());
    ASSERT_FALSE(copy->ActiveInHierarchy());

    // The short request goes by the copy's own flag, so the only copy is in use and the pool may
    // not grow. The longer request below goes by the hierarchy, where the same copy counts as
    // free.
    EXPECT_EQ(pool->GetPooledObject(true), nullptr);
    EXPECT_EQ(pool->GetPooledObject(false, true, false, glm::vec3(0.0f)), copy);
}

TEST_F(PoolTest, AHandedOutCopyIsPlacedAsAsked) {
    SceneObject& container = engine::Scenes::Current().CreateObject("Bottles");
    // Moving the container off the origin makes world and local positions differ, so a mix-up of
    // the two would show.
    container.GetTransform().SetPosition({10, 0, 0});
    Pool* pool = PoolManager::AddPool(Single("Bottle", 1, false, &container));
    ASSERT_NE(pool, nullptr);
    // The position in this request is in world space. Under a container at x = 10, world x = 1
    // becomes local x = 1 - 10 = -9.
    SceneObject* copy = pool->GetPooledObject(true, true, true, {1, 2, 0});
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().Position(), glm::vec3(1, 2, 0));
    EXPECT_EQ(copy->GetTransform().LocalPosition(), glm::vec3(-9, 2, 0));

    // The pool has one copy and may not grow, so it must be freed by hand before the next request
    // can succeed.
    copy->SetActive(false);
    // Here the position is local, so {0, 5, 0} under the container at (10, 0, 0) ends at world
    // (10, 5, 0). The first setting is false, which leaves the copy inactive when it is handed
    // out.
    SceneObject* again = pool->GetPooledObjectSingleType(
        PooledObjectSettings(false, false).SetLocalPosition({0, 5, 0}).SetLocalScale({2, 2, 1}));
    ASSERT_EQ(again, copy);
    EXPECT_FALSE(again->ActiveSelf());
    EXPECT_EQ(again->GetTransform().Position(), glm::vec3(10, 5, 0));
    EXPECT_EQ(again->GetTransform().LocalScale(), glm::vec3(2, 2, 1));
}

TEST_F(PoolTest, APoolThatMayNotGrowGivesNothingWhenAllAreInUse) {
    Pool* pool = PoolManager::AddPool(Single("Spout", 2, false));
    ASSERT_NE(pool, nullptr);
    ASSERT_NE(pool->GetPooledObject(true), nullptr);
    ASSERT_NE(pool->GetPooledObject(true), nullptr);
    EXPECT_EQ(pool->GetPooledObject(true), nullptr);
    EXPECT_EQ(pool->PooledObjects().size(), 2u);
}

TEST_F(PoolTest, ADuplicateNameIsRefusedAndTheFirstPoolKept) {
    Pool* first = PoolManager::AddPool(Single("Bottle", 2, false));
    ASSERT_NE(first, nullptr);
    // The second pool asks for a different size so that a replacement would be noticed: the first
    // must still have 2 copies, and a spawn count of 2 instead of 7 shows the refusal comes before
    // any copy is made.
    EXPECT_EQ(PoolManager::AddPool(Single("Bottle", 5, true)), nullptr);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0], "[Pool manager] Adding a new pool failed. Name \"Bottle\" already exists.");
    EXPECT_EQ(PoolManager::GetPoolByName("Bottle"), first);
    EXPECT_EQ(first->PooledObjects().size(), 2u);
    EXPECT_EQ(PoolManager::SpawnedObjectsAmount(), 2);
}

TEST_F(PoolTest, APoolWithoutTemplateStaysUninitialisedAndTriesAgainOnRequest) {
    PoolSettings settings = Single("Cork", 3, true);
    settings.singlePoolTemplate = nullptr;
    Pool* pool = PoolManager::AddPool(settings);
    // AddPool still registers and returns a pool whose template is missing, so a non-null result
    // does not mean the pool is ready; Inited() tells that.
    ASSERT_NE(pool, nullptr);
    EXPECT_FALSE(pool->Inited());
    EXPECT_FALSE(pool->IsAllTemplatesAssigned());
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_TRUE(errors_[0].starts_with("[PoolManager] There's no attached"));
    EXPECT_TRUE(errors_[0].ends_with(" at pool: \"Cork\""));

    // The request tries to initialise the pool again, which reports the missing template a second
    // time. Nothing is spawned even though the pool may grow.
    EXPECT_EQ(pool->GetPooledObject(true), nullptr);
    EXPECT_EQ(errors_.size(), 2u);
    EXPECT_EQ(PoolManager::SpawnedObjectsAmount(), 0);
}

TEST_F(PoolTest, AMultiPoolEntryWithoutTemplateIsReportedAndTheOthersFilled) {
    PoolSettings settings = Multi({50, 50}, 2);
    settings.multiPoolTemplatesList[1].poolTemplate = nullptr;
    Pool* pool = PoolManager::AddPool(settings);
    ASSERT_NE(pool, nullptr);
    // Unlike a single pool, a multi pool counts as initialised even when one of its entries has no
    // template.
    EXPECT_TRUE(pool->Inited());
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_TRUE(errors_[0].starts_with("[PoolManager] There's not attached"));
    EXPECT_TRUE(errors_[0].ends_with(" at pool: \"Effects\""));
    // The entry without a template keeps an empty list, so list indices still match template
    // indices.
    ASSERT_EQ(pool->MultiPooledObjects().size(), 2u);
    EXPECT_EQ(pool->MultiPooledObjects()[0].size(), 2u);
    EXPECT_TRUE(pool->MultiPooledObjects()[1].empty());
    // Pools are addressed by the order in which they were added, starting at 0.
    EXPECT_FALSE(PoolManager::IsAllTemplatesAssignedAtPool(0));
    // The index asks for template 1 directly instead of drawing by weight. With no template to
    // copy, growth cannot help and the result is null.
    EXPECT_EQ(pool->GetPooledObjectMultiType(PooledObjectSettings(true, false), 1), nullptr);
}

// One row of the table: weights before, lock flags by the same index, and the weights expected
// after recalculation.
struct WeightsCase {
    std::vector<int> weights;
    std::vector<bool> locked;
    std::vector<int> expected;
};

TEST_F(PoolTest, RecalculatingWeightsSpreadsWhatTheLockedLeave) {
    // What the locked weights leave of 100 is split evenly over the unlocked ones, whose old
    // values do not matter, and the remainder goes one by one to the first of them. In the first
    // row 100 - 50 = 50, and 50 / 3 gives 16 with 2 left over: 17, 17, 16. In the fourth, 99 / 2
    // gives 49 with 1 left over: 50 and 49.
    const std::vector<WeightsCase> cases = {
        {{50, 10, 10, 10}, {true, false, false, false}, {50, 17, 17, 16}},
        {{0, 0, 0}, {false, false, false}, {34, 33, 33}},
        {{30, 70}, {true, true}, {30, 70}},
        {{40, 1, 99}, {false, true, false}, {50, 1, 49}},
        {{}, {}, {}},
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        PoolSettings settings = Multi(cases[c].weights);
        // The pools of earlier rows stay registered, so each row needs its own name. Because one
        // pool is added per row, c is also the pool's index in the manager.
        settings.name = "Weights" + std::to_string(c);
        for (std::size_t i = 0; i < cases[c].locked.size(); ++i) {
            settings.multiPoolTemplatesList[i].isWeightLocked = cases[c].locked[i];
        }
        Pool* pool = PoolManager::AddPool(settings);
        ASSERT_NE(pool, nullptr);
        PoolManager::RecalculateWeightsAtPool(static_cast<int>(c));
        std::vector<int> weights;
        for (std::size_t i = 0; i < pool->MultiPoolTemplates().size(); ++i) {
            weights.push_back(pool->MultiPoolTemplates()[i].weight);
            EXPECT_EQ(pool->MultiPoolTemplates()[i].isWeightLocked, cases[c].locked[i]) << "case " << c;
            EXPECT_EQ(pool->MultiPoolTemplates()[i].poolTemplate,
                      settings.multiPoolTemplatesList[i].poolTemplate);
        }
        EXPECT_EQ(weights, cases[c].expected) << "case " << c;
    }
    // Outside the list: nothing to check, nothing to do.
    EXPECT_TRUE(PoolManager::IsAllTemplatesAssignedAtPool(99));
    PoolManager::RecalculateWeightsAtPool(-1);
}

// Replays the pool's draw of 1..100 from the same seed to know which draw a request meets, and
// goes on until the draws at both ends and on either side of each boundary have been met.
TEST_F(PoolTest, DrawsBeyondTheWeightsSumAreReportedAndUseTheFirstTemplate) {
    // The ranges are 1 to 20 for Red, 21 to 60 for Blue, and 61 to 100 for neither.
    Pool* pool = PoolManager::AddPool(Multi({20, 40}));
    ASSERT_NE(pool, nullptr);
    std::set<int> toMeet{1, 20, 21, 60, 61, 100};
    for (std::uint32_t seed = 1; seed < 20000 && !toMeet.empty(); ++seed) {
        engine::Random::Seed(seed);
        const int drawn = engine::Random::RangeInclusive(1, 100);
        // Seeding again rewinds the generator, so the pool draws the same number that was just
        // read.
        engine::Random::Seed(seed);
        errors_.clear();
        // The copy is left inactive, so both copies stay free in every round and the pool does not
        // grow; the names "Red 1" and "Blue 2" depend on that.
        SceneObject* copy = pool->GetPooledObject(false);
        ASSERT_NE(copy, nullptr);
        toMeet.erase(drawn);
        if (drawn > 60) {
            ASSERT_EQ(errors_.size(), 1u) << "draw " << drawn;
            EXPECT_EQ(errors_[0], "[Pool Manager] Random value(" + std::to_string(drawn) +
                                      ") is out of weights sum range at pool: \"Effects\"");
            EXPECT_EQ(copy->Name(), "Red 1");
        } else {
            EXPECT_TRUE(errors_.empty()) << "draw " << drawn;
            EXPECT_EQ(copy->Name(), drawn <= 20 ? "Red 1" : "Blue 2") << "draw " << drawn;
        }
    }
    // Fails if the seeds ran out before each listed draw had been met.
    EXPECT_TRUE(toMeet.empty());
}

TEST_F(PoolTest, AMultiPoolGrowsTheListOfTheChosenTemplate) {
    // A weight of 0 gives Red an empty range, so each draw from 1 to 100 lands on Blue.
    Pool* pool = PoolManager::AddPool(Multi({0, 100}));
    ASSERT_NE(pool, nullptr);
    ASSERT_NE(pool->GetPooledObject(true), nullptr);
    SceneObject* grown = pool->GetPooledObject(true);
    ASSERT_NE(grown, nullptr);
    // Red 1 and Blue 2 were spawned first, so the copy made by growth is number 3.
    EXPECT_EQ(grown->Name(), "Blue e3");
    EXPECT_EQ(pool->MultiPooledObjects()[0].size(), 1u);
    EXPECT_EQ(pool->MultiPooledObjects()[1].size(), 2u);
}

TEST_F(PoolTest, DestroyingAPoolDestroysItsCopiesAndForgetsIt) {
    Pool* pool = PoolManager::AddPool(Single("Bottle", 3, true));
    ASSERT_NE(pool, nullptr);
    // The weak reference shows whether the object itself is gone, which a raw pointer could not
    // tell.
    engine::Ref<SceneObject> copy(pool->PooledObjects()[0].Get());
    EXPECT_TRUE(PoolManager::DestroyPool(pool));
    EXPECT_FALSE(PoolManager::PoolExists("Bottle"));
    // The destruction is checked after a frame has run.
    Frames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(PoolManager::ManagerObject()->ChildCount(), 0u);
    // The name is free again.
    EXPECT_NE(PoolManager::AddPool(Single("Bottle", 1, false)), nullptr);
}

TEST_F(PoolTest, AClearedPoolKeepsItsStateAndHandsOutOnlyWhatItCanGrow) {
    Pool* single = PoolManager::AddPool(Single("Bottle", 2, true));
    Pool* multi = PoolManager::AddPool(Multi({50, 50}));
    ASSERT_NE(single, nullptr);
    ASSERT_NE(multi, nullptr);
    single->Clear();
    multi->Clear();
    Frames(1);
    EXPECT_TRUE(single->Inited());
    EXPECT_TRUE(single->PooledObjects().empty());
    EXPECT_TRUE(multi->MultiPooledObjects().empty());
    SceneObject* grown = single->GetPooledObject(true);
    ASSERT_NE(grown, nullptr);
    // Clearing does not turn the spawn counter back: 2 single and 2 multi copies were made before,
    // so this one is number 5.
    EXPECT_EQ(grown->Name(), "Bottle e5");
    // Clearing also removed the per-template lists, so there is none left to grow for the drawn
    // template.
    EXPECT_EQ(multi->GetPooledObject(true), nullptr);
}

TEST_F(PoolTest, ACopyDestroyedFromOutsideIsNeverHandedOut) {
    SceneObject& container = engine::Scenes::Current().CreateObject("Bottles");
    Pool* pool = PoolManager::AddPool(Single("Bottle", 2, false, &container));
    ASSERT_NE(pool, nullptr);
    engine::Destroy(*pool->PooledObjects()[0]);
    SceneObject* survivor = pool->PooledObjects()[1].Get();
    // No frame has run since the destroy call, yet the pool already passes over the doomed copy.
    EXPECT_EQ(pool->GetPooledObject(true), survivor);
    Frames(1);
    // The survivor is now in use and the pool may not grow, so the lost copy is not replaced.
    EXPECT_EQ(pool->GetPooledObject(true), nullptr);
    // Returning must cope with the entry whose object no longer exists and still free the
    // survivor.
    pool->ReturnToPoolEverything(true);
    EXPECT_EQ(pool->GetPooledObject(true), survivor);
}

}  // namespace
}  // namespace corvane
