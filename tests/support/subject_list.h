#pragma once
// A year group's subject list made current in the shared state, as the shell leaves it.

#include "model/globals.h"

#include <QStringList>

// Makes codes the current subject list with the given area boundaries; Sport follows the
// sciences.
inline void liste(const QStringList& codes, Integer FSP, Integer NFS, Integer KUM, Integer GSW, Integer NTW)
{
    GlobalsModule& g = globalsModule;
    Integer i = 0;
    for (const QString& c : codes)
        g.Faechernam[++i] = c;
    g.fachanzahl = i;
    g.FSP = FSP;
    g.NFS = NFS;
    g.KUM = KUM;
    g.GSW = GSW;
    g.NTW = NTW;
    g.SPO = NTW + 1;
}
