#pragma once
// The digests the program stores, made here by Qt's own MD5 instead of the
// program's, so the tests compare against an independent reference.
#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

#include "platform/Cp1252.h"

// Upper-case hexadecimal MD5 of the bytes.
inline QString digest(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}

// The same of a text's Windows-1252 bytes, as passwords are digested.
inline QString textDigest(const QString& text) { return digest(cp1252::encode(text)); }
