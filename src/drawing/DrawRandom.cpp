#include "DrawRandom.h"

#include <QRandomGenerator>

namespace {
quint64 rotl(quint64 x, int k) {
    return (x << k) | (x >> (64 - k));
}
} // namespace

DrawRandom::DrawRandom(quint64 seed) {
    for (quint64& word : m_state) {
        seed += 0x9e3779b97f4a7c15ULL;
        quint64 z = seed;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        word = z ^ (z >> 31);
    }
}

quint64 DrawRandom::freshSeed() {
    return QRandomGenerator::system()->generate64();
}

quint64 DrawRandom::next() {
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

quint32 DrawRandom::next32() {
    if (m_hasSpare) {
        m_hasSpare = false;
        return quint32(m_spare);
    }
    const quint64 value = next();
    m_spare = value;
    m_hasSpare = true;
    return quint32(value >> 32);
}

quint32 DrawRandom::below(quint32 bound) {
    quint64 product = quint64(next32()) * bound;
    quint32 low = quint32(product);
    if (low < bound) {
        const quint32 threshold = quint32(-bound) % bound;
        while (low < threshold) {
            product = quint64(next32()) * bound;
            low = quint32(product);
        }
    }
    return quint32(product >> 32);
}

quint64 DrawRandom::below64(quint64 bound) {
    // Rejection below the largest multiple of bound that fits in 64 bits.
    const quint64 limit = quint64(-bound) % bound; // 2^64 mod bound
    quint64 value;
    do {
        value = next();
    } while (value < limit);
    return value % bound;
}
