#pragma once
// Counts the program's heap allocations through operator new (the rendering benchmarks link
// AllocationCounter.cpp, which replaces it), so that a benchmark can report how many a step
// made.
namespace BenchSupport {

long long HeapAllocations();

}  // namespace BenchSupport
