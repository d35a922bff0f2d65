// Feeds arbitrary bytes to the list-file reader: decoding, the version test, record splitting and a
// whole load with every option, in normal and re-send mode, and a drawing from what was loaded.
#include "common/TextEncoding.h"
#include "common/UserPrompt.h"
#include "drawing/DrawConstraints.h"
#include "drawing/DrawRandom.h"
#include "drawing/DrawingEngine.h"
#include "roster/Roster.h"
#include "storage/ListFile.h"
#include "storage/ListRecordReader.h"

#include <QCoreApplication>

#include <cstdint>

namespace {
class SilentPrompt : public UserPrompt {
public:
    PromptAnswer ask(const PromptMessage&) override { return PromptAnswer::Ok; }
};

struct Environment {
    int argc = 1;
    char name[8] = "fuzz";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Environment environment;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const QString text = TextEncoding::decode(bytes);
    ListRecordReader reader(text);
    QStringList fields;
    int records = 0;
    while (reader.next(fields) && ++records < 100000) {
    }

    SilentPrompt prompt;
    Roster roster;
    ListFile list(roster, prompt);
    const bool reSend = size > 0 && (data[0] & 1);
    // The roster starts with two unsaved names and is not cleared: a refused input must leave them.
    roster.addParticipant(QStringLiteral("1"), QStringLiteral("Kept"), QStringLiteral("k@x.org"), {}, false);
    roster.addParticipant({}, QStringLiteral("Also"), QStringLiteral("a@x.org"), {}, false);
    const bool clear = size > 0 && (data[0] & 2);
    const bool loaded = list.loadBytes(bytes, QStringLiteral("input.krg"), reSend, [clear](bool) {
        return LoadOptions{clear, true, true, true};
    });
    if (!loaded && (roster.rowCount() != 2 || roster.text(0, Roster::NameColumn) != "Kept"))
        __builtin_trap();
    // Whatever was loaded is written and read back unchanged.
    if (loaded) {
        bool written = false;
        const QString again = ListFile::serialise(roster, false, &written);
        Roster copy;
        if (!written || !ListFile(copy, prompt)
                             .loadBytes(TextEncoding::encode(again), QStringLiteral("again.krg"), false,
                                        [](bool) { return LoadOptions{}; }))
            __builtin_trap();
        if (copy.participantCount() != roster.participantCount())
            __builtin_trap();
    }
    // Whatever was loaded must survive the other operations on the roster, and a drawing from it must
    // be valid or explained.
    if (roster.rowCount() > 1)
        roster.removeParticipant(0);
    const DrawConstraints constraints = DrawConstraints::fromRoster(roster);
    DrawRandom random(size);
    DrawingEngine::Options options;
    options.searchMs = 10;
    options.noMutual = size > 1 && (data[1] & 1);
    const DrawingEngine::Result result = DrawingEngine::draw(constraints, random, options);
    if (result.ok) {
        QList<bool> taken(constraints.size(), false);
        for (int giver = 0; giver < constraints.size(); ++giver) {
            const int receiver = result.receiverOf.value(giver, -1);
            if (receiver < 0 || receiver >= constraints.size() || taken[receiver] ||
                !constraints.allowed(giver, receiver))
                __builtin_trap();
            taken[receiver] = true;
        }
    } else if (constraints.size() > 0 && result.obstacle == DrawingEngine::Obstacle::None) {
        __builtin_trap();
    }
    return 0;
}
