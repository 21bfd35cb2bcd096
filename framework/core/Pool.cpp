/*
 * Hands out inactive scene objects from prebuilt lists and makes new ones when a list has none
 * free. A request first fills a pool that is not yet initialised, picks a template by weight if
 * the pool has several and none was named, then scans that template's copies for a free one.
 * Nothing records a loan: a copy's active state is the only sign of use, so deactivating it is
 * what returns it. In a multi pool the template list and the list of copy lists share their
 * indices.
 */
#include "framework/core/Pool.h"

#include <fmt/format.h>

#include "framework/core/PoolManager.h"
#include "platform/base/Log.h"
#include "platform/time/Random.h"

namespace corvane {
namespace {

// Stands between a copy's name and its number, so that copies made by growth can be told from the
// first ones.
constexpr std::string_view kInitialNameAddition = " ";
constexpr std::string_view kGrownNameAddition = " e";

// The two tests differ for a copy whose own flag is on under an inactive parent: it is in use by
// its own flag but free by the hierarchy.
bool IsInUse(const engine::SceneObject& copy, const PooledObjectSettings& settings) {
    return settings.UseActiveOnHierarchy() ? copy.ActiveInHierarchy() : copy.ActiveSelf();
}

}  // namespace

Pool::Pool(const PoolSettings& settings)
    : name_(settings.name),
      type_(settings.type),
      singlePoolTemplate_(settings.singlePoolTemplate),
      multiPoolTemplatesList_(settings.multiPoolTemplatesList),
      size_(settings.size),
      autoSizeIncrement_(settings.autoSizeIncrement),
      objectsContainer_(settings.objectsContainer) {}

engine::SceneObject* Pool::GetPooledObject(bool activateObject) {
    const PooledObjectSettings settings(activateObject, false);
    return type_ == PoolType::Single ? GetPooledObjectSingleType(settings)
                                     : GetPooledObjectMultiType(settings, -1);
}

engine::SceneObject* Pool::GetPooledObject(bool checkTypeActiveSelf, bool activateObject, bool setPosition,
                                           glm::vec3 position) {
    // Inverted because the settings ask the opposite question, whether to judge by the hierarchy.
    PooledObjectSettings settings(activateObject, !checkTypeActiveSelf);
    if (setPosition) {
        settings.SetPosition(position);
    }
    return type_ == PoolType::Single ? GetPooledObjectSingleType(settings)
                                     : GetPooledObjectMultiType(settings, -1);
}

engine::SceneObject* Pool::GetPooledObjectSingleType(const PooledObjectSettings& settings) {
    if (!inited_) {
        InitializeAsSingleTypePool();
    }
    return HandOutFrom(pooledObjects_, settings, singlePoolTemplate_, -1);
}

engine::SceneObject* Pool::GetPooledObjectMultiType(const PooledObjectSettings& settings, int poolIndex) {
    if (!inited_) {
        InitializeAsMultiTypePool();
    }
    if (poolIndex == -1) {
        poolIndex = ChooseTemplateByWeight();
    }
    // A cleared pool has no template lists left, and a caller may name a template it lacks.
    if (poolIndex < 0 || static_cast<std::size_t>(poolIndex) >= multiPooledObjects_.size() ||
        static_cast<std::size_t>(poolIndex) >= multiPoolTemplatesList_.size()) {
        return nullptr;
    }
    return HandOutFrom(multiPooledObjects_[poolIndex], settings,
                       multiPoolTemplatesList_[poolIndex].poolTemplate, poolIndex);
}

// Returns the first free copy in list order, skipping those destroyed or about to be. A multiIndex
// of -1 stands for the single pool; otherwise it must be the index that copies belongs to, because
// growth appends to the list at that index.
engine::SceneObject* Pool::HandOutFrom(Copies& copies, const PooledObjectSettings& settings,
                                       const PoolTemplate& poolTemplate, int multiIndex) {
    for (const auto& ref : copies) {
        engine::SceneObject* copy = ref.Get();
        if (copy && !copy->IsDestroyRequested() && !IsInUse(*copy, settings)) {
            SetupPooledObject(*copy, settings);
            return copy;
        }
    }
    if (!autoSizeIncrement_ || !poolTemplate) {
        return nullptr;
    }
    engine::SceneObject* grown = multiIndex < 0 ? AddObjectToPoolSingleType(kGrownNameAddition)
                                                : AddObjectToPoolMultiType(multiIndex, kGrownNameAddition);
    if (grown) {
        SetupPooledObject(*grown, settings);
    }
    return grown;
}

// Walks the running sum of the weights until it reaches the number drawn. With weights 50, 30 and
// 20, a draw of 65 passes 50 and stops at 80, giving index 1. Weights that sum to less than 100
// can leave a draw unmatched, which is logged and falls back to index 0, even for an empty list.
int Pool::ChooseTemplateByWeight() const {
    const int drawn = engine::Random::RangeInclusive(1, 100);
    int sum = 0;
    for (std::size_t i = 0; i < multiPoolTemplatesList_.size(); ++i) {
        sum += multiPoolTemplatesList_[i].weight;
        if (sum >= drawn) {
            return static_cast<int>(i);
        }
    }
    engine::Log::Errorf("[Pool Manager] Random value({}) is out of weights sum range at pool: \"{}\"", drawn,
                        name_);
    return 0;
}

void Pool::ReturnToPoolEverything(bool resetParent) {
    auto giveBack = [&](Copies& copies) {
        for (const auto& ref : copies) {
            engine::SceneObject* copy = ref.Get();
            if (!copy) {
                continue;
            }
            if (resetParent) {
                // A container that is unset or gone is replaced by the manager's object.
                engine::SceneObject* container = objectsContainer_.Get();
                copy->SetParent(container ? container : PoolManager::ManagerObject());
            }
            copy->SetActive(false);
        }
    };
    giveBack(pooledObjects_);
    for (Copies& copies : multiPooledObjects_) {
        giveBack(copies);
    }
}

// Leaves inited_ as it was, so later requests do not refill an initialised pool: a single pool can
// still grow if allowed, while a multi pool returns nullptr until it is initialised again.
void Pool::Clear() {
    auto destroyAll = [](Copies& copies) {
        for (const auto& ref : copies) {
            if (engine::SceneObject* copy = ref.Get()) {
                engine::Destroy(*copy);
            }
        }
        copies.clear();
    };
    destroyAll(pooledObjects_);
    for (Copies& copies : multiPooledObjects_) {
        destroyAll(copies);
    }
    multiPooledObjects_.clear();
    OnPoolCleared();
}

// For example, with one template locked at 30 and three unlocked, 70 is free: the share is 23 with
// a rest of 1, so the unlocked ones get 24, 23 and 23.
void Pool::RecalculateWeights() {
    const std::vector<MultiPoolTemplate> entries = multiPoolTemplatesList_;
    multiPoolTemplatesList_.clear();
    int free = 100;
    int unlocked = 0;
    for (const MultiPoolTemplate& entry : entries) {
        if (entry.isWeightLocked) {
            free -= entry.weight;
        } else {
            ++unlocked;
        }
    }
    if (entries.empty()) {
        return;
    }
    // Also keeps the division below from dividing by zero.
    if (unlocked == 0) {
        multiPoolTemplatesList_ = entries;
        return;
    }
    const int share = free / unlocked;
    int rest = free - share * unlocked;
    for (const MultiPoolTemplate& entry : entries) {
        if (entry.isWeightLocked) {
            multiPoolTemplatesList_.push_back(entry);
            continue;
        }
        multiPoolTemplatesList_.push_back({entry.poolTemplate, rest > 0 ? share + 1 : share, false});
        --rest;
    }
}

bool Pool::IsAllTemplatesAssigned() const {
    if (type_ == PoolType::Single) {
        return singlePoolTemplate_ != nullptr;
    }
    if (multiPoolTemplatesList_.empty()) {
        return false;
    }
    for (const MultiPoolTemplate& entry : multiPoolTemplatesList_) {
        if (!entry.poolTemplate) {
            return false;
        }
    }
    return true;
}

void Pool::Initialize() {
    if (type_ == PoolType::Single) {
        InitializeAsSingleTypePool();
    } else {
        InitializeAsMultiTypePool();
    }
}

void Pool::InitializeAsSingleTypePool() {
    pooledObjects_.clear();
    // Returns without setting inited_, so a pool that was never filled tries again at the next
    // request.
    if (!singlePoolTemplate_) {
        engine::Log::Errorf("[PoolManager] There's no attached template at pool: \"{}\"", name_);
        return;
    }
    for (int i = 0; i < size_; ++i) {
        AddObjectToPoolSingleType(kInitialNameAddition);
    }
    inited_ = true;
}

void Pool::InitializeAsMultiTypePool() {
    multiPooledObjects_.clear();
    for (std::size_t index = 0; index < multiPoolTemplatesList_.size(); ++index) {
        // Added even when the template is missing, so that the indices still match the template
        // list.
        multiPooledObjects_.emplace_back();
        if (!multiPoolTemplatesList_[index].poolTemplate) {
            engine::Log::Errorf("[PoolManager] There's not attached template at pool: \"{}\"", name_);
            continue;
        }
        for (int i = 0; i < size_; ++i) {
            AddObjectToPoolMultiType(static_cast<int>(index), kInitialNameAddition);
        }
        inited_ = true;
    }
}

engine::SceneObject* Pool::SpawnRenamed(const PoolTemplate& poolTemplate, std::string_view nameAddition) {
    if (!poolTemplate) {
        return nullptr;
    }
    engine::SceneObject* copy = PoolManager::SpawnObject(*poolTemplate, objectsContainer_.Get());
    if (!copy) {
        return nullptr;
    }
    // With a spawned amount of 12, a copy named Coin becomes "Coin 12" in the first filling and
    // "Coin e12" by growth.
    copy->SetName(fmt::format("{}{}{}", copy->Name(), nameAddition, PoolManager::SpawnedObjectsAmount()));
    // Makes the copy count as free until it is handed out.
    copy->SetActive(false);
    return copy;
}

engine::SceneObject* Pool::AddObjectToPoolSingleType(std::string_view nameAddition) {
    engine::SceneObject* copy = SpawnRenamed(singlePoolTemplate_, nameAddition);
    if (!copy) {
        return nullptr;
    }
    pooledObjects_.emplace_back(copy);
    InitGenericSingleObject(*copy);
    return copy;
}

engine::SceneObject* Pool::AddObjectToPoolMultiType(int poolIndex, std::string_view nameAddition) {
    // The copy list for this index must exist already, which is why InitializeAsMultiTypePool adds
    // it before asking for copies.
    if (poolIndex < 0 || static_cast<std::size_t>(poolIndex) >= multiPooledObjects_.size()) {
        return nullptr;
    }
    engine::SceneObject* copy = SpawnRenamed(multiPoolTemplatesList_[poolIndex].poolTemplate, nameAddition);
    if (!copy) {
        return nullptr;
    }
    multiPooledObjects_[poolIndex].emplace_back(copy);
    InitGenericMultiObject(poolIndex, *copy);
    return copy;
}

// Parenting comes first because local values are relative to the parent, and activation last so
// that the copy goes live already in place. A local position is applied after a world position and
// so wins when both are set.
void Pool::SetupPooledObject(engine::SceneObject& copy, const PooledObjectSettings& settings) {
    engine::Transform& transform = copy.GetTransform();
    if (settings.ApplyParrent()) {
        copy.SetParent(settings.Parrent(), true);
    }
    if (settings.ApplyPosition()) {
        transform.SetPosition(settings.Position());
    }
    if (settings.ApplyLocalPosition()) {
        transform.SetLocalPosition(settings.LocalPosition());
    }
    if (settings.ApplyEulerRotation()) {
        transform.SetEulerAngles(settings.EulerRotation());
    }
    if (settings.ApplyLocalScale()) {
        transform.SetLocalScale(settings.LocalScale());
    }
    copy.SetActive(settings.Activate());
}

}  // namespace corvane
