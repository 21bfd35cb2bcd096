/*
 * Runs the registry through static calls that each fetch the one manager and give a neutral result
 * when it is gone. poolsList_ owns the pools in order of creation, while poolsDictionary_ holds
 * plain pointers to the same pools by name, so both must change together. AddPool checks the name
 * first, then Register stores the pool and initialises it.
 */
#include "framework/core/PoolManager.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace corvane {

Pool* PoolManager::AddPool(const PoolSettings& settings) {
    return AddPool<Pool>(settings);
}

bool PoolManager::RefuseDuplicate(std::string_view name) {
    if (!PoolExists(name)) {
        return false;
    }
    engine::Log::Errorf("[Pool manager] Adding a new pool failed. Name \"{}\" already exists.", name);
    return true;
}

// The pool is stored before Initialize runs, so it can already be found by name. Moving the
// unique_ptr leaves the pool where it is, which keeps `added` valid. Without a manager the pool is
// destroyed on return.
Pool* PoolManager::Register(std::unique_ptr<Pool> pool) {
    PoolManager* manager = Instance();
    if (!manager) {
        return nullptr;
    }
    Pool& added = *pool;
    manager->poolsDictionary_.emplace(added.Name(), &added);
    manager->poolsList_.push_back(std::move(pool));
    added.Initialize();
    return &added;
}

Pool* PoolManager::GetPoolByName(std::string_view poolName) {
    PoolManager* manager = Instance();
    if (!manager) {
        return nullptr;
    }
    auto found = manager->poolsDictionary_.find(poolName);
    return found == manager->poolsDictionary_.end() ? nullptr : found->second;
}

bool PoolManager::PoolExists(std::string_view name) {
    return GetPoolByName(name) != nullptr;
}

bool PoolManager::DestroyPool(Pool* pool) {
    PoolManager* manager = Instance();
    if (!manager || !pool) {
        return false;
    }
    auto& list = manager->poolsList_;
    // The pointer is only compared until a match is found, so a pool outside the list is never
    // dereferenced.
    auto owned =
        std::find_if(list.begin(), list.end(), [pool](const auto& entry) { return entry.get() == pool; });
    if (owned == list.end()) {
        return false;
    }
    pool->Clear();
    // The name entry goes before the list entry, because erasing the latter destroys the pool that
    // Name() reads. Later pools then move down one index.
    if (auto named = manager->poolsDictionary_.find(pool->Name());
        named != manager->poolsDictionary_.end() && named->second == pool) {
        manager->poolsDictionary_.erase(named);
    }
    list.erase(owned);
    return true;
}

engine::SceneObject* PoolManager::SpawnObject(const engine::PrefabTemplate& poolTemplate,
                                              engine::SceneObject* parent) {
    PoolManager* manager = Instance();
    if (!manager) {
        return nullptr;
    }
    // The count goes up with each request that reaches this point and is not lowered here when a
    // copy goes away.
    if (!parent) {
        parent = &manager->Object();
    }
    ++manager->spawnedObjectAmount_;
    return &engine::Prefabs::Instantiate(poolTemplate, parent);
}

std::int32_t PoolManager::SpawnedObjectsAmount() {
    PoolManager* manager = Instance();
    return manager ? manager->spawnedObjectAmount_ : 0;
}

bool PoolManager::IsAllTemplatesAssignedAtPool(int poolIndex) {
    PoolManager* manager = Instance();
    Pool* pool = manager ? manager->PoolAt(poolIndex) : nullptr;
    return pool ? pool->IsAllTemplatesAssigned() : true;
}

void PoolManager::RecalculateWeightsAtPool(int poolIndex) {
    PoolManager* manager = Instance();
    if (Pool* pool = manager ? manager->PoolAt(poolIndex) : nullptr) {
        pool->RecalculateWeights();
    }
}

engine::SceneObject* PoolManager::ManagerObject() {
    PoolManager* manager = Instance();
    return manager ? &manager->Object() : nullptr;
}

// With three pools, indexes 0 to 2 are valid; -1 and 3 give nullptr.
Pool* PoolManager::PoolAt(int poolIndex) const {
    if (poolIndex < 0 || static_cast<std::size_t>(poolIndex) >= poolsList_.size()) {
        return nullptr;
    }
    return poolsList_[poolIndex].get();
}

}  // namespace corvane
