// Writes a random but reproducible automation script for the random-play test:
//   monkey_script SEED EVENTS
// The events lean towards what a player does most (tapping bottles), and also press whatever
// button is on screen, Escape, Ctrl+Z, pause and resume the app, and switch how the ads behave.
// The game checks its invariants at every level start and every 100 events.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/levelgen/Rng.h"

namespace {

// The level generator's SplitMix64: the same script from a seed with every standard library.
using Random = levelgen::Rng;

void WriteEvent(Random& random) {
    const int roll = random.Below(100);
    if (roll < 52) {
        std::printf("tap-any-bottle %d\n", random.Below(1000));
    } else if (roll < 72) {
        std::printf("click-any %d\n", random.Below(1000));
    } else if (roll < 78) {
        std::printf("key Escape\n");
    } else if (roll < 84) {
        std::printf("key ctrl+z\n");
    } else if (roll < 87) {
        std::printf("pause\nframes %d\nresume\n", 1 + random.Below(30));
    } else if (roll < 90) {
        static const char* const kAds[] = {"ads ready finish", "ads ready close", "ads unready"};
        std::printf("%s\n", kAds[random.Below(3)]);
    } else {
        // Long enough for pours, slides and page animations to run their course.
        std::printf("frames %d\n", 60 + random.Below(150));
    }
    std::printf("frames %d\n", 1 + random.Below(12));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: monkey_script SEED EVENTS\n");
        return 2;
    }
    const std::uint64_t seed = std::strtoull(argv[1], nullptr, 10);
    const int events = std::atoi(argv[2]);
    Random random(seed);
    std::printf("# Random play, seed %llu, %d events.\nwatch-invariants\nads ready finish\nframes 170\n",
                static_cast<unsigned long long>(seed), events);
    for (int event = 1; event <= events; ++event) {
        WriteEvent(random);
        if (event % 100 == 0) {
            std::printf("wait 3\ncheck-invariants\n");
        }
    }
    std::printf("wait 5\ncheck-invariants\ndump final.json\nquit\n");
    return 0;
}
