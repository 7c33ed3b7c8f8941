#pragma once
// The overview "Fächer des Jahrgangs" (class JgFaecher): the current subject list (Faechernam,
// fachanzahl and the area boundaries of the shared state) as a read-only list of code, task
// field and area. Each row's background follows its task field and its text colour its area
// group; one cell of the row is bold and names that colour. The list follows the shared state:
// when another list is made current while the window is open, it shows that one. The window
// changes nothing.
//
// At most one overview exists; opening it again brings it to the front unchanged.

#include "controls/auto_button.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <optional>

class JgFaecher : public Form {
    Q_OBJECT
public:
    // The open overview, or a new one whose list is filled. Not shown.
    static JgFaecher& instance();
    // The open overview, or nullptr.
    static JgFaecher* existing();
    ~JgFaecher() override;

    ListBox& FLiBo() const { return control<ListBox>(QStringLiteral("FLiBo")); }
    AutoButton& Ausg1() const { return control<AutoButton>(QStringLiteral("Ausg1")); }

    // The text colour of a row: dark red when its code is bold, blue when its task field is,
    // dark green when its area is, else black.
    QColor zeilenFarbe(int row) const;
    // The background of a row by its task field; none for a row past the last.
    std::optional<QColor> hintergrund(int row) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    JgFaecher();
    void Event_Open();
    // The rows of the current subject list.
    void zeigeListe();
    bool FLiBo_CellTextPaint(ListBox& list, QPainter& g, int row, int column, int x, int y);
    bool FLiBo_CellBackgroundPaint(ListBox& list, QPainter& g, int row, int column);
    void Ausg1_Action(AutoButton& button);

    // Appends one row; bold names the cell (0 code, 1 task field, 2 area) that is bold, -1 none.
    void zeile(const QString& code, const QString& af, const QString& bereich, int bold);

    bool m_geschlossen = false;
};
