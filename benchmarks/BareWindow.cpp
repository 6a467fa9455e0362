#include <QGuiApplication>
#include <QQuickView>

#include <cstdio>

/// The yardstick of the player's start: an empty Qt Quick window of the player's size. It says when it has
/// drawn its first frame, in the words of the player's own trace, and stays until it is ended, so that its
/// memory can be read just as the player's is.
int main(int argc, char* argv[])
{
    const QGuiApplication application(argc, argv);
    QQuickView view;
    view.resize(1024, 768);
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view,
        [] {
            std::fputs("Window on screen\n", stderr);
            std::fflush(stderr);
        },
        Qt::SingleShotConnection);
    view.show();
    return QGuiApplication::exec();
}
