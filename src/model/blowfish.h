#pragma once
// Standard Blowfish (64-bit blocks, 16 rounds, pi-derived initial tables) as the enciphered grade
// files use it: every 8-byte block on its own (no chaining, no initialisation vector), the
// block's first four bytes the left half and the next four the right half, both big-endian.
// A buffer whose length is not a multiple of 8 is padded with p bytes of value p (1 to 7);
// deciphering removes v bytes when the last byte v is 1 to 7. The key is any number of bytes,
// used cyclically to fill 72 bytes; bytes after the 72nd have no effect.

#include <QByteArray>

#include <array>
#include <cstdint>

namespace BlowfishHelper {
// The standard's initial P-array and S-boxes (box 0 first), shared by every cipher object.
extern const std::array<std::uint32_t, 18> ORIG_P;
extern const std::array<std::array<std::uint32_t, 256>, 4> ORIG_S;
} // namespace BlowfishHelper

class Blowfish {
public:
    // Without a key the tables are all zero: a block only has its halves exchanged.
    Blowfish() = default;

    // Runs the key schedule on the key's bytes, starting again from the initial tables. An empty
    // key leaves the initial P-array unchanged by key bytes.
    void setKey(const QByteArray& key);

    // Pads data to a multiple of 8 bytes (nothing when it is one already) and enciphers it in place.
    void Encrypt(QByteArray& data) const;
    // Deciphers data in place and removes the padding. A length that is not a multiple of 8
    // raises RuntimeException and leaves data unchanged; an empty buffer stays empty.
    void Decrypt(QByteArray& data) const;

    void EncryptLong(std::uint32_t& L, std::uint32_t& R) const;
    void DecryptLong(std::uint32_t& L, std::uint32_t& R) const;

    // Self-test with published test vectors; replaces this object's key.
    bool UnitTest();

    // Carried for callers that set it; no operation reads it.
    std::int64_t Mode = 0;

    std::array<std::uint32_t, 18> P{};
    std::array<std::array<std::uint32_t, 256>, 4> S{};

private:
    std::uint32_t F(std::uint32_t x) const;
};
