/*
 * Encrypts and decrypts byte buffers in place with the Blowfish block cipher, eight bytes at a
 * time and each block on its own. setKey fills the tables P and S, which both directions then only
 * read, so it must run before either. Encrypt pads a short last block and Decrypt strips the
 * padding; in between, each block passes as two big-endian words through EncryptLong or
 * DecryptLong.
 */
#include "model/blowfish.h"

#include "platform/failures.h"

#include <utility>

namespace {

std::uint32_t readWord(const QByteArray& data, qsizetype o)
{
    // Through unsigned char first: a negative char would sign-extend and set the upper bits of the
    // word.
    const auto b = [&](qsizetype i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(data[o + i])); };
    return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
}

void writeWord(QByteArray& data, qsizetype o, std::uint32_t w)
{
    data[o] = static_cast<char>(w >> 24);
    data[o + 1] = static_cast<char>(w >> 16);
    data[o + 2] = static_cast<char>(w >> 8);
    data[o + 3] = static_cast<char>(w);
}

} // namespace

std::uint32_t Blowfish::F(std::uint32_t x) const
{
    return ((S[0][x >> 24] + S[1][(x >> 16) & 0xFF]) ^ S[2][(x >> 8) & 0xFF]) + S[3][x & 0xFF];
}

void Blowfish::EncryptLong(std::uint32_t& L, std::uint32_t& R) const
{
    for (int i = 0; i < 16; ++i) {
        L ^= P[i];
        R ^= F(L);
        std::swap(L, R);
    }
    // Undoes the swap of the last round, so that P[16] and P[17] meet the right halves.
    std::swap(L, R);
    R ^= P[16];
    L ^= P[17];
}

void Blowfish::DecryptLong(std::uint32_t& L, std::uint32_t& R) const
{
    // The same rounds with P taken from the end undo the encryption; F itself needs no inverse.
    for (int i = 17; i >= 2; --i) {
        L ^= P[i];
        R ^= F(L);
        std::swap(L, R);
    }
    std::swap(L, R);
    R ^= P[1];
    L ^= P[0];
}

void Blowfish::setKey(const QByteArray& key)
{
    S = BlowfishHelper::ORIG_S;
    const qsizetype n = key.size();
    qsizetype j = 0;
    for (int i = 0; i < 18; ++i) {
        std::uint32_t w = 0;
        for (int k = 0; k < 4 && n > 0; ++k) {
            w = (w << 8) | static_cast<unsigned char>(key[j]);
            // The key repeats: with 8 bytes, P[2] takes bytes 0 to 3 again. An empty key leaves w
            // at 0.
            j = (j + 1) % n;
        }
        P[i] = BlowfishHelper::ORIG_P[i] ^ w;
    }
    // L and R run on through P and then the boxes: each pair encrypts the one before with the
    // tables as replaced so far, so the order is fixed.
    std::uint32_t L = 0, R = 0;
    for (int i = 0; i < 18; i += 2) {
        EncryptLong(L, R);
        P[i] = L;
        P[i + 1] = R;
    }
    for (auto& box : S) {
        for (int i = 0; i < 256; i += 2) {
            EncryptLong(L, R);
            box[i] = L;
            box[i + 1] = R;
        }
    }
}

void Blowfish::Encrypt(QByteArray& data) const
{
    const qsizetype m = data.size() % 8;
    // 13 bytes give m = 5 and p = 3: three bytes of value 3 fill up to 16.
    if (m != 0) {
        const qsizetype p = 8 - m;
        data.append(p, static_cast<char>(p));
    }
    for (qsizetype o = 0; o < data.size(); o += 8) {
        std::uint32_t L = readWord(data, o), R = readWord(data, o + 4);
        EncryptLong(L, R);
        writeWord(data, o, L);
        writeWord(data, o + 4, R);
    }
}

void Blowfish::Decrypt(QByteArray& data) const
{
    // Checked before the first block, so a refused buffer stays unchanged.
    if (data.size() % 8 != 0)
        throw RuntimeException(
            QStringLiteral("The input should be a multiple of 8 bytes. The data has been corrupted!"));
    for (qsizetype o = 0; o < data.size(); o += 8) {
        std::uint32_t L = readWord(data, o), R = readWord(data, o + 4);
        DecryptLong(L, R);
        writeWord(data, o, L);
        writeWord(data, o + 4, R);
    }
    if (data.isEmpty())
        return;
    const int v = static_cast<unsigned char>(data.back());
    if (v >= 1 && v <= 7)
        data.chop(v);
}

// Replaces the object's key: afterwards the last test key is set, and setKey must run again before
// other use.
bool Blowfish::UnitTest()
{
    bool ok = true;
    const auto bytes = [](const char* hex) { return QByteArray::fromHex(hex); };

    // One block through the word operations, and back.
    setKey(bytes("0123456789ABCDEF"));
    std::uint32_t L = 0x11111111, R = 0x11111111;
    EncryptLong(L, R);
    ok = ok && L == 0x61F9C380 && R == 0x2281B096;
    DecryptLong(L, R);
    ok = ok && L == 0x11111111 && R == 0x11111111;

    // Four blocks of one buffer under the all-zero key, compared word by word, and back.
    setKey(bytes("0000000000000000"));
    QByteArray data(32, '\0');
    Encrypt(data);
    for (qsizetype o = 0; o < 32; o += 8)
        ok = ok && readWord(data, o) == 0x4EF99745 && readWord(data, o + 4) == 0x6198DD78;
    Decrypt(data);
    ok = ok && data == QByteArray(32, '\0');

    // Text keys of the designer's own examples.
    setKey(QByteArrayLiteral("abcdefghijklmnopqrstuvwxyz"));
    data = QByteArrayLiteral("BLOWFISH");
    Encrypt(data);
    ok = ok && data == bytes("324ED0FEF413A203");
    Decrypt(data);
    ok = ok && data == QByteArrayLiteral("BLOWFISH");

    setKey(QByteArrayLiteral("Who is John Galt?"));
    data = bytes("FEDCBA9876543210");
    Encrypt(data);
    ok = ok && data == bytes("CC91732B8022F684");
    return ok;
}
