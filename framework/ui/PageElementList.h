#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/PageBinding.h"
#include "framework/ui/PageElement.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace corvane {

// A page field that is a fixed row of like elements: the first `count` children of the template
// element named `name`, in their order, each as the object itself (T = engine::SceneObject) or
// its component of type T. An element the template lacks reads as nullptr:
//   corvane::PageElementList<ContentField> contentFields_{this, "contentFields", 6, "slots",
//                                                         [](const ContentField& f) { ... }};
// Its dump entry is an array with one value per element (null for a missing one), and automation
// addresses element i as "name/i".
template <typename T>
class PageElementList : public PageBinding {
public:
    using ElementDump = std::function<nlohmann::ordered_json(const T&)>;

    PageElementList(TemplatePage* page, std::string_view name, std::size_t count, DumpAs dump = {},
                    ElementDump dumpElement = {})
        : PageBinding(page, std::move(dump)),
          name_(name),
          count_(count),
          dumpElement_(std::move(dumpElement)) {}

    std::size_t Count() const { return count_; }
    // Element `index`, or nullptr when the template lacks it or the index is past the end.
    T* At(std::size_t index) const { return index < elements_.size() ? elements_[index].Get() : nullptr; }
    T* operator[](std::size_t index) const { return At(index); }

    std::string_view AddressName() const override { return name_; }
    engine::SceneObject* AddressedObject(std::optional<std::size_t> index) const override {
        if (!index) {
            return container_.Get();
        }
        T* element = At(*index);
        if (!element) {
            return nullptr;
        }
        if constexpr (std::same_as<T, engine::SceneObject>) {
            return element;
        } else {
            return &element->Object();
        }
    }

protected:
    void Bind(const engine::SceneObject& pageObject) override {
        engine::SceneObject* container = page_detail::FindElement(pageObject, name_);
        container_ = container;
        elements_.assign(count_, engine::Ref<T>());
        if (!container) {
            return;
        }
        for (std::size_t i = 0; i < count_; ++i) {
            if (i >= container->ChildCount()) {
                page_detail::ReportMissingComponent(pageObject, name_ + "/" + std::to_string(i));
                continue;
            }
            engine::SceneObject& child = container->Child(i);
            if constexpr (std::same_as<T, engine::SceneObject>) {
                elements_[i] = &child;
            } else {
                elements_[i] = child.GetComponent<T>();
                if (!elements_[i]) {
                    page_detail::ReportMissingComponent(pageObject, name_ + "/" + std::to_string(i));
                }
            }
        }
    }

private:
    nlohmann::ordered_json DumpValue() const override {
        nlohmann::ordered_json values = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < count_; ++i) {
            T* element = At(i);
            if (!element) {
                values.push_back(nullptr);
            } else if (dumpElement_) {
                values.push_back(dumpElement_(*element));
            } else if constexpr (std::same_as<T, engine::SceneObject>) {
                values.push_back(element->ActiveInHierarchy());
            } else {
                values.push_back(element->Object().ActiveInHierarchy());
            }
        }
        return values;
    }

    std::string name_;
    std::size_t count_;
    ElementDump dumpElement_;
    engine::Ref<engine::SceneObject> container_;
    std::vector<engine::Ref<T>> elements_;
};

}  // namespace corvane
