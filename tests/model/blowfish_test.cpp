/*
 * Checks the Blowfish class against published results and pins the rules around them: how key
 * bytes are used, when padding is added and removed, and what a bad length does. Expected values
 * are kept as hex text; hex() turns them into bytes and word() turns those into the 32-bit halves
 * that EncryptLong and DecryptLong change in place. Encrypt and Decrypt also work in place, on
 * whole buffers, so a test copies the plaintext first where it still needs it. setKey comes before
 * any enciphering, because it fills the tables P and S that the cipher reads.
 */
#include "model/blowfish.h"
#include "platform/failures.h"

#include <gtest/gtest.h>

namespace {

QByteArray hex(const char* h)
{
    return QByteArray::fromHex(h);
}

// The members are hex text, not raw bytes: 16 digits stand for the 8 bytes of one key or one
// block.
struct Vector {
    const char* key;
    const char* plain;
    const char* cipher;
};

// The published ECB test vectors of standard Blowfish (key, plaintext, ciphertext).
const Vector kVectors[] = {
    {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
    {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
    {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
    {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
    {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
    {"1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
    {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
    {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
    {"0131D9619DC1376E", "5CD54CA83DEF57DA", "B1B8CC0B250F09A0"},
    {"07A1133E4A0B2686", "0248D43806F67172", "1730E5778BEA1DA4"},
    {"3849674C2602319E", "51454B582DDF440A", "A25E7856CF2651EB"},
    {"04B915BA43FEB5B6", "42FD443059577FA2", "353882B109CE8F1A"},
    {"0113B970FD34F2CE", "059B5E0851CF143A", "48F4D0884C379918"},
    {"0170F175468FB5E6", "0756D8E0774761D2", "432193B78951FC98"},
    {"43297FAD38E373FE", "762514B829BF486A", "13F04154D69D1AE5"},
    {"07A7137045DA2A16", "3BDD119049372802", "2EEDDA93FFD39C79"},
    {"04689104C2FD3B2F", "26955F6835AF609A", "D887E0393C2DA6E3"},
    {"37D06BB516CB7546", "164D5E404F275232", "5F99D04F5B163969"},
    {"1F08260D1AC2465E", "6B056E18759F5CCA", "4A057A3B24D3977B"},
    {"584023641ABA6176", "004BD6EF09176062", "452031C1E4FADA8E"},
    {"025816164629B007", "480D39006EE762F2", "7555AE39F59B87BD"},
    {"49793EBC79B3258F", "437540C8698F3CFA", "53C55F9CB49FC019"},
    {"4FB05E1515AB73A7", "072D43A077075292", "7A8E7BFA937E89A3"},
    {"49E95D6D4CA229BF", "02FE55778117F12A", "CF9C5D7A4986ADB5"},
    {"018310DC409B26D6", "1D9D5C5018F728C2", "D1ABB290658BC778"},
    {"1C587F1C13924FEF", "305532286D6F295A", "55CB3774D13EF201"},
    {"0101010101010101", "0123456789ABCDEF", "FA34EC4847B268B2"},
    {"1F1F1F1F0E0E0E0E", "0123456789ABCDEF", "A790795108EA3CAE"},
    {"E0FEE0FEF1FEF1FE", "0123456789ABCDEF", "C39E072D9FAC631D"},
    {"0000000000000000", "FFFFFFFFFFFFFFFF", "014933E0CDAFF6E4"},
    {"FFFFFFFFFFFFFFFF", "0000000000000000", "F21E9A77B71C49BC"},
    {"0123456789ABCDEF", "0000000000000000", "245946885754369A"},
    {"FEDCBA9876543210", "FFFFFFFFFFFFFFFF", "6B5C5A9C5D9E0A5A"},
};

// The published variable-key-length results: the first n bytes of one key, one plaintext block.
const char* const kLongKey = "F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677";
// Entry n - 1 belongs to the first n bytes of kLongKey. Its 48 hex digits are 24 bytes, so the
// table needs 24 entries in order of key length.
const char* const kKeyLengthResults[] = {
    "F9AD597C49DB005E", "E91D21C1D961A6D6", "E9C2B70A1BC65CF3", "BE1E639408640F05", "B39E44481BDB1E6E",
    "9457AA83B1928C0D", "8BB77032F960629D", "E87A244E2CC85E82", "15750E7A4F4EC577", "122BA70B3AB64AE0",
    "3A833C9AFFC537F6", "9409DA87A90F6BF2", "884F80625060B8B4", "1F85031C19E11968", "79D9373A714CA34F",
    "93142887EE3BE15C", "03429E838CE2D14B", "A4299E27469FF67B", "AFD5AED1C1BC96A8", "10851C0E3858DA9F",
    "E6F51ED79B9DB21F", "64A6E14AFD36B46F", "80C7D7D45A5479AD", "05044B62FA52D080",
};

// Reads four bytes from offset o, highest byte first, as Blowfish splits a block: 0123456789ABCDEF
// gives 0x01234567 at offset 0 and 0x89ABCDEF at offset 4. The buffer must hold at least o + 4
// bytes.
std::uint32_t word(const QByteArray& b, int o)
{
    std::uint32_t w = 0;
    // The cast to unsigned char matters where char is signed: 0x89 would widen to 0xFFFFFF89 and
    // overwrite the bytes already shifted in.
    for (int i = 0; i < 4; ++i)
        w = (w << 8) | static_cast<unsigned char>(b[o + i]);
    return w;
}

TEST(Blowfish, PublishedVectorsThroughWordsAndBuffers)
{
    for (const Vector& v : kVectors) {
        SCOPED_TRACE(v.key);
        Blowfish bf;
        bf.setKey(hex(v.key));
        const QByteArray plain = hex(v.plain);
        std::uint32_t L = word(plain, 0), R = word(plain, 4);
        bf.EncryptLong(L, R);
        const QByteArray cipher = hex(v.cipher);
        EXPECT_EQ(L, word(cipher, 0));
        EXPECT_EQ(R, word(cipher, 4));
        bf.DecryptLong(L, R);
        EXPECT_EQ(L, word(plain, 0));
        EXPECT_EQ(R, word(plain, 4));

        QByteArray buffer = plain;
        bf.Encrypt(buffer);
        // Eight bytes are one full block, so nothing is padded; an added block would make 32 hex
        // digits here. toHex() writes lower case, the vectors are in upper case.
        EXPECT_EQ(buffer.toHex().toUpper(), QByteArray(v.cipher));
    }
}

TEST(Blowfish, KeyBytesAreUsedCyclicallyUpTo72)
{
    const QByteArray longKey = hex(kLongKey);
    for (int n = 1; n <= 24; ++n) {
        Blowfish bf;
        bf.setKey(longKey.left(n));
        QByteArray block = hex("FEDCBA9876543210");
        bf.Encrypt(block);
        EXPECT_EQ(block.toHex().toUpper(), QByteArray(kKeyLengthResults[n - 1])) << n << " key bytes";
    }

    // The key acts on the cipher through P and S alone, so comparing both tables shows whether two
    // keys are equivalent without choosing a plaintext.
    const auto tablesOf = [](const QByteArray& key) {
        Blowfish bf;
        bf.setKey(key);
        return std::make_pair(bf.P, bf.S);
    };
    EXPECT_EQ(tablesOf("abc"), tablesOf("abcabc"));
    const QByteArray k72 = QByteArray("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!#$%&()*+-");
    ASSERT_EQ(k72.size(), 72);
    // P has 18 words of four bytes, so 72 key bytes are mixed in and whatever follows them has no
    // effect.
    EXPECT_EQ(tablesOf(k72), tablesOf(k72 + "anything after"));
    // The 72nd byte still counts: a 71-byte key starts over one byte earlier, with '0' where k72
    // has '-'.
    EXPECT_NE(tablesOf(k72.left(71)), tablesOf(k72));
    QByteArray k60 = k72.left(56) + "WXYZ"; // bytes 57 to 60 differ from bytes 1 to 4
    // An implementation that cut keys at 56 bytes would give equal tables here. The 56-byte key
    // starts over with 0123 where k60 has WXYZ.
    EXPECT_NE(tablesOf(k60), tablesOf(k60.left(56)));

    // A second key on a used object behaves like a fresh object.
    Blowfish used;
    used.setKey("first key");
    // setKey has to begin from the initial tables again; mixing this key into what the first one
    // left would give other tables than a fresh object has.
    used.setKey("second");
    EXPECT_EQ(std::make_pair(used.P, used.S), tablesOf("second"));
    EXPECT_TRUE(Blowfish().UnitTest());
}

TEST(Blowfish, TextUnderATypedKeyAsAnyStandardImplementationGivesIt)
{
    // 43 bytes of grade-file text, padded with five bytes of value 5, each block on its own, under
    // the UTF-8 bytes of a key with an umlaut and a trailing blank; computed independently.
    Blowfish bf;
    bf.setKey(QStringLiteral("Schlüssel ").toUtf8());
    QByteArray data = QStringLiteral("Prüfungsfächer;Gy;;\nDeu;12;-1;12;P;-1;-1\n").toUtf8();
    ASSERT_EQ(data.size(), 43);
    bf.Encrypt(data);
    EXPECT_EQ(data.toHex(), QByteArray("ab4ed4b50956dadca7c2c5883808ca66032f0e21c097839e222051e16d34dfdc"
                                       "1d0fa527f375b2e9dfbab676a7d59cf2"));
}

// Encrypt fills the last block up to 8 bytes and adds nothing to whole blocks or empty data.
// Nothing in the result records whether padding was added, so Decrypt has to judge by the
// deciphered bytes.
TEST(Blowfish, PaddingRule)
{
    Blowfish bf;
    bf.setKey("Schlüssel");

    struct Case {
        QByteArray plain;
        int encipheredSize;
        QByteArray deciphered;
    };
    const QByteArray sixteenEndingInLf = QByteArray("Pr\xc3\xbc"
                                                    "fungsf\xc3\xa4"
                                                    "cher\n",
                                                    16);
    // The last byte is 5 but the four before it are letters. Five bytes go all the same, 16 - 5 =
    // 11, so the last byte alone decides.
    const QByteArray sixteenEndingIn5 = QByteArray("abcdefghijklmno\x05", 16);
    // 1234 is 154 * 8 + 2, so six bytes are added to reach 1240; 1232 is 154 * 8 and stays as it
    // is.
    const Case cases[] = {
        {"thirteen byte", 16, "thirteen byte"},
        {sixteenEndingInLf, 16, sixteenEndingInLf},
        {sixteenEndingIn5, 16, sixteenEndingIn5.left(11)}, // looks like padding once deciphered
        {QByteArray(), 0, QByteArray()},
        {QByteArray(1234, 'x'), 1240, QByteArray(1234, 'x')},
        {QByteArray(1232, 'x'), 1232, QByteArray(1232, 'x')},
    };
    for (const Case& c : cases) {
        QByteArray data = c.plain;
        bf.Encrypt(data);
        EXPECT_EQ(data.size(), c.encipheredSize) << c.plain.size();
        bf.Decrypt(data);
        EXPECT_EQ(data, c.deciphered) << c.plain.size();
    }

    // The padding bytes hold their count before enciphering.
    QByteArray data("thirteen byte");
    bf.Encrypt(data);
    // DecryptLong leaves the padding visible, which Decrypt would remove. The second block holds
    // text bytes 8 to 12 and three bytes of value 3, so R is the letter 'e' followed by 030303,
    // and the mask drops the letter.
    std::uint32_t L = word(data, 8), R = word(data, 12);
    bf.DecryptLong(L, R);
    EXPECT_EQ(R & 0xFFFFFF, 0x030303u);

    // Equal blocks give equal cipher blocks: no chaining.
    QByteArray twice("samesame"
                     "samesame");
    bf.Encrypt(twice);
    EXPECT_EQ(twice.left(8), twice.mid(8));

    QByteArray twelve(12, 'a');
    try {
        bf.Decrypt(twelve);
        ADD_FAILURE() << "a length that is not a multiple of 8 was deciphered";
    } catch (const RuntimeException& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("The input should be a multiple of 8 bytes. The data has been corrupted!"));
    }
    // The length is checked before anything is deciphered, so a refused buffer keeps its content.
    EXPECT_EQ(twelve, QByteArray(12, 'a'));
}

} // namespace
