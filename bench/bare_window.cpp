// bare_window [file]: the bare anchor window, the file loaded before it shows.
#include "BareWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BareWindow window(argc > 1 ? BareWindow::readFile(QString::fromLocal8Bit(argv[1])) : QString());
    window.show();
    return QApplication::exec();
}
