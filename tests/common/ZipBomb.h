#pragma once

// A zip bomb made where a test needs it (none is kept in the repository):
// a Day One export whose journals are each a run of one byte, so that the
// zip is a few kilobytes and unpacks to many megabytes.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <zip.h>

inline bool WriteZipBomb(const QString &path, int journals, qint64 journalBytes)
{
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return false;
    // One buffer for every member: libzip reads it when the zip is closed.
    const QByteArray filler(journalBytes, ' ');
    bool ok = true;
    for (int i = 0; i < journals && ok; ++i) {
        zip_source_t *bytes = zip_source_buffer(archive, filler.constData(), zip_uint64_t(filler.size()), 0);
        const QByteArray name = QStringLiteral("Journal %1.json").arg(i + 1).toUtf8();
        ok = bytes && zip_file_add(archive, name.constData(), bytes, ZIP_FL_ENC_UTF_8) >= 0;
        if (!ok && bytes)
            zip_source_free(bytes);
    }
    if (!ok) {
        zip_discard(archive);
        return false;
    }
    return zip_close(archive) == 0;
}
