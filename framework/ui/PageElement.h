#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

#include "framework/ui/PageBinding.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"

namespace corvane {

// The greyed look of a button that cannot be used; enabled buttons are tinted white.
inline constexpr engine::Color GreyedTint{0.72f, 0.72f, 0.72f, 1.0f};

namespace page_detail {
// The first object of that name below `pageObject`, depth first, inactive ones too; nullptr,
// with an error naming the page, when the template has none, so a broken template shows in the log.
engine::SceneObject* FindElement(const engine::SceneObject& pageObject, std::string_view name);
void ReportMissingComponent(const engine::SceneObject& pageObject, std::string_view name);
nlohmann::ordered_json ButtonDump(const engine::Button& button);
}  // namespace page_detail

// A page field bound to the element of its template named `name`: the object itself
// (T = engine::SceneObject) or its component of type T. Reads as empty when the template lacks
// it, and every operation on an empty element does nothing, so pages need no guards:
//   corvane::PageElement<engine::TextLabel> coinText_{this, "coinText", "texts/coin"};
//   corvane::PageElement<engine::SceneObject> redPoint_{this, "RedPoint"};
template <typename T>
class PageElement : public PageBinding {
public:
    PageElement(TemplatePage* page, std::string_view name, DumpAs dump = {})
        : PageBinding(page, std::move(dump)), name_(name) {}
    // The name is a template value of the page, read once the page's values are set; an empty
    // name binds nothing and reports nothing.
    PageElement(TemplatePage* page, const std::string* templateName, DumpAs dump = {})
        : PageBinding(page, std::move(dump)), templateName_(templateName) {}

    T* Get() const { return ref_.Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    const engine::Ref<T>& Ref() const { return ref_; }

    engine::SceneObject* Object() const {
        if constexpr (std::same_as<T, engine::SceneObject>) {
            return Get();
        } else {
            return ref_ ? &ref_->Object() : nullptr;
        }
    }
    // Active in the hierarchy: shown, as far as the element itself and its parents go.
    bool Shown() const { return Object() && Object()->ActiveInHierarchy(); }
    void SetShown(bool shown) const {
        if (engine::SceneObject* object = Object()) {
            object->SetActive(shown);
        }
    }

    std::string_view AddressName() const override {
        return templateName_ ? std::string_view(*templateName_) : std::string_view(name_);
    }
    engine::SceneObject* AddressedObject(std::optional<std::size_t> index) const override {
        return index ? nullptr : Object();
    }

    // Tinted white, or greyed for a button that cannot be used.
    void SetLook(bool enabled) const requires std::derived_from<T, engine::Graphic> {
        if (T* graphic = Get()) {
            graphic->SetTint(enabled ? engine::Color::White() : GreyedTint);
        }
    }
    void SetInteractable(bool interactable) const requires std::derived_from<T, engine::Button> {
        if (T* button = Get()) {
            button->SetInteractable(interactable);
        }
    }

protected:
    void Bind(const engine::SceneObject& pageObject) override {
        const std::string_view name = templateName_ ? std::string_view(*templateName_) : name_;
        if (name.empty()) {
            return;
        }
        engine::SceneObject* object = page_detail::FindElement(pageObject, name);
        if constexpr (std::same_as<T, engine::SceneObject>) {
            ref_ = object;
        } else if (object) {
            ref_ = object->GetComponent<T>();
            if (!ref_) {
                page_detail::ReportMissingComponent(pageObject, name);
            }
        }
    }

private:
    nlohmann::ordered_json DumpValue() const override {
        switch (Dump().style) {
            case DumpStyle::ActiveSelf:
                return Object() && Object()->ActiveSelf();
            case DumpStyle::IfShown:
                return Shown() ? NaturalDump() : nlohmann::ordered_json(nullptr);
            case DumpStyle::Natural:
                break;
        }
        return NaturalDump();
    }

    nlohmann::ordered_json NaturalDump() const {
        if constexpr (std::derived_from<T, engine::Button>) {
            return ref_ ? page_detail::ButtonDump(*ref_) : nlohmann::ordered_json(nullptr);
        } else if constexpr (std::derived_from<T, engine::TextLabel>) {
            return ref_ ? nlohmann::ordered_json(ref_->Text()) : nlohmann::ordered_json(nullptr);
        } else {
            return Shown();
        }
    }

    std::string name_;
    const std::string* templateName_ = nullptr;
    engine::Ref<T> ref_;
};

// A button of the template whose taps call the page's handler:
//   corvane::PageButton closeBtn_{this, "closeBtn", &ShopPage::Close, "buttons/close"};
class PageButton : public PageElement<engine::Button> {
public:
    template <typename Page>
    PageButton(Page* page, std::string_view name, void (Page::*onClick)(), DumpAs dump = {})
        : PageElement(page, name, std::move(dump)), onClick_(Handler(page, onClick)) {}
    template <typename Page>
    PageButton(Page* page, const std::string* templateName, void (Page::*onClick)(), DumpAs dump = {})
        : PageElement(page, templateName, std::move(dump)), onClick_(Handler(page, onClick)) {}

private:
    // The button is part of the page, so it never outlives the page its handler calls.
    template <typename Page>
    static std::function<void()> Handler(Page* page, void (Page::*onClick)()) {
        return [page, onClick] { (page->*onClick)(); };
    }
    void Bind(const engine::SceneObject& pageObject) override;

    std::function<void()> onClick_;
};

}  // namespace corvane
