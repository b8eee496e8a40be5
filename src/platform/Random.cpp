#include "platform/Random.h"

namespace engine {

namespace {
// PCG32 (XSH-RR output) on one 64-bit LCG stream; the constants are the reference ones.
constexpr uint64_t MULTIPLIER = 6364136223846793005ULL;
constexpr uint64_t INCREMENT = 1442695040888963407ULL;
constexpr uint64_t DEFAULT_SEED = 0x5EEDULL;

uint64_t Step(uint64_t state) { return state * MULTIPLIER + INCREMENT; }

uint64_t StateForSeed(uint64_t seed) { return Step(Step(0) + seed); }

uint64_t& GeneratorState() {
    static uint64_t state = StateForSeed(DEFAULT_SEED);
    return state;
}

uint32_t RotateRight(uint32_t value, unsigned amount) {
    return (value >> amount) | (value << ((32u - amount) & 31u));
}

// 24 random bits are exactly what a float mantissa holds: Value() never rounds, and the
// inclusive fraction is one correctly rounded IEEE division that reaches exactly 1.
constexpr float TWO_POW_MINUS_24 = 1.0f / 16777216.0f;
constexpr float TWO_POW_24_MINUS_1 = 16777215.0f;
}  // namespace

void Random::InitState(uint64_t seed) { GeneratorState() = StateForSeed(seed); }

uint32_t Random::NextBits() {
    uint64_t& state = GeneratorState();
    uint64_t old = state;
    state = Step(old);
    auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rotation = static_cast<unsigned>(old >> 59u);
    return RotateRight(xorShifted, rotation);
}

float Random::Value() { return static_cast<float>(NextBits() >> 8) * TWO_POW_MINUS_24; }

float Random::Range(float min, float max) {
    float t = static_cast<float>(NextBits() >> 8) / TWO_POW_24_MINUS_1;
    float value = min + (max - min) * t;
    // Rounding in the multiply may step just past a bound; the contract says both are included.
    return min <= max ? mathf::Clamp(value, min, max) : mathf::Clamp(value, max, min);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
    // Lemire's multiply-and-reject: unbiased for every span, one draw in the common case.
    uint64_t product = static_cast<uint64_t>(NextBits()) * span;
    auto low = static_cast<uint32_t>(product);
    if (low < span) {
        uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextBits()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(min + static_cast<int64_t>(product >> 32));
}

Vec2 Random::InsideUnitCircle() {
    // Rejection from the square keeps to exact arithmetic (no sin/cos that differ between libms).
    while (true) {
        Vec2 candidate{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (candidate.SqrLength() <= 1.0f) return candidate;
    }
}

uint64_t Random::State() { return GeneratorState(); }

void Random::SetState(uint64_t state) { GeneratorState() = state; }

Random::SideStream::SideStream(uint64_t& state_) : state(state_), game(GeneratorState()) { GeneratorState() = state; }

Random::SideStream::~SideStream() {
    state = GeneratorState();
    GeneratorState() = game;
}

}  // namespace engine
