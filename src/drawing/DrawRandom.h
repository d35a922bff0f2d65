#pragma once

#include <QtGlobal>

// The drawing's source of randomness: xoshiro256** (fast, with a period of 2^256 - 1) seeded through
// splitmix64, and exactly uniform bounded draws by multiply-and-reject, so no receiver is favoured by
// rounding.
class DrawRandom {
public:
    explicit DrawRandom(quint64 seed);
    // A seed from the operating system's entropy source.
    static quint64 freshSeed();

    quint64 next();
    // Uniform in [0, bound), 0 < bound < 2^32.
    quint32 below(quint32 bound);
    // Uniform in [0, bound), bound > 0.
    quint64 below64(quint64 bound);

private:
    quint32 next32();

    quint64 m_state[4];
    quint64 m_spare = 0;
    bool m_hasSpare = false;
};
