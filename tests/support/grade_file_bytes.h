#pragma once
// A grade file's bytes as the program stores them, plain or enciphered under a key, for tests
// that put a file in place or read one the program wrote.

#include "model/blowfish.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// The text as a file holds it: itself without a key, enciphered with one.
inline QByteArray storedGradeFile(QByteArray text, const QString& key)
{
    if (!key.isEmpty()) {
        Blowfish cipher;
        cipher.setKey(key.toUtf8());
        cipher.Encrypt(text);
    }
    return text;
}

inline bool writeGradeFile(const QString& path, const QByteArray& text, const QString& key)
{
    QFile f(path);
    const QByteArray bytes = storedGradeFile(text, key);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The text of a stored file, deciphered with the key if there is one; empty when unreadable.
inline QByteArray readGradeFile(const QString& path, const QString& key)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = f.readAll();
    if (!key.isEmpty()) {
        Blowfish cipher;
        cipher.setKey(key.toUtf8());
        cipher.Decrypt(bytes);
    }
    return bytes;
}
