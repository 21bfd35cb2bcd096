/*
 * Multiplies tint and state tint, then scales only the alpha by the branch's opacity.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/UiTree.h"

namespace engine {

Color Graphic::DrawnColor(const UiBranch& branch) const {
    Color color = tint_ * stateTint_;
    color.a *= branch.opacity;
    return color;
}

}  // namespace engine
