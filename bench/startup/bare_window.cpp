// The yardstick for start-up time: a bare Qt window with a menu and a status
// line, built like Numirex, so the difference is what Numirex itself adds.

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Numirex"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* menu = new QMenuBar;
    menu->addMenu(QStringLiteral("Datei"))->addAction(QStringLiteral("Beenden"));
    layout->setMenuBar(menu);
    layout->addWidget(new QLabel(QStringLiteral("Wähle eine Funktion.")));
    auto* statusLine = new QStatusBar;
    statusLine->showMessage(QStringLiteral("Bereit."));
    layout->addWidget(statusLine);
    window.resize(191, 76);
    window.move(0, 0);
    window.show();
    return QApplication::exec();
}
