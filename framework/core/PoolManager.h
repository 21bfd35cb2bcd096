#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Pool.h"
#include "framework/core/PoolSettings.h"
#include "framework/core/Singleton.h"
#include "platform/core/Prefab.h"

namespace corvane {

// The registry of named pools. Its object, created on first use and kept across scene loads, is
// the default parent of pooled copies. The static operations act on the one instance and do
// nothing (nullptr, false) once it is gone at shut-down.
class PoolManager : public Singleton<PoolManager> {
public:
    static constexpr std::string_view kTypeName = "PoolManager";

    // Builds, registers and initialises a pool; nullptr (with an error) when the name is taken.
    static Pool* AddPool(const PoolSettings& settings);
    // The same for a pool class of the caller's that fills in the pool's hooks.
    template <std::derived_from<Pool> DerivedPool>
    static DerivedPool* AddPool(const PoolSettings& settings);

    static Pool* GetPoolByName(std::string_view poolName);
    static bool PoolExists(std::string_view name);
    // Clears the pool and forgets it; true if it was registered.
    static bool DestroyPool(Pool* pool);

    // A copy of the template under `parent` (the manager's object when nullptr), named after the
    // template's root, counted in SpawnedObjectsAmount.
    static engine::SceneObject* SpawnObject(const engine::PrefabTemplate& poolTemplate,
                                            engine::SceneObject* parent = nullptr);
    // Copies made by every pool since the manager was created.
    static std::int32_t SpawnedObjectsAmount();

    // By position in the order of creation; an index outside the list gives true / does nothing.
    static bool IsAllTemplatesAssignedAtPool(int poolIndex);
    static void RecalculateWeightsAtPool(int poolIndex);

    // The manager's object: the default parent of copies.
    static engine::SceneObject* ManagerObject();

private:
    // Logs the refusal when a pool of that name exists.
    static bool RefuseDuplicate(std::string_view name);
    static Pool* Register(std::unique_ptr<Pool> pool);
    Pool* PoolAt(int poolIndex) const;

    std::vector<std::unique_ptr<Pool>> poolsList_;
    std::map<std::string, Pool*, std::less<>> poolsDictionary_;
    std::int32_t spawnedObjectAmount_ = 0;
};

template <std::derived_from<Pool> DerivedPool>
DerivedPool* PoolManager::AddPool(const PoolSettings& settings) {
    if (RefuseDuplicate(settings.name)) {
        return nullptr;
    }
    return static_cast<DerivedPool*>(Register(std::make_unique<DerivedPool>(settings)));
}

}  // namespace corvane
