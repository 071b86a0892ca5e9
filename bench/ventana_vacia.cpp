// The baseline of the start-up benchmark: a bare Qt program that shows an
// empty main window, maximised, and ends as soon as it has been shown.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow ventana;
    ventana.showMaximized();
    QTimer::singleShot(0, &app, [] { QApplication::exit(0); });
    return QApplication::exec();
}
