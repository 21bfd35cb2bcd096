#pragma once

#include <cstdint>

namespace bench {

// Counts heap allocations in this process: the global operator new (every form) and the C
// allocation functions, so libraries written in C count too. Linking AllocationCounter.cpp
// replaces them, so benchmarks can report how many heap allocations a measured operation makes.
class AllocationCounter {
public:
    static std::uint64_t Count();
};

// Allocations made since construction.
class AllocationScope {
public:
    AllocationScope() : start_(AllocationCounter::Count()) {}
    std::uint64_t Allocations() const { return AllocationCounter::Count() - start_; }

private:
    std::uint64_t start_;
};

}  // namespace bench
