/*
 * Paints the notices into a QSaveFile, so `path` changes only on commit() and an early return
 * leaves an existing file alone.
 */
#include "NoticePdf.h"

#include "NoticePainter.h"
#include "common/FileBytes.h"

#include <QCoreApplication>
#include <QPdfWriter>
#include <QSaveFile>

bool NoticePdf::write(const QString& path, const NoticeSheets& notices, QString& error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    // The notices say who gives to whom.
    FileBytes::keepPrivate(file);
    {
        // Its block ends before commit(), so the writer is gone when the file is put in place.
        QPdfWriter writer(&file);
        // The resolution at which Measure measures.
        writer.setResolution(1200);
        writer.setTitle(QCoreApplication::translate("NoticePdf", "Secret Santa Notices"));
        writer.setCreator(QCoreApplication::applicationName());
        if (!NoticePainter::paint(writer, notices, error))
            return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}
