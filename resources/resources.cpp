// The compiled-in layouts and pictures come with this library (see CMakeLists.txt); it holds no
// code of its own.
#include <QFile>

bool quendoraResourcesLinked()
{
    return QFile::exists(QStringLiteral(":/layouts"));
}
