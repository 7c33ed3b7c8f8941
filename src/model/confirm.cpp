/*
 * Fills a MessageDialog with German text, has ui() ask it and turns the button pressed into a bool
 * or a SaveChoice. The delete and import questions share one helper; the save question fills its
 * own dialog because it needs a third button.
 */
#include "model/confirm.h"

#include "platform/ui_service.h"

namespace {

// A deletion cannot be undone: Return, pressed by habit, answers "Abbruch" there, and only a
// click on "Löschen" deletes.
bool confirm(const QString& question, const QString& actionCaption, bool cancelIsDefault)
{
    MessageDialog d;
    d.message = question;
    d.explanation = QStringLiteral("Dieser Vorgang kann nicht rückgängig gemacht werden.");
    d.actionCaption = actionCaption;
    d.cancelCaption = QStringLiteral("Abbruch");
    d.cancelIsDefault = cancelIsDefault;
    return ui().ask(d) == DialogButton::Action;
}

} // namespace

bool ConfirmDelete(const QString& what)
{
    // No blank follows "Soll", so " das Fach" gives "Soll das Fach wirklich" and "en alle Noten"
    // gives "Sollen alle Noten wirklich".
    return confirm(QStringLiteral("Soll") + what + QStringLiteral(" wirklich gelöscht werden?"),
                   QStringLiteral("Löschen"), true);
}

bool ConfirmImport(const QString& what)
{
    return confirm(QStringLiteral("Sollen ") + what + QStringLiteral("daten wirklich importiert werden?"),
                   QStringLiteral("Import"), false);
}

SaveChoice ConfirmSave(const QString& question, const QString& moreExplanation, bool cancelIsDefault)
{
    MessageDialog d;
    d.message = question;
    d.explanation = QStringLiteral("Was nicht gespeichert ist, geht sonst verloren.");
    // Without further lines the explanation ends without a line break.
    if (!moreExplanation.isEmpty())
        d.explanation += QLatin1Char('\n') + moreExplanation;
    d.actionCaption = QStringLiteral("Speichern");
    d.alternateCaption = QStringLiteral("Nicht speichern");
    d.cancelCaption = QStringLiteral("Abbrechen");
    d.cancelIsDefault = cancelIsDefault;
    switch (ui().ask(d)) {
    case DialogButton::Action:
        return SaveChoice::Save;
    case DialogButton::Alternate:
        return SaveChoice::DontSave;
    case DialogButton::Cancel:
        break;
    }
    // Cancel breaks out to here, so only the two explicit buttons lead to saving or dropping.
    return SaveChoice::Cancel;
}
