#pragma once

namespace bench {

// A page like the main game page with a shop list open, on its own root canvas: title bar, coin
// and level texts, a row of aid buttons with icons and captions, and a scroll list of item
// cells: 44 elements. Objects live in the current runtime (see FreshRuntime).
class BenchPage {
public:
    BenchPage();
};

}  // namespace bench
