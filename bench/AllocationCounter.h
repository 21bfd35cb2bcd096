#pragma once

#include <cstdint>

namespace bench {

// Counts calls of the global operator new (every form) in this process. Linking
// AllocationCounter.cpp replaces the global allocation functions, so benchmarks can report how
// many heap allocations a measured operation makes.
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
