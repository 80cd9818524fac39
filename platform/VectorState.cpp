// SPDX-License-Identifier: MIT
#include "VectorState.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace platform {

#if defined(__x86_64__) || defined(__i386__)

namespace {

__attribute__((target("avx"))) void ZeroUpperHalves() {
  _mm256_zeroupper();
}

}  // namespace

void ClearWideVectorState() {
  // The processor is asked once, at the first call; without AVX the instruction would be illegal
  // and end the program.
  static const bool hasAvx = __builtin_cpu_supports("avx");
  if (hasAvx) ZeroUpperHalves();
}

#else

void ClearWideVectorState() {}

#endif

}  // namespace platform
