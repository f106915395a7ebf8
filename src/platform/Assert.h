// Checks of the program's own invariants, on in every build: a programmer's mistake stops the
// program at once, saying what went wrong and where, instead of running on with broken state.
//
//   VARENDA_ASSERT(widget_, "object has no widget");
#pragma once

#include <cstdio>
#include <cstdlib>

namespace varenda::detail {

[[noreturn]] inline void AssertFailed(const char* condition, const char* message, const char* file, int line) {
    std::fprintf(stderr, "varenda: %s (%s) at %s:%d\n", message, condition, file, line);
    std::fflush(stderr);
    std::abort();
}

}  // namespace varenda::detail

/// Stops the program with `message`, the condition, the file and the line when `condition` is
/// false; in every build, whatever NDEBUG says. For invariants only: an expected failure (a
/// file, a download, a parse) is a value the caller handles.
#define VARENDA_ASSERT(condition, message) \
    ((condition) ? static_cast<void>(0) : ::varenda::detail::AssertFailed(#condition, message, __FILE__, __LINE__))
