#pragma once
// The print preview window: shows the preview page unscaled, centred in its canvas, and hands
// the user's decision back in gPrintOkay: True after the print button, False after
// "Schließen", Return or the close box. One window at a time; each preview gets a fresh one,
// sized for the page of the moment. It is shown modally through printDialogs().showModal.

#include <QPointer>
#include <QSize>
#include <QWidget>

#include <optional>

class QAbstractButton;
class QImage;
class QPushButton;
class QScrollBar;

class PrintPreview : public QWidget {
    Q_OBJECT
public:
    // The open window, or a new one whose open step has run.
    static PrintPreview* instance();

    QWidget* Preview() const { return m_preview; }
    QScrollBar* vertScrollBar() const { return m_vert; }
    QScrollBar* horzScrollBar() const { return m_horz; }
    QPushButton* CancelButton() const { return m_cancel; }
    QAbstractButton* AutoButton1() const { return m_print; }

    // Where the page is drawn in the canvas: its top-left corner (paint step).
    QPoint pagePosition() const;
    // The scroll ranges the resize step computed: the page's overhang beyond the canvas, which
    // may be negative (the bars themselves never go below 0).
    int horzMaximum() const { return m_horzMaximum; }
    int vertMaximum() const { return m_vertMaximum; }

    // The size of the first screen; tests replace it.
    static QSize screenSize();
    static void setScreenSizeForTesting(std::optional<QSize> size);

    void CancelButton_Action();
    void AutoButton1_Action();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    PrintPreview();
    void CreateControls();
    void Event_Open();
    void Event_Resized();
    void Preview_Paint(QPainter& painter);
    void placeControls();

    friend class PreviewCanvas;

    QWidget* m_preview = nullptr;
    QScrollBar* m_vert = nullptr;
    QScrollBar* m_horz = nullptr;
    QPushButton* m_cancel = nullptr;
    QAbstractButton* m_print = nullptr;
    int m_horzMaximum = 1;
    int m_vertMaximum = 1;
    bool m_closed = false;

    static QPointer<PrintPreview> s_instance;
};
