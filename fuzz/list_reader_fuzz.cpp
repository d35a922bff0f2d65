// Feeds arbitrary bytes to the list-file reader: decoding, the version test, record splitting and a
// whole load with every option, in normal and re-send mode.
#include "common/TextEncoding.h"
#include "common/UserPrompt.h"
#include "roster/Roster.h"
#include "storage/ListFile.h"
#include "storage/ListRecordReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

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
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("input.krg"));
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Environment environment;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const QString text = TextEncoding::decode(bytes);
    ListRecordReader::separatorsInFirstLine(text);
    ListRecordReader reader(text);
    QStringList fields;
    int records = 0;
    while (reader.next(fields) && ++records < 100000) {
    }

    QFile file(environment.path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(bytes);
    file.close();
    SilentPrompt prompt;
    Roster roster;
    roster.setGridRowCount(2);
    ListFile list(roster, prompt);
    const bool reSend = size > 0 && (data[0] & 1);
    list.LoadListFile(environment.path, reSend, [](bool) { return LoadOptions{true, true, true, true}; });
    // Whatever was loaded must survive the other operations on the roster.
    if (roster.gridRowCount() > 2) {
        roster.setSelectedRow(1);
        roster.RemoveParticipant();
    }
    return 0;
}
