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

    quint64 next() {
        const quint64 result = rotl(m_state[1] * 5, 7) * 9;
        const quint64 t = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= t;
        m_state[3] = rotl(m_state[3], 45);
        return result;
    }
    // Uniform in [0, bound), 0 < bound < 2^32.
    quint32 below(quint32 bound) {
        quint64 product = quint64(next32()) * bound;
        if (quint32(product) < bound)
            return belowSlow(bound, product);
        return quint32(product >> 32);
    }
    // Uniform in [0, bound), bound > 0.
    quint64 below64(quint64 bound);

private:
    static quint64 rotl(quint64 x, int k) { return (x << k) | (x >> (64 - k)); }
    quint32 next32() {
        if (m_hasSpare) {
            m_hasSpare = false;
            return quint32(m_spare);
        }
        m_spare = next();
        m_hasSpare = true;
        return quint32(m_spare >> 32);
    }
    quint32 belowSlow(quint32 bound, quint64 product);

    quint64 m_state[4];
    quint64 m_spare = 0;
    bool m_hasSpare = false;
};
