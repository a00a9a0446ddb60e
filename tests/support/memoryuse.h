// Memory measures for tests: the heap in use, and whether a sanitizer's allocator stands in for it
// (then neither the heap figures nor an address-space limit mean what they say).
#pragma once

#include <cstddef>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define CORVANE_SANITIZED_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORVANE_SANITIZED_ALLOCATOR 1
#endif
#endif
#ifndef CORVANE_SANITIZED_ALLOCATOR
#define CORVANE_SANITIZED_ALLOCATOR 0
#endif

// Bytes of heap in use: small blocks and the large ones the allocator maps on their own.
inline std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}
