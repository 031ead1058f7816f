#pragma once

#include <QString>
#include <QStringList>

class DiaryKey;
class QWidget;

// Brings in the entry files that do not open under the diary's key (see
// EarlierKeys.h): plain RTF in a diary under a password is sealed, after
// saying so; files sealed under an earlier key are named, and that earlier
// password is asked for once, for all of them (closeMeans ends the prompt's
// text: what Close does).  Gives the names ("20240102.QYE") of the files
// still outside the key afterwards; resealed receives the full paths of
// those sealed anew.
// A start looks only at the files new or changed since this machine's last
// look (sinceLastLook); a password change at every file.
QStringList BringInEntryFiles(const DiaryKey &key, const QString &closeMeans, QWidget *parent,
                              bool sinceLastLook = false, QStringList *resealed = nullptr);
