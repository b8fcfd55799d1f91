#pragma once

// How an object's world transform is worked out, for code that must come to the same bits.

#include "engine/base/math.h"

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace coachline {

/// How an object below a parent whose world matrix is `parent` works out its own: `parent * local`
/// by the same operations in the same order as glm's product, so to the same bits, four rows at a
/// time: ((a0 b0 + a1 b1) + a2 b2) + a3 b3 for each column b of `local`.
inline Mat4 BelowParent(const Mat4& parent, const Mat4& local) {
#if defined(__SSE__)
  const __m128 a0 = _mm_loadu_ps(&parent[0][0]);
  const __m128 a1 = _mm_loadu_ps(&parent[1][0]);
  const __m128 a2 = _mm_loadu_ps(&parent[2][0]);
  const __m128 a3 = _mm_loadu_ps(&parent[3][0]);
  Mat4 product;
  for (int column = 0; column < 4; ++column) {
    const Vec4& b = local[column];
    __m128 sum = _mm_add_ps(_mm_mul_ps(a0, _mm_set1_ps(b.x)), _mm_mul_ps(a1, _mm_set1_ps(b.y)));
    sum = _mm_add_ps(sum, _mm_mul_ps(a2, _mm_set1_ps(b.z)));
    sum = _mm_add_ps(sum, _mm_mul_ps(a3, _mm_set1_ps(b.w)));
    _mm_storeu_ps(&product[column][0], sum);
  }
  return product;
#else
  return parent * local;
#endif
}

}  // namespace coachline
