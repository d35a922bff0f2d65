// Feeds arbitrary bytes to the vCard reader.
#include "import/VCardReader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const VCardReader::Contact& contact : VCardReader::read(bytes))
        if (contact.email.isEmpty())
            __builtin_trap(); // contacts without an address are never returned
    return 0;
}
