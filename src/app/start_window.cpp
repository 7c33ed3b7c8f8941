#include "app/start_window.h"

#include "app/app.h"
#include "app/targets.h"
#include "controls/layout_builder.h"
#include "model/globals.h"
#include "platform/database.h"
#include "platform/failures.h"
#include "platform/ui_service.h"
#include "shell/catalogue_file.h"
#include "shell/menubar.h"
#include "shell/year_group.h"

#include <QMouseEvent>
#include <QPointer>

#include <utility>

namespace {

QPointer<Startfenster> g_window;

void openTarget(const std::function<void()>& target)
{
    if (target)
        target();
}

} // namespace

bool activateYearGroup(const QString& name, bool isCatalogueEntry)
{
    if (isCatalogueEntry) {
        // The entry's name may be a year group's, which an open catalogue then shows: what is typed
        // there for the one it shows is asked for first.
        if (!typedWorkMayGo(name))
            return false;
        makeNoYearGroupCurrent(name);
        openTarget(shellTargets().catalogueWindow);
        return false;
    }
    return makeYearGroupCurrent(name) == YearGroupResult::Loaded;
}

Startfenster::Startfenster()
{
    setAttribute(Qt::WA_DeleteOnClose);
    handlers().add(QStringLiteral("AHREin_Action"), this, &Startfenster::AHREin_Action);
    handlers().add(QStringLiteral("ZensEingab1_Action"), this, &Startfenster::ZensEingab1_Action);
    handlers().add(QStringLiteral("FHRein_Action"), this, &Startfenster::FHRein_Action);
    handlers().add(QStringLiteral("ZensEingab11_Action"), this, &Startfenster::ZensEingab11_Action);
    handlers().add(QStringLiteral("Listbox1_Open"), this, &Startfenster::Listbox1_Open);
    handlers().add(QStringLiteral("Listbox1_Change"), this, &Startfenster::Listbox1_Change);
    handlers().add(QStringLiteral("ZensEingab111_Action"), this, &Startfenster::ZensEingab111_Action);
    handlers().add(QStringLiteral("ZeugnKonf1_Action"), this, &Startfenster::ZeugnKonf1_Action);
    prepareForMenuBar(); // the controls are made below the menu bar that comes after them
    LayoutBuilder::build(*this, QStringLiteral("Startfenster"));
    const bool catalogue = bool(shellTargets().catalogueWindow);
    ZensEingab11().setEnabled(catalogue);
    ZensEingab111().setEnabled(catalogue);
    showMenuBarIn(*this);
    connect(&YearGroupNews::instance(), &YearGroupNews::changed, this, &Startfenster::refillList);
    connect(&YearGroupNews::instance(), &YearGroupNews::currentChanged, this, &Startfenster::markCurrent);
    // A click on the row that is marked already changes no selection, so the list raises no
    // change for it; it still chooses that year group, as a click on any other row does.
    ListBox& list = Listbox1();
    list.viewport()->installEventFilter(this);
    connect(&list, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        const int pressed = std::exchange(m_markedRowPressed, -1);
        if (index.row() == pressed && Listbox1().selected(pressed))
            Listbox1_Change(Listbox1());
    });
    Event_Open();
}

Startfenster& Startfenster::instance()
{
    if (!g_window)
        g_window = new Startfenster;
    return *g_window;
}

Startfenster* Startfenster::existing()
{
    return g_window.data();
}

void Startfenster::showAndRaise()
{
    show();
    raise();
    activateWindow();
}

void Startfenster::Event_Open()
{
    WindowToCenter(*this);
}

void Startfenster::Listbox1_Open(ListBox& list)
{
    QStringList names;
    try {
        names = yearGroupNames();
    } catch (const NilObjectException&) {
        // A catalogue that cannot answer raises here; the list then stays empty, without "?".
        // Another program's lock is said as such, and the names listed stay.
        if (!MarulDB().Busy()) {
            list.deleteAllRows();
            throw;
        }
        ui().message(catalogueInUseMessage(QStringLiteral("Die Liste der Jahrgänge bleibt, wie sie ist.")));
        return;
    }
    list.deleteAllRows();
    for (const QString& name : names)
        list.addRow(name);
    if (list.listCount() == 0)
        list.addRow(QStringLiteral("?"));
}

void Startfenster::refillList()
{
    struct Refilling {
        bool& flag;
        explicit Refilling(bool& f) : flag(f) { flag = true; }
        ~Refilling() { flag = false; }
    } refilling(m_refilling);
    Listbox1_Open(Listbox1());
    markCurrent();
}

void Startfenster::markCurrent()
{
    ListBox& list = Listbox1();
    int row = -1;
    if (!globalsModule.Jhrg.isEmpty())
        for (int i = 0; i < list.listCount() && row < 0; ++i)
            if (list.cell(i, 0) == globalsModule.Jhrg)
                row = i;
    const bool refilling = m_refilling;
    m_refilling = true;
    list.setListIndex(row);
    m_refilling = refilling;
    setCalculationButtons(row >= 0 && globalsModule.ok_faecher);
}

bool Startfenster::eventFilter(QObject* watched, QEvent* event)
{
    // Which row was marked when the press came: the click that follows chose that one again.
    if (watched == Listbox1().viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const int row = Listbox1().rowAt(press->position().toPoint().y());
        const bool plain = press->button() == Qt::LeftButton && press->modifiers() == Qt::NoModifier;
        m_markedRowPressed = plain && row >= 0 && Listbox1().selected(row) ? row : -1;
    }
    return Form::eventFilter(watched, event);
}

void Startfenster::Listbox1_Change(ListBox& list)
{
    if (m_refilling)
        return;
    const int row = list.listIndex();
    if (row < 0) {
        setCalculationButtons(false);
        return;
    }
    const QString name = list.cell(row, 0);
    activateYearGroup(name, name == QStringLiteral("?"));
    // After a choice that was refused or cancelled the list shows the year group that is still
    // current, and the buttons follow whichever is.
    markCurrent();
}

void Startfenster::setCalculationButtons(bool on)
{
    const ShellTargets& t = shellTargets();
    ZensEingab1().setEnabled(on && t.abiturWindow);
    AHREin().setEnabled(on && t.abiturWindow);
    FHRein().setEnabled(on && t.fhrWindow);
}

void Startfenster::ZensEingab1_Action(PushButton&)
{
    openTarget(shellTargets().abiturWindow);
}

void Startfenster::AHREin_Action(PushButton& button)
{
    ZensEingab1_Action(button);
}

void Startfenster::FHRein_Action(PushButton&)
{
    openTarget(shellTargets().fhrWindow);
}

void Startfenster::ZensEingab111_Action(PushButton&)
{
    openTarget(shellTargets().catalogueWindow);
}

void Startfenster::ZensEingab11_Action(PushButton& button)
{
    ZensEingab111_Action(button);
}

void Startfenster::ZeugnKonf1_Action(PushButton&)
{
    App::quitProgram();
}
