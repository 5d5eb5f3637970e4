#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

// MD5 (RFC 1321). Passwords and the settings file's integrity entry are kept
// as the 32 upper-case hexadecimal characters of this digest.
namespace ToolHashMD5 {

using MD5Digest = std::array<std::uint8_t, 16>;

struct MD5Context {
    std::uint32_t state[4];
    std::uint32_t count[2]; // bit length, low word first
    std::uint8_t buffer[64];
};

void MD5_Init(MD5Context& ctx);
void MD5_Update(MD5Context& ctx, const std::uint8_t* input, std::size_t length);
void MD5_Final(MD5Digest& digest, MD5Context& ctx);
void MD5_Transform(std::uint32_t state[4], const std::uint8_t block[64]);

MD5Digest MD5_Puffer(const void* puffer, std::size_t laenge);
MD5Digest MD5_Text(const QByteArray& text8bit);
QByteArray MD5_Hex(const MD5Digest& digest);

// What every caller does: the text in the program's code page, digested,
// as upper-case hexadecimal text.
QString MD5_Kennwort(const QString& text);

// Whether the code page holds every character of a new password. One it
// does not hold would be digested as "?", so that many different passwords
// would open the same account; such a password is refused where it is set.
bool Kennwort_darstellbar(const QString& text);
// What the user is told then.
QString Kennwort_nicht_darstellbar();

}
