#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// The program's single-byte code page. Passwords and the settings file's
// integrity entry are digested from these bytes, so the mapping must be the
// exact Windows-1252 table: a character it cannot hold becomes "?".
namespace cp1252 {
QByteArray encode(const QString& text);
QString decode(const QByteArray& bytes);
// Whether the code page holds every character of the text, so that it
// comes back unchanged from its bytes.
bool darstellbar(const QString& text);
}
