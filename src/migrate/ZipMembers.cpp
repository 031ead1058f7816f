// Zip files, through libzip: Day One's exports and the pictures in them.
#include "migrate/ImportSources.h"
#include "migrate/SourceReading.h"

#include <QCoreApplication>
#include <QFile>

using namespace SourceReading;

namespace SourceReading {

// Reads one member whole into bytes. It refuses the member, with the reason in why, when its size
// is unknown, above maxMember or out of proportion to its packed size. These checks use the
// header's sizes, before anything is unpacked.
bool readMember(zip_t *archive, zip_uint64_t index, qint64 maxMember, QByteArray *bytes, QString *why)
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
        *why = QCoreApplication::translate("ImportSources", "cannot be read");
        return false;
    }
    if (st.size > zip_uint64_t(maxMember)) {
        *why = QCoreApplication::translate("ImportSources", "larger than %1 MB, left out").arg(maxMember >> 20);
        return false;
    }
    // When the packed size is unknown, the unpacked size is passed for both, which gives a ratio
    // of one, so such a member is never called a bomb.
    if (const QString bomb = zipBomb(st.size, (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : st.size);
        !bomb.isEmpty()) {
        *why = bomb;
        return false;
    }
    zip_file_t *member = zip_fopen_index(archive, index, 0);
    if (!member) {
        *why = QString::fromUtf8(zip_strerror(archive));
        return false;
    }
    bytes->resize(qsizetype(st.size));
    // The size is the header's word: the data may be shorter (or a lie).
    const zip_int64_t got = zip_fread(member, bytes->data(), st.size);
    zip_fclose(member);
    // A short or failed read returns false rather than returning the part that was read.
    if (got < 0 || zip_uint64_t(got) != st.size) {
        *why = QCoreApplication::translate("ImportSources", "is damaged");
        return false;
    }
    return true;
}

QString zipBomb(quint64 size, quint64 packed)
{
    // Members of up to one MB are never bombs. Above that, a member is a bomb when size /
    // MaxZipRatio exceeds packed: 50 MB from 100 KB gives 524288 > 102400.
    if (size <= (quint64(1) << 20) || size / MaxZipRatio <= packed)
        return QString();
    // The packed size is rounded up to whole KB, so 1 byte shows as 1 KB.
    return QCoreApplication::translate("ImportSources", "unpacks to %1 MB from %2 KB, more than %3 times its size: a zip bomb, not read")
        .arg(size >> 20)
        .arg((packed + 1023) >> 10)
        .arg(MaxZipRatio);
}

ZipArchive openZipFile(const QString &path, QString *why)
{
    int code = 0;
    // The path is encoded with QFile::encodeName. On failure why holds libzip's message and the
    // returned ZipArchive holds null.
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        *why = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
    }
    return ZipArchive(archive);
}

} // namespace SourceReading

bool ReadZip(const QByteArray &bytes, QHash<QString, QByteArray> *members, QStringList *problems, qint64 maxMember)
{
    zip_error_t error;
    zip_error_init(&error);
    // The final 0 keeps libzip from freeing bytes. The caller owns bytes, and they must outlive
    // the archive, which is discarded before this function returns.
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    zip_t *opened = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!opened) {
        // A source that zip_open_from_source failed to open is not taken over, so it is freed
        // here.
        if (source)
            zip_source_free(source);
        zip_error_fini(&error);
        return false;
    }
    zip_error_fini(&error);
    ZipArchive archive(opened);
    // Once the archive opens, the result is true even if members fail. Each failed member adds
    // \"name: reason\" to problems, and when two members share a name, insert keeps the later one.
    const zip_int64_t count = zip_get_num_entries(opened, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *name = zip_get_name(opened, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!name)
            continue;
        QByteArray member;
        QString why;
        if (readMember(opened, zip_uint64_t(i), maxMember, &member, &why))
            members->insert(QString::fromUtf8(name), member);
        else
            *problems << QStringLiteral("%1: %2").arg(QString::fromUtf8(name), why);
    }
    return true;
}

bool ReadZipMember(const QString &zipFile, const QString &member, QByteArray *bytes, QString *error)
{
    ZipArchive archive = openZipFile(zipFile, error);
    if (!archive)
        return false;
    const zip_int64_t index = zip_name_locate(archive.get(), member.toUtf8().constData(), 0);
    if (index < 0) {
        *error = QCoreApplication::translate("ImportSources", "%1 is not in %2").arg(member, zipFile);
        return false;
    }
    QString why;
    // Each member is limited to 256 MB, the same number as MaxSourceBytes.
    if (!readMember(archive.get(), zip_uint64_t(index), qint64(256) << 20, bytes, &why)) {
        *error = QCoreApplication::translate("ImportSources", "%1 in %2: %3").arg(member, zipFile, why);
        return false;
    }
    return true;
}
