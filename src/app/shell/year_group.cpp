/*
 * Makes a year group current: its comma-separated subject list is read from the catalogue and
 * split into the subject globals, then the menu bar is brought up to date. ok_faecher becomes true
 * only after the names are stored and Fachbereiche() has run.
 */
#include "app/shell/year_group.h"

#include "app/shell/menubar.h"
#include "model/globals.h"
#include "model/subjects.h"
#include "platform/database.h"
#include "platform/ui_service.h"

#include <QAction>

void setFileMenuTitle(const QString& name)
{
    MenuBar1::setText(FileMenu(), QStringLiteral("Jahrgang ") + name);
}

YearGroupResult makeYearGroupCurrent(const QString& name)
{
    auto& g = globalsModule;
    g.Jhrg = name;
    const auto rs =
        MarulDB().SQLSelect(QStringLiteral("SELECT JahrgFaecher FROM Jahrgaenge WHERE Jahrgang = ?"), {name});
    if (!rs || rs->RecordCount() <= 0)
        return YearGroupResult::NotFound;
    g.Fachfolge = rs->IdxField(1);
    if (g.Fachfolge.isEmpty()) {
        g.ok_faecher = false;
        MenuBar1::instance().updateEnabled();
        return YearGroupResult::EmptyList;
    }

    const QString sep = QStringLiteral(",");
    const Integer fields = text::countFields(g.Fachfolge, sep);
    const bool lastEmpty = text::trim(text::nthField(g.Fachfolge, sep, fields)).isEmpty();
    // A trailing comma leaves a blank last field that does not count: "De,Ma," has 3 fields but 2
    // subjects. A list of exactly MaxFaecher subjects may therefore end in a comma without the
    // message.
    const Integer subjects = lastEmpty ? fields - 1 : fields;
    if (subjects > MaxFaecher) {
        ui().message(kMehrAls30Faecher);
        for (Integer i = 1; i <= MaxFaecher; ++i)
            g.Faechernam[i] = text::trim(text::nthField(g.Fachfolge, sep, i));
        g.fachanzahl = MaxFaecher;
    } else {
        zerlege(g.Fachfolge, sep, g.Faechernam, g.fachanzahl);
    }

    Fachbereiche();
    g.ok_faecher = true;
    setFileMenuTitle(g.Jhrg);
    MenuBar1::instance().updateEnabled();
    return YearGroupResult::Loaded;
}
