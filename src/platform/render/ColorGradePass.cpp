/*
 * Applies a colour grade to a picture in place. Saturation, contrast, brightness and tint are
 * folded into one matrix, and the vignette becomes a table with one factor per pixel, kept between
 * calls. GradePixels then runs both over the pixels, four at a time where SSE2 is available and
 * singly for the rest. Alpha is left as it was, and no colour channel ends above it, as
 * premultiplied pixels require.
 */
#include "platform/render/ColorGradePass.h"

#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// The weights add up to 1, so grey stays grey at any saturation.
constexpr float LUMA[3] = {0.2126f, 0.7152f, 0.0722f};

float SmoothStep(float edge0, float edge1, float x) {
    // With no width between the edges this is a hard step, which also avoids dividing by 0.
    if (edge1 <= edge0) return x >= edge1 ? 1.0f : 0.0f;
    float t = mathf::Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

}  // namespace

void ColorGradePass::ColorMatrix(const ColorGrade& g, Matrix& matrix) {
    const float tint[3] = {g.tint.r, g.tint.g, g.tint.b};
    for (int i = 0; i < 3; ++i) {
        float scale = tint[i] * g.brightness;
        for (int j = 0; j < 3; ++j) {
            // At saturation 1 this is the identity; at 0 each row holds just the weights, so the
            // channels share one grey before the tint.
            float saturated = (1 - g.saturation) * LUMA[j] + (i == j ? g.saturation : 0);
            matrix[i][j] = scale * g.contrast * saturated;
        }
        // Contrast turns about the middle, in units of 0 to 255. Contrast 2 alone gives an offset
        // of -127.5, so 127.5 stays put while 200 becomes 272.5 and is clamped later.
        matrix[i][3] = scale * 0.5f * (1 - g.contrast) * 255;
    }
}

void ColorGradePass::PrepareVignette(int width, int height, const ColorGrade& g) {
    // The table depends only on these four values, so it is rebuilt only when one of them changes.
    if (width == vignetteWidth && height == vignetteHeight && g.vignette == vignetteAmount &&
        g.vignetteSmoothness == vignetteSmoothness)
        return;
    vignetteWidth = width;
    vignetteHeight = height;
    vignetteAmount = g.vignette;
    vignetteSmoothness = g.vignetteSmoothness;
    // Filled with 1 first, so a grade without a vignette still has factors that change nothing.
    vignette.assign(static_cast<size_t>(width) * height, 1.0f);
    if (g.vignette <= 0) return;
    for (int y = 0; y < height; ++y) {
        // Pixel centres map to the range -1 to 1: in a height of 4, row 0 gives 0.125 * 2 - 1 =
        // -0.75.
        float dy = (y + 0.5f) / height * 2 - 1;
        for (int x = 0; x < width; ++x) {
            float dx = (x + 0.5f) / width * 2 - 1;
            // Halving the sum makes a corner sqrt((1 + 1) / 2) = 1 and the middle of an edge about
            // 0.71.
            float distance = std::sqrt((dx * dx + dy * dy) / 2);
            vignette[static_cast<size_t>(y) * width + x] =
                1 - g.vignette * SmoothStep(1 - g.vignetteSmoothness, 1, distance);
        }
    }
}

void ColorGradePass::Apply(Texture& picture, const ColorGrade& grade) {
    if (grade.IsIdentity() || picture.Empty()) return;
    Matrix matrix;
    ColorMatrix(grade, matrix);
    PrepareVignette(picture.Width(), picture.Height(), grade);
    // Pixels and factors are walked as one run, so both must lie row after row without gaps.
    GradePixels(picture.Pixels(), vignette.data(), static_cast<size_t>(picture.Width()) * picture.Height(), matrix);
}

void ColorGradePass::GradePixels(uint32_t* pixels, const float* factors, size_t count, const Matrix& matrix) {
    size_t i = 0;
#if defined(__SSE2__)
    // Four pixels at a time; the same steps in the same order as the loop below.
    const __m128i byteMask = _mm_set1_epi32(0xff);
    const __m128 zero = _mm_setzero_ps(), top = _mm_set1_ps(255), half = _mm_set1_ps(0.5f);
    __m128 m[3][4];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) m[r][c] = _mm_set1_ps(matrix[r][c]);
    // Stops while fewer than four pixels remain; `i` carries on into the loop below.
    for (; i + 4 <= count; i += 4) {
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
        __m128 alpha = _mm_cvtepi32_ps(_mm_srli_epi32(p, 24));
        const __m128 in[3] = {_mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(p, 16), byteMask)),
                              _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(p, 8), byteMask)),
                              _mm_cvtepi32_ps(_mm_and_si128(p, byteMask))};
        __m128 factor = _mm_loadu_ps(factors + i);
        // Shifting down and up again clears the colour bits and keeps the alpha byte.
        __m128i out = _mm_slli_epi32(_mm_srli_epi32(p, 24), 24);
        for (int k = 0; k < 3; ++k) {
            __m128 v = _mm_add_ps(_mm_add_ps(_mm_mul_ps(m[k][0], in[0]), _mm_mul_ps(m[k][1], in[1])),
                                  _mm_add_ps(_mm_mul_ps(m[k][2], in[2]), m[k][3]));
            v = _mm_mul_ps(_mm_min_ps(_mm_max_ps(v, zero), top), factor);
            // The conversion below truncates, so adding a half rounds. The limit of alpha plus a
            // half truncates to alpha itself.
            v = _mm_min_ps(_mm_add_ps(v, half), _mm_add_ps(alpha, half));
            out = _mm_or_si128(out, _mm_slli_epi32(_mm_cvttps_epi32(v), 16 - 8 * k));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), out);
    }
#endif
    for (; i < count; ++i) {
        uint32_t p = pixels[i];
        float alpha = static_cast<float>(p >> 24);
        const float in[3] = {static_cast<float>((p >> 16) & 0xff), static_cast<float>((p >> 8) & 0xff),
                             static_cast<float>(p & 0xff)};
        uint32_t out = p & 0xff000000u;
        for (int k = 0; k < 3; ++k) {
            // The brackets group the sums as the SSE2 code does; another grouping could round
            // differently, and a pixel's result would depend on which loop handled it.
            float v = (matrix[k][0] * in[0] + matrix[k][1] * in[1]) + (matrix[k][2] * in[2] + matrix[k][3]);
            v = std::min(std::max(v, 0.0f), 255.0f) * factors[i];
            // A value of 200 under alpha 128 becomes min(200.5, 128.5), stored as 128.
            v = std::min(v + 0.5f, alpha + 0.5f);
            out |= static_cast<uint32_t>(v) << (16 - 8 * k);
        }
        pixels[i] = out;
    }
}

}  // namespace engine
