// The floor the game's start-up is measured against: a bare Qt Widgets
// window of the game's size, with nothing in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(502, 456);
    window.show();
    return application.exec();
}
