#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Desktop.h"
#include "Dialogs.h"


namespace forms {

class Form;
class StatusBar;

// The application object: the program's title, the main form, the status line
// every window writes to, and the services that reach outside the program
// (message boxes, the desktop). Windows use the services only through it, so
// tests can put doubles in their place.
class Application {
public:
    Application();
    ~Application();

    const std::string& title() const { return title_; }
    void setTitle(const std::string& title);

    // The form whose close ends the program.
    Form* mainForm() const { return mainForm_; }
    void setMainForm(Form* form) { mainForm_ = form; }

    // The status line every window writes to; the main window installs it.
    void setStatusLine(StatusBar* statusLine) { statusLine_ = statusLine; }
    void setStatusText(const std::string& text);
    std::string statusText() const;

    Dialogs& dialogs() { return *dialogs_; }
    void setDialogs(std::unique_ptr<Dialogs> dialogs) { dialogs_ = std::move(dialogs); }
    Desktop& desktop() { return *desktop_; }
    void setDesktop(std::unique_ptr<Desktop> desktop) { desktop_ = std::move(desktop); }

    // The message boxes of the program's conventions.
    MessageAnswer showMessage(const std::string& text, const std::string& caption, MessageIcon icon,
                              MessageButtons buttons = MessageButtons::Ok);
    void hint(const std::string& text);     // "Hinweis", information icon
    void warning(const std::string& text);  // the desktop's default caption, warning icon
    void failureBox(const std::string& message);  // the title as caption, error icon

    // Shows the main form and runs the event loop until the main form has closed.
    int run();
    // Ends the event loop once the main form has agreed to close.
    void terminate();
    bool terminated() const { return terminated_; }

private:
    std::string title_;
    Form* mainForm_ = nullptr;
    StatusBar* statusLine_ = nullptr;
    std::unique_ptr<Dialogs> dialogs_;
    std::unique_ptr<Desktop> desktop_;
    bool terminated_ = false;
};

// The one application object of the process.
Application& application();

// The caption a warning box bears when it brings none of its own.
inline constexpr const char* defaultWarningCaption = "Fehler";

// The one dispatch point of every event: runs the handler and shows any
// failure that escapes it in the failure box, so no exception reaches Qt.
void dispatch(const std::function<void()>& handler);

}  // namespace forms
