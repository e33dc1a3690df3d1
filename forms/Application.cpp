/*
 * Implements the process-wide application object: the title, the main form, the shared status
 * line, message boxes through a replaceable dialog service, and the event loop. run needs
 * setMainForm to have been called first, because it shows the main form without a check. dispatch
 * turns any exception that escapes a handler into an error box captioned with the title.
 */
#include "Application.h"

#include <QApplication>
#include <QSessionManager>

#include <exception>

#include "Controls.h"
#include "Failure.h"
#include "Form.h"

namespace forms {

// The Qt dialogs and xdg-open desktop services are only defaults; setDialogs and setDesktop
// replace them.
Application::Application()
    : dialogs_(std::make_unique<QtDialogs>()), desktop_(std::make_unique<XdgOpenDesktop>())
{
}

Application::~Application() = default;

void Application::setTitle(const std::string& title)
{
    title_ = title;
    QApplication::setApplicationName(QString::fromStdString(title));
    QApplication::setApplicationDisplayName(QString::fromStdString(title));
}

void Application::setStatusText(const std::string& text)
{
    // Text written before the main window installs its status line is dropped.
    if (statusLine_)
        statusLine_->setText(text);
}

std::string Application::statusText() const
{
    // Gives an empty string when no status line is installed.
    return statusLine_ ? statusLine_->text() : std::string();
}

MessageAnswer Application::showMessage(const std::string& text, const std::string& caption, MessageIcon icon,
                                       MessageButtons buttons)
{
    return dialogs_->show(MessageBox{text, caption, icon, buttons});
}

void Application::hint(const std::string& text)
{
    showMessage(text, "Hinweis", MessageIcon::Information);
}

void Application::warning(const std::string& text)
{
    showMessage(text, defaultWarningCaption, MessageIcon::Warning);
}

void Application::failureBox(const std::string& message)
{
    showMessage(failureBoxText(message), title_, MessageIcon::Error);
}

int Application::run()
{
    // Closing windows does not quit by itself; the loop ends only through an exit call such as the
    // one in terminate.
    QApplication::setQuitOnLastWindowClosed(false);
    // Logging off asks the main window's close query too; a refusal cancels the log-off.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp, [this](QSessionManager& manager) {
        if (mainForm_ && !mainForm_->queryClose())
            manager.cancel();
    });
    // If terminate already ran while the main form was being shown, the loop is never entered and
    // run returns 0.
    mainForm_->showForm();
    if (terminated_)
        return 0;
    return QApplication::exec();
}

void Application::terminate()
{
    terminated_ = true;
    QApplication::exit(0);
}

Application& application()
{
    // Created on the first call and destroyed at program exit, after main's local objects.
    static Application theApplication;
    return theApplication;
}

void dispatch(const std::function<void()>& handler)
{
    try {
        // Failure is matched first so that its message() is shown; any other exception still gets
        // a box.
        handler();
    } catch (const Failure& failure) {
        application().failureBox(failure.message());
    } catch (const std::exception& other) {
        application().failureBox(other.what());
    } catch (...) {
        application().failureBox("Unknown failure");
    }
}

}  // namespace forms
