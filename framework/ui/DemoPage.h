#pragma once

#include "framework/ui/UIBasePage.h"

namespace corvane {

// A page with no behaviour of its own: the pattern new pages start from.
class DemoPage : public UIBasePage {};

}  // namespace corvane
