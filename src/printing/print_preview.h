#pragma once
// The print preview window: shows the preview pages unscaled, one under another, centred in its
// canvas where they fit it, and hands the user's decision back in gPrintOkay: True after the
// print button, False after "Schließen", Return or the close box. It opens one page wide and,
// when the pages are higher than the screen, as high as the screen allows; the scroll bars and
// the mouse wheel (with Shift sideways) move what the canvas cannot show. One window at a time;
// each preview gets a fresh one, sized for the pages of the moment. Built from its layout
// (resources/layouts/PrintPreview.txt) and shown modally through printDialogs().showModal.

#include "platform/ui/form.h"

#include <QSize>

#include <optional>

class AutoButton;
class Canvas;
class PushButton;
class ScrollBar;
class QWheelEvent;

class PrintPreview : public Form {
    Q_OBJECT
public:
    // The open window, or a new one whose open step has run.
    static PrintPreview* instance();

    Canvas* Preview() const;
    ScrollBar* vertScrollBar() const;
    ScrollBar* horzScrollBar() const;
    PushButton* CancelButton() const;
    AutoButton* AutoButton1() const;

    // Where the page is drawn in the canvas: its top-left corner (paint step).
    QPoint pagePosition() const;
    // The scroll ranges the resize step computed: the page's overhang beyond the canvas, which
    // may be negative (the bars themselves never go below 0).
    int horzMaximum() const { return m_horzMaximum; }
    int vertMaximum() const { return m_vertMaximum; }

    // The size of the first screen; tests replace it.
    static QSize screenSize();
    static void setScreenSizeForTesting(std::optional<QSize> size);

    // The answers: gPrintOkay, then the window closes.
    void CancelButton_Action();
    void AutoButton1_Action();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    PrintPreview();
    void Event_Open();
    void Event_Resized();
    void Preview_Paint(QPainter& g);
    void Preview_Wheel(const QWheelEvent& event);

    int m_horzMaximum = 1;
    int m_vertMaximum = 1;
    bool m_closed = false;
};
