#include "DrawRandom.h"

#include <QRandomGenerator>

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

quint32 DrawRandom::belowSlow(quint32 bound, quint64 product) {
    // Lemire's method: reject the few low parts that would make some results more likely.
    const quint32 threshold = quint32(-bound) % bound;
    while (quint32(product) < threshold)
        product = quint64(next32()) * bound;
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
