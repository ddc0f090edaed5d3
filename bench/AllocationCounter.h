#pragma once
// Counts every heap allocation of the program: include it in exactly one source file of a benchmark
// program (it replaces the global allocation functions) and read bench::Allocations().
// The replaced allocation functions pair malloc with free on purpose.
// To find where allocations come from, turn tracing on (SetTracing): every allocation's call stack is
// kept until PrintTraces writes them out as "binary(+offset)" lines for `addr2line -Cfie binary offset`.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long long> g_allocations{0};
inline long long Allocations() { return g_allocations.load(std::memory_order_relaxed); }

// The stacks are kept in a fixed table so that keeping them allocates nothing.
struct AllocationTrace {
  int depth = 0;
  void* frames[32];
};
inline constexpr int kMaxTraces = 64;
inline AllocationTrace g_traces[kMaxTraces];
inline std::atomic<int> g_trace_count{0};
inline std::atomic<bool> g_tracing{false};
inline thread_local bool t_tracing_now = false;  // backtrace() may allocate the first time

inline void SetTracing(bool on) { g_tracing.store(on, std::memory_order_relaxed); }
inline void DropTraces() { g_trace_count.store(0, std::memory_order_relaxed); }
inline void PrintTraces(int fd, const char* heading) {
  int n = g_trace_count.load(std::memory_order_relaxed);
  if (n == 0) return;
  char line[160];
  int len = std::snprintf(line, sizeof line, "%s: %d allocation(s)\n", heading, n);
  if (write(fd, line, size_t(len)) < 0) return;
  for (int i = 0; i < std::min(n, kMaxTraces); ++i) {
    len = std::snprintf(line, sizeof line, "-- allocation %d\n", i + 1);
    if (write(fd, line, size_t(len)) < 0) return;
    backtrace_symbols_fd(g_traces[i].frames, g_traces[i].depth, fd);
  }
  DropTraces();
}
inline void CountAllocation() {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (!g_tracing.load(std::memory_order_relaxed) || t_tracing_now) return;
  t_tracing_now = true;
  int i = g_trace_count.fetch_add(1, std::memory_order_relaxed);
  if (i < kMaxTraces) g_traces[i].depth = backtrace(g_traces[i].frames, 32);
  t_tracing_now = false;
}
}  // namespace bench

void* operator new(std::size_t n) {
  bench::CountAllocation();
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  bench::CountAllocation();
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, std::align_val_t a) {
  bench::CountAllocation();
  if (void* p =
          std::aligned_alloc(std::size_t(a), (n + std::size_t(a) - 1) / std::size_t(a) * std::size_t(a)))
    return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) { return ::operator new(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
