#pragma once

#include <QWidget>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "Fonts.h"

namespace forms {

class MainMenu;

// A window of the program. Its designed width and height are the outer sizes
// of a classic frame, so the client area is 8 pixels narrower and 27 lower;
// controls are placed in body(), relative to the client area (below the menu
// line when the form has a menu). A form is created hidden and lives as long
// as the program: closing it only hides it, and showing a visible form does nothing.
class Form : public QWidget {
    Q_OBJECT
public:
    Form(const std::string& name, const std::string& caption, int designedWidth, int designedHeight,
         const FontStyle& font = FontStyle::msSansSerif(11));

    // The parent of the form's controls.
    QWidget* body() const { return body_; }

    // The main menu line: part of the client area, above body().
    MainMenu* addMainMenu(const std::string& name);

    // Makes the form visible without making it modal; a visible form is neither
    // raised nor focused. OnShow runs first, before the form is on the screen.
    void showForm();
    // Asks the form to close, as its close box does.
    void closeForm();
    // Runs OnCloseQuery without closing; true when the form may close.
    bool queryClose();

    // The order in which Tab moves through the controls; the first gets the focus.
    void setTabOrder(std::initializer_list<QWidget*> controls);

    std::function<void()> OnShow;
    std::function<void()> OnClose;
    std::function<void()> OnActivate;
    // Returns whether the form may close; the main form's close ends the program.
    std::function<bool()> OnCloseQuery;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void layoutClientArea();

    QWidget* body_;
    MainMenu* menu_ = nullptr;
    std::vector<QWidget*> tabOrder_;
    bool shownBefore_ = false;
};

}  // namespace forms
