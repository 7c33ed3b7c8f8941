/*
 * Fills a list window from the shared subject list and colours its rows. zeigeListe() turns the
 * area boundaries in globalsModule into rows, and zeile() marks in each row which cell is bold.
 * The paint handlers later work out the colours from those cells, so the rows are the only record
 * of a subject's group. The constructor registers the handlers, builds the layout and signs up for
 * list changes; instance() then fills and centres the window through Event_Open().
 */
#include "catalogue/jg_faecher_fenster.h"

#include "catalogue/fenster.h"
#include "controls/layout_builder.h"
#include "model/globals.h"
#include "model/subjects.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPointer>

namespace {

// Becomes null by itself when the window is destroyed, which WA_DeleteOnClose brings about after a
// close, so nothing has to reset it.
QPointer<JgFaecher> g_fenster;

// The code at a list position; the empty text for a position the subject list has no slot for.
QString code(Integer i)
{
    const auto& g = globalsModule;
    // Callers compute positions such as GSW + 1 from the boundaries without a check, so the test
    // has to stand here. upperBound() itself is still a valid position.
    return i >= 0 && i <= g.Faechernam.upperBound() ? g.Faechernam[i] : QString();
}

// An extra or support course of the arts, social-science or science area, by its note.
bool istZusatzkurs(const QString& kuerzel)
{
    // Both words compared below have six characters; a shorter note, an empty one included, fails
    // the size test first.
    const QString anfang = text::left(HoleZusatz(kuerzel), 6);
    return anfang.size() == 6 &&
           (text::same(anfang, QStringLiteral("Zusatz")) || text::same(anfang, QStringLiteral("Förder")));
}

} // namespace

JgFaecher::JgFaecher()
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The handlers must be registered before build(), which throws when the layout names one that
    // the window does not have.
    handlers().add(QStringLiteral("FLiBo_CellTextPaint"), this, &JgFaecher::FLiBo_CellTextPaint);
    handlers().add(QStringLiteral("FLiBo_CellBackgroundPaint"), this, &JgFaecher::FLiBo_CellBackgroundPaint);
    handlers().add(QStringLiteral("Ausg1_Action"), this, &JgFaecher::Ausg1_Action);
    LayoutBuilder::build(*this, QStringLiteral("JgFaecher"));
    // Another year group made current while the overview is open: it shows that one's list.
    meldeFachlistenAnsicht(this, [this] { zeigeListe(); });
}

JgFaecher::~JgFaecher()
{
    // Covers a window that is destroyed without having been closed; after an accepted close this
    // is a repeated call.
    entferneFachlistenAnsicht(this);
}

JgFaecher& JgFaecher::instance()
{
    // A closed window lives on until Qt carries out its deferred deletion. The flag makes a
    // reopening in that interval create a new window instead of showing the dying one.
    if (!g_fenster || g_fenster->m_geschlossen) {
        g_fenster = new JgFaecher;
        g_fenster->Event_Open();
    }
    return *g_fenster;
}

JgFaecher* JgFaecher::existing()
{
    return g_fenster && !g_fenster->m_geschlossen ? g_fenster.data() : nullptr;
}

JgFaecher& oeffneJgFaecher()
{
    JgFaecher& fenster = JgFaecher::instance();
    fenster.show();
    fenster.raise();
    fenster.activateWindow();
    return fenster;
}

void JgFaecher::closeEvent(QCloseEvent* event)
{
    // The base class may refuse the close, so the window counts as closed only once the event is
    // still accepted afterwards.
    Form::closeEvent(event);
    if (event->isAccepted()) {
        m_geschlossen = true;
        entferneFachlistenAnsicht(this);
    }
}

void JgFaecher::zeile(const QString& kuerzel, const QString& af, const QString& bereich, int bold)
{
    ListBox& list = FLiBo();
    list.addRow(QStringList{});
    const int row = list.listCount() - 1;
    list.setCell(row, 0, kuerzel);
    list.setCell(row, 1, af);
    list.setCell(row, 2, bereich);
    // With -1 no column matches and the row stays without a bold cell, which zeilenFarbe() answers
    // with black.
    for (int c = 0; c < 3; ++c)
        list.setCellBold(row, c, c == bold);
}

void JgFaecher::Event_Open()
{
    zeigeListe();
    WindowToCenter(*this);
}

void JgFaecher::zeigeListe()
{
    const auto& g = globalsModule;
    FLiBo().deleteAllRows();
    const QString zusatzkurs = QStringLiteral("Zusatzkurs");
    // The boundaries are taken as they stand; a range whose end lies before its start adds no row.
    zeile(code(1), QStringLiteral("1"), QString(), -1);
    // With FSP = 3 and NFS = 4, positions 2 and 3 become continued languages and position 4 a
    // newly begun one.
    for (Integer i = 2; i <= g.FSP; ++i)
        zeile(code(i), QStringLiteral("1"), QStringLiteral("weitergef. Fremdsprache"), 0);
    for (Integer i = g.FSP + 1; i <= g.NFS; ++i)
        zeile(code(i), QStringLiteral("1"), QStringLiteral("neu aufgen. Fremdsprache"), -1);
    for (Integer i = g.NFS + 1; i <= g.KUM; ++i)
        zeile(code(i), QStringLiteral("1"),
              istZusatzkurs(code(i)) ? zusatzkurs : QStringLiteral("künstler./musisches Fach"), 0);
    for (Integer i = g.KUM + 1; i <= g.GSW; ++i)
        zeile(code(i), QStringLiteral("2"), istZusatzkurs(code(i)) ? zusatzkurs : QStringLiteral("gesellschw. Fach"),
              1);
    // Added without a condition, like the first row. Its bold cell is the empty area: nothing of
    // it is visible, but it makes the row's text dark green.
    zeile(code(g.GSW + 1), QStringLiteral("3"), QString(), 2);
    for (Integer i = g.GSW + 2; i <= g.NTW; ++i)
        zeile(code(i), QStringLiteral("3"),
              istZusatzkurs(code(i)) ? zusatzkurs : QStringLiteral("naturw. / techn. Fach"), 2);
    for (Integer i = g.NTW + 1; i <= g.SPO; ++i)
        zeile(code(i), QStringLiteral("4"), QStringLiteral("Sport"), -1);
    for (Integer i = g.SPO + 1; i <= g.fachanzahl; ++i)
        zeile(code(i), QStringLiteral("5"), QStringLiteral("Seminar/Projekt"), 0);
}

QColor JgFaecher::zeilenFarbe(int row) const
{
    const ListBox& list = FLiBo();
    if (list.cellBold(row, 0))
        return QColor(100, 0, 0);
    if (list.cellBold(row, 1))
        return QColor(0, 0, 255);
    if (list.cellBold(row, 2))
        return QColor(0, 100, 0);
    return QColor(0, 0, 0);
}

std::optional<QColor> JgFaecher::hintergrund(int row) const
{
    const ListBox& list = FLiBo();
    if (row < 0 || row >= list.listCount())
        return std::nullopt;
    const QString af = list.cell(row, 1);
    if (af == QStringLiteral("1"))
        return QColor(255, 235, 232);
    if (af == QStringLiteral("2"))
        return QColor(229, 252, 255);
    if (af == QStringLiteral("3"))
        return QColor(222, 255, 221);
    if (af == QStringLiteral("4"))
        return QColor(220, 220, 220);
    return QColor(255, 255, 255);
}

bool JgFaecher::FLiBo_CellTextPaint(ListBox&, QPainter& g, int row, int, int, int)
{
    g.setPen(zeilenFarbe(row));
    return false;
}

bool JgFaecher::FLiBo_CellBackgroundPaint(ListBox&, QPainter& g, int row, int)
{
    // Fills the whole extent of the paint device from its origin; a row past the last gets no fill
    // here.
    if (const auto farbe = hintergrund(row))
        g.fillRect(QRect(0, 0, g.device()->width(), g.device()->height()), *farbe);
    return true;
}

void JgFaecher::Ausg1_Action(AutoButton&)
{
    close();
}
