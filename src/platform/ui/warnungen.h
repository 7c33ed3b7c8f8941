#pragma once
// Qt's console warnings that the program answers itself, left out while an action runs: while a
// Warnungsfilter lives, a warning for which weg(text) is true is dropped, and every other message
// goes where it went before.

#include <QString>
#include <QtGlobal>

class Warnungsfilter {
public:
    using Weg = bool (*)(const QString& text);
    explicit Warnungsfilter(Weg weg);
    ~Warnungsfilter();
    Warnungsfilter(const Warnungsfilter&) = delete;
    Warnungsfilter& operator=(const Warnungsfilter&) = delete;

private:
    static void filter(QtMsgType type, const QMessageLogContext& context, const QString& text);
    static inline QtMessageHandler s_vorher = nullptr;
    static inline Weg s_weg = nullptr;
    QtMessageHandler m_vorher = nullptr;
    Weg m_wegVorher = nullptr;
};
