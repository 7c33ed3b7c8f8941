// The reference for bench/startup: a bare Qt Widgets program that shows one empty window of the
// start window's size (STARTFENSTER_WIDTH x STARTFENSTER_HEIGHT, taken from its layout).
// With the argument --label the window shows one line of text, which is what any window with
// text costs on top: the font configuration, the font database and one font.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(STARTFENSTER_WIDTH, STARTFENSTER_HEIGHT);
    if (QCoreApplication::arguments().contains(QStringLiteral("--label")))
        (new QLabel(QStringLiteral("Abiturjahrgang wählen"), &window))->move(35, 20);
    window.show();
    return QApplication::exec();
}
