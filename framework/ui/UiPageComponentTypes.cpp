/*
 * Makes two component types known by name to templates; DemoPage gets its values through the
 * reader in UIBasePage, while ButtonClick is registered without a reader.
 */
#include "framework/ui/UiPageComponentTypes.h"

#include "framework/ui/ButtonClick.h"
#include "framework/ui/DemoPage.h"
#include "platform/core/ComponentTypes.h"

namespace corvane {

void RegisterUiPageComponentTypes() {
    engine::ComponentTypes::Register<DemoPage>("DemoPage",
                                               [](DemoPage& page, const auto& values, const auto& context) {
                                                   UIBasePage::ReadPageValues(page, values, context);
                                               });
    engine::ComponentTypes::Register<ButtonClick>("ButtonClick");
}

}  // namespace corvane
