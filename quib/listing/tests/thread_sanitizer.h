#pragma once
// Whether this build runs under the thread sanitizer, which links its own operator
// new whole and stops a forked child of a process with threads that starts one.
#if defined(__SANITIZE_THREAD__)
#define LISTING_TESTS_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define LISTING_TESTS_THREAD_SANITIZER 1
#endif
#endif
#ifndef LISTING_TESTS_THREAD_SANITIZER
#define LISTING_TESTS_THREAD_SANITIZER 0
#endif

inline constexpr bool kThreadSanitizer = LISTING_TESTS_THREAD_SANITIZER != 0;
