/*
 * Drops the Qt warnings a predicate accepts while a filter object lives, and passes other messages
 * on.
 */
#include "platform/ui/warnungen.h"

#include <cstdio>

Warnungsfilter::Warnungsfilter(Weg weg) : m_wegVorher(s_weg)
{
    s_weg = weg;
    m_vorher = qInstallMessageHandler(&filter);
    // A nested object finds filter already installed; kept as s_vorher, it would call itself
    // without end.
    if (m_vorher != &filter)
        s_vorher = m_vorher;
}

Warnungsfilter::~Warnungsfilter()
{
    qInstallMessageHandler(m_vorher);
    s_weg = m_wegVorher;
}

void Warnungsfilter::filter(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && s_weg && s_weg(text))
        return;
    if (s_vorher)
        s_vorher(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}
