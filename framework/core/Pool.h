#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/MultiPoolTemplate.h"
#include "framework/core/PoolSettings.h"
#include "framework/core/PoolTemplate.h"
#include "framework/core/PoolType.h"
#include "framework/core/PooledObjectSettings.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace corvane {

// A named pool of copies of one template (single) or of several templates chosen by weight
// (multi). Copies are made up front; an inactive copy is free and is handed out on request;
// when all are in use the pool grows by one if allowed. Nothing is destroyed until Clear.
// The copies belong to the scene (under their container); the pool only refers to them, and a
// copy destroyed from outside is never handed out again.
class Pool {
public:
    using PoolType = corvane::PoolType;

    explicit Pool(const PoolSettings& settings);
    virtual ~Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    const std::string& Name() const { return name_; }
    PoolType Type() const { return type_; }
    bool Inited() const { return inited_; }

    // A free copy, activated or not as asked; its own active flag decides whether it is in use.
    // nullptr when every copy is in use and the pool may not grow.
    engine::SceneObject* GetPooledObject(bool activateObject = true);
    // With checkTypeActiveSelf false, a copy counts as in use only while active in the hierarchy.
    engine::SceneObject* GetPooledObject(bool checkTypeActiveSelf, bool activateObject, bool setPosition,
                                         glm::vec3 position);
    engine::SceneObject* GetPooledObjectSingleType(const PooledObjectSettings& settings);
    // poolIndex -1 chooses a template by weight.
    engine::SceneObject* GetPooledObjectMultiType(const PooledObjectSettings& settings, int poolIndex);

    // Deactivates every copy, moving it back under the container first when resetParent.
    void ReturnToPoolEverything(bool resetParent = false);
    // Destroys every copy.
    void Clear();
    // Spreads 100 minus the locked weights evenly over the unlocked templates, the earliest
    // taking the remainder one each.
    void RecalculateWeights();
    bool IsAllTemplatesAssigned() const;

    void Initialize();
    void InitializeAsSingleTypePool();
    void InitializeAsMultiTypePool();
    engine::SceneObject* AddObjectToPoolSingleType(std::string_view nameAddition);
    engine::SceneObject* AddObjectToPoolMultiType(int poolIndex, std::string_view nameAddition);
    void SetupPooledObject(engine::SceneObject& copy, const PooledObjectSettings& settings);

    const std::vector<MultiPoolTemplate>& MultiPoolTemplates() const { return multiPoolTemplatesList_; }
    const std::vector<engine::Ref<engine::SceneObject>>& PooledObjects() const { return pooledObjects_; }
    const std::vector<std::vector<engine::Ref<engine::SceneObject>>>& MultiPooledObjects() const {
        return multiPooledObjects_;
    }

protected:
    // Hooks for derived pools.
    virtual void InitGenericSingleObject(engine::SceneObject& /*copy*/) {}
    virtual void InitGenericMultiObject(int /*poolIndex*/, engine::SceneObject& /*copy*/) {}
    virtual void OnPoolCleared() {}

private:
    using Copies = std::vector<engine::Ref<engine::SceneObject>>;

    engine::SceneObject* SpawnRenamed(const PoolTemplate& poolTemplate, std::string_view nameAddition);
    engine::SceneObject* HandOutFrom(Copies& copies, const PooledObjectSettings& settings,
                                     const PoolTemplate& poolTemplate, int multiIndex);
    int ChooseTemplateByWeight() const;

    std::string name_;
    PoolType type_;
    PoolTemplate singlePoolTemplate_;
    std::vector<MultiPoolTemplate> multiPoolTemplatesList_;
    std::int32_t size_;
    bool autoSizeIncrement_;
    engine::Ref<engine::SceneObject> objectsContainer_;

    bool inited_ = false;
    Copies pooledObjects_;
    std::vector<Copies> multiPooledObjects_;
};

}  // namespace corvane
