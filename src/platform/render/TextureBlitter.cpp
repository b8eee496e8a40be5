#include "platform/render/TextureBlitter.h"

#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

constexpr int FIXED_SHIFT = 16;
constexpr double FIXED_ONE = 65536.0;
// Half a blend-weight step: weights round to the nearest 1/256 instead of truncating, so a
// sample that float error puts a hair before a texel centre still reads that texel alone.
constexpr double WEIGHT_ROUNDING = 1.0 / 512;

// std::floor and std::ceil are library calls without SSE4.1; these run per row. Arguments
// stay far inside the int64 range (pixel and fixed-point positions).
inline int64_t FloorToInt(double v) {
    auto i = static_cast<int64_t>(v);
    return i - (v < static_cast<double>(i) ? 1 : 0);
}
inline int64_t CeilToInt(double v) { return -FloorToInt(-v); }

// The sampler's maps in double precision: pixel positions reach the thousands and float
// error there would be visible in the blend weights.
struct Map {
    double a, b, c, d, tx, ty;
    explicit Map(const Affine& m) : a(m.a), b(m.b), c(m.c), d(m.d), tx(m.tx), ty(m.ty) {}
    Map(double a_, double b_, double c_, double d_, double tx_, double ty_)
        : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_) {}
    Map Inverse() const {
        double inv = 1 / (a * d - b * c);
        Map r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    Map operator*(const Map& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, a * o.tx + c * o.ty + tx,
                b * o.tx + d * o.ty + ty};
    }
};

// p + (q - p) * f / 256 on all four channels at once; f in [0, 256].
inline uint32_t LerpPixel(uint32_t p, uint32_t q, uint32_t f) {
    uint32_t g = 256 - f;
    uint32_t rb = (((p & 0xff00ffu) * g + (q & 0xff00ffu) * f) >> 8) & 0xff00ffu;
    uint32_t ag = (((p >> 8) & 0xff00ffu) * g + ((q >> 8) & 0xff00ffu) * f) & 0xff00ff00u;
    return rb | ag;
}

// p * k / 255 per channel, rounded; k in [0, 255].
inline uint32_t ScalePixel(uint32_t p, uint32_t k) {
    uint32_t rb = (p & 0xff00ffu) * k + 0x800080u;
    rb = ((rb + ((rb >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
    uint32_t ag = ((p >> 8) & 0xff00ffu) * k + 0x800080u;
    ag = (ag + ((ag >> 8) & 0xff00ffu)) & 0xff00ff00u;
    return rb | ag;
}

inline void Over(uint32_t& dst, uint32_t src) {
    uint32_t alpha = src >> 24;
    if (alpha == 0xff) dst = src;
    else if (alpha != 0) dst = src + ScalePixel(dst, 255 - alpha);
}

// Premultiplied tint factors in [0, 256].
struct Tint {
    uint32_t r = 256, g = 256, b = 256, a = 256;
    bool identity = true;

    explicit Tint(Color c) {
        auto factor = [](float v) { return static_cast<uint32_t>(mathf::Clamp01(v) * 256.0f + 0.5f); };
        a = factor(c.a);
        r = factor(c.r * c.a);
        g = factor(c.g * c.a);
        b = factor(c.b * c.a);
        identity = r == 256 && g == 256 && b == 256 && a == 256;
    }
    uint32_t Apply(uint32_t p) const {
        uint32_t pa = ((p >> 24) * a) >> 8, pr = (((p >> 16) & 0xff) * r) >> 8;
        uint32_t pg = (((p >> 8) & 0xff) * g) >> 8, pb = ((p & 0xff) * b) >> 8;
        return pa << 24 | pr << 16 | pg << 8 | pb;
    }
};

// Sample positions along a row, in 16.16 texel coordinates minus half a texel, so that the
// integer part is the first of the two taps: pixel i samples at start + i * step.
struct RowWalk {
    int64_t u = 0, du = 0, v = 0, dv = 0;
    RowWalk From(int i) const { return {u + du * i, du, v + dv * i, dv}; }
};

struct Span {
    int begin = 0, end = 0;
};

// Which pixels of a row lie inside the quad: where both unit coordinates, each linear in x,
// fall in [0, 1). The reciprocals are taken once per quad, not per row.
class QuadRows {
public:
    // Columns are limited to [left, right).
    QuadRows(const Map& unitFromPixel, int left, int right)
        : m(unitFromPixel), left(left), right(right), inverseA(Reciprocal(m.a)), inverseB(Reciprocal(m.b)) {}

    Span Row(double py) const {
        double from = left, to = right;
        Restrict(inverseA, m.c * py + m.tx, from, to);
        Restrict(inverseB, m.d * py + m.ty, from, to);
        if (to <= from) return {};
        Span span{static_cast<int>(CeilToInt(from - 0.5)), static_cast<int>(CeilToInt(to - 0.5))};
        span.begin = std::clamp(span.begin, left, right);
        span.end = std::clamp(span.end, span.begin, right);
        return span;
    }

private:
    static double Reciprocal(double k) { return std::fabs(k) < 1e-12 ? 0 : 1 / k; }

    // Narrows [from, to) to the x for which 0 <= k·x + offset < 1.
    static void Restrict(double inverseK, double offset, double& from, double& to) {
        if (inverseK == 0) {
            if (offset < 0 || offset >= 1) to = from;
            return;
        }
        double a = -offset * inverseK, b = (1 - offset) * inverseK;
        if (a > b) std::swap(a, b);
        from = std::max(from, a);
        to = std::min(to, b);
    }

    Map m;
    int left, right;
    double inverseA, inverseB;
};

// The pixels of a span whose four taps all lie inside the texture, so no clamping is needed.
// Estimated in floating point, then shrunk until both ends check out exactly; sample
// positions are linear in i, so every pixel between two valid ends is valid too.
class InteriorFinder {
public:
    InteriorFinder(int64_t du, int64_t dv, int width, int height)
        : uLimit((static_cast<int64_t>(width - 1) << FIXED_SHIFT) - 1),
          vLimit((static_cast<int64_t>(height - 1) << FIXED_SHIFT) - 1),
          inverseDu(du == 0 ? 0 : 1.0 / static_cast<double>(du)),
          inverseDv(dv == 0 ? 0 : 1.0 / static_cast<double>(dv)) {}

    Span Find(const RowWalk& walk, int count) const {
        double first = 0, last = count - 1;
        Restrict(walk.u, inverseDu, uLimit, first, last);
        Restrict(walk.v, inverseDv, vLimit, first, last);
        if (last < first) return {count, count};
        int64_t begin = CeilToInt(first), end = FloorToInt(last);
        while (begin <= end && !Inside(walk, begin)) ++begin;
        while (end >= begin && !Inside(walk, end)) --end;
        if (end < begin) return {count, count};
        return {static_cast<int>(begin), static_cast<int>(end + 1)};
    }

private:
    bool Inside(const RowWalk& walk, int64_t i) const {
        int64_t u = walk.u + walk.du * i, v = walk.v + walk.dv * i;
        return u >= 0 && u <= uLimit && v >= 0 && v <= vLimit;
    }

    // Narrows [first, last] to the i for which 0 <= start + i * step <= limit.
    static void Restrict(int64_t start, double inverseStep, int64_t limit, double& first, double& last) {
        if (inverseStep == 0) {
            if (start < 0 || start > limit) last = -1;
            return;
        }
        double a = static_cast<double>(-start) * inverseStep, b = static_cast<double>(limit - start) * inverseStep;
        if (a > b) std::swap(a, b);
        first = std::max(first, a);
        last = std::min(last, b);
    }

    int64_t uLimit, vLimit;
    double inverseDu, inverseDv;
};

// The pixels of a row whose taps can reach a non-transparent texel. The taps of texel column x
// are x and x + 1, so a pixel before column first - 1 or past column last of every texel row
// the walk crosses blends four empty texels; taps clamped at the texture's sides read its
// outermost columns, which the bounds keep whenever those hold anything.
class LiveFinder {
public:
    LiveFinder(const TexelSpans& spans, int64_t du, int width, int height)
        : spans(spans), inverseStep(du == 0 ? 0 : 1.0 / static_cast<double>(du < 0 ? -du : du)), width(width),
          lastRow(height - 1) {}

    Span Find(const RowWalk& walk, int count) const {
        const int64_t vEnd = walk.v + walk.dv * (count - 1);
        const int top = static_cast<int>(std::clamp(std::min(walk.v, vEnd) >> FIXED_SHIFT, int64_t{0}, lastRow));
        const int bottom = static_cast<int>(std::clamp((std::max(walk.v, vEnd) >> FIXED_SHIFT) + 1, int64_t{0}, lastRow));
        const TexelSpans::Columns columns = spans.Union(top, bottom);
        if (columns.Empty()) return {count, count};
        int64_t first = 0, last = count - 1;
        if (columns.first >= 1) AtLeast(walk, static_cast<int64_t>(columns.first - 1) << FIXED_SHIFT, first, last);
        if (columns.last <= width - 2) AtMost(walk, ((static_cast<int64_t>(columns.last) + 1) << FIXED_SHIFT) - 1, first, last);
        if (last < first) return {count, count};
        return {static_cast<int>(first), static_cast<int>(last + 1)};
    }

private:
    // Narrows [first, last] to the i for which u + i * du >= bound.
    void AtLeast(const RowWalk& walk, int64_t bound, int64_t& first, int64_t& last) const {
        if (walk.du > 0) first = std::max(first, FirstAtLeast(walk.u, walk.du, bound));
        else if (walk.du < 0) last = std::min(last, LastAtMost(-walk.u, -walk.du, -bound));
        else if (walk.u < bound) last = first - 1;
    }
    // Narrows [first, last] to the i for which u + i * du <= bound.
    void AtMost(const RowWalk& walk, int64_t bound, int64_t& first, int64_t& last) const {
        if (walk.du > 0) last = std::min(last, LastAtMost(walk.u, walk.du, bound));
        else if (walk.du < 0) first = std::max(first, FirstAtLeast(-walk.u, -walk.du, -bound));
        else if (walk.u > bound) last = first - 1;
    }
    // For a positive step: estimated in floating point, then moved to the exact end (a step or
    // two at most, the estimate's error being far below one).
    int64_t FirstAtLeast(int64_t start, int64_t step, int64_t bound) const {
        int64_t i = CeilToInt(static_cast<double>(bound - start) * inverseStep);
        while (start + step * i < bound) ++i;
        while (start + step * (i - 1) >= bound) --i;
        return i;
    }
    int64_t LastAtMost(int64_t start, int64_t step, int64_t bound) const {
        int64_t i = FloorToInt(static_cast<double>(bound - start) * inverseStep);
        while (start + step * i > bound) --i;
        while (start + step * (i + 1) <= bound) ++i;
        return i;
    }

    const TexelSpans& spans;
    double inverseStep;
    int width;
    int64_t lastRow;
};

inline uint32_t Fraction(int64_t fixed) { return static_cast<uint32_t>(fixed >> 8) & 0xffu; }

// Edge pixels: taps beyond the texture repeat its outermost texels.
template <bool TINTED>
void DrawClampedPixels(uint32_t* dst, int count, const Texture& src, RowWalk walk, const Tint& tint) {
    int64_t u = walk.u, v = walk.v;
    for (int i = 0; i < count; ++i, u += walk.du, v += walk.dv) {
        int x = static_cast<int>(u >> FIXED_SHIFT), y = static_cast<int>(v >> FIXED_SHIFT);
        int x0 = std::clamp(x, 0, src.Width() - 1), x1 = std::clamp(x + 1, 0, src.Width() - 1);
        const uint32_t* row0 = src.Row(std::clamp(y, 0, src.Height() - 1));
        const uint32_t* row1 = src.Row(std::clamp(y + 1, 0, src.Height() - 1));
        // A raster's padding is transparent: such taps blend, tint and cover to nothing.
        if ((row0[x0] | row0[x1] | row1[x0] | row1[x1]) == 0) continue;
        uint32_t fy = Fraction(v);
        uint32_t sample = LerpPixel(LerpPixel(row0[x0], row1[x0], fy), LerpPixel(row0[x1], row1[x1], fy), Fraction(u));
        if constexpr (TINTED) sample = tint.Apply(sample);
        Over(dst[i], sample);
    }
}

#if defined(__SSE2__)
// The bulk of every quad, four channels at a time in 16-bit lanes. Same arithmetic as the
// scalar path: vertical blend, horizontal blend, tint, then "over".
template <bool TINTED>
void DrawInteriorPixels(uint32_t* dst, int count, const Texture& src, RowWalk walk, const Tint& tint) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i rounding = _mm_set1_epi16(128);
    const __m128i tintFactors = _mm_setr_epi16(static_cast<short>(tint.b), static_cast<short>(tint.g),
                                               static_cast<short>(tint.r), static_cast<short>(tint.a), 0, 0, 0, 0);
    const int stride = src.Width();
    // row0 is the top-left tap, fx and fy the blend weights.
    auto pixel = [&](uint32_t& out, const uint32_t* row0, int fx, int fy) {
        // Inside a flat colour all four taps agree and blending them changes nothing.
        if (row0[0] == row0[1] && row0[0] == row0[stride] && row0[0] == row0[stride + 1]) {
            Over(out, TINTED ? tint.Apply(row0[0]) : row0[0]);
            return;
        }
        __m128i top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row0));
        __m128i bottom = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row0 + stride));
        __m128i column = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(top, zero), _mm_set1_epi16(static_cast<short>(256 - fy))),
                                       _mm_mullo_epi16(_mm_unpacklo_epi8(bottom, zero), _mm_set1_epi16(static_cast<short>(fy))));
        column = _mm_srli_epi16(column, 8);
        __m128i weights = _mm_setr_epi16(static_cast<short>(256 - fx), static_cast<short>(256 - fx), static_cast<short>(256 - fx),
                                         static_cast<short>(256 - fx), static_cast<short>(fx), static_cast<short>(fx),
                                         static_cast<short>(fx), static_cast<short>(fx));
        __m128i blended = _mm_mullo_epi16(column, weights);
        __m128i sample = _mm_srli_epi16(_mm_add_epi16(blended, _mm_srli_si128(blended, 8)), 8);
        if constexpr (TINTED) sample = _mm_srli_epi16(_mm_mullo_epi16(sample, tintFactors), 8);
        int alpha = _mm_extract_epi16(sample, 3);
        if (alpha == 0) return;
        if (alpha != 255) {
            __m128i under = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(out)), zero);
            __m128i t = _mm_add_epi16(_mm_mullo_epi16(under, _mm_set1_epi16(static_cast<short>(255 - alpha))), rounding);
            t = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
            sample = _mm_add_epi16(sample, t);
        }
        out = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sample, zero)));
    };
    int64_t u = walk.u, v = walk.v;
    if (walk.dv == 0) {
        // Along a texel row (an upright picture): the two tap rows and the vertical weight stay.
        const uint32_t* taps = src.Row(static_cast<int>(v >> FIXED_SHIFT));
        const int fy = static_cast<int>(Fraction(v));
        for (int i = 0; i < count; ++i, u += walk.du) pixel(dst[i], taps + (u >> FIXED_SHIFT), static_cast<int>(Fraction(u)), fy);
        return;
    }
    const uint32_t* pixels = src.Pixels();
    for (int i = 0; i < count; ++i, u += walk.du, v += walk.dv)
        pixel(dst[i], pixels + (v >> FIXED_SHIFT) * stride + (u >> FIXED_SHIFT), static_cast<int>(Fraction(u)),
              static_cast<int>(Fraction(v)));
}
#else
template <bool TINTED>
void DrawInteriorPixels(uint32_t* dst, int count, const Texture& src, RowWalk walk, const Tint& tint) {
    DrawClampedPixels<TINTED>(dst, count, src, walk, tint);
}
#endif

template <bool TINTED>
void DrawClampedRow(uint32_t* dst, int count, const Texture& src, const RowWalk& walk, const Tint& tint,
                    const InteriorFinder& interior) {
    Span inside = interior.Find(walk, count);
    if (inside.begin >= inside.end) {
        DrawClampedPixels<TINTED>(dst, count, src, walk, tint);
        return;
    }
    DrawClampedPixels<TINTED>(dst, inside.begin, src, walk, tint);
    DrawInteriorPixels<TINTED>(dst + inside.begin, inside.end - inside.begin, src, walk.From(inside.begin), tint);
    DrawClampedPixels<TINTED>(dst + inside.end, count - inside.end, src, walk.From(inside.end), tint);
}

// Tiled materials: coordinates wrap around the texture.
template <bool TINTED>
void DrawRepeatedRow(uint32_t* dst, int count, const Texture& src, const RowWalk& walk, const Tint& tint) {
    const int64_t width = static_cast<int64_t>(src.Width()) << FIXED_SHIFT;
    const int64_t height = static_cast<int64_t>(src.Height()) << FIXED_SHIFT;
    auto wrap = [](int64_t value, int64_t size) { return ((value % size) + size) % size; };
    int64_t u = wrap(walk.u, width), v = wrap(walk.v, height);
    const int64_t du = walk.du % width, dv = walk.dv % height;
    for (int i = 0; i < count; ++i) {
        int x0 = static_cast<int>(u >> FIXED_SHIFT), y0 = static_cast<int>(v >> FIXED_SHIFT);
        int x1 = x0 + 1 == src.Width() ? 0 : x0 + 1, y1 = y0 + 1 == src.Height() ? 0 : y0 + 1;
        const uint32_t* row0 = src.Row(y0);
        const uint32_t* row1 = src.Row(y1);
        uint32_t fy = Fraction(v);
        uint32_t sample = LerpPixel(LerpPixel(row0[x0], row1[x0], fy), LerpPixel(row0[x1], row1[x1], fy), Fraction(u));
        if constexpr (TINTED) sample = tint.Apply(sample);
        Over(dst[i], sample);
        u += du;
        v += dv;
        if (u >= width) u -= width;
        else if (u < 0) u += width;
        if (v >= height) v -= height;
        else if (v < 0) v += height;
    }
}

int64_t ToFixed(double value) {
    // Far outside any texture every tap clamps or wraps the same way; this keeps the sums in range.
    return FloorToInt(std::clamp(value, -1e9, 1e9) * FIXED_ONE + 0.5);
}

enum class Sampling { FAST, PLAIN };

template <bool REPEAT, bool TINTED, Sampling SAMPLING>
void DrawRows(Texture& target, const Texture& src, const TexelSpans* spans, const Map& unitFromPixel,
              const Map& texelFromPixel, const PixelRect& area, const Tint& tint) {
    QuadRows rows(unitFromPixel, area.left, area.right);
    const Map& m = texelFromPixel;
    InteriorFinder interior(ToFixed(m.a), ToFixed(m.b), src.Width(), src.Height());
    const std::optional<LiveFinder> live =
        spans ? std::optional<LiveFinder>(std::in_place, *spans, ToFixed(m.a), src.Width(), src.Height()) : std::nullopt;
    for (int y = area.top; y < area.bottom; ++y) {
        double py = y + 0.5;
        Span span = rows.Row(py);
        if (span.end <= span.begin) continue;
        double px = span.begin + 0.5;
        RowWalk walk{ToFixed(m.a * px + m.c * py + m.tx - 0.5 + WEIGHT_ROUNDING), ToFixed(m.a),
                     ToFixed(m.b * px + m.d * py + m.ty - 0.5 + WEIGHT_ROUNDING), ToFixed(m.b)};
        uint32_t* dst = target.Row(y) + span.begin;
        const int count = span.end - span.begin;
        if constexpr (REPEAT) {
            DrawRepeatedRow<TINTED>(dst, count, src, walk, tint);
        } else if constexpr (SAMPLING == Sampling::PLAIN) {
            DrawClampedPixels<TINTED>(dst, count, src, walk, tint);
        } else {
            const Span drawn = live ? live->Find(walk, count) : Span{0, count};
            if (drawn.end > drawn.begin)
                DrawClampedRow<TINTED>(dst + drawn.begin, drawn.end - drawn.begin, src, walk.From(drawn.begin), tint, interior);
        }
    }
}

// Maps the unit square to texel space following the material offset and tiling.
Map TexelFromUnit(const BlitRequest& r) {
    double w = r.source->Width(), h = r.source->Height();
    // s = ox + sx * x;  t = oy + sy * (1 - y);  texel = (s * w, (1 - t) * h)
    return {r.uvScale.x * w, 0, 0, r.uvScale.y * h, r.uvOffset.x * w, (1.0 - r.uvOffset.y - r.uvScale.y) * h};
}

template <Sampling SAMPLING>
bool DrawWith(Texture& target, const BlitRequest& request, const PixelRect& clip) {
    const std::optional<PixelRect> area = TextureBlitter::Area(target.Width(), target.Height(), request, clip);
    if (!area) return false;
    Map unitFromPixel = Map(request.pixelFromUnit).Inverse();
    Map texelFromPixel = TexelFromUnit(request) * unitFromPixel;
    Tint tint(request.tint);
    const Texture& src = *request.source;
    const TexelSpans* spans = request.spans && request.spans->Fits(src) ? request.spans : nullptr;
    if (request.repeat) {
        if (tint.identity) DrawRows<true, false, SAMPLING>(target, src, nullptr, unitFromPixel, texelFromPixel, *area, tint);
        else DrawRows<true, true, SAMPLING>(target, src, nullptr, unitFromPixel, texelFromPixel, *area, tint);
    } else {
        if (tint.identity) DrawRows<false, false, SAMPLING>(target, src, spans, unitFromPixel, texelFromPixel, *area, tint);
        else DrawRows<false, true, SAMPLING>(target, src, spans, unitFromPixel, texelFromPixel, *area, tint);
    }
    return true;
}

}  // namespace

bool TextureBlitter::Draw(Texture& target, const BlitRequest& request) {
    return Draw(target, request, {0, 0, target.Width(), target.Height()});
}

std::optional<PixelRect> TextureBlitter::Area(int targetWidth, int targetHeight, const BlitRequest& request,
                                              const PixelRect& clip) {
    if (!request.source || request.source->Empty() || targetWidth <= 0 || targetHeight <= 0) return std::nullopt;
    const Affine& m = request.pixelFromUnit;
    float det = m.Determinant();
    if (!std::isfinite(det) || std::fabs(det) < 1e-9f) return std::nullopt;
    float left = std::min({m.tx, m.tx + m.a, m.tx + m.c, m.tx + m.a + m.c});
    float right = std::max({m.tx, m.tx + m.a, m.tx + m.c, m.tx + m.a + m.c});
    float top = std::min({m.ty, m.ty + m.b, m.ty + m.d, m.ty + m.b + m.d});
    float bottom = std::max({m.ty, m.ty + m.b, m.ty + m.d, m.ty + m.b + m.d});
    PixelRect area{std::max(0, clip.left), std::max(0, clip.top), std::min(targetWidth, clip.right),
                   std::min(targetHeight, clip.bottom)};
    if (!(right > area.left && left < area.right && bottom > area.top && top < area.bottom)) return std::nullopt;
    // Only a value inside the area, and so within int's range, is cast.
    if (top > area.top) area.top = static_cast<int>(std::floor(top));
    if (bottom < area.bottom) area.bottom = static_cast<int>(std::ceil(bottom));
    return area;
}

bool TextureBlitter::Draw(Texture& target, const BlitRequest& request, const PixelRect& clip) {
    return DrawWith<Sampling::FAST>(target, request, clip);
}

bool TextureBlitter::DrawPlain(Texture& target, const BlitRequest& request, const PixelRect& clip) {
    return DrawWith<Sampling::PLAIN>(target, request, clip);
}

}  // namespace engine
