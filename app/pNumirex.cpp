// Start-up: the number settings, the title, the nineteen windows, the event loop.

#include <QApplication>

#include "Application.h"
#include "Locale.h"
#include "NumText.h"
#include "WindowSet.h"

int main(int argc, char** argv)
{
    QApplication qtApplication(argc, argv);
    setDecimalSeparator(localeDecimalSeparator());
    forms::application().setTitle("Numirex");
    WindowSet windows;
    return forms::application().run();
}
