/*
 * Computes MD5 digests in streaming form. MD5_Init sets the chaining state and bit counter.
 * MD5_Update gathers input into 64-byte blocks and passes each full block to MD5_Transform.
 * MD5_Final pads the data, appends the bit length, writes the digest and zeroes the context, so a
 * context must be initialised again before it is reused. MD5_Puffer runs the three in that order
 * over one buffer, and MD5_Text, MD5_Hex and MD5_Kennwort build on it to turn text into 32
 * upper-case hex characters.
 */
#include "core/ToolHashMD5.h"
#include "platform/Cp1252.h"

#include <cstring>

namespace ToolHashMD5 {
namespace {

// The first byte is 0x80 and the other 63 are zero. MD5_Final feeds between 1 and 64 bytes of it.
const std::uint8_t kPadding[64] = {0x80};

// The four round functions, one per group of sixteen steps in MD5_Transform.
inline std::uint32_t F(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return (x & y) | (~x & z); }
inline std::uint32_t G(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return (x & z) | (y & ~z); }
inline std::uint32_t H(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return x ^ y ^ z; }
inline std::uint32_t I(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return y ^ (x | ~z); }
// n lies between 4 and 23 at every call, so neither shift reaches 32, which would be undefined for
// a 32-bit value.
inline std::uint32_t rotl(std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

template <std::uint32_t (*Fn)(std::uint32_t, std::uint32_t, std::uint32_t)>
inline void schritt(std::uint32_t& a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
                    std::uint32_t x, int s, std::uint32_t ac)
{
    // Unsigned arithmetic wraps modulo 2^32, as each step requires.
    a += Fn(b, c, d) + x + ac;
    a = rotl(a, s) + b;
}

// Writes the words little-endian. len counts bytes and must be a multiple of 4; out must hold len
// bytes.
void encode(std::uint8_t* out, const std::uint32_t* in, std::size_t len)
{
    for (std::size_t i = 0, j = 0; j < len; ++i, j += 4) {
        out[j] = static_cast<std::uint8_t>(in[i] & 0xff);
        out[j + 1] = static_cast<std::uint8_t>((in[i] >> 8) & 0xff);
        out[j + 2] = static_cast<std::uint8_t>((in[i] >> 16) & 0xff);
        out[j + 3] = static_cast<std::uint8_t>((in[i] >> 24) & 0xff);
    }
}

// The inverse of encode: reads len bytes as little-endian words.
void decode(std::uint32_t* out, const std::uint8_t* in, std::size_t len)
{
    for (std::size_t i = 0, j = 0; j < len; ++i, j += 4)
        out[i] = std::uint32_t(in[j]) | (std::uint32_t(in[j + 1]) << 8)
            | (std::uint32_t(in[j + 2]) << 16) | (std::uint32_t(in[j + 3]) << 24);
}

}

void MD5_Init(MD5Context& ctx)
{
    ctx.count[0] = ctx.count[1] = 0;
    // The standard MD5 initial chaining values.
    ctx.state[0] = 0x67452301;
    ctx.state[1] = 0xefcdab89;
    ctx.state[2] = 0x98badcfe;
    ctx.state[3] = 0x10325476;
    std::memset(ctx.buffer, 0, sizeof ctx.buffer);
}

void MD5_Update(MD5Context& ctx, const std::uint8_t* input, std::size_t length)
{
    // index is the number of bytes already buffered, modulo 64. Example: after 100 bytes, count[0]
    // is 800, 800 >> 3 is 100, and 100 & 0x3F is 36.
    std::size_t index = (ctx.count[0] >> 3) & 0x3F;
    const std::uint64_t bits = static_cast<std::uint64_t>(length) << 3;
    const std::uint32_t alt = ctx.count[0];
    ctx.count[0] += static_cast<std::uint32_t>(bits);
    // The carry into the high word. Example: count[0] 0xFFFFFFF8 plus 8 bits wraps to 0, which is
    // below alt, so count[1] goes up by one.
    if (ctx.count[0] < alt)
        ++ctx.count[1];
    ctx.count[1] += static_cast<std::uint32_t>(bits >> 32);

    const std::size_t partLen = 64 - index;
    std::size_t i = 0;
    // Example, with index 36 and length 100: partLen is 28, so 28 bytes complete the buffer, which
    // is transformed. The block at input[28..91] is transformed directly, and i stops at 92.
    if (length >= partLen) {
        std::memcpy(&ctx.buffer[index], input, partLen);
        MD5_Transform(ctx.state, ctx.buffer);
        for (i = partLen; i + 63 < length; i += 64)
            MD5_Transform(ctx.state, &input[i]);
        index = 0;
    }
    // Continuing the example, the 8 leftover bytes wait at buffer[0] for the next call.
    if (length > i)
        std::memcpy(&ctx.buffer[index], &input[i], length - i);
}

void MD5_Final(MD5Digest& digest, MD5Context& ctx)
{
    std::uint8_t bits[8];
    // The length is taken before padding, because the padding's own MD5_Update calls raise the
    // counter.
    encode(bits, ctx.count, 8);
    const std::size_t index = (ctx.count[0] >> 3) & 0x3f;
    // The padding brings the buffered bytes to 56 modulo 64, leaving 8 bytes for the length.
    // Example: index 36 gives 20; index 60 gives 60, and 60 + 60 = 120 = 64 + 56.
    const std::size_t padLen = index < 56 ? 56 - index : 120 - index;
    MD5_Update(ctx, kPadding, padLen);
    // These 8 bytes complete the last block and trigger its transform.
    MD5_Update(ctx, bits, 8);
    encode(digest.data(), ctx.state, 16);
    // The context is cleared, so it holds no trace of the input.
    std::memset(&ctx, 0, sizeof ctx);
}

void MD5_Transform(std::uint32_t state[4], const std::uint8_t block[64])
{
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3], x[16];
    decode(x, block, 64);

    // Four rounds of sixteen steps. The register arguments rotate (a,b,c,d), (d,a,b,c), (c,d,a,b),
    // (b,c,d,a), so each step updates the next register in turn.
    schritt<F>(a, b, c, d, x[0], 7, 0xd76aa478);   schritt<F>(d, a, b, c, x[1], 12, 0xe8c7b756);
    schritt<F>(c, d, a, b, x[2], 17, 0x242070db);  schritt<F>(b, c, d, a, x[3], 22, 0xc1bdceee);
    schritt<F>(a, b, c, d, x[4], 7, 0xf57c0faf);   schritt<F>(d, a, b, c, x[5], 12, 0x4787c62a);
    schritt<F>(c, d, a, b, x[6], 17, 0xa8304613);  schritt<F>(b, c, d, a, x[7], 22, 0xfd469501);
    schritt<F>(a, b, c, d, x[8], 7, 0x698098d8);   schritt<F>(d, a, b, c, x[9], 12, 0x8b44f7af);
    schritt<F>(c, d, a, b, x[10], 17, 0xffff5bb1); schritt<F>(b, c, d, a, x[11], 22, 0x895cd7be);
    schritt<F>(a, b, c, d, x[12], 7, 0x6b901122);  schritt<F>(d, a, b, c, x[13], 12, 0xfd987193);
    schritt<F>(c, d, a, b, x[14], 17, 0xa679438e); schritt<F>(b, c, d, a, x[15], 22, 0x49b40821);

    schritt<G>(a, b, c, d, x[1], 5, 0xf61e2562);   schritt<G>(d, a, b, c, x[6], 9, 0xc040b340);
    schritt<G>(c, d, a, b, x[11], 14, 0x265e5a51); schritt<G>(b, c, d, a, x[0], 20, 0xe9b6c7aa);
    schritt<G>(a, b, c, d, x[5], 5, 0xd62f105d);   schritt<G>(d, a, b, c, x[10], 9, 0x02441453);
    schritt<G>(c, d, a, b, x[15], 14, 0xd8a1e681); schritt<G>(b, c, d, a, x[4], 20, 0xe7d3fbc8);
    schritt<G>(a, b, c, d, x[9], 5, 0x21e1cde6);   schritt<G>(d, a, b, c, x[14], 9, 0xc33707d6);
    schritt<G>(c, d, a, b, x[3], 14, 0xf4d50d87);  schritt<G>(b, c, d, a, x[8], 20, 0x455a14ed);
    schritt<G>(a, b, c, d, x[13], 5, 0xa9e3e905);  schritt<G>(d, a, b, c, x[2], 9, 0xfcefa3f8);
    schritt<G>(c, d, a, b, x[7], 14, 0x676f02d9);  schritt<G>(b, c, d, a, x[12], 20, 0x8d2a4c8a);

    schritt<H>(a, b, c, d, x[5], 4, 0xfffa3942);   schritt<H>(d, a, b, c, x[8], 11, 0x8771f681);
    schritt<H>(c, d, a, b, x[11], 16, 0x6d9d6122); schritt<H>(b, c, d, a, x[14], 23, 0xfde5380c);
    schritt<H>(a, b, c, d, x[1], 4, 0xa4beea44);   schritt<H>(d, a, b, c, x[4], 11, 0x4bdecfa9);
    schritt<H>(c, d, a, b, x[7], 16, 0xf6bb4b60);  schritt<H>(b, c, d, a, x[10], 23, 0xbebfbc70);
    schritt<H>(a, b, c, d, x[13], 4, 0x289b7ec6);  schritt<H>(d, a, b, c, x[0], 11, 0xeaa127fa);
    schritt<H>(c, d, a, b, x[3], 16, 0xd4ef3085);  schritt<H>(b, c, d, a, x[6], 23, 0x04881d05);
    schritt<H>(a, b, c, d, x[9], 4, 0xd9d4d039);   schritt<H>(d, a, b, c, x[12], 11, 0xe6db99e5);
    schritt<H>(c, d, a, b, x[15], 16, 0x1fa27cf8); schritt<H>(b, c, d, a, x[2], 23, 0xc4ac5665);

    schritt<I>(a, b, c, d, x[0], 6, 0xf4292244);   schritt<I>(d, a, b, c, x[7], 10, 0x432aff97);
    schritt<I>(c, d, a, b, x[14], 15, 0xab9423a7); schritt<I>(b, c, d, a, x[5], 21, 0xfc93a039);
    schritt<I>(a, b, c, d, x[12], 6, 0x655b59c3);  schritt<I>(d, a, b, c, x[3], 10, 0x8f0ccc92);
    schritt<I>(c, d, a, b, x[10], 15, 0xffeff47d); schritt<I>(b, c, d, a, x[1], 21, 0x85845dd1);
    schritt<I>(a, b, c, d, x[8], 6, 0x6fa87e4f);   schritt<I>(d, a, b, c, x[15], 10, 0xfe2ce6e0);
    schritt<I>(c, d, a, b, x[6], 15, 0xa3014314);  schritt<I>(b, c, d, a, x[13], 21, 0x4e0811a1);
    schritt<I>(a, b, c, d, x[4], 6, 0xf7537e82);   schritt<I>(d, a, b, c, x[11], 10, 0xbd3af235);
    schritt<I>(c, d, a, b, x[2], 15, 0x2ad7d2bb);  schritt<I>(b, c, d, a, x[9], 21, 0xeb86d391);

    // The block's result is added into the chaining state, which carries it to the next block.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    std::memset(x, 0, sizeof x);
}

MD5Digest MD5_Puffer(const void* puffer, std::size_t laenge)
{
    // An empty buffer still yields a digest: that of the padding and a zero length alone.
    MD5Context ctx;
    MD5Digest digest{};
    MD5_Init(ctx);
    MD5_Update(ctx, static_cast<const std::uint8_t*>(puffer), laenge);
    MD5_Final(digest, ctx);
    return digest;
}

MD5Digest MD5_Text(const QByteArray& text8bit)
{
    return MD5_Puffer(text8bit.constData(), static_cast<std::size_t>(text8bit.size()));
}

QByteArray MD5_Hex(const MD5Digest& digest)
{
    // High nibble first, in upper case. Example: the byte 0x3A gives "3A".
    static const char ziffern[] = "0123456789ABCDEF";
    QByteArray out(32, '0');
    for (int i = 0; i < 16; ++i) {
        out[2 * i] = ziffern[digest[i] >> 4];
        out[2 * i + 1] = ziffern[digest[i] & 0x0F];
    }
    return out;
}

QString MD5_Kennwort(const QString& text)
{
    // Characters outside Windows-1252 are digested as "?".
    return QString::fromLatin1(MD5_Hex(MD5_Text(cp1252::encode(text))));
}

bool Kennwort_darstellbar(const QString& text) { return cp1252::darstellbar(text); }

QString Kennwort_nicht_darstellbar()
{
    // Tells the user that the password contains characters that cannot be stored.
    return QStringLiteral("Das Passwort enthält Zeichen, die nicht gespeichert werden können.");
}

}
